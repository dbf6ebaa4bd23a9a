/*
 * Keeps the row of pieces above the bag in order and turns pointer input into picking up, dragging
 * and dropping. The row is a list of nodes whose places follow from their index and the list's
 * length, so adding or removing one slides the others. The manager clears and refills that row on
 * a reroll, pays back what is left in it, and keeps a second list of equipped pieces that it
 * reports to the info panel. The finger runs as a small state machine: a press picks a target,
 * holding moves it, and release decides between a tap and a drop.
 */
#include "game/combat/arms/bag.h"

#include <charconv>

#include "core/ez.h"
#include "core/manager_audio.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_system.h"
#include "game/combat/arms/bag_selection.h"
#include "game/data/api_logic.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/game_controller.h"
#include "game/flow/screens/tutorial.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {

COG_COMPONENT(ContainItem);
COG_COMPONENT(ItemManager);
COG_COMPONENT(ItemDragger);

namespace {

constexpr float kTilt = 20;
constexpr float kSortSeconds = 0.2f;
constexpr float kHeldDepth = -1;

// False when there is no controller, so pieces can't be dragged then either.
bool InSelection() {
    return GameController::ins && GameController::ins->stateGameplay == StateGameplay::selectItem;
}

/// "3-1" as an id and a level; none for anything else.
std::optional<std::pair<int, int>> ParsePair(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    int id = 0;
    int level = 0;
    const auto read = [](std::string_view part, int& value) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc{} && end == part.data() + part.size() && !part.empty();
    };
    if (!read(text.substr(0, dash), id) || !read(text.substr(dash + 1), level)) return std::nullopt;
    return std::pair{id, level};
}

}  // namespace

// The row.

void ContainItem::Describe(Fields& fields) { fields("posYSpawn", posYSpawn); }

// The view is cut into count + 1 equal steps, which leaves one full step free at both edges. With
// a view 8 wide centred on 0 and three pieces, step is 2 and the places are -2, 0 and 2. A single
// piece lands in the centre.
Vec2 ContainItem::PlaceOf(int index, int count) const {
    const Rect view = Camera::View();
    const float step = view.Size().x / static_cast<float>(count + 1);
    const float first = view.Center().x - step * static_cast<float>(count - 1) / 2;
    return {first + step * static_cast<float>(index), posYSpawn};
}

void ContainItem::Lay(bool animate) {
    // Dead references go first, because the number of entries decides the spacing and the loop
    // below dereferences each one.
    std::erase_if(listItem, [](const Ref<Node>& piece) { return !piece; });
    if (listItem.empty()) return Log::Warning("No items to arrange!");
    const int count = static_cast<int>(listItem.size());
    for (int i = 0; i < count; ++i) {
        Node& piece = *listItem[static_cast<std::size_t>(i)];
        const Vec2 place = PlaceOf(i, count);
        if (animate)
            Tween::Move(piece, Vec3(place, piece.Position().z), kSortSeconds);
        else
            piece.SetPosition(place);
    }
}

// Lay has to run first: it drops dead references, so the loop can use each piece unchecked. A
// piece without an Item is tilted but gets no light.
void ContainItem::SortingInit() {
    Lay(false);
    for (const Ref<Node>& piece : listItem) {
        piece->SetLocalAngle(Ez::Random(-kTilt, kTilt));
        const Ref<Item> item = piece->GetComponent<Item>();
        if (!item || !DataBuild::Instance().CheckItemEpic(item->Id()) || !Varn::Pool::ins) continue;
        if (const Ref<Node> light = Varn::Pool::ins->GetVfxLight()) {
            light->SetParent(piece);
            light->SetLocalPosition(Vec3{});
            light->SetActive(true);
        }
    }
}

void ContainItem::Sorting() { Lay(true); }

