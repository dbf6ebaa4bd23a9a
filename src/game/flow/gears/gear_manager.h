/// The gear board of a battle: its knots, pieces and motor, the touches that move pieces about, and the
/// switch between the shop phase and the waves.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "game/flow/gears/gear_base.h"
#include "game/flow/shop/shop_item_data.h"

namespace cog {

class ParticleEmitter;

namespace tolvane {

/// While the first battle teaches the board.
bool InTutorial();
/// The board piece that an offer of this kind becomes.
GearBase::Type KindOfOffer(GearVisual::ItemType itemType);

class GearManager final : public Component {
public:
    /// Planar distances on the board.
    static constexpr float kHoverDistance = 0.6f;
    static constexpr float kDropDistance = 0.8f;
    static constexpr float kTrashDistance = 0.6f;
    /// The held piece rides this far above the finger.
    static constexpr float kHoldAboveFinger = 0.7f;
    /// Where unplaced offer pieces wait, off the board.
    static constexpr Vec3 kParked{30, 0, 0};
    static constexpr float kShopHeight = 1.3f;
    static constexpr int kRows = 6;
    static constexpr int kColumns = 4;
    static constexpr float kKnotSpacing = 1.5f;
    static constexpr int kTutorialMotorKnot = 14;

    /// The board of the current battle scene.
    static inline Ref<GearManager> instance;

    void Describe(Fields& fields) override;

    // Build and placing.
    void InitBoard();
    void loadLevel();
    Ref<GearBase> spawnNewGear(GearBase::Type type);
    void GenerateItem(const std::vector<ShopItemData>& listData);
    void PlaceGear(const Ref<GearKnot>& knot, bool useDiamond, bool useUpdate,
                   const Ref<GearBase>& freezeGear);
    void clearGearOnStoreList();
    void removeGear(const Ref<GearBase>& geear);
    void DelayRemove();
    void UpdateTrashPrice(int price);
    /// Pays the sale price of a piece dropped in the bin, when the first coin of its burst arrives.
    void TrashConsume();
    /// A locked gear beside the motor, frozen when the offer says so, that an ad sets free.
    void PlaceFrozenGear(const ShopItemData& offer);

    // Queries.
    Vec3 getRotatorPosition() const;
    std::vector<Ref<GearBase>> GetRotatorAround() const;
    std::vector<int> GetUnitID() const;
    Ref<GearBase> GetGearRandomByTypeAndLevel(GearBase::Type type, int level) const;
    int GetUnitGearCount() const;
    /// The knot of that row and column, or none.
    Ref<GearKnot> KnotAt(int row, int column) const;
    /// The piece standing on the knot, the motor included, or none.
    Ref<GearBase> GearOnKnot(const Ref<GearKnot>& knot) const;

    // Touch.
    void HandleTouch(const Touch& touch);
    void BeginTouch(Vec3 worldMousePosition);
    void MoveTouch(Vec3 worldMousePosition);
    Ref<GearBase> checkGearClick(const std::vector<Ref<GearBase>>& list, Vec3 worldMousePosition) const;
    static bool IsPointerOverUIObject(Vec2 screenPosition);
    void CheckCanMerge(bool check);
    void TrashHint(bool hint);
    void UnFreeze();

    // Drop.
    void FinishTouch(Vec3 finishTouchPos);
    void ExecuteOnEmptyKnot(const Ref<GearKnot>& knot, bool afterUpdate);
    void MergeIt(const Ref<GearBase>& otherGear);

    // Turning and rates.
    void updateGear();
    void findConnectedGears();
    void findConnectedGears(const Ref<GearBase>& gear);
    void findChain(const Ref<GearBase>& gear);
    void UpdateStat();
    void DelayUpdate();

