/*
 * Turns the rotator every frame and, while its angle lies in a window facing a neighbouring gear,
 * drives that gear and the group linked to it. rotate wraps the angle, lets hasGearCollision find
 * the neighbour and passes the eased share of the window on as progress. gearChain is filled on
 * contact and emptied, after a last full step, once no gear is engaged.
 */
#include "core/ez.h"
#include "core/manager_audio.h"
#include "game/data/stat_game.h"
#include "game/flow/gears/gear_manager.h"
#include "utilities/common/debug.h"

namespace cog {

COG_COMPONENT(tolvane::GearRotator);

namespace tolvane {

namespace {
constexpr float kFullTurn = GearBase::ONE_CIRCLE_DEGREE;
constexpr float kHalfTurn = kFullTurn / 2;
constexpr float kQuarterTurn = kFullTurn / 4;
}  // namespace

void GearRotator::Describe(Fields& fields) {
    GearBase::Describe(fields);
    fields("customRotateEase", customRotateEase)("pauseCollide", pauseCollide)("originalSpeed",
                                                                               originalSpeed);
    fields.State("currentRotation", currentRotation)("factor", factor)("speed", speed)("enterR", enterR);
    fields.State("lastCollidedGear", lastCollidedGear);
}

void GearRotator::OnStart() {
    speed = StatGame::SpeedRotator();
    if (originalSpeed == 0) originalSpeed = speed;
}

void GearRotator::rotate(float dt) {
    if (pauseCollide) return;
    currentRotation += speed * dt;
    while (currentRotation <= -kFullTurn) currentRotation += kFullTurn;
    if (currentRotation < 0) currentRotation += kFullTurn;
    while (currentRotation >= kFullTurn) currentRotation -= kFullTurn;
    factor = 1;
    // With a full turn of 360, the signed angle lies above -180 and up to 180, so 270 becomes -90,
    // the centre of the right window. The bottom window straddles 180, where the sign flips, and
    // so uses the unsigned angle.
    currentSignRotation = currentRotation > kHalfTurn ? currentRotation - kFullTurn : currentRotation;

    Ref<GearBase> engaged;
    // The short circuit matters: the first window holding the angle ends the search, even if its
    // gear is null, because a later miss would reset factor and engaged.
    const bool inWindow = hasGearCollision(currentSignRotation, kWindow, topGear, engaged) ||
                          hasGearCollision(currentRotation - kHalfTurn, kWindow, botGear, engaged) ||
                          hasGearCollision(currentSignRotation - kQuarterTurn, kWindow, leftGear, engaged) ||
                          hasGearCollision(currentSignRotation + kQuarterTurn, kWindow, rightGear, engaged);
    if (!inWindow || !engaged) {
        lastCollidedGear = nullptr;
        if (viewGear) viewGear->SetLocalAngle(currentRotation);
        // Must run before the clear, so the group just driven gets its level step; on later free
        // frames the chain is empty and this does nothing.
        increaseGearProgress(1, true);
        gearChain.clear();
        return;
    }
    Debug::Log("have gear");
    if (lastCollidedGear != engaged) {
        ManagerAudio::PlaySound(ManagerAudio::Data().GearVaCham);
        speed = originalSpeed - kEngageSlowdown;
        managerTimer.Set("delaycollidedGear", kEngageSeconds, [this] { ContinueRotate(); });
        if (GearManager::instance) {
            for (const Ref<GearBase>& piece : GearManager::instance->listGearsOnBoad) {
                if (piece && piece->isFreezed) piece->FreezeRotate();
            }
        }
    }
    lastCollidedGear = engaged;

    const float c = customRotateEase.Evaluate(factor);
    enterR = WindowStart(*engaged) - kWindow;
    if (viewGear) viewGear->SetLocalAngle(enterR + kToothDegrees * c);
    // For c from 0 to 1 the target falls from 2 * kWindow to 2 * kWindow - kToothDegrees; larger c
    // is capped.
    const float t = c < 0 ? kToothDegrees : kWindow - (kToothDegrees * std::min(c, 1.f) - kWindow);
    engaged->targetRotationZ = t;
    engaged->updateRotationWIthConnectedGears(t);
    if (gearChain.empty()) findConnectedGear(engaged);
    increaseGearProgress(c, false);
}

// Gives the centre of the window, from which rotate takes kWindow to get the entry angle. The
// angles must match the four windows tested in rotate; a missing knot gives 0.
float GearRotator::WindowStart(const GearBase& engaged) const {
    if (!engaged.currentKnot || !currentKnot) return 0;
    const GearKnot& theirs = *engaged.currentKnot;
    const GearKnot& mine = *currentKnot;
    if (theirs.column == mine.column) return theirs.row > mine.row ? kHalfTurn : 0;
    return theirs.column > mine.column ? -kQuarterTurn : kQuarterTurn;
}

bool GearRotator::hasGearCollision(float r, float range, const Ref<GearBase>& checkGear,
                                   Ref<GearBase>& engaged) {
    factor = 1;
    if (r < -range || r > range) {
        engaged = nullptr;
        return false;
    }
    enterR = r;
    engaged = checkGear;
    // Share of the window already crossed: 0 at -range, 0.5 at the centre, 1 at range.
    factor = (r + range) / (2 * range);
    return true;
}

void GearRotator::findConnectedGear(const Ref<GearBase>& gear) {
    gearChain.clear();
    CollectGroup(gear, gearChain);
}

void GearRotator::increaseGearProgress(float f, bool levelUp) {
    // By index and without a copy: this runs every frame, and a spawn it causes never edits the group.
    for (std::size_t i = 0; i < gearChain.size(); ++i) {
        const Ref<GearBase> piece = gearChain[i];
        if (piece && piece->IsTroop()) piece->nextLevel(f, levelUp);
    }
}

void GearRotator::ContinueRotate() {
    speed = originalSpeed;
    pauseCollide = false;
}

}  // namespace tolvane
}  // namespace cog
