// Every mission says what it counts, and a player who plays an ordinary day or week can reach its target.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/base/text.h"
#include "game/flow/game_play_manager.h"
#include "support/profile_test.h"

namespace cog {
namespace {

/// An ordinary day: an hour and a half of the longest battles, eight minutes each.
constexpr int kBattlesADay = 11;
constexpr int kDaysAWeek = 7;
/// The campaign's 21 chapters take at most 70 battles: at least this share of battles is won.
constexpr float kWinShare = 0.3f;
/// The first two chapters are played on the first day, and hold no elites.
constexpr int kFirstChapterWithElites = 3;

/// What the enemies and waves of one won battle of a chapter give.
struct Battle {
    int enemies = 0;
    int elites = 0;
    int waves = 0;
};

class MissionReach : public ProfileTest {
protected:
    const DataBuild& t = Tables();

    Battle BattleOf(int chapter) const {
        Battle battle;
        for (const StatDataWave& wave : t.listStatSpawnEnemy) {
            if (wave.theme != chapter) continue;
            ++battle.waves;
            for (const std::string& id : wave.idEnemy) {
                ++battle.enemies;
                // Ids are positions from 1; the gentle first chapter only weakens the same kinds.
                const int kind = ParseNumber<int>(Split(id, '-').at(0)).value_or(0);
                if (t.listStatEnemy.at(kind - 1).type == StatUnit::kElite) ++battle.elites;
            }
        }
        return battle;
    }

    /// The poorest battle of the chapters from `first` on, field by field.
    Battle Fewest(int first) const {
        Battle fewest{INT32_MAX, INT32_MAX, INT32_MAX};
        for (int chapter = first; chapter <= t.GetTotalLevel(); ++chapter) {
            const Battle b = BattleOf(chapter);
            fewest = {std::min(fewest.enemies, b.enemies), std::min(fewest.elites, b.elites),
                      std::min(fewest.waves, b.waves)};
        }
        return fewest;
    }
};

/// The first number of a text.
int FirstNumber(const std::string& text) {
    for (const std::string& word : Split(text, ' ')) {
        if (const auto number = ParseNumber<int>(word)) return *number;
    }
    return -1;
}

// The counters address the rows by position: a row moved elsewhere would count another event.
TEST_F(MissionReach, EachRowSaysWhatItsCounterCountsAndHowMany) {
    const std::map<int, std::string> daily = {{DailyMission::kSilverChests, "silver chests"},
                                              {DailyMission::kBoardMerges, "gears in battle"},
                                              {DailyMission::kCoinsSpent, "coins at home"},
                                              {DailyMission::kEliteKills, "elite enemies"},
                                              {DailyMission::kKills, "enemies"}};
    const std::map<int, std::string> weekly = {{WeeklyMission::kWaves, "waves"},
                                               {WeeklyMission::kSilverChests, "silver chests"},
                                               {WeeklyMission::kBoardMerges, "gears in battle"},
                                               {WeeklyMission::kCoinsSpent, "coins at home"},
                                               {WeeklyMission::kKills, "enemies"}};
    for (const auto& [name, rows, words] : {std::tuple{"StatMisionDaily", &t.listStatMisionDaily, &daily},
                                            {"StatMisionWeekly", &t.listStatMisionWeekly, &weekly}}) {
        ASSERT_EQ(rows->size(), words->size()) << name;
        for (int id = 0; id < std::ssize(*rows); ++id) {
            const StatMision& row = rows->at(id);
            SCOPED_TRACE(fmt::format("{}, row {}: {}", name, id, row.Content));
            EXPECT_EQ(row.id, id);
            EXPECT_THAT(row.Content, testing::EndsWith(words->at(id)));
            EXPECT_EQ(FirstNumber(row.Content), row.AmountRequire);
            EXPECT_EQ(row.ID_TYPE_REWARD, RewardId::kCoin) << "its cell pays coins whatever the row says";
        }
    }
    EXPECT_EQ(t.listStatMisionDaily[DailyMission::kKills].Content.find("elite"), std::string::npos);
    for (const StatMision& row : t.listStatMisionMain) {
        EXPECT_EQ(row.Content, fmt::format("Earn {} points", row.AmountRequire));
    }
}

TEST_F(MissionReach, AnOrdinaryDayOrWeekReachesEveryTarget) {
    const auto& daily = t.listStatMisionDaily;
    const auto& weekly = t.listStatMisionWeekly;
    const Battle fewest = Fewest(1);
    const int winsADay = static_cast<int>(kBattlesADay * kWinShare);
    const int winsAWeek = static_cast<int>(kBattlesADay * kDaysAWeek * kWinShare);
    // Only a win pays coins and a key here, though a loss pays for the waves it cleared.
    const int payOfAWin = fewest.waves * GamePlayManager::kCoinsPerWave;

    EXPECT_GE(winsADay, daily[DailyMission::kSilverChests].AmountRequire);
    EXPECT_GE(winsADay * payOfAWin, daily[DailyMission::kCoinsSpent].AmountRequire);
    EXPECT_GE(kBattlesADay * fewest.enemies, daily[DailyMission::kKills].AmountRequire);
    // On the first day the first chapters come first.
    const int elitesADay =
        (kBattlesADay - (kFirstChapterWithElites - 1)) * Fewest(kFirstChapterWithElites).elites;
    EXPECT_GE(elitesADay, daily[DailyMission::kEliteKills].AmountRequire);

    EXPECT_GE(winsAWeek * fewest.waves, weekly[WeeklyMission::kWaves].AmountRequire);
    EXPECT_GE(winsAWeek, weekly[WeeklyMission::kSilverChests].AmountRequire);
    EXPECT_GE(winsAWeek * payOfAWin, weekly[WeeklyMission::kCoinsSpent].AmountRequire);
    EXPECT_GE(kBattlesADay * kDaysAWeek * fewest.enemies, weekly[WeeklyMission::kKills].AmountRequire);
    // A merge or more in each battle.
    EXPECT_LE(daily[DailyMission::kBoardMerges].AmountRequire, kBattlesADay);
    EXPECT_LE(weekly[WeeklyMission::kBoardMerges].AmountRequire, kBattlesADay * kDaysAWeek);

    // The week's points, with one daily mission missed on each day, reach the last reward.
    int points = 0;
    for (const StatMision& row : daily) points += kDaysAWeek * row.PointReward;
    for (const StatMision& row : weekly) points += row.PointReward;
    const int highestDaily = std::ranges::max(daily, {}, &StatMision::PointReward).PointReward;
    EXPECT_GE(points - kDaysAWeek * highestDaily, t.listStatMisionMain.back().AmountRequire);
}

}  // namespace
}  // namespace cog
