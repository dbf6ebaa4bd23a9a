/*
 * Runs the bag's grid of slots, the pieces laid into it, the pieces that unlock more slots, and
 * some scenery with timed animations. A held piece probes the slots under its cells each frame to
 * colour them; CheckItem then merges it, lays it down or sends it back to the pool. Slots and
 * pieces point at each other, through `itemCurrent` on the slot and `gridCurrent` on the cell, and
 * both sides have to be kept in step. ItemManager holds the lists of pooled and equipped pieces
 * that the state changes update.
 */
#include "game/combat/arms/bag.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/combat/arms/bag_selection.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/game_controller.h"
#include "game/flow/screens/tutorial.h"
#include "game/flow/screens/ui_game_play.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(GridSlot);
COG_COMPONENT(ItemSlot);
COG_COMPONENT(Item);
COG_COMPONENT(GridAdd);
COG_COMPONENT(Bag);
COG_COMPONENT(Fence);
COG_COMPONENT(Chest);
COG_COMPONENT(ChestCoinAds);
COG_COMPONENT(ChestFavor);
COG_COMPONENT(ChestRoad);

namespace {

constexpr float kCrossFade = 0.25f;
constexpr float kFrameSeconds = 0.5f;
constexpr float kChestOpenSeconds = 0.8f;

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

int TutorialStep() { return Varn::SaveGame::dataInGame.tut; }

void Play(AudioClip clip) { ManagerAudio::PlaySound(clip); }

/// Cells are kept column by column, from the top.
std::size_t CellIndex(int column, int row) {
    // With 7 rows, column 2 and row 3 give 2 * 7 + 3 = 17.
    return static_cast<std::size_t>(column) * Bag::kRows + static_cast<std::size_t>(row);
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    // Null references and duplicates are left out.
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T* item) {
    // Entries that have become null are dropped along with the item.
    std::erase_if(list, [item](const Ref<T>& entry) { return entry.Get() == item || !entry; });
}

}  // namespace

// The cells.

void GridSlot::Describe(Fields& fields) {
    fields("listColor", listColor)("spr", spr)("imgLock", imgLock);
    fields.State("state", state);
}

// Only `locked` and `none` change the look. `none` also cuts the link to the piece, so it must not
// be set on a slot whose piece is to stay; `select` and `occupied` leave that link alone.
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
    // Tests the single point at the cell's own position, so a cell belongs to the slot under its
    // centre, however far its edges reach over the neighbours.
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
    // SetState ignores a change to the state it already has. Starting from Select makes sure that
    // the Idle branch runs.
    state = NameStateItem::Select;
    SetState(NameStateItem::Idle);
}

void Item::Init(NameStateItem startState, int id, int itemLevel, bool ads) {
    // Written directly, so none of SetState's work on the pool, the equipped list or the slots
    // happens here.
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
    // Ids and levels count from 1. Outside the tables the piece keeps the pictures it has.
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
    // The table holds the levels of one weapon in a row, then those of the next: id 2 at level 3
    // is row kLevels + 2.
    const int row = (id - 1) * StatWeapon::kLevels + (level - 1);
    if (row >= 0 && row < static_cast<int>(weapons.size()))
        statWeapon = weapons[static_cast<std::size_t>(row)];
    if (const Ref<Node> badge = node().Child(node().ChildCount() - 1)) badge->SetActive(isAds = ads);
    auto& seen = Varn::SaveGame::dataCollection.listDataWeapon;
    // The save is written only the first time a weapon turns up, when its entry goes from 0 to 1.
    if (id >= 1 && id <= static_cast<int>(seen.size()) && seen[static_cast<std::size_t>(id - 1)] == 0) {
        seen[static_cast<std::size_t>(id - 1)] = 1;
        Varn::SaveGame::Save(TYPE_SAVE::COLLECTION);
    }
    if (spriteBgRarty) {
        spriteBgRarty->SetActive(statWeapon.Rarity_Item != 1);
        // Rarity 3 takes the second colour and the others the first; for rarity 1 the background
        // is hidden anyway.
        const std::size_t colour = statWeapon.Rarity_Item == 3 ? 1 : 0;
        if (colour < listColorRarity.size()) spriteBgRarty->color = listColorRarity[colour];
    }
}

void Item::Anim(std::string_view stateName) {
    // While `isShake` is true, a piece dragged over this one may start its animation. Going idle
    // arms it again.
    if (stateName == "idle") isShake = true;
    if (animator && animator->HasState(stateName)) animator->CrossFade(stateName, kCrossFade);
}

