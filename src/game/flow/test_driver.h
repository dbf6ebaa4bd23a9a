/// The developer's battle driver: buttons that start a wave, send out units, roll offers, show the
/// tutorial's text and lose, all through the same paths as play. Its panel shows only with cheats on.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/shop/shop_item_data.h"

namespace cog {

class JustButton;

class VarnTest final : public Component {
public:
    /// The filler text's length, and the time it is given.
    static constexpr int kFillerLetters = 27;
    static constexpr float kTextSeconds = 2;
    /// `id_Ally` 0 sends one of the first three units at random.
    static constexpr int kRandomAllies = 3;

    void Describe(Fields& fields) override;

    void Fight();
    void SpawnAlly();
    void SpawnItem();
    void SpawnEnemy();
    void Reroll();
    void ShowTutText();
    void Hidetuttext();
    void Lose();

    int id_Enemy = 1;
    int id_Ally = 0;
    int id_Item = 1;
    int level = 1;
    int wave = 1;
    /// The offers rolled last.
    std::vector<ShopItemData> listShopItemData;

    /// Shown only with cheats on.
    Ref<Node> panel;
    Ref<JustButton> btnFight, btnSpawnAlly, btnSpawnItem, btnSpawnEnemy, btnReroll, btnShowText, btnHideText,
        btnLose;

private:
    void OnCreate() override;
    void Bind(const Ref<JustButton>& button, void (VarnTest::*operation)());
};

}  // namespace cog
