#include <fmt/format.h>

#include "game/combat/unit/ally_home.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"
#include "play/battle_play.h"

namespace cog {
namespace {

/// Every enemy of the full table: the ordinary and elite ones, then the bosses from 15.
constexpr int kFirstEnemy = 1, kLastEnemy = 21;

/// A player of the second chapter, whose waves draw on the full table of enemies, and who has seen the hint
/// at the base.
class CombatPlay : public BattlePlay {
protected:
    CombatPlay() : BattlePlay(kSecondChapter) {}

    /// Through the home screen's Play, to the battle of the second chapter.
    void ReachSecondChapter() {
        ReachFromHome();
        ASSERT_EQ(GamePlayManager::level, 2);
    }

    static EnemyManager& Units() { return *EnemyManager::ins; }

    static std::vector<Ref<IEnemy>> Living() {
        std::vector<Ref<IEnemy>> living;
        for (const Ref<IEnemy>& unit : Units().listEnemy) {
            if (unit && !unit->isDie) living.push_back(unit);
        }
        return living;
    }

    /// Starts a wave that holds only one enemy of `id`: the wave's own schedule is dropped, and the kills it
    /// needs are what that enemy is worth. The base is whole again and the battle never reaches its last
    /// wave.
    void StartWaveOf(int id) {
        GamePlayManager::waveCurrent = 1;
        EnvironmentManager::Instance->allyHome->Init(AllyHome::kHitPoints);
        ASSERT_TRUE(driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Cards/Card0")) driver->Press("Cards/Card0");
                return Driver::CanPress("Battle");
            },
            15));
        driver->Press("Battle");
        ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::gameState == StateGame::RUNWAVE; }, 3));
        Units().managerTimer.RemoveTimer("");
        Units().numberEnemy = DataBuild::Instance().GetStatEnemyById(id).count;
        Run(fmt::format("spawn 1 {} 1 1", id));
    }

    /// Plays on, doing `each` every frame, until the wave ends; answers the kills made by then.
    int PlayOutWave(const std::function<void()>& each, float seconds) {
        const int killsBefore = EnemyManager::numberEnemyDie;
        const bool hasEnded = driver->WaitUntil(
            [&each] {
                if (GamePlayManager::gameState != StateGame::RUNWAVE) return true;
                each();
                return false;
            },
            seconds);
        EXPECT_TRUE(hasEnded) << "the wave never ended";
        return EnemyManager::numberEnemyDie - killsBefore;
    }

    /// After an end, the wave counted once and nothing of it is left or still to come.
    void ExpectEndedOnce() {
        EXPECT_EQ(GamePlayManager::waveCurrent, 2);
        Wait(4);
        EXPECT_EQ(GamePlayManager::waveCurrent, 2);
        EXPECT_EQ(GamePlayManager::gameState, StateGame::ENDWAVE);
        EXPECT_TRUE(Living().empty()) << "a descendant appeared after the wave";
        EXPECT_EQ(Units().numberEnemy, 0);
    }
};

TEST_F(CombatPlay, EveryEnemyKilledEndsItsWaveOnceAndEachLifePaysOnce) {
    ReachSecondChapter();
    for (int id = kFirstEnemy; id <= kLastEnemy; ++id) {
        SCOPED_TRACE(fmt::format("enemy {}", id));
        StartWaveOf(id);
        const int lives = DataBuild::Instance().GetStatEnemyById(id).count;
        // A coins-on-kill buff taken at a level-up would pay some kills twice.
        StatBuffGame::BuffMoney = 0;
        ASSERT_EQ(StatGame::CoinsOnKillChance(), 0);
        const float coins = StatCurrencyInGame::COIN();
        const int kills = PlayOutWave(
            [] {
                for (const Ref<IEnemy>& unit : Living()) unit->Damage(1e6f, nullptr);
            },
            40);
        EXPECT_EQ(kills, lives) << "the wave ended before its last life, or a life died twice";
        ExpectEndedOnce();
        // A coin for each life, and the reward of the wave that comes next.
        const int reward = DataBuild::Instance().GetStatRewardByLevelAndWave(GamePlayManager::level, 2);
        EXPECT_EQ(StatCurrencyInGame::COIN() - coins, static_cast<float>(lives + reward));
    }
}

