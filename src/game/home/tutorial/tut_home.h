/// The home tutorial: its overlay (a dim layer, a touch blocker, a pointing hand and a text box) and the
/// chain of steps that the hub, the tabs and the popups advance as the player presses them.
#pragma once

#include <string_view>

#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

class HandTut;
class PanelHomeManager;
class TutText;

/// The overlay. A lifted target is drawn above the dim layer and stays pressable; the rest of the screen
/// takes no touch.
class TutHome final : public Component {
public:
    /// Every home prompt passes this time.
    static constexpr float kTextTime = 1;
    static constexpr float kTextDelay = 0.3f;
    /// Canvas pixels between the text box and what it must not cover, and between it and the screen's edge.
    static constexpr float kTextGap = 40;
    static constexpr float kTextMargin = 24;

    void Describe(Fields& fields) override;

    static inline Ref<TutHome> ins;
    /// The tutorial is on screen; not saved, so false at every program start.
    static inline bool isSHowTut = false;

    void ShowTutText(std::string_view text, float time);
    void ShowTut(Node& target, bool flip);
    void HideTut(Node& target, const Node& sibling);
    void HideTutParent(Node& target, Node& parent);
    void HideTutText();
    void HandClick(Vec3 pos);
    void HideHand();

    void ShowBlocker(bool shown);
    /// Puts whatever is lifted back where it was and takes the dim layer and the hand down.
    void PutBack();
    const Ref<Node>& Lifted() const { return lifted; }
    /// A delayed prompt, by name, on game time.
    void After(std::string_view name, float seconds, std::function<void()> action);

    Ref<TutText> tutText;
    Ref<HandTut> hand;
    Ref<Node> bg;
    Ref<Node> bgNotClick;

private:
    void OnCreate() override { ins = this; }
    void Return(Node& target, Node& parent);
    /// Beside the lifted target (with its shown parts) and the hand, on the side with more room, and inside
    /// the screen.
    void PlaceText();

    ManagerTimer managerTimer;
    Ref<Node> lifted;
    Ref<Node> liftedFrom;
    int liftedIndex = 0;
    /// The layout that placed the target stops while it is away, so that its neighbours keep their places.
    Ref<Component> pausedLayout;
};

/// The steps kept in `DataInGame.tut`: 1 the battle's board lesson, 2 to 9 the chapter 3 lesson, 11 and 12
/// the chapter 4 and 6 lessons, 13 finished. Each operation is the hook of one press or event.
struct HomeTutorial {
    enum Step {
        kBoard = 1,
        kEnterShop = 2,
        kGoToShop = 3,
        kBuyChest = 4,
        kCloseChest = 5,
        kGoToEquipment = 6,
        kSelectGear = 7,
        kEquip = 8,
        kPlay = 9,
        kUnit = 11,
        kTalent = 12,
        kDone = 13
    };
    static constexpr int kShopChapter = 3;
    static constexpr int kUnitChapter = 4;
    static constexpr int kFreeChestChapter = 5;
    static constexpr int kTalentChapter = 6;
    /// The pause before a prompt that follows a tab press: the new tab has slid into place by then.
    static constexpr float kAfterTab = 0.4f;
    static constexpr float kAfterClaim = 1;
    /// A popup's control is lifted once the popup has grown to its full size.
    static constexpr float kAfterPopup = 0.3f;

    static int Tut();
    static void SetTut(int step);

    /// The navigator's entry points, once the tabs have settled.
    static void OnEnterHome(PanelHomeManager& tabs);
    /// A press on a tab button other than the current one, before the tab opens.
    static void OnTabPress(PanelHomeManager& tabs, int id);
    static void OnStageChestsClaimed();
    static void OnSilverChestPaid(bool byKey);
    static void OnSilverChestUnpaid();
    static void OnChestOpened(int typeChest);
    static void OnChestPopupClosed();
    /// After the cell has opened its card.
    static void OnGearCellPressed();
    /// Before the card closes.
    static void OnEquip();
    /// Paid in coins or through the not-enough offer.
    static void OnUnitUpgraded();
    static void OnTalentUpgraded();
    /// The not-enough offer opens under the dim layer: the lesson steps aside so that it can be answered.
    static void OnOfferShown();
};

}  // namespace cog
