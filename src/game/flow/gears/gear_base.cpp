/*
 * Holds what the board's pieces share: standing on a knot, being picked, merging, and turning with
 * their neighbours. The four links of each piece form a graph, which the turn and the group search
 * both walk, leaving out the motor. The turn skips pieces marked by turningThisFrame, and the
 * search skips those already in its list. Shared methods call the virtual updateView after a
 * change, so each kind of piece redraws itself.
 */
#include "game/flow/gears/gear_base.h"

#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "engine/tween/tween.h"
#include "game/flow/gears/gear_manager.h"

namespace cog {

COG_COMPONENT(tolvane::GearKnot);
COG_COMPONENT(tolvane::GearBase);
COG_COMPONENT(tolvane::GearBridge);

namespace tolvane {

namespace {
// Merging needs a level below the cap: two supports of level 4 can merge, two of level 8 cannot.
// The item cap works the same way.
constexpr int kSupportCap = 8;
constexpr int kItemCap = 3;
constexpr float kFreezeShakeDegrees = 10;
constexpr float kFreezeShakeSeconds = 0.25f;
constexpr float kRotateNowSeconds = 0.5f;

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}
}  // namespace

void GearKnot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("stone", stone);
    fields.State("row", row)("column", column)("isOccupied", isOccupied);
}

void GearKnot::ShowStone(bool show) {
    Show(stone, show);
    isOccupied = show;
}

void GearBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type)("viewGear", viewGear)("maxLevel", maxLevel)("imgMerge", imgMerge)("imgPercent",
                                                                                           imgPercent);
    fields("icePart", icePart)("collider", collider)("lockBasement", lockBasement)("imgWarning", imgWarning);
    fields.State("id", id)("isFromShop", isFromShop)("refPrice", refPrice)("refLevel", refLevel);
    fields.State("isDragging", isDragging)("isInTut", isInTut)("isPlaced", isPlaced)("isAdsItem", isAdsItem);
    fields.State("currentKnot", currentKnot)("isLockItem", isLockItem)("isFreezed", isFreezed);
    fields.State("targetRotationZ", targetRotationZ)("rotateDir", rotateDir);
}

void GearBase::nextLevel(float, bool) {}
void GearBase::updateView() {}

GearBase& GearBase::attactTo(const Ref<GearKnot>& knot) {
    currentKnot = knot;
    // A null knot detaches the piece but leaves it where it stands.
    if (knot) node().SetPosition(knot->node().Position());
    return *this;
}

bool GearBase::containPoint(Vec3 worldPoint) const {
    const Vec2 gap = PlanarPosition() - Vec2(worldPoint);
    // The limit is squared, so 0.8 means a radius of about 0.89. Knots are 1.5 apart, so
    // neighbouring circles overlap: a point midway has 0.5625 to each and lies in both.
    return Dot(gap, gap) <= kPickDistanceSquared;
}

bool GearBase::canMerge(const GearBase& other) const {
    if (type != other.type) return false;
    if (type == Type::Support) {
        const Ref<SupportGear> mine = GetComponent<SupportGear>();
        const Ref<SupportGear> theirs = other.GetComponent<SupportGear>();
        return mine && theirs && mine->level == theirs->level && mine->level < kSupportCap;
    }
    if (type == Type::Item) {
        const auto* mine = dynamic_cast<const GearItem*>(this);
        const auto* theirs = dynamic_cast<const GearItem*>(&other);
        return mine && theirs && id == other.id && mine->level == theirs->level && mine->level < kItemCap;
    }
    return false;
}

void GearBase::setData() {
    isInTut = false;
    isLockItem = false;
    isFreezed = false;
    Show(lockBasement, false);
    ShowIce(false);
    updateView();
}

void GearBase::resetGear() {
    currentKnot = nullptr;
    // Cuts only this piece's side of the links; neighbours that point here keep doing so until
    // they are linked anew.
    topGear = botGear = leftGear = rightGear = nullptr;
    id = 0;
}

void GearBase::Free() {
    refPrice = 0;
    isAdsItem = false;
}

void GearBase::DrawInFront(bool inFront) {
    const SortingLayer layer = inFront ? SortingLayer::Effects : SortingLayer::Default;
    for (const Ref<Drawable>& drawable : node().GetComponentsInChildren<Drawable>()) drawable->layer = layer;
}

