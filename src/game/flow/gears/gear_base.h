/// The pieces of the gear board: the knots, the base of every piece, the support body, the unit and item
/// gears, the motor, and the support's logic.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/manager_timer.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace cog {

class SpriteRenderer;
class WorldText;
struct ShopItemData;

namespace tolvane {

/// One of the board's 24 places, row x 4 + column in the board's list, 1.5 apart.
class GearKnot final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A stone blocks the knot: nothing can be dropped on it.
    void ShowStone(bool show);

    int row = 0;
    int column = 0;
    Ref<Node> stone;
    bool isOccupied = false;
};

/// A piece of the board, the motor included.
class GearBase : public Component {
public:
    enum class Type { Rotator, Support, Item, Axe, Unit, UnitSpecial };
    enum class Direction { None, Top, Bot, Left, Right };

    static constexpr float NUMBER_OF_TEETH = 8;
    static constexpr float ONE_CIRCLE_DEGREE = 360;
    /// One engagement of the motor turns a piece by one tooth.
    static constexpr float kToothDegrees = ONE_CIRCLE_DEGREE / NUMBER_OF_TEETH;
    /// Squared planar distance within which a finger takes the piece.
    static constexpr float kPickDistanceSquared = 0.8f;

    void Describe(Fields& fields) override;

    /// One step of progress; `levelUp` completes an engagement, or counts a merge.
    virtual void nextLevel(float progress, bool levelUp);
    virtual void updateView();

    /// Unit, special unit and item gears: the pieces that fill and spawn.
    bool IsTroop() const { return type == Type::Item || type == Type::Unit || type == Type::UnitSpecial; }

    /// Stands on the knot, and moves there when there is one.
    GearBase& attactTo(const Ref<GearKnot>& knot);
    bool containPoint(Vec3 worldPoint) const;
    /// Whether this held piece merges into `other`.
    bool canMerge(const GearBase& other) const;
    /// Clears the locks, the ice and the lock plate.
    void setData();
    void resetGear();
    /// Costs nothing and needs no ad.
    void Free();
    void ShowPercent(bool show);
    void ShowIce(bool show);
    void ShowCanMerge(bool canMerge);
    /// While held, a piece is drawn in front of everything on the board, the hero on the motor included.
    void DrawInFront(bool inFront);
    void DisableCollider(bool /*disable*/) {}
    float connectedTransitionDegree() const { return kToothDegrees / 2; }

    /// Turns this piece and, in opposite senses, every linked piece not yet turned this frame.
    void updateRotationWIthConnectedGears(float r);
    void setRotation(float r);
    void setRotationFactor(float rotatorFactor);
    /// The shake of a frozen piece when the motor engages anything.
    void FreezeRotate();
    void RotateNow();

    /// The piece's world position in the board's plane.
    Vec2 PlanarPosition() const { return Vec2(node().Position()); }

    Type type = Type::Unit;
    int id = 0;
    Ref<Node> viewGear;
    bool isFromShop = true;
    int refPrice = 0;
    int refLevel = 0;
    bool isDragging = false;
    bool isInTut = false;
    bool isPlaced = false;
    bool isAdsItem = false;
    int maxLevel = 0;
    Ref<Node> imgMerge;
    Ref<Node> imgPercent;
    Ref<Node> icePart;
    Ref<GearKnot> currentKnot;
    Ref<GearBase> topGear, botGear, leftGear, rightGear;
    bool turningThisFrame = false;
    Direction lastRotatorDirectionCheck = Direction::None;
    /// A piece's whole linked group, itself included; the motor's direct neighbours.
    std::vector<Ref<GearBase>> chain;
    float targetRotationZ = 0;
    bool isLockItem = false;
    bool isFreezed = false;
    bool freezeLeft = false;
    Ref<Collider> collider;
    Ref<Node> lockBasement;
    Ref<Node> imgWarning;
    int rotateDir = 1;
};

constexpr auto EnumNames(GearBase::Type) {
    return std::array{"Rotator", "Support", "Item", "Axe", "Unit", "UnitSpecial"};
}

/// Appends `start` and every piece linked to it, depth first (top, bottom, left, then right), never the
/// motor.
void CollectGroup(const Ref<GearBase>& start, std::vector<Ref<GearBase>>& group);

/// The body of a support gear; its logic is `Varn::SupportGear` on the same node.
class GearBridge final : public GearBase {
public:
    void Describe(Fields& fields) override;
    void nextLevel(float progress, bool levelUp) override;
    void updateView() override;

    Ref<WorldText> textLevel;
};

/// The pictures of one item, by level - 1.
struct ItemVisual {
    int id = 0;
    std::vector<Sprite> spriteLevel;

    void Describe(Fields& fields) { fields("id", id)("spriteLevel", spriteLevel); }
};

/// A unit, special unit or item gear: it fills at each engagement and spawns at the end of its cycle.
class GearItem final : public GearBase {
public:
    enum class SoundTitle { Cool, Good, Great, Perfect };

    void Describe(Fields& fields) override;
    void nextLevel(float progress, bool levelUp) override;
    void updateView() override;

    void SetData(const ShopItemData& data);
    /// How many engagements a cycle takes at this rate; at least 1.
    void UpdateStep(float amount);
    void UpdatePercent(float percent, bool showBase);
    void CheckStatus();
    /// The delayed `CheckStatus`, once the supports have been judged.
    void RecheckStatus();
    void EmptyTroop();
    void ShowBaseFill() { UpdatePercent(baseFill, true); }
    void CheckSurroundGear() {}
    void spawnItem();
    void LevelUp();
    void HoldWave();