void Item::ResetAfterKick() {
    // Frees the slots that the cells remember, without probing. The cells go on pointing at them.
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (cell && cell->gridCurrent) cell->gridCurrent->SetState(StateGridSlot::none);
    }
}

void Item::SetCollider(bool enabled) {
    if (collider2D) collider2D->SetEnabled(enabled);
}

// Makes the cells forget their slots and lets any other piece on those slots go back to idle. The
// slots' own states and links are not touched.
void Item::ClearShapeCells() {
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (!cell || !cell->gridCurrent) continue;
        if (cell->gridCurrent->itemCurrent && cell->gridCurrent->itemCurrent != this)
            cell->gridCurrent->itemCurrent->Anim("idle");
        cell->gridCurrent = nullptr;
    }
}

bool Item::FitsWholly() const {
    // all_of is true for an empty list, so a piece without cells has to be refused here.
    if (listItemSlot.empty()) return false;
    return std::ranges::all_of(listItemSlot, [](const Ref<ItemSlot>& cell) {
        const Ref<GridSlot> under = cell ? cell->Probe() : nullptr;
        // Occupied slots count as fitting, because CheckItem sends the pieces on them away.
        return under && under->State() != StateGridSlot::locked;
    });
}

std::vector<Ref<Item>> Item::ItemsUnder() const {
    std::vector<Ref<Item>> under;
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr;
        // A piece that lies under several cells is listed once, and the piece itself is left out.
        if (grid && grid->itemCurrent && grid->itemCurrent != this) AddOnce(under, grid->itemCurrent);
    }
    return under;
}

Ref<Item> Item::FindMergePartner() const {
    if (listItemSlot.size() < 1 || !listItemSlot.front() || !listItemSlot.back()) return nullptr;
    const Vec2 a = listItemSlot.front()->node().Position();
    const Vec2 b = listItemSlot.back()->node().Position();
    Physics::Hits hits;
    // The area spans the centres of the first and last cells, sorted with min and max because
    // either may be the lower or the left one. For a single cell it shrinks to a point.
    Physics::OverlapArea(
        {Vec2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)}}, hits,
        Physics::Layer(pieceLayer));
    for (Collider* hit : hits) {
        const Ref<Item> other = hit->node().GetComponent<Item>();
        if (!other || other == this) continue;
        // The first other piece found decides. If its id or level differs, the answer is null and
        // further hits are not looked at.
        return other->_id == _id && other->level == level && level <= kMaxMergeLevel ? other : nullptr;
    }
    return nullptr;
}

void Item::Update() {
    // Probing and the search for a partner run only while the piece is held, so `itemMerge` keeps
    // its last value once the state changes.
    if (state != NameStateItem::Select) return;
    ProbeCells();
    itemMerge = FindMergePartner();
}

// Compares the slot now under each cell with the one remembered from the frame before, restores
// the one that was left and marks the new one. Occupied slots change colour but not state, so the
// piece on them keeps its place while another passes over.
void Item::ProbeCells() {
    // True when each cell has some slot under it, locked ones included, which is looser than
    // FitsWholly. It decides only the colours.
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
                // Only slots that a held piece marked are freed. For an occupied one this would
                // cut the link to its piece.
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
                // If the cell has moved to another slot of the same piece, that piece goes on with
                // its animation.
                if (last->itemCurrent && last->itemCurrent != under->itemCurrent)
                    last->itemCurrent->Anim("idle");
            }
            cell->gridCurrent = under;
        }
        if (under->State() == StateGridSlot::occupied) {
            under->SetColor(whole ? GridSlot::kFits : GridSlot::kOffOverOccupied);
            if (const Ref<Item> kicked = under->itemCurrent; kicked && kicked->isShake) {
                // Cleared first, so the animation starts once and not again each frame. The cell's
                // index picks the variant: cell 4 plays "anim2".
                kicked->isShake = false;
                kicked->Anim("anim" + std::to_string(index % 3 + 1));
            }
        } else {
            under->SetColor(whole ? GridSlot::kFits : GridSlot::kOffOverFree);
            // The `select` mark tells the later steps that this slot was free and may be set back
            // to `none`.
            under->SetState(StateGridSlot::select);
        }
    }
}

