/// The five home tabs side by side on a strip that slides one into view, the tab buttons below them, the
/// swipe that steps to a neighbouring tab, and a small list that settles on its nearest item.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cog {

class Animator;
class JustButton;
class RowLayout;
class PanelHomeManager;
class ScrollView;

/// The tabs, by index: the same in the lists of panels and buttons and in `LoadScene::indexTabHome`.
struct HomeTab {
    enum { kShop, kEquipment, kMain, kHeroes, kTalents, kCount };
    /// Tabs 3 and 4 open at these chapters.
    static constexpr int kHeroesFrom = 4;
    static constexpr int kTalentsFrom = 6;
};

/// The base of the five tabs. A tab is as large as the home canvas.
class HorizontalPanelElement : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init();
    virtual void Show() {}
    virtual void Hide() {}

    Ref<Node> mainContent;
    /// Its width is the strip's step.
    Ref<Node> rectTF;
    bool isUnlock = true;

protected:
    void OnCreate() override;
};

/// Takes no part in navigation.
class IPanelHome : public Component {
public:
    virtual void Init() {}
};

/// One tab button, with its unlocked and locked looks and the separator beside it.
class BtnMenuHome final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(bool isUnlock);
    void Select();
    void Idle();
    void Onselect();

    Ref<PanelHomeManager> panelHomeManager;
    Ref<Animator> animator;
    int id = 0;
    Ref<JustButton> btn;
    Ref<Node> main;
    Ref<Node> imgLock;
    Ref<Node> imgSplit;

private:
    void OnCreate() override;
};

class PanelHomeManager final : public Component {
public:
    static constexpr float kSlideSeconds = 0.33f;
    /// The tabs all show for this long, so that each lays itself out once.
    static constexpr float kSettleSeconds = 0.02f;

    void Describe(Fields& fields) override;

    /// Locks the tabs, sets each up, and opens the remembered one.
    void Init();
    /// A locked tab only shows why; the first move of a scene then opens the main tab.
    void MoveToPanel(int index, bool isSnap);
    void ChangeTabBySwipe(int delta);
    void CheckWarningSHop();

    Tween changeTabTween;
    std::vector<Ref<HorizontalPanelElement>> listPanelScroll;
    int currentTab = -1;
    Ref<Node> panelHolder;
    Ref<BtnMenuHome> btnMenuHomeCurrent;
    std::vector<Ref<BtnMenuHome>> listBtnMenuHome;
    Ref<Node> imgSelect;
    Ref<HorizontalPanelElement> panelCurrent;
    Tween imgSelectTween;
    Ref<RowLayout> horizontalLayoutGroupBtn;
    Ref<Node> warningShop;

private:
    Routine SetUp();
    void Lock(int tab);
    void ShowLocked(int index);
};

/// Turns a horizontal swipe into a step to the neighbouring tab.
class SwipeInput final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 startTouchPosition;
    Vec2 endTouchPosition;
    Vec2 swipeDelta;
    Ref<PanelHomeManager> panelHomeManager;
    /// Screen pixels; a swipe must be longer.
    float minSwipeDistance = 50;
    /// While any of these shows, as a tutorial's dim layer does, swipes change nothing.
    std::vector<Ref<Node>> blockers;

private:
    void Update() override;
    bool IsBlocked() const;
};

/// A vertical list that glides to its nearest item once it has stopped.
class SnapScrollView final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<ScrollView> scrollRect;
    Ref<Node> contentPanel;
    float snapSpeed = 10;
    float snapThreshold = 0.1f;
    std::vector<Ref<Node>> contentItems;
    Vec2 targetPosition;

private:
    void OnStart() override;
    void Update() override;
};

}  // namespace cog
