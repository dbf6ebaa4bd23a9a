/*
 * Leads the player through the first battle with pointing hands and a text box, and animates the
 * popup that explains the rules. TutGameplay switches the hands and the box on and off; HandTut
 * moves a hand by tweens that Update restarts for each drag cycle. The bag steps are meant to run
 * in order, as the first one turns on the text box that the others write to, and progress is kept
 * in dataInGame.tut. PopupTut starts its RotatorTut motors together and guards its close button
 * with a delay.
 */
#include "game/flow/screens/tutorial.h"

#include "core/ez.h"
#include "core/manager_event.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/save_game.h"
#include "game/flow/screens/noti_ads_in.h"
#include "utilities/common/component_extension.h"

namespace cog {

COG_COMPONENT(HandTut);
COG_COMPONENT(TutText);
COG_COMPONENT(TutGameplay);
COG_COMPONENT(RotatorTut);
COG_COMPONENT(PopupTut);
COG_PROCESS_STATE(TutGameplay::isShowTut);

namespace {

constexpr float kTextDelay = 0.3f;
constexpr float kFarewellSeconds = 0.5f;
constexpr int kQuarters = 4;

/// A world point with the node's own depth, so that a hand on the screen stays in its layer.
Vec3 AtDepth(const Node& node, Vec3 point) { return {point.x, point.y, node.Position().z}; }

}  // namespace

// The hand.

void HandTut::Describe(Fields& fields) {
    fields("animator", animator).State("isLoopDrag", isLoopDrag)("time", time);
}

// The drag flag and the tween must both be stopped first, or the next cycle or the running move
// would pull the hand away from pos.
void HandTut::TutClick(Vec3 pos, bool isFlip) {
    isLoopDrag = false;
    myTween.Kill();
    animator->Play("loop");
    node().SetLocalScale(Vec3(isFlip ? -1.f : 1.f, 1, 1));
    node().SetPosition(AtDepth(node(), pos));
}

void HandTut::TutDrag(Vec3 from, Vec3 to) {
    myTween.Kill();
    pos1 = from;
    pos2 = to;
    isLoopDrag = true;
    // Already past the period of 1.7, so the next Update starts the first cycle at once instead of
    // waiting a full period.
    time = kFirstCycleAt;
}

void HandTut::TutClickUI(Vec3 pos) {
    myTween.Kill();
    myTween = Tween::Move(node(), AtDepth(node(), pos), kMoveSeconds)
                  .SetEase(Ease::OutCubic)
                  .OnComplete({this, [this] { animator->Play("loop"); }});
    Log::Debug("hand to {} {}", pos.x, pos.y);
}

void HandTut::Update() {
    if (!isLoopDrag) return;
    time += Ez::TimeMod();
    // A cycle takes 0.5 to reach pos1, 0.6 of hold and 0.5 to reach pos2, 1.6 in all. That must
    // stay below kLoopPeriod, because a new cycle starts without killing the tween of the last
    // one.
    if (time < kLoopPeriod) return;
    time = 0;
    animator->Play("idle");
    DragTo(pos1, "noloop");
}

// Moves one leg of the drag. Arriving with "noloop" marks the first leg and starts the second
// toward pos2; arriving with "idle" ends the chain. myTween is replaced for each leg, so Kill
// reaches the leg under way.
void HandTut::DragTo(Vec3 to, std::string_view stateOnArrival, float delay) {
    // The callback runs after this call has returned, when the viewed characters may be gone, so
    // it needs its own copy.
    const std::string state(stateOnArrival);
    myTween = Tween::Move(node(), AtDepth(node(), to), kMoveSeconds)
                  .SetEase(Ease::Linear)
                  .SetDelay(delay)
                  .OnComplete({this, [this, state] {
                                   animator->Play(state);
                                   if (state == "noloop") DragTo(pos2, "idle", kHoldSeconds);
                               }});
}

// Hiding the hand ends the drag for good: shown again, it stays still until TutDrag or a tap is
// asked for.
void HandTut::OnDisable() {
    myTween.Kill();
    isLoopDrag = false;
}

// The text box.

void TutText::Describe(Fields& fields) { fields("textRunning", textRunning)("animator", animator); }

// Uses only the label of TextRunning and not its typewriter, so RunText is never started here. The
// second parameter is ignored.
void TutText::ShowText(std::string_view s, float, float timeDelay) {
    textRunning->Txt().SetText(s);
    animator->CrossFade("init", 0);
    managerTimer.Set("delayTuttext", timeDelay, [this] { animator->CrossFade("text", 0); });
}

void TutText::Hide() { ComponentExtension::SetActive(this, false); }

// The overlay.

void TutGameplay::Describe(Fields& fields) { fields("hand", hand)("handDrag", handDrag)("tutText", tutText); }

void TutGameplay::ShowTutText(std::string_view text, float) {
    tutText->SetActive(true);
    tutText->ShowText(text, 0, kTextDelay);
}

void TutGameplay::HideTutText() { tutText->SetActive(false); }

void TutGameplay::HandClick(Vec3 pos) {
    // Placed before it is switched on, so the hand does not appear at its old spot first.
    hand->node().SetPosition(AtDepth(hand->node(), pos));
    hand->SetActive(true);
    hand->TutClick(pos, false);
}

void TutGameplay::HandDrag(Vec3 pos1, Vec3 pos2) {
    handDrag->SetActive(true);
    handDrag->TutDrag(pos1, pos2);
}

void TutGameplay::HideHand() {
    hand->SetActive(false);
    handDrag->SetActive(false);
}

void TutGameplay::ShowTut1(Vec3 pos1, Vec3 pos2) {
    isShowTut = true;
    hand->SetActive(true);
    hand->TutDrag(pos1, pos2);
    tutText->SetActive(true);
    tutText->ShowText("Hold and drag ITEM into your bag", 0, kTextDelay);
}

// Does not switch the text box on, but relies on ShowTut1 having done so.
void TutGameplay::ShowTut2(Vec3 pos1, Vec3 pos2) {
    hand->SetActive(true);
    hand->TutDrag(pos1, pos2);
    tutText->ShowText("Drag and drop to combine two duplicate items into a stronger one", 0, 0);
}

void TutGameplay::HideTut2() {
    // The hand being visible stands for a step in progress. Without it the call changes nothing,
    // so tut is not set back to 2 after the tutorial has ended.
    if (!hand->node().IsActiveInScene()) return;
    hand->SetActive(false);
    // Set in memory only; HideTut3 does the saving.
    Varn::SaveGame::dataInGame.tut = 2;
}

void TutGameplay::ShowTut3(const Node& obj) {
    hand->SetActive(true);
    hand->TutClick(obj.Position(), false);
    tutText->ShowText("FIGHT!!!", 0, 0);
}

void TutGameplay::HideTut3() {
    if (hand->node().IsActiveInScene()) hand->SetActive(false);
    tutText->ShowText("Good Luck!!!", 0, 0);
    // The farewell stays readable for half a second, while isShowTut is cleared right away, so the
    // tutorial counts as over before the box is gone.
    managerTimer.Set("delayHide", kFarewellSeconds, [this] { tutText->Hide(); });
    isShowTut = false;
    Varn::SaveGame::dataInGame.tut = 3;
    Varn::SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
}

// The demo motors of the rules popup.

void RotatorTut::Describe(Fields& fields) {
    fields("model", model)("listGearLeft", listGearLeft)("listGearRight", listGearRight);
    fields("top", top)("bot", bot)("left", left)("right", right)("timeRotate", timeRotate)(
        "timeRotateGear", timeRotateGear)("txtBunny", txtBunny);
    fields.State("isRotate", isRotate)("dir", dir)("index", index);
}

void RotatorTut::Init() {
    isRotate = true;
    // A full quarter is credited in advance, so the first Update already reaches the top position.
    // With timeRotate 4 the checks come at about 0, 1, 2 and 3 seconds.
    time = timeRotate / kQuarters;
    dir = 0;
    index = 0;
}

// Nudges run as separate tweens, so clearing the flag alone would let the gears turn on.
void RotatorTut::Stop() {
    isRotate = false;
    for (const Tween& nudge : nudges) nudge.Kill();
    nudges.clear();
}

void RotatorTut::Update() {
    if (!isRotate) return;
    const float step = Time::Delta();
    // A step of 0.02 at timeRotate 4 turns the model by 1.8 degrees. timeRotate must not be 0, as
    // it is the divisor.
    model->Rotate(step / timeRotate * 360);
    time += step;
    const float quarter = timeRotate / kQuarters;
    if (time < quarter) return;
    // The excess is carried over so that the quarters do not drift from the model's turn. One
    // quarter at most is handled per Update.
    time -= quarter;
    ++dir;
    // The order is that of the turn, not of the fields: dir 1 is top, 2 left, 3 bot and 4 right.
    const bool engages[kQuarters] = {top, left, bot, right};
    if (engages[dir - 1]) Engage();
    if (dir < kQuarters) return;
    dir = 0;
    // The count starts over each revolution: a motor engaging at top and bot shows 1, then 2, then
    // 1 again. The label keeps its last number until the next engagement.
    index = 0;
}

void RotatorTut::Engage() {
    RotateGear();
    ++index;
    // The label is optional; the count is kept either way for Engagements.
    if (!txtBunny) return;
    txtBunny->SetText(index);
    ComponentExtension::SetActive(txtBunny->node().Parent().Get(), true);
}

void RotatorTut::RotateGear() {
    // Finished tweens are dropped first, so the list does not grow with every engagement.
    std::erase_if(nudges, [](const Tween& nudge) { return !nudge.IsActive(); });
    const auto nudge = [this](const std::vector<Ref<Node>>& gears, float degrees) {
        for (const Ref<Node>& gear : gears) {
            // The first child turns while the gear node itself stays put; a gear without children
            // is passed over.
            const Ref<Node> wheel = gear->Child(0);
            if (!wheel) continue;
            nudges.push_back(
                Tween::Rotate(*wheel, wheel->LocalAngle() + degrees, timeRotateGear).SetEase(Ease::Linear));
        }
    };
    // Both sides turn by the same angle in opposite directions.
    nudge(listGearLeft, kNudgeDegrees);
    nudge(listGearRight, -kNudgeDegrees);
}

// The rules popup.

void PopupTut::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnClose", btnClose)("btnNext", btnNext)("btnPrev", btnPrev)("type", type)("main1", main1)(
        "main2", main2)("listRotatorTut", listRotatorTut);
}

