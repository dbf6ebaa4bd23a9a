#include "game/combat/arms/bag.h"

#include <charconv>

#include <fmt/core.h>

#include "core/ez.h"
#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/world/sprite_renderer.h"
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
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(GridSlot);
COG_COMPONENT(ItemSlot);
COG_COMPONENT(Item);
COG_COMPONENT(GridAdd);
COG_COMPONENT(ContainItem);
COG_COMPONENT(ItemManager);
COG_COMPONENT(ItemDragger);
COG_COMPONENT(Bag);
COG_COMPONENT(Fence);
COG_COMPONENT(Chest);
COG_COMPONENT(ChestCoinAds);
COG_COMPONENT(ChestFavor);
COG_COMPONENT(ChestRoad);

namespace {

constexpr float kCrossFade = 0.25f;
constexpr float kTilt = 20;
constexpr float kSortSeconds = 0.2f;
constexpr float kFrameSeconds = 0.5f;
constexpr float kChestOpenSeconds = 0.8f;
constexpr float kHeldDepth = -1;

/// Rows from the top, columns from the left: a 3 x 3 square open in the middle.
constexpr std::array<std::array<int, Bag::kColumns>, Bag::kRows> kLayout{{
    {2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2},
    {2, 1, 1, 1, 2},
    {2, 1, 1, 1, 2},
    {2, 1, 1, 1, 2},
    {2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2},
}};

bool InSelection() {
    return GameController::ins && GameController::ins->stateGameplay == StateGameplay::selectItem;
}

int TutorialStep() { return Varn::SaveGame::dataInGame.tut; }

void Play(AudioClip clip) { ManagerAudio::PlaySound(clip); }

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Ref<T>& entry) { return entry.Get() == item || !entry; });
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

// The cells.

void GridSlot::Describe(Fields& fields) {
    fields("listColor", listColor)("spr", spr)("imgLock", imgLock);
    fields.State("state", state);
}

void GridSlot::SetState(StateGridSlot value) {
    state = value;
    if (value == StateGridSlot::locked) {
        if (imgLock) imgLock->SetActive(true);
        if (spr) spr->SetActive(false);
    } else if (value == StateGridSlot::none) {
        SetColor(kNormal);
        itemCurrent = nullptr;
        if (imgLock) imgLock->SetActive(false);
        if (spr) spr->SetActive(true);
    }
}

void GridSlot::SetColor(int highlight) {
    colorIndex_ = highlight;
    if (spr && highlight >= 0 && highlight < static_cast<int>(listColor.size()))
        spr->color = listColor[static_cast<std::size_t>(highlight)];
}

void ItemSlot::Describe(Fields& fields) { fields("layerGridSlot", layerGridSlot); }

Ref<GridSlot> ItemSlot::Probe() const {
    const Ref<Collider> hit = Physics::AtPoint(node().Position(), Physics::Layer(layerGridSlot));
    return hit ? hit->node().GetComponent<GridSlot>() : nullptr;
}

// The pieces.

void Item::Describe(Fields& fields) {
    fields("itemName", itemName)("listItemSlot", listItemSlot)("renderer", renderer)("shadow", shadow);
    fields("collider2D", collider2D)("animator", animator)("isShake", isShake)("isAds", isAds);
    fields("spriteBgRarty", spriteBgRarty)("listColorRarity", listColorRarity)("pieceLayer", pieceLayer);
    fields.State("state", state)("id", _id)("level", level);
}

void Item::OnCreate() {
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (cell) cell->item = this;
    }
    ClearShapeCells();
    state = NameStateItem::Select;
    SetState(NameStateItem::Idle);
}