void GearBase::ShowPercent(bool show) {
    Show(imgPercent, show);
    if (auto* troop = dynamic_cast<GearItem*>(this)) {
        if (troop->imgStatus) troop->imgStatus->SetActive(show);
        // Progress restarts whether the display is shown or hidden, so a call in mid-cycle loses
        // the fill.
        troop->currentProgress = 0;
        troop->nRotate = 0;
    }
    updateView();
}

void GearBase::ShowIce(bool show) {
    if (collider) collider->SetEnabled(show);
    Show(icePart, show);
}

void GearBase::ShowCanMerge(bool canMerge) { Show(imgMerge, canMerge); }

void GearBase::updateRotationWIthConnectedGears(float r) {
    if (!isFreezed) setRotation(r);
    // Linked pieces stand half a tooth, 22.5 degrees, apart and turn in opposite senses. An r of
    // 10 gives -32.5, and the piece after that gets -22.5 + 32.5 = 10 again.
    const float r2 = -kToothDegrees / 2 - r;
    rotateDir = r2 < 0 ? -1 : 1;
    for (const Ref<GearBase>* next : {&topGear, &botGear, &leftGear, &rightGear}) {
        const Ref<GearBase>& neighbour = *next;
        if (neighbour && neighbour->type != Type::Rotator && !neighbour->turningThisFrame) {
            neighbour->updateRotationWIthConnectedGears(r2);
        }
    }
}

void GearBase::setRotation(float r) {
    if (viewGear) viewGear->SetLocalAngle(r);
    // Makes neighbours pass over this piece for the rest of the turn. The mark must be cleared
    // before the next one, or linked pieces stay still.
    turningThisFrame = true;
}

void GearBase::setRotationFactor(float rotatorFactor) {
    const float c = rotatorFactor;
    // Falls from a full tooth to 0 as the factor rises: 0 gives 45, 0.5 gives 22.5, and 1 or more
    // gives 0. A negative factor gives 45.
    targetRotationZ = c < 0 ? kToothDegrees : kToothDegrees * (1 - std::min(c, 1.f));
    updateRotationWIthConnectedGears(targetRotationZ);
}

void GearBase::FreezeRotate() {
    if (!viewGear) return;
    Node& view = *viewGear;
    Tween::Rotate(view, freezeLeft ? kFreezeShakeDegrees : -kFreezeShakeDegrees, kFreezeShakeSeconds)
        .SetManual()
        .OnComplete({this, [this] {
                         if (viewGear) Tween::Rotate(*viewGear, 0, kFreezeShakeSeconds).SetManual();
                     }});
}

void GearBase::RotateNow() {
    if (viewGear) {
        Tween::Rotate(*viewGear, viewGear->LocalAngle() + static_cast<float>(rotateDir) * kToothDegrees,
                      kRotateNowSeconds);
    }
}

void CollectGroup(const Ref<GearBase>& start, std::vector<Ref<GearBase>>& group) {
    // The loop follows the right links and recursion takes the other three. The group doubles as
    // the record of visited pieces, so a ring of pieces ends, and a start already in it adds
    // nothing.
    for (Ref<GearBase> piece = start;
         piece && piece->type != GearBase::Type::Rotator && std::ranges::find(group, piece) == group.end();
         piece = piece->rightGear) {
        group.push_back(piece);
        CollectGroup(piece->topGear, group);
        CollectGroup(piece->botGear, group);
        CollectGroup(piece->leftGear, group);
    }
}

void GearBridge::Describe(Fields& fields) {
    GearBase::Describe(fields);
    fields("textLevel", textLevel);
}

void GearBridge::nextLevel(float, bool levelUp) {
    if (!levelUp) return;
    // Here id is the number shown on the gear, so it rises by 1 for a level and ignores plain
    // progress.
    id += 1;
    updateView();
}

void GearBridge::updateView() {
    if (textLevel) textLevel->SetText(std::to_string(id));
}

namespace Extends {

// Used by obtain when no hidden element is left; the copy joins the first one's parent, so it
// stands in the same part of the scene.
Ref<Node> CopyOfFirst(const Node& first) { return Instantiate(&first, first.Parent().Get()); }

}  // namespace Extends
}  // namespace tolvane
}  // namespace cog
