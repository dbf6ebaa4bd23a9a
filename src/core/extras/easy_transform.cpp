/*
 * Moves, turns, scales and fades a node in one step, ManualUpdate, which the three engine hooks
 * reach through StepIf so that just the hook chosen by updateType drives it. OnStart first takes
 * the starting scale and alpha from the node. Two camera components stand apart: one chases a
 * target at a capped speed, the other derives the camera's size from the screen's shape.
 */
#include "core/extras/easy_transform.h"

#include <algorithm>
#include <cmath>

#include "core/ez.h"
#include "engine/base/process_state.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"

namespace cog {

COG_COMPONENT(EasyTransform);
COG_COMPONENT(CameraFollow2D);
COG_COMPONENT(CameraResize);
COG_PROCESS_STATE(CameraResize::zFlip);

void EasyTransform::Describe(Fields& fields) {
    fields("IsManualUpdate", IsManualUpdate)("IsTimeScale", IsTimeScale)("UpdateType", updateType);
    fields("FollowTarget", FollowTarget)("FollowTargetOffset", FollowTargetOffset)("LookAtTarget",
                                                                                   LookAtTarget);
    fields("Rotate", Rotate)("RotateRandom", RotateRandom)("RotateDirection", RotateDirection);
    fields("IsScale", IsScale)("ScaleFrom", ScaleFrom)("ScaleTo", ScaleTo)("ScaleTime", ScaleTime);
    fields("IsFade", IsFade)("FadeFrom", FadeFrom)("FadeTo", FadeTo)("FadeTime", FadeTime);
    fields.State("ScaleTimer", ScaleTimer).State("FadeTimer", FadeTimer);
}

void EasyTransform::OnStart() {
    if (Rotate != Vec3{}) {
        constexpr int kWholeTurn = 360;
        // The draw acts like seconds already spun: with Rotate at 90 about z and a draw of 3, the
        // node starts 270 degrees further on.
        node().SetLocalEuler(node().LocalEuler() + Rotate * static_cast<float>(Random::Range(0, kWholeTurn)));
        if (RotateRandom) RotateDirection = Random::Range(0, 2) == 0 ? 1 : -1;
    }
    // The node's own scale replaces any ScaleFrom set beforehand, so the first leg starts without
    // a jump.
    if (IsScale) ScaleFrom = node().LocalScale();
    if (IsFade) {
        canvasGroup = GetComponent<CanvasGroup>();
        if (!canvasGroup) {
            IsFade = false;
        } else {
            FadeFrom = canvasGroup->alpha;
        }
    }
}

void EasyTransform::Update() { StepIf(UpdateType::UPDATE); }
void EasyTransform::FixedUpdate() { StepIf(UpdateType::FIXED_UPDATE); }
void EasyTransform::LateUpdate() { StepIf(UpdateType::LATE_UPDATE); }

void EasyTransform::StepIf(UpdateType type) {
    if (updateType == type && !IsManualUpdate) ManualUpdate();
}

float EasyTransform::Leg(float& timer, float length, float step) {
    timer += step;
    // A leg of no length is over at once.
    return length > 0 ? std::clamp(timer / length, 0.f, 1.f) : 1.f;
}

void EasyTransform::ManualUpdate() {
    const bool fixed = updateType == UpdateType::FIXED_UPDATE;
    const float gameStep = fixed ? Ez::FixedTimeMod() : Ez::TimeMod();
    const float engineStep = fixed ? Time::kFixedDelta : Time::Delta();
    const float legStep = IsTimeScale ? gameStep : engineStep;

    if (FollowTarget) node().SetPosition(FollowTarget->Position() + FollowTargetOffset);
    // Facing comes after following because the angle is measured from the position just set.
    if (LookAtTarget) node().SetAngle(AngleOf(Vec2(LookAtTarget->Position() - node().Position())));
    if (Rotate != Vec3{}) {
        node().SetLocalEuler(node().LocalEuler() + Rotate * gameStep * static_cast<float>(RotateDirection));
    }
    if (IsScale) {
        const float t = Leg(ScaleTimer, ScaleTime, legStep);
        node().SetLocalScale(ScaleFrom + (ScaleTo - ScaleFrom) * t);
        // The end is written before the swap; swapped first, t = 1 would put the node back at the
        // leg's start. Time past the end is dropped: 0.99 plus a step of 0.02 in a leg of 1
        // restarts at 0, not 0.01.
        if (t >= 1) {
            std::swap(ScaleFrom, ScaleTo);
            ScaleTimer = 0;
        }
    }
    if (IsFade && canvasGroup) {
        const float t = Leg(FadeTimer, FadeTime, legStep);
        canvasGroup->alpha = FadeFrom + (FadeTo - FadeFrom) * t;
        if (t >= 1) {
            std::swap(FadeFrom, FadeTo);
            FadeTimer = 0;
        }
    }
}

void CameraFollow2D::LateUpdate() {
    if (!target) return;
    constexpr float kDegToRad = 3.14159265f / 180;
    offSet = {std::sin(target->Euler().y * kDegToRad), 0, 0};
    const Vec3 at = target->Position();
    // The goal lies 2 units below the target but not under 0: a target at height 5 gives 3, one at
    // height 1 gives 0.
    const Vec3 goal{at.x + offSet.x, std::max(0.f, at.y - kHeightBelow), at.z};
    node().SetPosition(MoveTowards(node().Position(), goal, kTopSpeed * Ez::TimeMod()));
}

void CameraResize::OnStart() {
    if (!cam) cam = GetComponent<Camera>();
    CheckCamera();
}

void CameraResize::CheckCamera() {
    if (!cam) return;
    const Vec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    // A 1920 x 1080 screen gives 9.6 / 1.778 = 5.4. The shape is read once per call, so a resized
    // screen needs another call.
    cam->size = WidthSize / (screen.x / screen.y);
}

}  // namespace cog
