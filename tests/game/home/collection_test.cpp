/*
 * Plays the collection popup as a player would, on the home scene of chapter 8. A test plants
 * claim flags or progress in the saved collection record, opens the popup, presses a tab and
 * clicks cells directly. It then checks the record, the visible cell state and the gems.
 * LoadProfile at the end reads the save back, so the claims must have been written and not just
 * held in memory.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/home/collection/popup_collection.h"
#include "game/home/home_fixture.h"

namespace cog {
namespace {

using Varn::SaveGame;

constexpr int kChapter = 8;

class CollectionTest : public HomeTest {
protected:
    static DataCollection& Collection() { return SaveGame::dataCollection; }
    static PopUpCollection& Popup() { return *UIHome::ins->popUpCollection; }

    // Profile data has to be in place before this call, since Enter loads the home scene afresh.
    void Open() {
        Enter(kChapter);
        driver->Press("Right/Collection");
        Wait(0.4f);
    }
};

TEST_F(CollectionTest, AMetEnemyPaysFiveGemsOnceAndThenShowsItself) {
    Collection().listDataEnemy[2] = ClaimFlag::kClaimable;
    SaveGame::Save(TYPE_SAVE::COLLECTION);
    Open();
    driver->Press("Tabs/Enemies");
    UICollectionPiece& cell = *Popup().listUICollectionEnemy[2];
    EXPECT_TRUE(Shown(Popup().warningTabEnemy));
    // The flag turns to claimed on the first click, so the second must add nothing. Cell 0 keeps
    // its default flag and must pay nothing either; the gem total would exceed one kGems if one of
    // them did.
    cell.Click();
    cell.Click();
    Popup().listUICollectionEnemy[0]->Click();
    EXPECT_EQ(Collection().listDataEnemy[2], ClaimFlag::kClaimed);
    EXPECT_TRUE(cell.imgIcon->node().IsActiveInScene());
    EXPECT_FALSE(Shown(cell.bgLock));
    EXPECT_FALSE(Shown(Popup().warningTabEnemy));
    // The gems arrive with the flying icon, later than the flag changes, so the balance is read
    // after the landing time.
    Wait(kLanded);
    EXPECT_EQ(Currency().Gem(), UICollectionPiece::kGems);
    LoadProfile();
    EXPECT_EQ(Currency().Gem(), UICollectionPiece::kGems);
}

TEST_F(CollectionTest, AChallengeFarPastItsTargetsIsClaimedStageByStageAndListedFirst) {
    const int id = ChallengeId::kGearMerges;
    const StatChallenge& row = Tables().ListStatChallenges[id];
    // Twenty past the third target makes all three stages due at once, yet one click claims one
    // stage.
    Collection().listChallangeValue[id] = static_cast<float>(row.val[2]) + 20;
    SaveGame::Save(TYPE_SAVE::COLLECTION);
    Open();
    driver->Press("Tabs/Challenges");
    UIChallangePiece& challenge = *Popup().listUIChallenge[id];
    EXPECT_EQ(challenge.node().SiblingIndex(), 0);
    for (int stage = 0; stage < 3; ++stage) challenge.Click();
    // A fourth click finds no stage left; the level must stay at 3 and the gems at the sum of
    // three rewards.
    challenge.Click();
    Wait(kLanded);
    EXPECT_EQ(Collection().listChallangeLevel[id], 3);
    EXPECT_EQ(Currency().Gem(), row.valReward[0] + row.valReward[1] + row.valReward[2]);
    EXPECT_FALSE(Shown(challenge.bgClaim));
    // The shown progress is capped at the last target, not the stored value that is 20 higher.
    EXPECT_EQ(challenge.txtValSlider->GetText(), fmt::format("{}/{}", row.val[2], row.val[2]));
    for (const Ref<Node>& star : challenge.listStar) EXPECT_TRUE(Shown(star));
    LoadProfile();
    EXPECT_EQ(Collection().listChallangeLevel[id], 3);
}

TEST_F(CollectionTest, WeaponIconsAreScaledByShape) {
    for (const auto& [shape, scale] : {std::pair{1, 0.8f}, {4, 0.4f}, {8, 0.4f}, {9, 0.6f}, {0, 0.6f}}) {
        EXPECT_EQ(UICollectionPiece::ScaleOfShape(shape), scale) << shape;
    }
}

}  // namespace
}  // namespace cog
