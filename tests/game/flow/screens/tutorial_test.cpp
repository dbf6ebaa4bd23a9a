/*
 * Drives the tutorial overlay, the self-writing text, the ad badge, the rules and the demo motor
 * on simulated time and reads back node positions and label texts. Step advances frames and Wait
 * advances seconds, and the waits are chosen to fall on either side of the moment under test. The
 * time scale is shared by the whole game, so each test that sets it to 0 sets it back to 1 itself.
 */
#include "game/flow/screens/tutorial.h"
#include "battle_screen.h"
#include "engine/ui/button.h"
#include "game/data/save_game.h"
#include "game/flow/screens/noti_ads_in.h"
#include "playtest/driver.h"

namespace cog {
namespace {

using TutorialTest = BattleScreenTest;

TEST_F(TutorialTest, AHandThatIsToldToTapStopsDraggingAtOnce) {
    TutGameplay& overlay = *TutGameplay::ins;
    HandTut& hand = *overlay.handDrag;
    const Vec3 from{-2, -3, 0}, to{2, -3, 0};
    overlay.HandDrag(from, to);
    Step(2);
    // The two readings bracket the start of the move: after 0.55 s the hand is still at -2, and
    // 0.7 s later it is past -1.5.
    Wait(0.55f);
    EXPECT_NEAR(hand.node().Position().x, from.x, 0.01f) << "the first cycle starts at once";
    Wait(0.7f);
    EXPECT_GT(hand.node().Position().x, from.x + 0.5f);

    hand.TutClick({1, 1, 0}, true);
    // A drag tween left running would carry x away from 1 within this second.
    Wait(1);
    EXPECT_FALSE(hand.IsLoopDrag());
    EXPECT_NEAR(hand.node().Position().x, 1, 0.01f);
    EXPECT_EQ(hand.node().LocalScale().x, -1);
}

TEST_F(TutorialTest, ARunningTextWritesItselfOutOnGameTimeAndSaysWhenItIsDone) {
    LoadSceneText(
        R"([{"name": "Box", "TextRunning": {"txt": "Label"}, "children": [{"name": "Label", "Text": {}}]}])");
    TextRunning& running = *Scenes::FindFirst<TextRunning>();
    int done = 0;
    running.actDone = {&running, [&] { ++done; }};
    // Ten characters at speed 2 take 1 s, so one appears every 0.1 s; RunText returns the same
    // duration.
    EXPECT_FLOAT_EQ(TextRunning::CalTime("0123456789", 2), 1);
    EXPECT_FLOAT_EQ(running.RunText("0123456789", 2), 1);
    // The label is padded with spaces to its final length, so it holds ten characters from the
    // start.
    EXPECT_EQ(running.Txt().GetText(), std::string(10, ' '));
    Step();
    EXPECT_EQ(running.Txt().GetText(), "0         ") << "the first character shows in the first frame";
    ManagerGame::SetTimeScale(0);
    Wait(2);
    EXPECT_EQ(running.Txt().GetText(), "0         ") << "a pause holds it";
    ManagerGame::SetTimeScale(1);
    Wait(0.5f);
    // Only the first five characters are compared, so a sixth that lands on the same frame does no
    // harm.
    EXPECT_EQ(running.Txt().GetText().substr(0, 5), "01234");
    Wait(0.6f);
    EXPECT_EQ(running.Txt().GetText(), "0123456789");
    EXPECT_EQ(done, 1);
    // The timer rests at -1 once the text is out, and the extra second shows that actDone does not
    // run again.
    EXPECT_EQ(running.timer, -1);
    Wait(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialTest, TheAdBadgeCountsWholeSecondsOnRealTimeAndActsOnceAtZero) {
    LoadSceneText(
        R"([{"name": "Badge", "NotiAdsIn": {"txt": "Seconds"}, "children": [{"name": "Seconds", "Text": {}}]}])");
    NotiAdsIn& badge = *Scenes::FindFirst<NotiAdsIn>();
    int acted = 0;
    badge.Show(2.5f, {&badge, [&] { ++acted; }});
    // Seconds are rounded up: 2.5 left reads 3s, and 1.5 left after one second reads 2s.
    EXPECT_EQ(badge.txt->GetText(), "3s");
    ManagerGame::SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(badge.txt->GetText(), "2s") << "it counts on while the battle is paused";
    ManagerGame::SetTimeScale(1);
    Wait(2);
    EXPECT_EQ(badge.txt->GetText(), "0s");
    EXPECT_EQ(acted, 1);
    EXPECT_FALSE(badge.isCounting || badge.node().IsActive());
}

TEST_F(TutorialTest, APausedBattleStartsNoNewDragButFinishesTheMoveUnderWay) {
    HandTut& hand = *TutGameplay::ins->handDrag;
    TutGameplay::ins->HandDrag({-2, 0, 0}, {2, 0, 0});
    Step(2);
    // By now the hand has left the start but not yet finished, so the pause falls in the middle of
    // a move.
    Wait(1.4f);
    ManagerGame::SetTimeScale(0);
    Wait(0.5f);
    EXPECT_NEAR(hand.node().Position().x, 2, 0.01f) << "the move under way ends";
    // A new cycle would put the hand back at -2.
    Wait(3);
    EXPECT_NEAR(hand.node().Position().x, 2, 0.01f) << "no new cycle";
    ManagerGame::SetTimeScale(1);
}

TEST_F(TutorialTest, TheTextBoxShowsItsTextWholeAndTheBagStepsKeepTheirPlace) {
    TutGameplay& overlay = *TutGameplay::ins;
    overlay.ShowTutText("Drag a gear next to the motor.", 2);
    EXPECT_TRUE(Driver::Shows("Drag a gear next to the motor."));
    overlay.HideTutText();
    EXPECT_FALSE(Driver::Shows("Drag a gear"));

    Varn::SaveGame::dataInGame.tut = 1;
    overlay.ShowTut1({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(TutGameplay::isShowTut);
    overlay.HideTut3();
    Wait(0.6f);
    EXPECT_FALSE(overlay.tutText->node().IsActive());
    EXPECT_FALSE(TutGameplay::isShowTut);
    // Init reads the profile back from storage, so the 3 has to have been written and not just
    // held in memory.
    Varn::SaveGame::Init();
    EXPECT_EQ(Varn::SaveGame::dataInGame.tut, 3) << "saved";
}

TEST_F(TutorialTest, TheRulesCannotBeClosedInTheirFirstSecondAndTurnPages) {
    driver->Press("Rules");
    // The waits of 0.5 s and then 0.6 s fall on both sides of the one-second lock.
    Wait(0.5f);
    EXPECT_FALSE(Driver::CanPress("Close"));
    Wait(0.6f);
    EXPECT_TRUE(Driver::Shows("The motor turns every gear"));
    driver->Press("Next");
    EXPECT_TRUE(Driver::Shows("More sides touching the motor"));
    driver->Press("Prev");
    EXPECT_TRUE(Driver::Shows("The motor turns every gear"));
    driver->Press("Close");
    EXPECT_EQ(screen->StackCount(), 0);
}

TEST_F(TutorialTest, ADemoMotorCountsItsEngagementsInEachTurn) {
    // Only top and right are set, and a turn takes 4 s. The top engages at 0 s and the right at 3
    // s, so the count reads 1, then 2 at about 3.1 s, and 1 again at about 4.1 s.
    LoadSceneText(
        R"([{"name": "Motor", "RotatorTut": {"model": "Arm", "txtBunny": "Badge/Count", "top": true, "right": true,
        "timeRotate": 4, "listGearLeft": ["Gear"]}, "children": [
        {"name": "Arm"}, {"name": "Gear", "children": [{"name": "Wheel"}]},
        {"name": "Badge", "active": false, "children": [{"name": "Count", "Text": {}}]}]}])");
    const auto count = [] { return Scenes::FindNode("Motor/Badge/Count")->GetComponent<Text>()->GetText(); };
    const double start = Time::Now();
    Step();
    EXPECT_EQ(count(), "1") << "the top engages on the first frame";
    EXPECT_TRUE(Scenes::FindNode("Motor/Badge")->IsActive());
    Wait(0.5f);
    EXPECT_NEAR(Scenes::FindNode("Motor/Gear/Wheel")->LocalAngle(), RotatorTut::kNudgeDegrees, 0.01f);
    Wait(2.6f);
    EXPECT_EQ(count(), "2") << "the right, at the last quarter";
    Wait(1);
    EXPECT_EQ(count(), "1") << "a new turn counts afresh";
    // At about 4.1 s the expected angle is about 369, so the arm's angle runs on past 360 instead
    // of wrapping. Six degrees of tolerance are about 0.07 s of turning.
    EXPECT_NEAR(Scenes::FindNode("Motor/Arm")->LocalAngle(), (Time::Now() - start) / 4 * 360, 6);
}

}  // namespace
}  // namespace cog