void Item::SetState(NameStateItem value) {
    // Asking for the current state does nothing, so a piece is not put into the pool or taken out
    // of it twice in a row.
    if (value == state) return;
    state = value;
    const Ref<ItemManager> manager = ItemManager::ins;
    switch (value) {
        case NameStateItem::Occupied:
            if (collider2D) collider2D->SetEnabled(true);
            break;
        case NameStateItem::Select:
            // Off while held, so the piece's own collider does not turn up in its search for a
            // partner.
            if (collider2D) collider2D->SetEnabled(false);
            for (const Ref<ItemSlot>& cell : listItemSlot) {
                const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr;
                // Frees only slots that point at this piece. Those of other pieces under it stay
                // occupied.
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
            // Each change to Idle puts the piece into the pool, whether it missed the grid or was
            // pushed out by another piece.
            if (manager) manager->AddItemPool(&node());
            Anim("idle");
            for (const Ref<ItemSlot>& cell : listItemSlot) {
                if (const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr)
                    grid->SetColor(GridSlot::kNormal);
            }
            break;
    }
}

// Settles a held piece in one of three ways: it merges with the partner from the last Update, goes
// back to the pool when it doesn't fit, or takes its slots and pushes out what lay there. The
// merge is tested first, so it wins over a placement that would also fit.
void Item::CheckItem() {
    if (itemMerge && !isAds && !itemMerge->isAds) {
        for (const Ref<ItemSlot>& cell : listItemSlot) {
            if (const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr) grid->SetColor(GridSlot::kNormal);
        }
        // Only this piece is switched off here. The partner is not changed, and `itemMerge` still
        // points at it.
        node().SetActive(false);
        return;
    }
    std::vector<Ref<GridSlot>> cells;
    for (const Ref<ItemSlot>& cell : listItemSlot) {
        if (const Ref<GridSlot> grid = cell ? cell->Probe() : nullptr) cells.push_back(grid);
    }
    if (!FitsWholly()) {
        for (const Ref<GridSlot>& grid : cells) {
            // Occupied slots lose just their colour, since `none` would also clear their link to
            // the piece that lies there.
            if (grid->State() == StateGridSlot::occupied)
                grid->SetColor(GridSlot::kNormal);
            else
                grid->SetState(StateGridSlot::none);
        }
        SetState(NameStateItem::Idle);
        return;
    }
    // An ads piece that fits stops here, before it moves or takes a slot.
    if (isAds) return;
    Play(ManagerAudio::Data().Drop);
    // FitsWholly has shown that each cell has a slot, so these probes are not null. The piece
    // snaps to the middle between its first and last slots: with slots at x = 0 and x = 2 it goes
    // to x = 1.
    const Vec3 first = listItemSlot.front()->Probe()->node().Position();
    const Vec3 last = listItemSlot.back()->Probe()->node().Position();
    node().SetPosition(Vec2((first + last) * 0.5f));
    // This has to run before the loop below, which overwrites the `itemCurrent` links that
    // ItemsUnder reads.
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
        // Wave, step and pool are read when the delayed call runs, so changes made in between
        // count.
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
    // The last child of the node is taken as the ads badge, so new children belong before it.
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
            // Only locked slots are remembered. Over an open one the cell keeps the slot it had.
            cell->gridCurrent = under;
            Ez::Log(under->node().Name());
        }
    }
}

void GridAdd::Select() {
    state = NameStateItem::Select;
    // The collider stays off while the piece is held; Check turns it on again if the piece goes
    // back to the pool.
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
    // Each cell must lie on a locked slot, or the whole piece goes back: three cells with two on
    // locked slots unlock nothing. The test for empty catches a shape without cells, where 0 would
    // equal 0.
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
    // This also hides the slots that stay locked, so ShowLockedCells(false) is needed only on the
    // failing path above.
    if (bag) bag->UnlockNewGrid(cells);
    node().SetActive(false);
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
    // Positions outside the grid give null, so a caller can ask for the neighbours of an edge
    // cell. The test of the index below covers a grid that is not built yet.
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return nullptr;
    const std::size_t index = CellIndex(column, row);
    return index < _arrayGridSlots.size() ? _arrayGridSlots[index] : nullptr;
}