// A piece already in the row is ignored. Otherwise it goes to the left or right of its nearest
// neighbour: with pieces at -2, 0 and 2, one dropped at 0.5 is nearest to 0 and lies right of it,
// so it is inserted at index 2. In an empty row it goes to index 0, and on equal gaps the earlier
// neighbour counts.
void ContainItem::Add(Ref<Node> piece) {
    if (!piece || std::ranges::find(listItem, piece) != listItem.end()) return;
    const float x = piece->Position().x;
    std::size_t at = listItem.size();
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        const float gap = std::abs(listItem[i]->Position().x - x);
        if (gap >= nearest) continue;
        nearest = gap;
        at = x > listItem[i]->Position().x ? i + 1 : i;
    }
    listItem.insert(listItem.begin() + static_cast<std::ptrdiff_t>(at), piece);
    piece->SetLocalAngle(Ez::Random(-kTilt, kTilt));
    Sorting();
}

void ContainItem::Remove(Ref<Node> piece) {
    if (!piece) return;
    const auto found = std::ranges::find(listItem, piece);
    if (found == listItem.end()) return;
    // Turns the piece upright again, undoing the random tilt it was given in the row.
    Tween::Rotate(*piece, 0, kSortSeconds);
    listItem.erase(found);
    // Lay logs a warning for an empty row, so taking the last piece skips it.
    if (!listItem.empty()) Sorting();
}

void ItemManager::Describe(Fields& fields) {
    ContainItem::Describe(fields);
    fields("infoBag", infoBag)("listIdItemRandomInWave1", listIdItemRandomInWave1);
}

void ItemManager::OnCreate() {
    ins = this;
    StatFaverGame::upgradeItemMax = [] {
        // The hook is reached through a static, so the manager is looked up at the moment of the
        // call and not captured.
        if (ins) ins->UpgradeItemMax();
    };
}

// The old pieces are hidden, not destroyed, before the list is cleared. Text in the debug input
// replaces the random choice for this roll.
void ItemManager::Reroll(int wave, int rollTime) {
    for (const Ref<Node>& piece : listItem) {
        if (piece) piece->SetActive(false);
    }
    listItem.clear();
    const Ref<TextInput> debug = UIGamePlay::ins ? UIGamePlay::ins->inputRoll : nullptr;
    if (debug && !debug->GetText().empty())
        Spawn(debug->GetText());
    else
        SpawnRandom(wave, rollTime);
    if (!listItem.empty()) SortingInit();
    if (Varn::SaveGame::dataInGame.tut == 0 && !listItem.empty() && TutGameplay::ins && GameController::ins &&
        GameController::ins->bag) {
        const auto& open = GameController::ins->bag->OpenCells();
        constexpr std::size_t kHintCell = 4;
        // The hint points at the fifth open cell, so the list is checked to be that long first.
        if (kHintCell < open.size() && open[kHintCell])
            TutGameplay::ins->ShowTut1(listItem.front()->Position(), open[kHintCell]->node().Position());
    }
}

// Entries that ParsePair rejects are skipped, and the rest of the text is still read.
void ItemManager::Spawn(std::string_view text) {
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        if (const auto pair = ParsePair(entry)) SpawnItem(pair->first, pair->second);
        // Without this break the last entry would repeat forever: npos + 1 wraps to 0, so
        // remove_prefix would take nothing off.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
}

// The first roll of wave 1 draws three ids from its own list, all at level 1, and moves the roll
// counter on to 2. Every other roll picks a definition by wave and roll.
void ItemManager::SpawnRandom(int wave, int rollTime) {
    if (Varn::SaveGame::dataInGame.tut == 0) return;
    if (wave == 1 && rollTime == 1) {
        for (const int id : APILogic::GetRandomElements(listIdItemRandomInWave1, 3)) SpawnItem(id, 1);
        if (GameController::ins) GameController::ins->RollTimeCurrent = 2;
        return;
    }
    const int reroll = APILogic::GetRandomIdRerollByWaveAndRolltime(wave, rollTime);
    const auto& definitions = DataBuild::Instance().listDefReroll;
    // Definition ids count from 1, so the size of the list is itself a valid id.
    if (reroll < 1 || reroll > static_cast<int>(definitions.size())) return;
    const DefReroll& definition = DataBuild::Instance().GetDefRerollById(reroll);
    for (const std::string* slot :
         {&definition.slot1, &definition.slot2, &definition.slot3, &definition.slot4}) {
        // A slot reads "tile_level": "12_2" gives tile 12 and level 2. A slot without the bar, or
        // whose tile is 0 or unreadable, yields nothing.
        const std::size_t bar = slot->find('_');
        int tile = 0;
        int level = 0;
        if (bar == std::string::npos) continue;
        std::from_chars(slot->data(), slot->data() + bar, tile);
        std::from_chars(slot->data() + bar + 1, slot->data() + slot->size(), level);
        if (tile == 0) continue;
        if (const StatWeapon* row = APILogic::GetRandomItemBuyTileAndLevel(tile, level))
            SpawnItem(row->id, row->Level);
    }
}