void PopupTut::OnStart() {
    btnClose->onClick.Add(this, [this] { ClosePopUp(); });
    // The page buttons may be unset, but btnClose is required.
    if (btnNext) btnNext->onClick.Add(this, [this] { ShowPage(2); });
    if (btnPrev) btnPrev->onClick.Add(this, [this] { ShowPage(1); });
}

void PopupTut::ShowPage(int page) {
    type = page;
    ShowMain(true);
}

void PopupTut::ShowInit(int pType, bool isShowBtn) {
    type = pType;
    main1->SetActive(false);
    main2->SetActive(false);
    // Motors also start themselves in OnStart; this later pass restarts the whole list in one go,
    // so that motors of equal timeRotate run in step.
    CallLater("InitRotator", kRotatorDelay, [this] { InitRotator(); });
    ShowMain(isShowBtn);
    // The button stays in place but takes no press until ShowButon runs.
    btnClose->interactable = false;
    CallLater("ShowButon", kCloseDelay, [this] { ShowButon(); });
}

void PopupTut::ShowMain(bool isShowBtn) {
    main1->SetActive(type == 1);
    // With isShowBtn, any type other than 1 shows the second page; without it only type 2 does, so
    // type 3 shows neither page.
    main2->SetActive(isShowBtn ? type != 1 : type == 2);
}

void PopupTut::InitRotator() {
    for (const Ref<RotatorTut>& rotator : listRotatorTut) rotator->Init();
}

// Closes first and raises the event after it. A way out that called only Back would leave the
// listeners of BACK_POPUP_TUT unaware.
void PopupTut::HidePopUp() {
    Back();
    ManagerEvent::RaiseEvent(EventCMD::BACK_POPUP_TUT);
}

void PopupTut::ShowButon() { btnClose->interactable = true; }

}  // namespace cog