void Item::Init(NameStateItem startState, int id, int itemLevel, bool ads) {
    state = startState;
    _id = id;
    level = itemLevel;
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (cell) cell->item = this;
    }
    posInit = node().Position();
    itemMerge = nullptr;
    ClearShapeCells();
    const auto& pictures = DataBuild::Instance().sOSprite.listSOItem;
    if (id >= 1 && id <= static_cast<int>(pictures.size())) {
        const auto& byLevel = pictures[static_cast<std::size_t>(id - 1)].listSprite;
        if (level >= 1 && level <= static_cast<int>(byLevel.size())) {
            const Sprite picture = byLevel[static_cast<std::size_t>(level - 1)];
            if (renderer) renderer->sprite = picture;
            if (shadow) shadow->sprite = picture;
        }
    }
    if (collider2D) collider2D->SetEnabled(true);
    const auto& weapons = DataBuild::Instance().listStatWeapon;
    const int row = (id - 1) * StatWeapon::kLevels + (level - 1);
    if (row >= 0 && row < static_cast<int>(weapons.size()))
        statWeapon = weapons[static_cast<std::size_t>(row)];
    if (const Ref<Node> badge = node().Child(node().ChildCount() - 1)) badge->SetActive(isAds = ads);
    auto& seen = Varn::SaveGame::dataCollection.listDataWeapon;
    if (id >= 1 && id <= static_cast<int>(seen.size()) && seen[static_cast<std::size_t>(id - 1)] == 0) {
        seen[static_cast<std::size_t>(id - 1)] = 1;
        Varn::SaveGame::Save(TYPE_SAVE::COLLECTION);
    }
    if (spriteBgRarty) {
        spriteBgRarty->SetActive(statWeapon.Rarity_Item != 1);
        const std::size_t colour = statWeapon.Rarity_Item == 3 ? 1 : 0;
        if (colour < listColorRarity.size()) spriteBgRarty->color = listColorRarity[colour];
    }
}

void Item::Anim(std::string_view stateName) {
    if (stateName == "idle") isShake = true;
    if (animator && animator->HasState(stateName)) animator->CrossFade(stateName, kCrossFade);
}

void Item::ResetAfterKick() {
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (cell && cell->gridCurrent) cell->gridCurrent->SetState(StateGridSlot::none);
    }
}

void Item::SetCollider(bool enabled) {
    if (collider2D) collider2D->SetEnabled(enabled);
}

void Item::ClearShapeCells() {
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (!cell || !cell->gridCurrent) continue;
        if (cell->gridCurrent->itemCurrent && cell->gridCurrent->itemCurrent != this)
            cell->gridCurrent->itemCurrent->Anim("idle");
        cell->gridCurrent = nullptr;
    }
}

bool Item::FitsWholly() const {
    if (listItemSlot.empty()) return false;
    return std::ranges::all_of(listItemSlot, [](const Ref<ItemSlot>& cell) {
        const Ref<GridSlot> under = cell ? cell->Probe() : nullptr;
        return under && under->State() != StateGridSlot::locked;
    });
}

std::vector<Ref<Item>> Item::ItemsUnder() const {
    std::vector<Ref<Item>> under;
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr;
        if (grid && grid->itemCurrent && grid->itemCurrent != this) AddOnce(under, grid->itemCurrent);
    }
    return under;
}

Ref<Item> Item::FindMergePartner() const {
    if (listItemSlot.size() < 1 || !listItemSlot.front() || !listItemSlot.back()) return nullptr;
    const Vec2 a = listItemSlot.front()->node().Position();
    const Vec2 b = listItemSlot.back()->node().Position();
    Physics::Hits hits;
    Physics::OverlapArea(
        {Vec2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)}}, hits,
        Physics::Layer(pieceLayer));
    for (Collider* hit : hits) {
        const Ref<Item> other = hit->node().GetComponent<Item>();
        if (!other || other == this) continue;
        return other->_id == _id && other->level == level && level <= kMaxMergeLevel ? other : nullptr;
    }
    return nullptr;
}

void Item::Update() {
    if (state != NameStateItem::Select) return;
    ProbeCells();
    itemMerge = FindMergePartner();
}

void Item::ProbeCells() {
    const bool whole =
        std::ranges::all_of(listItemSlot, [](const Ref<ItemSlot>& c) { return c && c->Probe(); });
    for (std::size_t index = 0; index < listItemSlot.size(); ++index) {
        const Ref<ItemSlot>& cell = listItemSlot[index];
        if (!cell) continue;
        const Ref<GridSlot> under = cell->Probe();
        const Ref<GridSlot> last = cell->gridCurrent;
        if (!under) {
            if (last) {
                if (last->itemCurrent) last->itemCurrent->Anim("idle");
                if (last->State() == StateGridSlot::select) last->SetState(StateGridSlot::none);
                last->SetColor(GridSlot::kNormal);
            }
            cell->gridCurrent = nullptr;
            continue;
        }
        if (under->State() == StateGridSlot::locked) continue;
        if (under != last) {
            if (last) {
                last->SetColor(GridSlot::kNormal);
                if (last->State() == StateGridSlot::select) last->SetState(StateGridSlot::none);
                if (last->itemCurrent && last->itemCurrent != under->itemCurrent)
                    last->itemCurrent->Anim("idle");
            }
            cell->gridCurrent = under;
        }
        if (under->State() == StateGridSlot::occupied) {
            under->SetColor(whole ? GridSlot::kFits : GridSlot::kOffOverOccupied);
            if (const Ref<Item> kicked = under->itemCurrent; kicked && kicked->isShake) {
                kicked->isShake = false;
                kicked->Anim("anim" + std::to_string(index % 3 + 1));
            }
        } else {
            under->SetColor(whole ? GridSlot::kFits : GridSlot::kOffOverFree);
            under->SetState(StateGridSlot::select);
        }
    }
}