    // The wave cycle and the tutorial board.
    void StartGame();
    void EndWave();
    void Win();
    void DelayShop();
    void DelayReveal();
    void RenewSpecial();
    void MergeTut();
    void DisableGearTut();
    void ReleaseGear();
    void FixedTut();
    void HightlightKnotTut(bool hightlight);
    void DisableStone();

    // Looks.
    void FreezeCallback(bool complete, const Ref<GearBase>& gear);

    Ref<Node> trashBin;
    std::vector<Ref<GearKnot>> poolKnots;
    std::vector<Ref<GearItem>> poolGearItem;
    std::vector<Ref<GearBridge>> poolGearBridge;
    std::vector<Ref<GearRotator>> poolRotator;
    std::vector<Ref<GearBase>> storeGears;
    std::vector<Ref<GearBase>> activeGears;
    Ref<ParticleEmitter> mergeParticle;
    Ref<Node> trashInfo;
    int trashPrice = 5;
    Ref<WorldText> txtTrashPrice;
    Ref<SpriteRenderer> trashRenderer;
    Sprite trashClose;
    Sprite trashOpen;
    std::vector<Ref<GearBase>> listGearsOnBoad;
    bool mouseDown = false;
    Ref<GearBase> currentDragGear;
    Vec3 dragGearStartPosition;
    std::vector<Ref<GearRotator>> activeRotators;
    Ref<Node> imgHover;
    Ref<Node> gameBoard;
    float boardPosY = 3.4f;
    Ref<Node> vfxSpawn;
    /// The pieces of the current offers, in offer order.
    std::vector<Ref<Node>> listGearPrepare;
    bool gameStart = false;
    bool gameFreeze = false;
    bool waitForNextTurn = false;
    int tutIndex = 1;
    std::vector<int> listSpawnPos;
    bool mergePause = false;
    std::vector<Ref<GearBase>> listActiveGearsTut;
    bool isWatchingAds = false;
    std::optional<Touch> cachedTouch;
    Ref<GearBase> gear;
    bool foundNewPos = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    /// Whether a piece is held and not already on its way back to its slot.
    bool Holding() const { return currentDragGear && currentDragGear != returning_; }
    /// The tutorial's fixed knot for the piece being placed; it also moves the tutorial on.
    Ref<GearKnot> TutorialKnot(const Ref<GearKnot>& dropped);
    /// Sends the held offer piece back to its slot, once however often it is asked.
    void ReturnToSlot(Action afterwards = nullptr);
    /// The held piece, cancelled or refused, back where it was picked up.
    void PutBack();
    /// The drop of the held piece, by where it lands. Each sets `foundNewPos` when the piece has found a
    /// place.
    Ref<GearKnot> FreeKnotNear(Vec2 at) const;
    bool TutorialRefuses(const GearBase& held, bool knotTaken) const;
    void DropOnTakenKnot(const Ref<GearBase>& held, const Ref<GearKnot>& dropKnot,
                         const Ref<GearBase>& other);
    void DropToMerge(const Ref<GearBase>& held, const Ref<GearBase>& other);
    void MergeAfterBuying(const Ref<GearBase>& other);
    void DropOnFreeKnot(const Ref<GearBase>& held, const Ref<GearKnot>& dropKnot);
    void DropOffTheKnots(const Ref<GearBase>& held, Vec2 at);
    /// The player turned down the ad that an ad piece costs: it goes back to its slot.
    void DeclineAdPiece();
    void MergeNow(const Ref<GearBase>& other);
    void PlaceByAd(const Ref<GearKnot>& knot);
    void MergeByAd(const Ref<GearBase>& other);
    void CountMerge();
    void PlayMergeParticle(const GearBase& at);
    void Sell();
    /// A spent offer piece: out of the offers and the store, hidden.
    void Spend(const Ref<GearBase>& piece);

    Ref<GearBase> returning_;
    /// The board's flashes, which run on battle time.
    std::vector<Ref<ParticleEmitter>> emitters_;
};

}  // namespace tolvane

using tolvane::GearManager;

}  // namespace cog
