/*
 * Drives the row of home tabs. Setup locks the tabs the player's chapter has not reached, sizes
 * the panels to the canvas, waits a moment for the layout and opens the remembered tab. Button
 * presses and swipes both end in MoveToPanel, which swaps the highlighted button, hides the old
 * panel, shows the new one and slides the strip to it. They share currentTab, which is -1 until
 * the first move and then indexes panels and buttons alike. The snapping list at the end works
 * apart from the tabs.
 */
#include "game/home/panel_home_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/data/save_game.h"
#include "game/flow/load_scene.h"
#include "game/home/tutorial/tut_home.h"
#include "game/home/ui_home.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(HorizontalPanelElement);
COG_COMPONENT(IPanelHome);
COG_COMPONENT(BtnMenuHome);
COG_COMPONENT(PanelHomeManager);
COG_COMPONENT(SwipeInput);
COG_COMPONENT(SnapScrollView);

namespace {

using Varn::SaveGame;

constexpr float kIdleFade = 0.25f;

}  // namespace

void HorizontalPanelElement::Describe(Fields& fields) {
    fields("mainContent", mainContent)("rectTF", rectTF)("isUnlock", isUnlock);
}

void HorizontalPanelElement::OnCreate() {
    if (!rectTF) rectTF = &node();
}

// The strip's offset is this width times the tab index, so this has to run before the first
// MoveToPanel. Without a home canvas the node keeps the size it has.
void HorizontalPanelElement::Init() {
    if (UIHome::ins && UIHome::ins->mainCanvas) rectTF->SetSize(UIHome::ins->mainCanvas->Size());
}

void BtnMenuHome::Describe(Fields& fields) {
    fields("panelHomeManager", panelHomeManager)("animator", animator)("id", id)("btn", btn)("main", main);
    fields("imgLock", imgLock)("imgSplit", imgSplit);
}

void BtnMenuHome::OnCreate() {
    if (!panelHomeManager) panelHomeManager = node().GetComponentInParent<PanelHomeManager>();
    if (btn) btn->onClick.Add(this, [this] { Onselect(); });
}

void BtnMenuHome::Init(bool isUnlock) {
    ComponentExtension::SetActive(main.Get(), isUnlock);
    ComponentExtension::SetActive(imgLock.Get(), !isUnlock);
}

void BtnMenuHome::Select() {
    if (animator) animator->Play("select");
}

void BtnMenuHome::Idle() {
    if (animator) animator->CrossFade("idle", kIdleFade);
}

// A press on the open tab does nothing. The tutorial hears of the press before the move, while
// currentTab is still the old tab, and hears of presses on locked tabs too.
void BtnMenuHome::Onselect() {
    if (!panelHomeManager || id == panelHomeManager->currentTab) return;
    HomeTutorial::OnTabPress(*panelHomeManager, id);
    panelHomeManager->MoveToPanel(id, false);
}

void PanelHomeManager::Describe(Fields& fields) {
    fields("listPanelScroll", listPanelScroll)("panelHolder", panelHolder)("listBtnMenuHome",
                                                                           listBtnMenuHome);
    fields("imgSelect", imgSelect)("horizontalLayoutGroupBtn", horizontalLayoutGroupBtn)("warningShop",
                                                                                         warningShop);
    fields.State("currentTab", currentTab);
}

void PanelHomeManager::Init() { StartRoutine(SetUp()); }

// Only closes a tab; open ones rely on isUnlock being true by default. Panel and button are
// checked apart, so either list may be shorter.
void PanelHomeManager::Lock(int tab) {
    if (tab < static_cast<int>(listPanelScroll.size()) && listPanelScroll[tab])
        listPanelScroll[tab]->isUnlock = false;
    if (tab < static_cast<int>(listBtnMenuHome.size()) && listBtnMenuHome[tab])
        listBtnMenuHome[tab]->Init(false);
}