void Item::SetState(NameStateItem value) {
    if (value == state) return;
    state = value;
    const Ref<ItemManager> manager = ItemManager::ins;
    switch (value) {
        case NameStateItem::Occupied:
            if (collider2D) collider2D->SetEnabled(true);
            break;
        case NameStateItem::Select:
            if (collider2D) collider2D->SetEnabled(false);
            for (const Ref<ItemSlot>& cell : listItemSlot) {
                const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr;
                if (grid && grid->itemCurrent == this) grid->SetState(StateGridSlot::none);
            }
            ClearShapeCells();
            if (manager) {
                manager->RemoveItemPool(&node());
                manager->RemoveItemEqiup(this);
            }
            break;
        case NameStateItem::Idle:
            if (collider2D) collider2D->SetEnabled(true);
            ClearShapeCells();
            if (manager) manager->AddItemPool(&node());
            Anim("idle");
            for (const Ref<ItemSlot>& cell : listItemSlot) {
                if (const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr)
                    grid->SetColor(GridSlot::kNormal);
            }
            break;
    }
}

void Item::CheckItem() {
    if (itemMerge && !isAds && !itemMerge->isAds) {
        for (const Ref<ItemSlot>& cell : listItemSlot) {
            if (const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr) grid->SetColor(GridSlot::kNormal);
        }
        node().SetActive(false);
        return;
    }
    std::vector<Ref<GridSlot>> cells;
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr) cells.push_back(grid);
    }
    if (!FitsWholly()) {
        for (const Ref<GridSlot>& grid : cells) {
            if (grid->State() == StateGridSlot::occupied)
                grid->SetColor(GridSlot::kNormal);
            else
                grid->SetState(StateGridSlot::none);
        }
        SetState(NameStateItem::Idle);
        return;
    }
    if (isAds) return;
    Play(ManagerAudio::Data().Drop);
    const Vec3 first = listItemSlot.front()->Probe()->node().Position();
    const Vec3 last = listItemSlot.back()->Probe()->node().Position();
    node().SetPosition(Vec2((first + last) * 0.5f));
    for (const Ref<Item>& other : ItemsUnder()) {
        if (other) other->SetState(NameStateItem::Idle);
    }
    for (const Ref<GridSlot>& grid : cells) {
        grid->SetColor(GridSlot::kNormal);
        grid->itemCurrent = this;
        grid->SetState(StateGridSlot::occupied);
    }
    SetState(NameStateItem::Occupied);
    if (ItemManager::ins) ItemManager::ins->AddItemEqiup(this);
    if (TutorialStep() != 1 && TutorialStep() != 2) return;
    CallLater("tutorial", 0, [this] {
        const Ref<ItemManager> manager = ItemManager::ins;
        const bool firstWave = GameController::ins && GameController::ins->waveCurrent == 1;
        if (!firstWave || TutorialStep() != 1 || !manager || manager->listItem.empty() || !TutGameplay::ins)
            return;
        if (const Ref<Node> piece = manager->listItem.front())
            TutGameplay::ins->ShowTut2(piece->Position(), node().Position());
    });
}

void GridAdd::Describe(Fields& fields) {
    fields("listItemSlot", listItemSlot)("collider2D", collider2D)("isAds", isAds);
    fields.State("state", state);
}

void GridAdd::Init(NameStateItem startState, bool ads) {
    state = startState;
    isAds = ads;
    if (collider2D) collider2D->SetEnabled(true);
    if (const Ref<Node> badge = node().Child(node().ChildCount() - 1)) badge->SetActive(ads);
}