// A piece pays 5 coins per level, so level 2 gives 10. A piece without an Item counts as level 1.
void ItemManager::CheckRefund() {
    for (const Ref<Node>& piece : listItem) {
        if (!piece) continue;
        piece->SetActive(false);
        const Ref<Item> item = piece->GetComponent<Item>();
        const float coins = kRefundPerLevel * static_cast<float>(item ? item->Level() : 1);
        if (GameController::ins) GameController::ins->SpawnCoin(piece->Position(), coins, kRefundIcons);
    }
    listItem.clear();
}

void ItemManager::ShowItemEquip(bool show) {
    for (const Ref<Item>& item : listItemEquip) {
        if (item) item->SetActive(show);
    }
}

void ItemManager::ShowItemPool(bool show) {
    for (const Ref<Node>& piece : listItem) {
        if (piece) piece->SetActive(show);
    }
}

// Moves a piece back to the row, so it must also leave the equipped list. RemoveItemPool doesn't
// do the reverse: equipping takes a separate call to AddItemEqiup.
void ItemManager::AddItemPool(Ref<Node> piece) {
    if (!piece) return;
    Add(piece);
    if (const Ref<Item> item = piece->GetComponent<Item>()) RemoveItemEqiup(item);
}

void ItemManager::RemoveItemPool(Ref<Node> piece) { Remove(piece); }

void ItemManager::AddItemEqiup(Ref<Item> item) {
    if (!item || std::ranges::find(listItemEquip, item) != listItemEquip.end()) return;
    listItemEquip.push_back(item);
    RefreshInfo();
}

void ItemManager::RemoveItemEqiup(Ref<Item> item) {
    const auto found = std::ranges::find(listItemEquip, item);
    if (found == listItemEquip.end()) return;
    listItemEquip.erase(found);
    RefreshInfo();
}

// Runs after each real change of the equipped list and hands over the whole list, not the
// difference.
void ItemManager::RefreshInfo() {
    if (infoBag) infoBag->CheckItem(listItemEquip);
}

// The finger.

void ItemDragger::Describe(Fields& fields) { fields("layerMask", layerMask)("layerMaskGrid", layerMaskGrid); }

Vec3 ItemDragger::GetTouchWorldPosition(Vec2 screen) const { return Camera::ScreenToWorld(screen); }

void ItemDragger::Update() {
    const Vec2 screen = Input::PointerPosition();
    // Only an empty hand is blocked by UI, so a drag that passes over a button carries on and can
    // still be released there.
    if (!IsHolding() && Ui::IsPointerOverUi(screen)) return;
    const Vec2 world = GetTouchWorldPosition(screen);
    if (Input::PointerPressed() && countInput == 0)
        Begin(world);
    else if (Input::PointerHeld() && IsHolding() && countInput == 1)
        Drag(world);
    if (Input::PointerReleased() && IsHolding()) End();
    if (Input::PointerReleased()) countInput = 0;
}