Routine PanelHomeManager::SetUp() {
    DataInGame& progress = SaveGame::dataInGame;
    CheckWarningSHop();
    // Must come before the panels' Init, because PanelMakeup::Init copies ChapterSelect to choose
    // the stage it opens on.
    progress.ChapterSelect = progress.ChapterCurrent;
    // At chapter 4 the heroes are open, since 4 < 4 fails, while the talents stay locked until
    // chapter 6.
    if (progress.ChapterCurrent < HomeTab::kHeroesFrom) Lock(HomeTab::kHeroes);
    if (progress.ChapterCurrent < HomeTab::kTalentsFrom) Lock(HomeTab::kTalents);
    for (const Ref<HorizontalPanelElement>& panel : listPanelScroll) {
        if (panel) panel->Init();
    }
    co_await Seconds{kSettleSeconds};

    // From here the strip keeps the places found in the first frame while it slides.
    if (panelHolder) {
        for (Layout* layout : {static_cast<Layout*>(panelHolder->GetComponent<RowLayout>().Get()),
                               static_cast<Layout*>(panelHolder->GetComponent<SizeFitter>().Get())}) {
            if (layout) layout->SetEnabled(false);
        }
    }
    // The separators go behind every button.
    const Ref<Node> row =
        !listBtnMenuHome.empty() && listBtnMenuHome[0] ? listBtnMenuHome[0]->node().Parent() : nullptr;
    // One level above the button row, so that a separator placed first here comes before the whole
    // row and not just before some of its buttons.
    const Ref<Node> bar = row ? row->Parent() : nullptr;
    for (const Ref<BtnMenuHome>& button : listBtnMenuHome) {
        if (!bar || !button || !button->imgSplit) continue;
        button->imgSplit->SetParent(bar.Get());
        button->imgSplit->SetAsFirstSibling();
    }
    if (horizontalLayoutGroupBtn) horizontalLayoutGroupBtn->SetEnabled(false);
    MoveToPanel(LoadScene::indexTabHome, false);
    HomeTutorial::OnEnterHome(*this);
}

// The numbers repeat HomeTab::kHeroesFrom and kTalentsFrom as text, so a change there needs one
// here. Any index but kHeroes gets 6, which fits while SetUp locks just those two tabs.
void PanelHomeManager::ShowLocked(int index) {
    const char* stage = index == HomeTab::kHeroes ? "4" : "6";
    if (UIHome::ins) UIHome::ins->ShowNoti(std::string("Unlock in Stage ") + stage);
}

void PanelHomeManager::MoveToPanel(int index, bool isSnap) {
    if (index < 0 || index >= static_cast<int>(listPanelScroll.size()) || !listPanelScroll[index]) return;
    const Ref<HorizontalPanelElement> next = listPanelScroll[index];
    if (!next->isUnlock) {
        // Nothing is open yet, so the main tab opens before the notice shows. The main tab itself
        // must stay unlocked, or this call would repeat without end.
        if (currentTab == -1) MoveToPanel(HomeTab::kMain, isSnap);
        return ShowLocked(index);
    }
    if (btnMenuHomeCurrent) btnMenuHomeCurrent->Idle();
    btnMenuHomeCurrent = index < static_cast<int>(listBtnMenuHome.size()) ? listBtnMenuHome[index] : nullptr;
    if (btnMenuHomeCurrent) btnMenuHomeCurrent->Select();

    const Ref<HorizontalPanelElement> previous = panelCurrent;
    if (previous) previous->Hide();
    panelCurrent = next;

    // The panels the strip passes must be on during the slide: going from tab 1 to 3 switches on
    // 1, 2 and 3. A first move to tab 2, with currentTab at -1, switches on 0 to 2.
    const int from = std::min(currentTab == -1 ? 0 : currentTab, index);
    const int to = std::max(currentTab, index);
    for (int i = from; i <= to; ++i) {
        if (listPanelScroll[i]) listPanelScroll[i]->SetActive(true);
    }
    if (previous) ComponentExtension::SetActive(previous->mainContent.Get(), true);
    ComponentExtension::SetActive(next->mainContent.Get(), true);

    // Left running, an earlier slide would end by switching off every panel but its own target,
    // the new one included. Panels it had switched on stay on until the new slide ends.
    changeTabTween.Kill();
    currentTab = index;
    next->Show();

    const float seconds = isSnap ? 0 : kSlideSeconds;
    if (panelHolder) {
        // With panels 1000 wide, tab 3 puts the strip at x = -3000. This needs panels of equal
        // width, which Init provides by giving them the canvas size.
        const float x = -next->rectTF->Size().x * static_cast<float>(index);
        changeTabTween =
            Tween::AnchoredX(*panelHolder, x, seconds)
                .OnComplete({this, [this, index] {
                                 for (int i = 0; i < static_cast<int>(listPanelScroll.size()); ++i) {
                                     if (listPanelScroll[i] && i != index)
                                         listPanelScroll[i]->SetActive(false);
                                 }
                                 changeTabTween = {};
                             }});
    }
    imgSelectTween.Kill();
    if (imgSelect && btnMenuHomeCurrent) {
        imgSelectTween = Tween::MoveX(*imgSelect, btnMenuHomeCurrent->node().Position().x, seconds);
    }
}

