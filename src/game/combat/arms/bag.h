/// The bag mode's board: a grid of cells into which item pieces are dragged from a row above it, the row
/// itself, the finger that drags, and the fences and chests of the walk between fights.
#pragma once

#include "core/manager_timer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class Animator;
class Collider;
class InfoBag;
class ItemSelectingManager;
class JustButton;
class SpriteRenderer;

enum class StateGridSlot { none, select, occupied, locked };
constexpr auto EnumNames(StateGridSlot) { return std::array{"none", "select", "occupied", "locked"}; }

enum class NameStateItem { Idle, Select, Occupied };
constexpr auto EnumNames(NameStateItem) { return std::array{"Idle", "Select", "Occupied"}; }

class Item;

/// One cell of the bag.
class GridSlot final : public Component {
public:
    /// Highlights, by index into `listColor`.
    enum Highlight { kNormal, kFits, kOffOverOccupied, kOffOverFree };

    void Describe(Fields& fields) override;

    StateGridSlot State() const { return state; }
    void SetState(StateGridSlot value);
    void SetColor(int highlight);
    int ColorIndex() const { return colorIndex_; }

    Ref<Item> itemCurrent;

private:
    std::vector<Color> listColor{Color{1, 1, 1, 1}, Color{0.6f, 1, 0.6f, 1}, Color{1, 0.5f, 0.5f, 1},
                                 Color{1, 0.9f, 0.5f, 1}};
    Ref<SpriteRenderer> spr;
    StateGridSlot state = StateGridSlot::none;
    Ref<Node> imgLock;
    int colorIndex_ = kNormal;
};

/// One cell of a piece's shape.
class ItemSlot final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The bag cell under this shape cell now, or none.
    Ref<GridSlot> Probe() const;

    std::string layerGridSlot = "BagCell";
    Ref<GridSlot> gridCurrent;
    Ref<Item> item;
};

/// A piece that is placed in the bag and becomes a weapon.
class Item final : public Component {
public:
    /// The highest level at which two equal pieces still merge.
    static constexpr int kMaxMergeLevel = 2;

    void Describe(Fields& fields) override;

    void Init(NameStateItem startState, int id, int itemLevel, bool ads);
    NameStateItem State() const { return state; }
    void SetState(NameStateItem value);
    /// Drops the piece where it is held.
    void CheckItem();
    void Anim(std::string_view stateName);
    /// Its cells back to none.
    void ResetAfterKick();
    /// Forgets the cells under its shape.
    void ClearShapeCells();
    void SetCollider(bool enabled);
    void UnlockAds() {}
    /// Every shape cell over a bag cell.
    bool FitsWholly() const;
    /// The other pieces under this one's cells.
    std::vector<Ref<Item>> ItemsUnder() const;
    /// The piece of the same kind and level under this one, while that can still merge.
    Ref<Item> FindMergePartner() const;

    const StatWeapon& Row() const { return statWeapon; }
    int Id() const { return _id; }
    int Level() const { return level; }

    std::vector<Ref<ItemSlot>> listItemSlot;
    bool isAds = false;
    Vec2 posInit;
    Ref<Item> itemMerge;

private:
    void OnCreate() override;
    void Update() override;
    void ProbeCells();

    std::string itemName;
    Ref<SpriteRenderer> renderer;
    Ref<SpriteRenderer> shadow;
    NameStateItem state = NameStateItem::Idle;
    Ref<Collider> collider2D;
    int _id = 0;
    int level = 1;
    StatWeapon statWeapon;
    Ref<Animator> animator;
    bool isShake = true;
    Ref<SpriteRenderer> spriteBgRarty;
    std::vector<Color> listColorRarity{Color{0.64f, 0.45f, 0.92f, 1}, Color{1, 0.84f, 0.16f, 1}};
    std::string pieceLayer = "BagPiece";
};

/// A piece that unlocks bag cells where it is dropped.
class GridAdd final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(NameStateItem startState, bool ads);
    void Check();
    void UnlockAds() {}
    void Select();

    std::vector<Ref<ItemSlot>> listItemSlot;
    bool isAds = false;
    NameStateItem state = NameStateItem::Idle;

private:
    void Update() override;

    Ref<Collider> collider2D;
};

/// The row of pieces above the bag, laid left to right across the screen.
class ContainItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// At once, each tilted a little.
    void SortingInit();
    /// In 0.2 s.
    void Sorting();
    /// Next to the nearest piece, by x.
    void Add(Ref<Node> piece);
    void Remove(Ref<Node> piece);
    /// Where piece `index` of `count` sits.
    Vec2 PlaceOf(int index, int count) const;

    std::vector<Ref<Node>> listItem;
    float posYSpawn = 3;

protected:
    void Lay(bool animate);
};

class ItemManager final : public ContainItem {
public:
    static constexpr float kRefundPerLevel = 5;
    static constexpr int kRefundIcons = 7;

    static inline Ref<ItemManager> ins;