// Pieces and chests are tried before the pieces that add cells, and the first match wins. Outside
// the selection state a piece is still taken, but Drag then leaves timeCurrent at 0, so its
// release counts as a tap.
void ItemDragger::Begin(Vec2 world) {
    countInput = 1;
    timeCurrent = 0;
    Physics::Hits hits;
    Physics::CircleCast(world, kProbeRadius, {}, 0, hits, Physics::Layer(layerMask));
    for (Collider* hit : hits) {
        Node& touched = hit->node();
        if (const Ref<Item> piece = touched.GetComponent<Item>()) {
            selectedInventoryItem = item = piece;
            if (!InSelection()) return;
            ManagerAudio::PlaySound(ManagerAudio::Data().Pick);
            // Keeps the grabbed point under the finger: a piece at (2, 3) touched at (2.5, 3) gets
            // an offset of (-0.5, 0), which Drag adds to each new finger position.
            offset = touched.Position() - Vec3(world, touched.Position().z);
            if (TutGameplay::ins && Varn::SaveGame::dataInGame.tut == 0) TutGameplay::ins->HideTut1();
            if (TutGameplay::ins && Varn::SaveGame::dataInGame.tut == 1) TutGameplay::ins->HideTut2();
            return;
        }
        if (const Ref<ChestCoinAds> chest = touched.GetComponent<ChestCoinAds>()) return chest->Open();
        if (const Ref<Chest> chest = touched.GetComponent<Chest>()) {
            ManagerAudio::PlaySound(ManagerAudio::Data().OpenGift);
            hit->SetEnabled(false);
            touched.SetActive(false);
            return;
        }
    }
    Physics::CircleCast(world, kProbeRadius, {}, 0, hits, Physics::Layer(layerMaskGrid));
    for (Collider* hit : hits) {
        const Ref<GridAdd> piece = hit->node().GetComponent<GridAdd>();
        if (!piece) continue;
        selectedGridAdd = piece;
        if (!InSelection()) return;
        ManagerAudio::PlaySound(ManagerAudio::Data().Pick);
        offset = hit->node().Position() - Vec3(world, hit->node().Position().z);
        if (GameController::ins && GameController::ins->bag) GameController::ins->bag->ShowLockedCells(true);
        return;
    }
}

void ItemDragger::Drag(Vec2 world) {
    if (!InSelection()) return;
    timeCurrent += Time::Delta();
    // The piece stays put until the hold outlasts a tap. With frames of 0.04 s, it first moves on
    // the third one, at 0.12 s.
    if (timeCurrent <= kTapSeconds) return;
    // Update calls this only while something is held, so when there is no Item the other reference
    // is set.
    Node* held = selectedInventoryItem ? &selectedInventoryItem->node() : &selectedGridAdd->node();
    if (selectedInventoryItem)
        selectedInventoryItem->SetState(NameStateItem::Select);
    else if (selectedGridAdd->state != NameStateItem::Select)
        selectedGridAdd->Select();
    held->SetPosition(Vec3(world + Vec2(offset), kHeldDepth));
}

// A tap on a piece opens its info, except that an isAds piece goes through CheckItem even then. A
// cell-adding piece gets Check however short the hold was.
void ItemDragger::End() {
    if (selectedInventoryItem) {
        if (timeCurrent <= kTapSeconds) {
            if (selectedInventoryItem->isAds)
                selectedInventoryItem->CheckItem();
            else if (UIGamePlay::ins)
                UIGamePlay::ins->ShowPopUpInfoItem(selectedInventoryItem->Row());
        } else {
            selectedInventoryItem->CheckItem();
        }
    } else if (selectedGridAdd) {
        selectedGridAdd->Check();
    }
    selectedInventoryItem = nullptr;
    selectedGridAdd = nullptr;
    countInput = 0;
}

void ItemDragger::CheckItemSelected(Callback<> then) {
    ResetItemSelected();
    // Runs after the hand has been emptied, so the callback sees IsHolding as false.
    then();
}

void ItemDragger::ResetItemSelected() {
    if (selectedInventoryItem) selectedInventoryItem->CheckItem();
    selectedInventoryItem = nullptr;
    selectedGridAdd = nullptr;
    // Drag needs a count of 1, so a finger that is still down moves nothing more until a new
    // press.
    countInput = 0;
}

}  // namespace cog