void PanelHomeManager::ChangeTabBySwipe(int delta) {
    const int index = currentTab + delta;
    if (index >= 0 && index < static_cast<int>(listBtnMenuHome.size())) MoveToPanel(index, false);
}

// The first daily cell counts as open while its flag is kNotEarned. With no claims stored, only
// silver keys can light the mark.
void PanelHomeManager::CheckWarningSHop() {
    const auto& claims = SaveGame::dataShop.dailyShopClaim;
    const bool freeCellOpen = !claims.empty() && claims[0] == ClaimFlag::kNotEarned;
    ComponentExtension::SetActive(warningShop.Get(),
                                  SaveGame::dataGearGroup.numberKeySilver > 0 || freeCellOpen);
}

void SwipeInput::Describe(Fields& fields) {
    fields("panelHomeManager", panelHomeManager)("minSwipeDistance", minSwipeDistance)("blockers", blockers);
    fields.State("startTouchPosition", startTouchPosition).State("swipeDelta", swipeDelta);
}

bool SwipeInput::IsBlocked() const {
    if (LoadScene::ins && LoadScene::ins->IsBlocking()) return true;
    return std::ranges::any_of(
        blockers, [](const Ref<Node>& blocker) { return blocker && blocker->IsActiveInScene(); });
}

// Follows the first touch alone and judges it on release, so a blocker counts only if it shows at
// the end of the gesture.
void SwipeInput::Update() {
    const auto touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& touch = touches[0];
    if (touch.phase == TouchPhase::Began) {
        startTouchPosition = touch.position;
        return;
    }
    if (touch.phase != TouchPhase::Ended) return;
    endTouchPosition = touch.position;
    swipeDelta = endTouchPosition - startTouchPosition;
    if (!panelHomeManager || IsBlocked()) return;
    // A delta of (-120, 40) is about 126 long and mostly sideways, so it steps to the next tab.
    // (60, 80) is 100 long but mostly vertical, so it is ignored.
    if (Length(swipeDelta) <= minSwipeDistance || std::abs(swipeDelta.x) <= std::abs(swipeDelta.y)) return;
    // A finger moving right brings the tab on the left.
    panelHomeManager->ChangeTabBySwipe(swipeDelta.x > 0 ? -1 : 1);
}

void SnapScrollView::Describe(Fields& fields) {
    fields("scrollRect", scrollRect)("contentPanel", contentPanel)("snapSpeed", snapSpeed);
    fields("snapThreshold", snapThreshold).State("targetPosition", targetPosition);
}

// The items are taken once, so children added to the content later are not snapped to.
void SnapScrollView::OnStart() {
    if (contentPanel) contentItems = contentPanel->Children();
}

void SnapScrollView::Update() {
    if (Input::PointerHeld() || !scrollRect || !contentPanel || contentItems.empty()) return;
    const Vec2 velocity = scrollRect->velocity;
    if (std::abs(velocity.x) >= snapThreshold || std::abs(velocity.y) >= snapThreshold) return;
    const Vec2 at = contentPanel->AnchoredPosition();
    float nearest = -1;
    for (const Ref<Node>& item : contentItems) {
        if (!item) continue;
        // Resting places lie two item heights apart: sibling 3 with a height of 100 gives y =
        // -600.
        const Vec2 snap{0, -static_cast<float>(item->SiblingIndex()) * item->Size().y * 2};
        const float distance = Distance(snap, at);
        if (nearest >= 0 && distance >= nearest) continue;
        nearest = distance;
        targetPosition = snap;
    }
    if (nearest < 0) return;
    // At speed 10 a frame of 0.02 s covers a fifth of the way left, so the list slows as it nears.
    // The clamp keeps a frame longer than 0.1 s from overshooting.
    const float share = std::clamp(snapSpeed * Time::Delta(), 0.f, 1.f);
    contentPanel->SetAnchoredPosition(at + (targetPosition - at) * share);
}

}  // namespace cog