TEST_F(CombatPlay, EveryEnemyReachingTheBaseEndsItsWaveOnceAndCostsOnePoint) {
    ReachSecondChapter();
    for (int id = kFirstEnemy; id <= kLastEnemy; ++id) {
        SCOPED_TRACE(fmt::format("enemy {}", id));
        StartWaveOf(id);
        // Out of the hero's reach, so that it walks the whole lane.
        const int kills = PlayOutWave(
            [] {
                for (const Ref<IEnemy>& unit : Living()) unit->canDamage = false;
            },
            90);
        EXPECT_EQ(kills, 0);
        EXPECT_EQ(EnvironmentManager::Instance->allyHome->hpCurrent, AllyHome::kHitPoints - 1);
        ExpectEndedOnce();
    }
}

/// Allies that hold a boss on the lane until it turns to its skill, sent again as it beats them.
constexpr int kGuardAlly = 1, kGuards = 3;
constexpr float kSkillWait = 40;
constexpr float kHealing = 0.4f;

struct Revival {
    int id;
    /// A boss whose skill keeps it busy is revived over in the middle of it; the others in the middle of
    /// an attack.
    bool hasBusySkill;
    /// The share of its hit points that it is held at: the giants heal themselves below a half.
    float hpShare = 1;
};

/// A battle revives only once, so each boss has one of its own.
class RevivalPlay : public CombatPlay, public testing::WithParamInterface<Revival> {
protected:
    static bool IsBusy(const IEnemy& boss, bool inSkill) {
        if (!boss.attack) return false;
        return inSkill ? boss.attack->IsUsingSkill() : boss.attack->IsAttacking();
    }
};

TEST_P(RevivalPlay, ARevivalInTheMiddleOfABossesSkillClearsTheFieldAndEndsTheWaveOnce) {
    const Revival revival = GetParam();
    ReachSecondChapter();
    StartWaveOf(revival.id);
    ASSERT_TRUE(driver->WaitUntil(
        [&revival] {
            for (const Ref<IEnemy>& unit : Living()) {
                unit->canDamage = false;
                unit->hp = std::min(unit->hp, unit->hpMax * revival.hpShare);
                if (IsBusy(*unit, revival.hasBusySkill)) return true;
            }
            if (Units().listAlly.size() < static_cast<std::size_t>(kGuards))
                Units().SpawnUnit(kGuardAlly, Faction::kAlly, 1);
            return false;
        },
        kSkillWait))
        << "the boss never turned to its skill";
    // The base falls there and then, and an ad brings the battle back.
    AllyHome& base = *EnvironmentManager::Instance->allyHome;
    base.hpCurrent = 1;
    base.OnHit();
    ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Revive"); }, 5));
    Run("service rewarded reward");
    driver->Press("Revive");
    ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::gameState != StateGame::RUNWAVE; }, 10));
    ExpectEndedOnce();
    EXPECT_FALSE(GamePlayManager::isLose);
    EXPECT_EQ(base.hpCurrent, AllyHome::kHitPoints);
}

// The wolves dash, the ewe summons, the giants heal and slam, the straw kings shoot a volley.
INSTANTIATE_TEST_SUITE_P(EveryBoss, RevivalPlay,
                         testing::Values(Revival{15, true}, Revival{16, false}, Revival{17, true},
                                         Revival{18, true, kHealing}, Revival{19, false}, Revival{20, true},
                                         Revival{21, true, kHealing}),
                         [](const testing::TestParamInfo<Revival>& info) {
                             return fmt::format("Boss{}", info.param.id);
                         });

}  // namespace
}  // namespace cog
