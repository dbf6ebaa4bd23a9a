/// The paying side of the home screen: coin packs for gems or an ad, gem packs from the store or for an ad,
/// the special offers and the booster pack. The purchase front grants a store product the moment it is
/// delivered, also after a restart; the cells only show the result and fly the icons.
#pragma once

#include <string>

#include "utilities/ui/panel_controller.h"

namespace cog {

class JustButton;
class Text;

/// Lets the purchase front apply what a product gives to the profile. Installed once; installing again
/// changes nothing.
void InstallProductGrants();

/// A coin pack: `numberChip` coins for `price` gems, or for an ad.
class UIBuyChipPiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void Buy();

    float price = 0;
    float numberChip = 0;
    Ref<JustButton> btn;
    Ref<Node> posSpawn;
    bool isAds = false;

private:
    void OnCreate() override;
};

/// A gem pack of the store, or one for an ad.
class UIPruchaseGemPiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBuy();

    Ref<Text> txtPrice;
    Ref<JustButton> btnBuy;
    int numberGemAdd = 0;
    /// Shown while the store has no price of its own.
    std::string price;
    Ref<Node> posSpawn;
    bool isAds = false;
    /// A `PurchaserManager::IAP_ID`.
    int type = 0;

private:
    void OnCreate() override;
};

/// The starter, remove-ads and item packs.
class UISpecialItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBuy();

    Ref<Text> txtPrice;
    Ref<JustButton> btnBuy;
    std::string price;
    int type = 0;

private:
    void OnCreate() override;
};

class PopUpBoosterPack final : public PanelController {
public:
    void Describe(Fields& fields) override;
    void OnBuy();

    int type = 1;
    Ref<Text> txtPrice;
    Ref<JustButton> btnBuy;
    std::string price;

private:
    void OnCreate() override;
};

}  // namespace cog