void GridAdd::Update() {
    if (state != NameStateItem::Select) return;
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (!cell) continue;
        const Ref<GridSlot> under = cell->Probe();
        if (!under) {
            cell->gridCurrent = nullptr;
        } else if (under->State() == StateGridSlot::locked) {
            cell->gridCurrent = under;
            Ez::Log(under->node().Name());
        }
    }
}

void GridAdd::Select() {
    state = NameStateItem::Select;
    if (collider2D) collider2D->SetEnabled(false);
    if (ItemManager::ins) ItemManager::ins->RemoveItemPool(&node());
}

void GridAdd::Check() {
    const Ref<Bag> bag = GameController::ins ? GameController::ins->bag : nullptr;
    std::vector<Ref<GridSlot>> cells;
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        const Ref<GridSlot> under = cell ? cell->Probe() : nullptr;
        if (under && under->State() == StateGridSlot::locked) cells.push_back(under);
    }
    if (cells.empty() || cells.size() != listItemSlot.size()) {
        if (bag) bag->ShowLockedCells(false);
        state = NameStateItem::Idle;
        if (collider2D) collider2D->SetEnabled(true);
        if (ItemManager::ins) ItemManager::ins->AddItemPool(&node());
        for (const Ref<ItemSlot>& cell : listItemSlot) {
            if (cell) cell->gridCurrent = nullptr;
        }
        return;
    }
    if (isAds) return;
    if (bag) bag->UnlockNewGrid(cells);
    node().SetActive(false);
}

// The row.

void ContainItem::Describe(Fields& fields) { fields("posYSpawn", posYSpawn); }

Vec2 ContainItem::PlaceOf(int index, int count) const {
    const Rect view = Camera::View();
    const float step = view.Size().x / static_cast<float>(count + 1);
    const float first = view.Center().x - step * static_cast<float>(count - 1) / 2;
    return {first + step * static_cast<float>(index), posYSpawn};
}

void ContainItem::Lay(bool animate) {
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
    Tween::Rotate(*piece, 0, kSortSeconds);
    listItem.erase(found);
    if (!listItem.empty()) Sorting();
}

void ItemManager::Describe(Fields& fields) {
    ContainItem::Describe(fields);
    fields("infoBag", infoBag)("listIdItemRandomInWave1", listIdItemRandomInWave1);
}

void ItemManager::OnCreate() {
    ins = this;
    StatFaverGame::upgradeItemMax = [] {
        if (ins) ins->UpgradeItemMax();
    };
}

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
    if (TutorialStep() == 0 && !listItem.empty() && TutGameplay::ins && GameController::ins &&
        GameController::ins->bag) {
        const auto& open = GameController::ins->bag->OpenCells();
        constexpr std::size_t kHintCell = 4;
        if (kHintCell < open.size() && open[kHintCell])
            TutGameplay::ins->ShowTut1(listItem.front()->Position(), open[kHintCell]->node().Position());
    }
}

void ItemManager::Spawn(std::string_view text) {
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        if (const auto pair = ParsePair(entry)) SpawnItem(pair->first, pair->second);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
}

void ItemManager::SpawnRandom(int wave, int rollTime) {
    if (TutorialStep() == 0) return;
    if (wave == 1 && rollTime == 1) {
        for (const int id : APILogic::GetRandomElements(listIdItemRandomInWave1, 3)) SpawnItem(id, 1);
        if (GameController::ins) GameController::ins->RollTimeCurrent = 2;
        return;
    }
    const int reroll = APILogic::GetRandomIdRerollByWaveAndRolltime(wave, rollTime);
    const auto& definitions = DataBuild::Instance().listDefReroll;
    if (reroll < 1 || reroll > static_cast<int>(definitions.size())) return;
    const DefReroll& definition = DataBuild::Instance().GetDefRerollById(reroll);
    for (const std::string* slot :
         {&definition.slot1, &definition.slot2, &definition.slot3, &definition.slot4}) {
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

void ItemManager::RefreshInfo() {
    if (infoBag) infoBag->CheckItem(listItemEquip);
}

// The finger.

void ItemDragger::Describe(Fields& fields) { fields("layerMask", layerMask)("layerMaskGrid", layerMaskGrid); }

Vec3 ItemDragger::GetTouchWorldPosition(Vec2 screen) const { return Camera::ScreenToWorld(screen); }

void ItemDragger::Update() {
    const Vec2 screen = Input::PointerPosition();
    if (!IsHolding() && Ui::IsPointerOverUi(screen)) return;
    const Vec2 world = GetTouchWorldPosition(screen);
    if (Input::PointerPressed() && countInput == 0)
        Begin(world);
    else if (Input::PointerHeld() && IsHolding() && countInput == 1)
        Drag(world);
    if (Input::PointerReleased() && IsHolding()) End();
    if (Input::PointerReleased()) countInput = 0;
}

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
            Play(ManagerAudio::Data().Pick);
            offset = touched.Position() - Vec3(world, touched.Position().z);
            if (TutGameplay::ins && TutorialStep() == 0) TutGameplay::ins->HideTut1();
            if (TutGameplay::ins && TutorialStep() == 1) TutGameplay::ins->HideTut2();
            return;
        }
        if (const Ref<ChestCoinAds> chest = touched.GetComponent<ChestCoinAds>()) return chest->Open();
        if (const Ref<Chest> chest = touched.GetComponent<Chest>()) {
            Play(ManagerAudio::Data().OpenGift);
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
        Play(ManagerAudio::Data().Pick);
        offset = hit->node().Position() - Vec3(world, hit->node().Position().z);
        if (GameController::ins && GameController::ins->bag) GameController::ins->bag->ShowLockedCells(true);
        return;
    }
}