void Bag::Build() {
    if (!spawnGrid || !cellTemplate) return;
    for (const Ref<Node>& child : spawnGrid->Children()) child->Destroy();
    // Column kColumns, row 0 is one past the last cell, so its index is the number of cells: 5 * 7
    // = 35.
    _arrayGridSlots.assign(CellIndex(kColumns, 0), nullptr);
    listGrid.clear();
    listGridLock.clear();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Ref<Node> cell = Instantiate(cellTemplate, spawnGrid);
            cell->SetName(fmt::format("Cell{}_{}", column, row));
            // Centres the grid on `spawnGrid`. With cells of size 2, 5 columns run from x = -4 to
            // 4, and 7 rows from y = 6 at the top down to -6.
            cell->SetLocalPosition(
                Vec2{cellSize.x * 0.5f - cellSize.x * kColumns * 0.5f + cellSize.x * column,
                     cellSize.y * kRows * 0.5f - cellSize.y * 0.5f - cellSize.y * row});
            const Ref<GridSlot> slot = cell->GetComponent<GridSlot>();
            _arrayGridSlots[CellIndex(column, row)] = slot;
            // The layout is indexed by row first, unlike the slots, which are stored by column.
            const int code = kLayout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (code == kOpen && slot) {
                slot->SetState(StateGridSlot::none);
                listGrid.push_back(slot);
            } else if (code == kLocked && slot) {
                slot->SetState(StateGridSlot::locked);
                listGridLock.push_back(slot);
                // Locked cells exist from the start but stay hidden until ShowLockedCells shows
                // them.
                cell->SetActive(false);
            } else {
                cell->SetActive(false);
            }
        }
    }
    FitFrame();
}

void Bag::FitFrame() {
    // Without an open cell the bounds would stay infinite and spoil the frame's size.
    if (listGrid.empty()) return;
    Vec2 low{std::numeric_limits<float>::infinity()};
    Vec2 high{-std::numeric_limits<float>::infinity()};
    for (const Ref<GridSlot>& cell : listGrid) {
        const Vec2 at = cell->node().LocalPosition();
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // Adds one unit on each side of the outermost centres: centres from -2 to 2 give a size of 6.
    // The result is kept so that ShowLockedCells(false) can return to it.
    sizeSprTemp = high - low + Vec2{2, 2};
    posSprTemp = (low + high) * 0.5f;
    BlendFrame(sizeSprTemp, posSprTemp);
}

void Bag::BlendFrame(Vec2 size, Vec2 position) {
    if (!spr) return;
    Tween::Value(*this, 0, 1, kFrameSeconds, [this, size, position](float share) {
        if (!spr) return;
        // Each step starts from the current size, not from the one at the start, so the frame
        // closes in faster than `share` grows. At share 1 it lands exactly on the target.
        spr->size = Lerp(spr->size, size, share);
        spr->node().SetLocalPosition(Lerp(Vec2(spr->node().LocalPosition()), position, share));
    });
}

void Bag::ShowLockedCells(bool show) {
    // The frame takes the full size while the locked cells show, and otherwise goes back to the
    // last fit around the open ones.
    if (show)
        BlendFrame(sizeSprFull, posSprFull);
    else
        BlendFrame(sizeSprTemp, posSprTemp);
    for (const Ref<GridSlot>& cell : listGridLock) {
        if (cell) cell->SetActive(show);
    }
}

// Moves the given cells from the locked list to the open one, hides what is still locked and fits
// the frame again. `cells` must not be `listGridLock` itself, because that list shrinks inside the
// loop.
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
    // The chest disappears and the bottom panel shows only after 0.8 seconds, which leaves the
    // opening animation time to be seen.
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
    // Chapters count from 1. For one without a sprite in the list the renderers keep what they
    // have.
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
    // Open turns the collider off, so a chest that is used again needs it back on.
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(true);
    number = coins;
}

void ChestCoinAds::Open() {
    Play(ManagerAudio::Data().OpenGift);
    // Turned off at once, since the chest stays active for another 0.8 seconds and could be hit
    // again.
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
    if (animator) animator->Play("ChestGold");
    managerTimer.Set("delayOpenChestCoinAds", kChestOpenSeconds, [this] {
        // The cast drops the fraction: 12.9 coins show as 12.
        if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpCoinAds(static_cast<int>(number));
        SetActive(false);
    });
}

void ChestFavor::Describe(Fields& fields) { fields("animator", animator); }

void ChestFavor::Hide() {
    if (animator) animator->Play("hide");
    // The node stays active for half a second so that the animation can play before it vanishes.
    managerTimer.Set("delayShowFavor", 0.5f, [this] { SetActive(false); });
}

void ChestRoad::Describe(Fields& fields) { fields("animator", animator)("model", model); }

void ChestRoad::Hide() {
    if (animator) animator->Play("hide");
    managerTimer.Set("delayShowChest", 0.5f, [this] { SetActive(false); });
}

void ChestRoad::OnEnable() {
    // The node may be enabled again after Hide, and the model then shows even if it was switched
    // off in between.
    if (model) model->SetActive(true);
}

}  // namespace cog
