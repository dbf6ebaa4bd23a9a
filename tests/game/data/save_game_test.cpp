/*
 * Checks that the player's progress survives saving, loading, damage and older formats, and that
 * the rules on each save group hold. Live state sits in static groups of SaveGame, while the store
 * holds one JSON text per key; a change in memory reaches the store only when something saves it.
 * The tests therefore compare the two on purpose, using Stored for raw texts, StoredAs for parsed
 * groups and BusListener for announcements.
 */
#include <gmock/gmock.h>

#include "bus_listener.h"
#include "core/manager_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/storage/storage.h"
#include "game/data/save_setting.h"
#include "support/profile_test.h"

namespace cog {
namespace {

using testing::ElementsAre;
using Varn::SaveGame;

// The spellings are the store's own keys and must stay as they are. SaveAll turns the indices 0 to
// 9 into TYPE_SAVE, so the length has to match the number of groups.
constexpr std::array kKeys{"DataInGame", "StatGame",       "DataCharacter", "DataCurrency", "DataGear",
                           "DataMision", "DataCollection", "DataGift",      "DataCheckIn",  "DataShop"};

class SaveGameTest : public ProfileTest {
protected:
    // Takes a snapshot of the raw texts; a key that is absent reads as an empty text, so comparing
    // two snapshots also catches a group that was never stored.
    static std::map<std::string, std::string> Stored() {
        std::map<std::string, std::string> texts;
        for (const char* key : kKeys) texts[key] = Storage::Saves().GetText(key).value_or("");
        return texts;
    }

    // Parses what is in the store rather than what is in memory, with a default group as the
    // fallback, so it shows whether a change was really saved.
    template <class Group>
    static Group StoredAs(const char* key) {
        return Storage::Saves().Get(key, Group{});
    }

    static void SaveAll() {
        for (int id = 0; id < std::ssize(kKeys); ++id) SaveGame::Save(static_cast<TYPE_SAVE>(id));
    }