void ItemDragger::Drag(Vec2 world) {
    if (!InSelection()) return;
    timeCurrent += Time::Delta();
    if (timeCurrent <= kTapSeconds) return;
    Node* held = selectedInventoryItem ? &selectedInventoryItem->node() : &selectedGridAdd->node();
    if (selectedInventoryItem)
        selectedInventoryItem->SetState(NameStateItem::Select);
    else if (selectedGridAdd->state != NameStateItem::Select)
        selectedGridAdd->Select();
    held->SetPosition(Vec3(world + Vec2(offset), kHeldDepth));
}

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
    then();
}

void ItemDragger::ResetItemSelected() {
    if (selectedInventoryItem) selectedInventoryItem->CheckItem();
    selectedInventoryItem = nullptr;
    selectedGridAdd = nullptr;
    countInput = 0;
}

// The bag.

void Bag::Describe(Fields& fields) {
    fields("infoBag", infoBag)("spr", spr)("cellSize", cellSize)("cellTemplate", cellTemplate);
    fields("spawnGrid", spawnGrid)("sizeSprFull", sizeSprFull)("posSprFull", posSprFull);
    fields("animator", _animator)("Chess", Chess)("animatorChess", animatorChess)("btnOpenChess",
                                                                                  btnOpenChess);
    fields("itemSelectingManager", itemSelectingManager);
}

void Bag::OnCreate() {
    Build();
    if (btnOpenChess) btnOpenChess->onClick.Add(this, [this] { OpenChest(); });
}

Ref<GridSlot> Bag::Cell(int column, int row) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return nullptr;
    const std::size_t index = static_cast<std::size_t>(column * kRows + row);
    return index < _arrayGridSlots.size() ? _arrayGridSlots[index] : nullptr;
}

void Bag::Build() {
    if (!spawnGrid || !cellTemplate) return;
    for (const Ref<Node>& child : spawnGrid->Children()) child->Destroy();
    _arrayGridSlots.assign(static_cast<std::size_t>(kColumns * kRows), nullptr);
    listGrid.clear();
    listGridLock.clear();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Ref<Node> cell = Instantiate(cellTemplate, spawnGrid);
            cell->SetName(fmt::format("Cell{}_{}", column, row));
            cell->SetLocalPosition(
                Vec2{cellSize.x * 0.5f - cellSize.x * kColumns * 0.5f + cellSize.x * column,
                     cellSize.y * kRows * 0.5f - cellSize.y * 0.5f - cellSize.y * row});
            const Ref<GridSlot> slot = cell->GetComponent<GridSlot>();
            _arrayGridSlots[static_cast<std::size_t>(column * kRows + row)] = slot;
            const int code = kLayout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (code == kOpen && slot) {
                slot->SetState(StateGridSlot::none);
                listGrid.push_back(slot);
            } else if (code == kLocked && slot) {
                slot->SetState(StateGridSlot::locked);
                listGridLock.push_back(slot);
                cell->SetActive(false);
            } else {
                cell->SetActive(false);
            }
        }
    }
    FitFrame();
}

