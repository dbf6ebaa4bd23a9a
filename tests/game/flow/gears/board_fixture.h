/// A battle scene with only the gear board and the shop strip, built and ready for touches.
#pragma once

#include "core/core_game.h"
#include "core/manager_event.h"
#include "engine/storage/storage.h"
#include "game/data/battle_stats.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/gears/board_links.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/shop/gear_shop.h"
#include "sdk/sdk.h"
#include "sdk/stand_in.h"
#include "support/profile_test.h"
#include "utilities/ui/just_button.h"

namespace cog {

class BoardTest : public ProfileTest {
protected:
    /// The tutorial step is set before the board is built: 2 is a battle after the tutorial.
    /// With `ads`, the start scene's services run on stand-ins that have a rewarded ad ready.
    void Build(int tutorial = 2, bool ads = false) {
        Varn::SaveGame::dataInGame.tut = tutorial;
        if (ads) {
            Sdk::UseStandIns();
            Storage::Prefs().Set("showGDPR", 1);
            // Full-screen ads that are not rewarded close themselves.
            StandIns::Scripts().interstitial = AdScript::Close;
        }
        LoadSceneText(std::string(R"([{"name": "Camera", "Camera": {}}, {"name": "Pump", "CoreGame": {}},
                {"name": "GearBoard", "template": "board/gear_board"}, {"name": "ShopStrip", "template": "board/shop_strip"})") +
                      (ads ? R"(, {"template": "services/services"}])" : "]"));
        if (ads) {
            ASSERT_TRUE(driver->WaitUntil([] { return BoardLinks::IsRewardedVideoAvailable(""); }));
            DismissAds();
        }
        GamePlayManager::initComplete = true;
        GamePlayManager::level = 5;
        StatCurrencyInGame::Init();
        board = GearManager::instance;
        shop = GearShop::instance;
        board->InitBoard();
        Wait(1.5f);
    }

    /// Waits for the stand-ins' full-screen ads to go, so that the battle's controls can be pressed again.
    void DismissAds() {
        const auto covered = [] {
            return std::ranges::any_of(
                std::array{"Rewarded", "AppOpen", "Interstitial", "Cover"}, [](const char* view) {
                    const Ref<Node> node = Scenes::FindNode(std::string("Services/Canvas/") + view);
                    return node && node->IsActiveInScene();
                });
        };
        Wait(0.1f);
        ASSERT_TRUE(driver->WaitUntil([covered] { return !covered(); }, 10));
    }

    Ref<GearRotator> Motor() const { return board->poolRotator.at(0); }
    Ref<GearKnot> Knot(int index) const { return board->poolKnots.at(static_cast<std::size_t>(index)); }
    Vec2 KnotAt(int index) const { return Vec2(Knot(index)->node().Position()); }

    void MoveMotorTo(int knot) {
        Motor()->attactTo(Knot(knot));
        board->findConnectedGears();
    }

    static ShopItemData Unit(int id = 1, float fill = 0.15f, int price = 14) {
        return {
            .itemType = GearVisual::ItemType::UNIT, .id = id, .price = price, .level = 1, .baseFill = fill};
    }
    static ShopItemData Special(int id = 5) {
        return {.itemType = GearVisual::ItemType::UNIT_SPECIAL,
                .id = id,
                .price = 40,
                .level = 1,
                .baseFill = 0.12f};
    }
    static ShopItemData Support(int level = 1) {
        return {.itemType = GearVisual::ItemType::SUPPORT, .id = 1, .price = 10 * level, .level = level};
    }
    static ShopItemData Item(int id = 1, int level = 1) {
        return {.itemType = GearVisual::ItemType::ITEM,
                .id = id,
                .price = 16,
                .level = level,
                .baseFill = 0.34f,
                .itemRadius = 12};
    }

    /// Stands an offer's piece on a knot without a finger or a price, and lets the rates settle.
    Ref<GearBase> Put(const ShopItemData& offer, int knot, bool settle = true) {
        const std::vector<Ref<Node>> offers = board->listGearPrepare;
        board->GenerateItem({offer});
        const Ref<GearBase> piece = board->listGearPrepare.back()->GetComponent<GearBase>();
        board->listGearPrepare = offers;
        board->listGearPrepare.push_back(&piece->node());
        board->currentDragGear = piece;
        board->PlaceGear(Knot(knot), true, true, nullptr);
        if (settle) Wait(0.3f);
        return piece;
    }

    /// Drags with a finger from a world point until the held piece, which rides above the finger, is over
    /// `to`.
    void DragTo(Vec2 from, Vec2 to) {
        driver->Drag(Driver::ScreenPoint(from),
                     Driver::ScreenPoint(to - Vec2(0, GearManager::kHoldAboveFinger)));
        Wait(0.4f);
    }
    void DragSlotTo(int slot, Vec2 to) {
        DragTo(Vec2(shop->shopItems.at(static_cast<std::size_t>(slot))->node().Position()), to);
    }

    /// Offers the strip shows at once, in place of a roll.
    void Offer(const std::vector<ShopItemData>& offers) {
        shop->mockData = offers;
        shop->SetInfoItem(offers);
        board->GenerateItem(offers);
        shop->ItemMoveIn();
        Wait(1);
    }

    static float Coins() { return StatCurrencyInGame::COIN(); }

    Ref<GearManager> board;
    Ref<GearShop> shop;
};

}  // namespace cog
