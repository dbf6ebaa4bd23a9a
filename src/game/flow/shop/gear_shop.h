/// The strip of gear offers that slides in under the board between waves, its slots and four buttons, and
/// the registry of the board's working gears.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"
#include "game/flow/gears/gear_base.h"
#include "game/flow/shop/shop_item_data.h"

namespace cog {

class Canvas;
class Image;
class JustButton;
class Text;
class ShrinkEffect;
namespace tolvane {
class GearManager;
}

/// One slot of the strip: it shows an offer and hands its prepared piece to the finger.
class ShopItem final : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

    void SetInfo(const ShopItemData& data, int sIndex);
    void CheckPrice();
    void Free();
    /// The prepared board piece of this slot's offer, or none.
    Ref<GearBase> GetGear() const;
    void SelectItem(Vec2 screenPosition);
    /// Whether the slot's picture answers touches.
    void SetRayTarget(bool target);

    GearVisual::ItemType itemType = GearVisual::ItemType::UNIT;
    Ref<Text> txtLevel;
    Ref<Text> txtPrice;
    Ref<Image> imgOuter;
    Ref<Image> imgInner;
    Ref<Image> imgUnit;
    std::vector<Sprite> listSpriteUnit;
    std::vector<ItemVisual> listItemVisuals;
    std::string colorUnit = "3f405b";
    std::string colorItemOuter = "a371ea";
    std::string colorItemInner = "f3ecd8";
    Ref<JustButton> btnSelect;
    Ref<Node> nDisplay;
    Ref<Node> priceTag;
    Ref<Node> adTag;
    bool canDrag = true;
    bool isAds = false;
    int currentPrice = 0;
    int indexInShop = 0;
    int itemID = 0;
    int itemLevel = 0;
    GearBase::Type refType = GearBase::Type::Unit;
};

class GearShop final : public Component {
public:
    static constexpr int DRAG_ONE_GEAR = 1;
    static constexpr int FIRST_BATTLE = 2;
    static constexpr int DRAG_FIRST_SUPPORT = 3;
    static constexpr int REFRESH = 4;
    static constexpr int DRAG_SECOND_SUPPORT = 5;
    static constexpr int MOVE_SUPPORT = 6;
    static constexpr int SECOND_BATTLE = 7;
    static constexpr int MERGE_SUPPORT = 8;
    static constexpr int THIRD_BATTLE = 9;

    static constexpr float kHiddenY = -500;
    static constexpr float kShownY = 345;
    static constexpr float kSlotWaitX = 1200;
    static constexpr int kMoreStarCoins = 15;

    static inline Ref<GearShop> instance;

    void Describe(Fields& fields) override;

    void Reveal();
    void RefreshClick();
    void BattleClick();
    void GetAll();
    void MoreStar();
    void PreventDrag(bool prevent);
    void HideButton(bool hide);
    void PopButton();
    void ReturnHiddenItem();
    void ShowTut(bool show);
    void DelayShow();
    void RefreshItem();
    void SetInfoItem(const std::vector<ShopItemData>& list);
    void ItemMoveIn();
    void UnFreeze();
    void DelayActiveDrag() {}

    std::vector<float> xPosItem;
    Ref<JustButton> btnRefresh;
    Ref<JustButton> btnBattle;
    Ref<JustButton> btnGetAll;
    Ref<JustButton> btnMoreStar;
    std::vector<Ref<ShopItem>> shopItems;
    Ref<Node> nContent;
    std::vector<ShopItemData> mockData;
    int refreshCoin = 5;
    Ref<Text> txtRefreshPrice;
    /// Carries the tutorial's dashed hint line.
    Ref<Node> lineTut;
    Ref<ShrinkEffect> shrinkEffect;
    Sprite enableAll;
    Sprite disableAll;
    Ref<Canvas> mainCanvas;
    Ref<Image> imgGray;
    /// Large enough to stall the frame that first shows it, so it is asked for while the strip comes, which
    /// an ad may hold up for a while.
    Ref<Image> tray;
    bool trayComing = false;
    Ref<ShopItem> hiddenItem;
    bool clickOnButton = false;
    int useGetAll = 1;
    bool moreClicked = false;
    bool readyToPick = true;
    /// Between the Battle press and the next reveal, a second press does nothing.
    bool battlePressed = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void OnCoinChanged();
    void NewOffers();
    void ShowTutorialStep();
    /// `DelayShow` for a step that drags a piece: the hand and the hint line from where to where.
    void ShowDragLesson(tolvane::GearManager& board, int step);
    /// `DelayShow` for a step that presses Refresh, or else Battle.
    void ShowButtonLesson(bool refresh);
};

/// The unit, item and support gears at work on the board.
class GearEffectManager final : public Component {
public:
    static inline Ref<GearEffectManager> Instance;

    void Describe(Fields& fields) override;
    void ResetFill();
    float CalculateExtraFill() const;

    std::vector<Ref<GearItem>> activeTroops;
    std::vector<Ref<SupportGear>> connectedSupportGears;
    float baseFillActive = 0;
    float baseFillInactive = 0;

private:
    void OnCreate() override;
};

}  // namespace cog