void Bag::FitFrame() {
    if (listGrid.empty()) return;
    Vec2 low{std::numeric_limits<float>::infinity()};
    Vec2 high{-std::numeric_limits<float>::infinity()};
    for (const Ref<GridSlot>& cell : listGrid) {
        const Vec2 at = cell->node().LocalPosition();
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    sizeSprTemp = high - low + Vec2{2, 2};
    posSprTemp = (low + high) * 0.5f;
    BlendFrame(sizeSprTemp, posSprTemp);
}

void Bag::BlendFrame(Vec2 size, Vec2 position) {
    if (!spr) return;
    Tween::Value(*this, 0, 1, kFrameSeconds, [this, size, position](float share) {
        if (!spr) return;
        spr->size = Lerp(spr->size, size, share);
        spr->node().SetLocalPosition(Lerp(Vec2(spr->node().LocalPosition()), position, share));
    });
}

void Bag::ShowLockedCells(bool show) {
    if (show)
        BlendFrame(sizeSprFull, posSprFull);
    else
        BlendFrame(sizeSprTemp, posSprTemp);
    for (const Ref<GridSlot>& cell : listGridLock) {
        if (cell) cell->SetActive(show);
    }
}

void Bag::UnlockNewGrid(const std::vector<Ref<GridSlot>>& cells) {
    for (const Ref<GridSlot>& cell : cells) {
        if (!cell) continue;
        cell->SetState(StateGridSlot::none);
        AddOnce(listGrid, cell);
        RemoveFrom(listGridLock, cell.Get());
    }
    for (const Ref<GridSlot>& cell : listGridLock) {
        if (cell) cell->SetActive(false);
    }
    FitFrame();
}

void Bag::Init() {
    if (infoBag) infoBag->Init();
}

void Bag::SHow() {
    if (itemSelectingManager) itemSelectingManager->Hide();
    if (_animator) _animator->Play("show");
    if (Chess) Chess->SetActive(true);
    if (animatorChess) animatorChess->Play("idle");
}

void Bag::OpenChest() {
    if (animatorChess) animatorChess->Play("open2");
    managerTimer.Set("delayOpenChess", kChestOpenSeconds, [this] {
        if (Chess) Chess->SetActive(false);
        if (GameController::ins) GameController::ins->RerollInit();
        if (UIGamePlay::ins) UIGamePlay::ins->ShowBottom(true);
    });
}

void Bag::Hide() {
    if (_animator) _animator->Play("hide");
    if (UIGamePlay::ins) UIGamePlay::ins->ShowBottom(false);
}

// The walk's scenery.

void Fence::Describe(Fields& fields) {
    fields("listSprRenderers", listSprRenderers)("listSpr", listSpr)("animator", animator);
}

void Fence::OnCreate() {
    const int chapter = Varn::SaveGame::dataInGame.ChapterSelect;
    if (chapter < 1 || chapter > static_cast<int>(listSpr.size())) return;
    for (const Ref<SpriteRenderer>& renderer : listSprRenderers) {
        if (renderer) renderer->sprite = listSpr[static_cast<std::size_t>(chapter - 1)];
    }
}

void Fence::PlayAnim() {
    if (animator) animator->Play("anim");
}

void Chest::Init() {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(true);
}

void ChestCoinAds::Describe(Fields& fields) { fields("number", number)("animator", animator); }

void ChestCoinAds::Init(float coins) {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(true);
    number = coins;
}

void ChestCoinAds::Open() {
    Play(ManagerAudio::Data().OpenGift);
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
    if (animator) animator->Play("ChestGold");
    managerTimer.Set("delayOpenChestCoinAds", kChestOpenSeconds, [this] {
        if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpCoinAds(static_cast<int>(number));
        SetActive(false);
    });
}

void ChestFavor::Describe(Fields& fields) { fields("animator", animator); }

void ChestFavor::Hide() {
    if (animator) animator->Play("hide");
    managerTimer.Set("delayShowFavor", 0.5f, [this] { SetActive(false); });
}

void ChestRoad::Describe(Fields& fields) { fields("animator", animator)("model", model); }

void ChestRoad::Hide() {
    if (animator) animator->Play("hide");
    managerTimer.Set("delayShowChest", 0.5f, [this] { SetActive(false); });
}

void ChestRoad::OnEnable() {
    if (model) model->SetActive(true);
}

}  // namespace cog
