/// The shop tab: the silver and gold chests, and the daily shop of six offers that renews each day, one
/// free for an ad and five for coins or gems, with a few redraws a day for ads.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/home/panel_home_manager.h"
#include "game/home/reward_records.h"

namespace cog {

class Image;
class JustButton;
class PanelShop;
class Text;

/// One cell of the daily shop; cell `id` shows the offer that the day drew for it.
class UIDailyShopPiece final : public Component {
public:
    /// Prices of this kind are in coins; any other kind is in gems.
    static constexpr int kPriceInCoins = 1;
    /// The cell that an ad pays for.
    static constexpr int kAdCell = 0;

    void Describe(Fields& fields) override;

    void Init(bool claimed, const StatDailyShop& row);
    void Claim();

    Ref<Image> icon;
    Ref<Image> bgGear;
    Ref<Text> txtAmount;
    Ref<Text> txtPrice;
    Ref<Node> bgClaim;
    Ref<JustButton> btn;
    int typePrice = kPriceInCoins;
    StatDailyShop statDailyShop;
    int id = 0;
    bool isClaim = false;
    Ref<PanelShop> panelShop;
    Ref<Node> bgAds;

private:
    void OnCreate() override;
    void MarkClaimed();
    /// Pays what the cell shows; the claim is saved already.
    void Grant(const StatDailyShop& row) const;
};

class PanelShop final : public HorizontalPanelElement {
public:
    static constexpr float kSilverGems = 50;
    static constexpr float kGoldGems = 100;

    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;

    void UpdateKeySilver();
    /// The chest badge and the shop's red dot follow the keys held, whatever changed them.
    static void OnKeysChanged();
    void OpenChestSilver();
    void OpenChestGold();
    void RefreshDaily();
    void InitDailyShop();

    /// Takes a silver chest's price: a key while there are any, else gems. False, with a toast, when the
    /// gems fall short. Advances what counts silver chests. A chest bought again inside its popup logs
    /// nothing.
    static bool PaySilver(bool logEvent = true);
    static bool PayGold(bool logEvent = true);

    Ref<JustButton> btnOpenChestSilver;
    Ref<JustButton> btnOpenChestGold;
    Ref<Node> typeKey;
    Ref<Node> typeGem;
    Ref<Text> txtNumberKey;
    std::vector<StatDailyShop> ListStatDailyShop;
    Sprite iconCoin;
    Sprite iconGem;
    Sprite iconKey;
    std::vector<Ref<UIDailyShopPiece>> listDailyShop;
    Ref<Text> txtTimeDailyShop;
    Ref<Text> txtNumberRefeshDailyShop;
    Ref<JustButton> btnRefresh;
    Ref<Node> bgLockBtnRefresh;

private:
    void OnCreate() override;
    void Update() override;
    const StatDailyShop& RowOf(int offerId) const;
};

}  // namespace cog