    /// Leaves every group different from a new player's.
    static void PlayABit() {
        SaveGame::dataInGame.ChapterCurrent = 4;
        SaveGame::dataStatSkillGroup.levelStatSkill[2] = 3;
        SaveGame::dataCharacterGroup.AddCharacterUnlock(5);
        SaveGame::dataCurrencyGroup.SetCoin(120.5f);
        // Equipment slots hold the id of a collected piece, not its definition, so the piece is
        // added first and its own id goes into the slot.
        SaveGame::dataGearGroup.listGearEqiup[0] = SaveGame::dataGearGroup.listGearCollect.emplace_back(7).id;
        SaveGame::dataMision.pointCurrent = 30;
        SaveGame::dataCollection.listDataEnemy[1] = ClaimFlag::kClaimed;
        SaveGame::dataGift.index = 2;
        SaveGame::dataCheckIn.AddDay();
        SaveGame::dataShop.numberRefreshDaily = 1;
        // Most of the changes above touch memory only, so without this call the store would still
        // hold the new player's values.
        SaveAll();
    }
};

TEST_F(SaveGameTest, AFirstStartStoresTenGroupsWithTheirFirstValues) {
    for (const auto& [key, text] : Stored()) EXPECT_NE(text, "") << key;
    EXPECT_EQ(Stored()["DataCurrency"], R"({"gem":0.0,"coin":0.0})");
    EXPECT_EQ(
        Stored()["DataCharacter"],
        R"({"idCharacterEquip":0,"listCharacterUnlock":[{"id":0,"level":1}],"listLevelUnit":[1,0,0,0]})");
    EXPECT_EQ(StoredAs<DataInGame>("DataInGame").listStateRewardLevel.size(), 21u);
    EXPECT_EQ(SaveGame::dataMision.lastWeeklyTaskTime, Clock::LocalNow());
    EXPECT_EQ(SaveGame::dataStatSkillGroup.PriceUpgradeCurrent, Tables().listStatUpgradeSkill[0].Cost);
    EXPECT_EQ(SaveGame::dataCollection.listDataWeapon.size(), 27u);
    EXPECT_THAT(SaveGame::dataGearGroup.listGearEqiup, ElementsAre(-1, -1, -1, -1));
}

TEST_F(SaveGameTest, ASecondStartLoadsEverythingUnchangedWithoutDrawingOrAnnouncing) {
    PlayABit();
    const auto before = Stored();
    // This amount is never saved, so the load has to bring back 120.5 for the final comparison to
    // hold.
    SaveGame::dataCurrencyGroup.SetCoin(999);
    Restart();
    const auto coins = BusListener::On(EventCMD::UPDATE_CHIP);
    Random::Seed(5);
    LoadProfile();
    // The first number drawn after loading equals the first of a fresh stream with the same seed,
    // which proves that loading drew none.
    EXPECT_EQ(Random::Range(0, 1'000'000), RandomStream(5).Range(0, 1'000'000));
    EXPECT_THAT(coins->heard, ElementsAre());
    // Writing the loaded groups back must give the same texts, so a field lost or altered by
    // loading shows up here.
    SaveAll();
    EXPECT_EQ(Stored(), before);
}

TEST_F(SaveGameTest, AGroupThatCannotBeReadCostsThatGroupOnly) {
    const auto fresh = Stored();
    // Some texts are broken JSON or of the wrong shape, while others parse but contradict
    // themselves, such as an equipped slot naming piece 4 when no piece is collected. In the last
    // one piece 0 exists but cannot sit in slot 0; the next test loads definition 3 in that slot
    // without trouble.
    const std::pair<std::string, const char*> cases[] = {
        {"DataCurrency", R"({"gem":5,"coi)"},
        {"DataInGame", R"({"ChapterCurrent":7,"tut":"two"})"},
        {"DataCheckIn", "[1,2]"},
        {"StatGame", R"({"clickCurrent":33,"PriceUpgradeCurrent":5})"},
        {"DataCharacter", R"({"listCharacterUnlock":[{"id":0},{"id":7}]})"},
        {"DataCharacter", R"({"idCharacterEquip":3})"},
        {"DataCharacter", R"({"listLevelUnit":[6]})"},
        {"DataGear", R"({"listGearCollect":[{"id":0,"idGearDef":86}]})"},
        {"DataGear", R"({"listGearEqiup":[4,-1,-1,-1]})"},
        {"DataGear", R"({"listGearCollect":[{"id":0,"idGearDef":85}],"listGearEqiup":[0]})"}};
    PlayABit();
    const auto played = Stored();
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        Storage::Saves().SetText(key, text);
        SaveGame::Init();
        EXPECT_TRUE(TakeError(key));
        // Only the damaged key goes back to a new player's text; the other nine must still hold
        // what was played.
        auto expected = played;
        expected[key] = fresh.at(key);
        EXPECT_EQ(Stored(), expected);
        // Repairs the store, so the next case starts from the played profile with a single damaged
        // group.
        Storage::Saves().SetText(key, played.at(key));
    }
    // Ten failed loads leave one such message, so the copy is made once and not again for each
    // failure.
    EXPECT_EQ(LogCount("a copy of the saves is kept"), 1);
}

TEST_F(SaveGameTest, AnOlderProfileIsPaddedAndStored) {
    Store& saves = Storage::Saves();
    saves.SetText("DataInGame",
                  R"({"isShowGearItemFirstTime":0,"listStateRewardLevel":[{"listIsReward":[2]}]})");
    // The unknown field is ignored, and the short list of levels is filled up: skill 0 keeps its
    // level 4 while skill 13 reads as 0.
    saves.SetText("StatGame", R"({"PriceUpgradeCurrent":70,"levelStatSkill":[4],"gone":1})");
    saves.SetText("DataMision", R"({"listDataMisionDaily":[1]})");
    saves.SetText("DataCollection", R"({"listChallangeValue":[9]})");
    saves.SetText("DataGear", R"({"listGearCollect":[{"id":8,"idGearDef":3}],"listGearEqiup":[8]})");
    saves.SetText("DataShop", "{}");
    SaveGame::Init();

    const auto progress = StoredAs<DataInGame>("DataInGame");
    // The stored 0 is raised to 1 by the load.
    EXPECT_EQ(progress.isShowGearItemFirstTime, 1);
    ASSERT_EQ(progress.listStateRewardLevel.size(), 21u);
    // Milestone states are padded to three, and the claimed first one keeps its 2.
    EXPECT_THAT(progress.listStateRewardLevel[0].listIsReward, ElementsAre(2, 0, 0));
    EXPECT_GT(SaveGame::StatSkill(0), 0);
    EXPECT_EQ(SaveGame::StatSkill(13), 0);
    EXPECT_THAT(SaveGame::dataMision.listDataMisionDaily, ElementsAre(1, 0, 0, 0, 0));
    EXPECT_TRUE(SaveGame::dataCollection.CheckIsRewardChallange());
    EXPECT_EQ(SaveGame::dataGearGroup.CheckIdGearGun(), 3);
    // The id counter has to move past the highest stored id, 8, or a new piece would share an id
    // with a collected one.
    EXPECT_EQ(DataGearPiece(1).id, 9);
    EXPECT_EQ(SaveGame::dataShop.dailyShopReward.size(), 6u);
}

TEST_F(SaveGameTest, MilestonesBecomeClaimableWhenTheirWaveIsReached) {
    // Row 6 holds the waves of level 3, whose states are at index 2. Reaching wave 7 opens the
    // milestones at 3 and 7, but the first is already claimed and stays 2, the second becomes 1
    // and the third, at 9, stays 0.
    Tables().ListStatRewardLevel[6].WaveCheck = {3, 7, 9};
    DataInGame& progress = SaveGame::dataInGame;
    progress.listStateRewardLevel[2].listIsReward[0] = ClaimFlag::kClaimed;
    EXPECT_FALSE(progress.CheckIsRewardLevel(3));
    progress.CheckRewardLeve(3, 7);
    EXPECT_TRUE(progress.CheckIsRewardLevel(3));
    EXPECT_THAT(StoredAs<DataInGame>("DataInGame").listStateRewardLevel.at(2).listIsReward,
                ElementsAre(2, 1, 0));
}

TEST_F(SaveGameTest, SpendingCoinsCountsForMissionsButLeavesTheSavingToTheCaller) {
    const auto coins = BusListener::On(EventCMD::UPDATE_CHIP);
    // Setting the same amount again is silent. The drop from 20 to 7.3 spends 12.7, which the
    // missions and the challenge count as 12.
    for (const float value : {20.f, 20.f, 7.3f}) SaveGame::dataCurrencyGroup.SetCoin(value);
    EXPECT_THAT(coins->heard, ElementsAre(20.f, 7.3f));
    EXPECT_THAT(StoredAs<DataMision>("DataMision").listDataMisionDaily, ElementsAre(0, 0, 12, 0, 0));
    EXPECT_THAT(StoredAs<DataMision>("DataMision").listDataMisionWeekly, ElementsAre(0, 0, 0, 12, 0));
    EXPECT_EQ(StoredAs<DataCollection>("DataCollection").listChallangeValue.at(1), 12);
    // The missions and the collection have saved themselves, but the coins are still at the first
    // value in the store until a caller saves them.
    EXPECT_EQ(StoredAs<DataCurrencyGroup>("DataCurrency").Coin(), 0);
}

TEST_F(SaveGameTest, FinishedMissionsAndChallengesStandStill) {
    Tables().listStatMisionDaily[0].AmountRequire = 10;
    DataMision& missions = SaveGame::dataMision;
    missions.AddMisionDaily(0, 8);
    EXPECT_FALSE(missions.CheckIsRewardYet());
    // 8 + 5 would be 13, but progress stops at the required 10.
    missions.AddMisionDaily(0, 5);
    EXPECT_EQ(missions.listDataMisionDaily[0], 10);
    EXPECT_TRUE(missions.CheckIsRewardYet());
    missions.listDataRewardDaily[0] = ClaimFlag::kClaimed;
    missions.AddMisionDaily(0, 5);
    EXPECT_FALSE(missions.CheckIsRewardYet());

    DataCollection& collection = SaveGame::dataCollection;
    collection.AddChallengeVal(2, 1000);
    EXPECT_TRUE(collection.CheckIsRewardYet());
    // Level 3 is the last one, so further progress is dropped and nothing is left to claim.
    collection.listChallangeLevel[2] = 3;
    collection.AddChallengeVal(2, 1);
    EXPECT_EQ(collection.listChallangeValue[2], 1000);
    EXPECT_FALSE(collection.CheckIsRewardYet());
}

TEST_F(SaveGameTest, TheCheckInWeekWrapsToItsSecondCellAndMilestonesComeOnce) {
    DataCheckIn& calendar = SaveGame::dataCheckIn;
    std::vector<int> cells;
    for (int day = 0; day < 8; ++day) {
        calendar.ResetDayInWeek();
        cells.push_back(calendar.dayInWeek);
    }
    // Cell 0 is only the start of a new calendar: after cell 6 the week goes on at cell 1.
    EXPECT_THAT(cells, ElementsAre(1, 2, 3, 4, 5, 6, 1, 2));
    calendar.dayCurrent = 19;
    // Day 20 opens the third milestone and no other.
    calendar.AddDay();
    EXPECT_THAT(calendar.reward, ElementsAre(0, 0, 1, 0));
}

TEST_F(SaveGameTest, TheDailyShopSellsTheEquipmentThatItsOffersName) {
    DataShop& shop = SaveGame::dataShop;
    std::set<int> offered;
    for (int draw = 0; draw < 200; ++draw) {
        shop.RefreshDaily();
        offered.insert(shop.dailyShopReward.begin(), shop.dailyShopReward.end());
        const StatGear& common = Tables().listStatGear.at(shop.idGearDailyShop1);
        const StatGear& other = Tables().listStatGear.at(shop.idGearDailyShop2);
        ASSERT_EQ(common.rarity, 1);
        // Offer codes are built from a gear's type and rarity. The first gear is always of rarity
        // 1 and gives 5 + type; the second gives, for rarity 2 and type 1, 13 + 4 * 1 + 1 = 18.
        ASSERT_EQ(shop.dailyShopReward[2], 5 + common.Type_Gear);
        ASSERT_EQ(shop.dailyShopReward[4], 13 + 4 * (other.rarity - 1) + other.Type_Gear);
    }
    // Over 200 refreshes each possible offer must turn up at least once, so none is out of reach
    // of the draw.
    EXPECT_EQ(std::ssize(offered), DataShop::kOffers);
}

TEST_F(SaveGameTest, ASwitchIsComparedWithWhatWasLastSeenAndNotWithTheStore) {
    // Changes the store behind the setting's back. The first set to true equals the last value
    // seen and writes nothing; reading then picks up the stored false, and only after that does
    // the same set count as a change.
    Storage::Saves().Set("settingHapstics", false);
    SaveSetting::SetISHAPTICS(true);
    EXPECT_FALSE(SaveSetting::ISHAPTICS());
    SaveSetting::SetISHAPTICS(true);
    EXPECT_TRUE(SaveSetting::ISHAPTICS());
}

TEST_F(SaveGameTest, TheSoundPlayerHearsTheStoredSwitchesAndTheMusicSwitchAtOnce) {
    Storage::Saves().Set("settingMusic", false);
    Storage::Saves().Set("settingSound", false);
    LoadProfile();
    EXPECT_FALSE(ManagerAudio::musicOn || ManagerAudio::soundOn);
    Instantiate(Scenes::Template("core/sound_player"));
    Step();
    const AudioSource& music = *ManagerAudio::Instance->listMusic.at(0);
    EXPECT_EQ(music.Volume(), 0);
    SaveSetting::SetISMUSIC(true);
    // No frame passes between the switch and this check, so the setting reaches the playing source
    // directly.
    EXPECT_EQ(music.Volume(), 1);
    EXPECT_EQ(Storage::Saves().Get("settingMusic", false), true);
    SaveSetting::SetISSOUND(true);
    EXPECT_TRUE(ManagerAudio::soundOn);
}

}  // namespace
}  // namespace cog
