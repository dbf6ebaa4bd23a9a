/// The battle's tutorial overlay (a tapping hand, a dragging hand and a text box) and the board-rules popup.
#pragma once

#include "core/manager_timer.h"
#include "engine/tween/tween.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class Button;
class Text;
class TextRunning;

/// A pointing hand that taps in place, or drags from one point to another over and over.
class HandTut final : public Component {
public:
    /// The drag loop's period, and how far into it the first cycle starts.
    static constexpr float kLoopPeriod = 1.7f;
    static constexpr float kFirstCycleAt = 1.8f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.6f;

    void Describe(Fields& fields) override;

    /// Stops any drag and taps at a world position, mirrored when `isFlip`.
    void TutClick(Vec3 pos, bool isFlip);
    void TutDrag(Vec3 pos1, Vec3 pos2);
    /// Glides to a position, then taps.
    void TutClickUI(Vec3 pos);
    bool IsLoopDrag() const { return isLoopDrag; }

    Ref<Animator> animator;

private:
    void Update() override;
    void OnDisable() override;
    void DragTo(Vec3 to, std::string_view stateOnArrival, float delay = 0);

    Tween myTween;
    float time = 0;
    bool isLoopDrag = false;
    Vec3 pos1;
    Vec3 pos2;
};

/// The tutorial's text box.
class TutText final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The text shows whole at once; the box settles into its "text" look after `timeDelay` of game time.
    void ShowText(std::string_view s, float time, float timeDelay);
    void Hide();

    Ref<TextRunning> textRunning;
    Ref<Animator> animator;

private:
    ManagerTimer managerTimer;
};

/// The overlay as a whole. The board's tutorial drives it through the five generic operations; the bag
/// mode has three fixed steps of its own.
class TutGameplay final : public Component {
public:
    void Describe(Fields& fields) override;

    static inline Ref<TutGameplay> ins;
    /// A bag-mode step is showing.
    static inline bool isShowTut = false;

    void ShowTutText(std::string_view text, float time);
    void HideTutText();
    void HandClick(Vec3 pos);
    void HandDrag(Vec3 pos1, Vec3 pos2);
    void HideHand();

    void ShowTut1(Vec3 pos1, Vec3 pos2);
    void HideTut1() {}
    void ShowTut2(Vec3 pos1, Vec3 pos2);
    void HideTut2();
    void ShowTut3(const Node& obj);
    void HideTut3();

    Ref<HandTut> hand;
    Ref<HandTut> handDrag;
    Ref<TutText> tutText;

private:
    void OnCreate() override { ins = this; }

    ManagerTimer managerTimer;
};

/// A demo motor of the rules popup: it turns on real time and nudges its neighbours at the quarters that
/// engage them.
class RotatorTut final : public Component {
public:
    static constexpr float kNudgeDegrees = 22.5f;

    void Describe(Fields& fields) override;

    void Init();
    void Stop();
    void RotateGear();
    int Engagements() const { return index; }

    Ref<Node> model;
    std::vector<Ref<Node>> listGearLeft;
    std::vector<Ref<Node>> listGearRight;
    bool top = false;
    bool bot = false;
    bool left = false;
    bool right = false;
    /// Seconds a revolution, and a nudge.
    float timeRotate = 4;
    float timeRotateGear = 0.2f;
    Ref<Text> txtBunny;

private:
    void OnStart() override { Init(); }
    void Update() override;
    void Engage();

    float time = 0;
    bool isRotate = false;
    int dir = 0;
    int index = 0;
    std::vector<Tween> nudges;
};

/// Two pages of board rules. It does not pause the battle, and cannot be closed in its first second.
class PopupTut final : public PanelController {
public:
    static constexpr float kRotatorDelay = 0.3f;
    static constexpr float kCloseDelay = 1;

    void Describe(Fields& fields) override;

    void ShowInit(int type, bool isShowBtn);
    void ShowMain(bool isShowBtn);
    void InitRotator();
    void ClosePopUp() { HidePopUp(); }
    void HidePopUp();
    void ShowButon();
    /// Turns to the other page.
    void ShowPage(int page);

    Ref<Button> btnClose;
    Ref<Button> btnNext;
    Ref<Button> btnPrev;
    int type = 1;
    Ref<Node> main1;
    Ref<Node> main2;
    std::vector<Ref<RotatorTut>> listRotatorTut;

private:
    void OnStart() override;
};

}  // namespace cog