    void Describe(Fields& fields) override;

    void Reroll(int wave, int rollTime);
    /// Pays back every piece left in the row.
    void CheckRefund();
    void ShowItemEquip(bool show);
    void ShowItemPool(bool show);
    void UpgradeItemMax() {}
    void Init() {}
    void SpawnItem(int /*id*/, int /*level*/) {}
    void SpawnGridAdd() {}
    void SpawnItemMerge() {}

    void AddItemPool(Ref<Node> piece);
    void RemoveItemPool(Ref<Node> piece);
    void AddItemEqiup(Ref<Item> item);
    void RemoveItemEqiup(Ref<Item> item);

    std::vector<Ref<Item>> listItemEquip;
    std::vector<int> listIdItemRandomInWave1;

private:
    void OnCreate() override;
    /// "3-1,5-2": pairs of id and level.
    void Spawn(std::string_view text);
    void SpawnRandom(int wave, int rollTime);
    void RefreshInfo();

    Ref<InfoBag> infoBag;
    ManagerTimer managerTimer;
};

/// The finger on the bag board.
class ItemDragger final : public Component {
public:
    /// A hold no longer than this is a tap.
    static constexpr float kTapSeconds = 0.1f;
    static constexpr float kProbeRadius = 0.05f;

    void Describe(Fields& fields) override;

    /// Drops what the finger holds, then runs `then`.
    void CheckItemSelected(Callback<> then = {});
    void ResetItemSelected();
    Vec3 GetTouchWorldPosition(Vec2 screen) const;
    bool IsHolding() const { return selectedInventoryItem || selectedGridAdd; }
    Ref<Item> Held() const { return selectedInventoryItem; }

    std::string layerMask = "BagPiece";
    std::string layerMaskGrid = "BagAdd";

private:
    void Update() override;
    void Begin(Vec2 world);
    void Drag(Vec2 world);
    void End();

    Ref<Item> selectedInventoryItem;
    Ref<GridAdd> selectedGridAdd;
    Vec3 offset;
    float timeCurrent = 0;
    Ref<Item> item;
    int countInput = 0;
};

/// The grid of cells, its frame and the chest on it.
class Bag final : public Component {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;
    enum Cell { kOpen = 1, kLocked = 2 };

    void Describe(Fields& fields) override;

    void Init();
    void SHow();
    void Hide();
    void UnlockNewGrid(const std::vector<Ref<GridSlot>>& cells);
    void ShowLockedCells(bool show);
    /// None outside the grid.
    Ref<GridSlot> Cell(int column, int row) const;

    const std::vector<Ref<GridSlot>>& OpenCells() const { return listGrid; }
    const std::vector<Ref<GridSlot>>& LockedCells() const { return listGridLock; }
    Vec2 FrameSize() const { return sizeSprTemp; }
    Vec2 FrameCentre() const { return posSprTemp; }
    Ref<ItemSelectingManager> Strip() const { return itemSelectingManager; }

private:
    void OnCreate() override;
    void Build();
    void FitFrame();
    void BlendFrame(Vec2 size, Vec2 position);
    void OpenChest();

    Ref<InfoBag> infoBag;
    Ref<SpriteRenderer> spr;
    std::vector<Ref<GridSlot>> _arrayGridSlots;
    Vec2 cellSize{1, 1};
    Ref<Node> cellTemplate;
    Ref<Node> spawnGrid;
    std::vector<Ref<GridSlot>> listGrid;
    std::vector<Ref<GridSlot>> listGridLock;
    Vec2 sizeSprTemp;
    Vec2 sizeSprFull{7, 9};
    Vec2 posSprFull;
    Vec2 posSprTemp;
    Ref<Animator> _animator;
    Ref<Node> Chess;
    Ref<Animator> animatorChess;
    Ref<JustButton> btnOpenChess;
    Ref<ItemSelectingManager> itemSelectingManager;
    ManagerTimer managerTimer;
};

/// A stop of the walk. Its child 0 is where the hero halts, child 1 where it lands after the jump, and
/// child 2 holds three points of a boss's path.
class Fence final : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayAnim();

private:
    void OnCreate() override;

    std::vector<Ref<SpriteRenderer>> listSprRenderers;
    std::vector<Sprite> listSpr;
    Ref<Animator> animator;
};

class Chest final : public Component {
public:
    void Init();
};

class ChestCoinAds final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(float coins);
    void Open();

    float number = 0;

private:
    Ref<Animator> animator;
    ManagerTimer managerTimer;
};

/// Plays "hide" and goes half a second later.
class ChestFavor final : public Component {
public:
    void Describe(Fields& fields) override;
    void Hide();

private:
    Ref<Animator> animator;
    ManagerTimer managerTimer;
};

class ChestRoad final : public Component {
public:
    void Describe(Fields& fields) override;
    void Hide();

private:
    void OnEnable() override;

    Ref<Animator> animator;
    Ref<Node> model;
    ManagerTimer managerTimer;
};

}  // namespace cog
