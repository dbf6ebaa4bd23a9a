/*
 * Holds small components that work independently of one another. The two with real logic are
 * ProgressShow, which steps a number towards its target once per frame and reports through
 * callbacks, and UpdateRootBone, which matches a mesh's bones by name against another skeleton.
 */
#include "core/extras/small_components.h"

#include <cmath>

#include "core/manager_spine.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"

namespace cog {

COG_COMPONENT(EasyAnimation);
COG_COMPONENT(ProgressShow);
COG_COMPONENT(SkinnedMesh);
COG_COMPONENT(UpdateRootBone);
COG_COMPONENT(RandomAnimSpine);
COG_COMPONENT(JSListener);
COG_COMPONENT(SnapToScene);

void EasyAnimation::OnStart() {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->CrossFade(clip, mixTime, Random::Range(0.f, 1.f));
}

void ProgressShow::Init(float start, std::function<void(float)> progress, std::function<void()> done) {
    CurrentValue = start;
    if (targetValue != start) {
        targetValue = start;
        d = 0;
    }
    funcProgress = std::move(progress);
    funcDone = std::move(done);
    // Reports the start value at once, but not completion, since nothing has moved.
    if (funcProgress) funcProgress(start);
}

void ProgressShow::SetTargetValue(float value) {
    if (value == targetValue) return;
    targetValue = value;
    // From 0 to 120 in 60 steps gives 2 per frame. A new target set midway starts from the value
    // shown, and a `step` of 0 or less makes it one jump.
    d = step > 0 ? (value - CurrentValue) / step : value - CurrentValue;
}

void ProgressShow::Update() {
    if (CurrentValue == targetValue) return;
    // Lands exactly on the target once a step or less remains, so rounding cannot overshoot it; a
    // zero step would otherwise never arrive.
    if (std::abs(targetValue - CurrentValue) <= std::abs(d) || d == 0) {
        CurrentValue = targetValue;
        if (funcProgress) funcProgress(CurrentValue);
        if (funcDone) funcDone();
        return;
    }
    CurrentValue += d;
    if (funcProgress) funcProgress(CurrentValue);
}

void UpdateRootBone::UpdateRoot() {
    const Ref<SkinnedMesh> mesh = GetComponent<SkinnedMesh>();
    if (!mesh || !root) return;
    mesh->rootBone = root;
    std::vector<Ref<Node>> skeleton;
    const std::function<void(Node&)> collect = [&](Node& bone) {
        // An inactive node is left out together with everything below it.
        if (!bone.IsActive()) return;
        skeleton.emplace_back(&bone);
        for (const Ref<Node>& child : bone.Children()) collect(*child);
    };
    collect(*root);
    for (Ref<Node>& bone : mesh->bones) {
        const std::string name = bone ? bone->Name() : std::string();
        const auto same =
            std::ranges::find_if(skeleton, [&](const Ref<Node>& node) { return node->Name() == name; });
        // Each slot keeps its place in the list. The test of `bone` keeps an empty slot from
        // matching a node with an empty name; of several nodes with one name, the first in
        // depth-first order wins.
        bone = same != skeleton.end() && bone ? *same : nullptr;
    }
}

void RandomAnimSpine::OnStart() { spine = GetComponent<ManagerSpine>(); }

}  // namespace cog