    // Looks.
    void RaiseLayer(bool raise);
    void UpdateVisual();
    void ShowRange(bool show);
    /// Asks ahead for the range circle at the size that it shows at, as it is large.
    void WarmRange();
    void HigherAmount(bool higher);
    void TurnWhite();
    void UpdateSprite(float progress);
    void FullVisual();
    void SpeakNow();
    void Blink();
    void BackColor();

    Ref<WorldText> txtPercent;
    int nRotate = 0;
    int nextRotate = 5;
    float currentProgress = 0;
    Ref<SpriteRenderer> troopSprite;
    /// A dim copy of the picture under the fill, so that the empty part of a cycle still reads.
    Ref<SpriteRenderer> troopBack;
    Ref<SpriteRenderer> shadowSprite;
    Ref<SpriteRenderer> gearSprite;
    Ref<SpriteRenderer> textSprite;
    std::string rotatorLayer = "Rotator";
    std::vector<Sprite> unitSprite;
    std::vector<ItemVisual> listItemVisuals;
    float itemScaleFactor = 1;
    std::string colorItemOuter = "a371ea";
    Ref<Node> rangeObject;
    Ref<SpriteRenderer> imgStatus;
    std::vector<Sprite> listStatusSprite;
    Ref<WorldText> txtSpeak;
    Ref<Node> speakBox;
    Ref<Node> gearLock;
    bool isAlone = false;
    float baseFill = 0;
    Vec3 originalScale{1};
    int price = 0;
    int level = 0;
    bool isSpecialUnit = false;
    bool doOnce = false;
    float cachedFillAmount = 0;
    float scaleFactor = 1;
    Vec3 originalStatusScale{1};
    std::vector<float> listExtraRatio;
    int speakCounter = 1;
    Color originalColor;
    SoundTitle previousStatus = SoundTitle::Cool;
    int touchPoint = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    /// The contact icon grows and settles.
    void PopStatus(bool onGameTime);
    void Squash();
    /// `CheckStatus` for a piece in a chain of its own: alone, or straight on the motor. False when neither.
    bool SettleLone(const std::vector<Ref<GearBase>>& around);
    /// Plays the sound of a contact count that has changed, and says whether it has.
    bool AnnounceStatus(int status);
    /// Fill a second: the base with the chain's supports, by the contacts, less for each lone neighbour.
    float FillRate(int status, const std::vector<Ref<GearBase>>& others) const;
};

/// The motor: its arm sweeps round and engages the pieces on its four neighbouring knots in turn.
class GearRotator final : public GearBase {
public:
    /// Half the angle of the window in which the arm engages a neighbour.
    static constexpr float kWindow = 22.5f;
    /// How much an engagement slows the arm, and for how long.
    static constexpr float kEngageSlowdown = 250;
    static constexpr float kEngageSeconds = 0.8f;

    void Describe(Fields& fields) override;

    void rotate(float dt);
    /// Whether the arm at `r` from a window's centre lies in it; `engaged` is then `checkGear`.
    bool hasGearCollision(float r, float range, const Ref<GearBase>& checkGear, Ref<GearBase>& engaged);
    void findConnectedGear(const Ref<GearBase>& gear);
    void increaseGearProgress(float f, bool levelUp);
    void ContinueRotate();

    float currentRotation = 0;
    float currentSignRotation = 0;
    float factor = 0;
    Ref<GearBase> lastCollidedGear;
    Curve customRotateEase;
    bool pauseCollide = false;
    float originalSpeed = 0;
    ManagerTimer managerTimer;
    float speed = 0;
    std::vector<Ref<GearBase>> gearChain;
    float enterR = 0;

private:
    void OnStart() override;
    /// The arm's angle at which the window of the engaged piece's knot begins.
    float WindowStart(const GearBase& engaged) const;
};

/// Pools of pieces and knots: pieces are shown and hidden, never destroyed, and a pool grows by copying its
/// first element.
namespace Extends {

template <class T>
void freeAll(const std::vector<Ref<T>>& list) {
    for (const Ref<T>& element : list) {
        if (element) element->SetActive(false);
    }
}

Ref<Node> CopyOfFirst(const Node& first);

template <class T>
Ref<T> obtain(std::vector<Ref<T>>& list) {
    for (const Ref<T>& element : list) {
        if (element && !element->node().IsActive()) {
            element->SetActive(true);
            return element;
        }
    }
    const Ref<T> copy = CopyOfFirst(list.at(0)->node())->template GetComponent<T>();
    copy->SetActive(true);
    list.push_back(copy);
    return copy;
}

}  // namespace Extends
}  // namespace tolvane

namespace Varn {

/// The logic of a support gear: it raises the rate of every unit and item gear in its group.
class SupportGear final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(const ShopItemData& d);
    void CheckStatus();
    void BeAlone();
    void LevelUp();
    void UpdateInfo();
    /// 1 gives 0, 2 gives 1, 4 gives 2, 8 gives 3.
    int getIndexFromLevel() const;
    void CheckConnection() {}
    void RaiseLayer(bool raise);

    int level = 1;
    bool connectedToTroop = false;
    bool connectedToRotator = false;
    bool connectedToGear = false;
    Ref<WorldText> txtLevel;
    Ref<SpriteRenderer> innerGear;
    Ref<SpriteRenderer> outerGear;
    std::string grayInner = "8d8fa6";
    std::string grayOuter = "5d5f78";
    Ref<Node> viewGear;
    float aloneRotateDegree = 12;
    Ref<tolvane::GearBase> gearBase;
    int price = 0;
    bool isInTut = false;
    bool beAlone = false;
};

}  // namespace Varn

using tolvane::GearBase;
using tolvane::GearBridge;
using tolvane::GearItem;
using tolvane::GearKnot;
using tolvane::GearRotator;
using tolvane::ItemVisual;
using Varn::SupportGear;

}  // namespace cog
