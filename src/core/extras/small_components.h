/// Small components of the framework: a random start for an animation, a number that walks to its target
/// in equal steps, and the rebinding of a figure's bones to another skeleton.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cog {

class ManagerSpine;

/// Cross-fades the animator beside it into `clip`, begun at a random point of its first second.
class EasyAnimation final : public Component {
public:
    void Describe(Fields& fields) override { fields("clip", clip)("mixTime", mixTime); }

    std::string clip;
    float mixTime = 0;

private:
    void OnStart() override;
};

/// Moves a shown number to its target in `step` equal frames, then says it is done.
class ProgressShow final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("step", step)
            .State("CurrentValue", CurrentValue)
            .State("targetValue", targetValue)
            .State("d", d);
    }

    void Init(float start, std::function<void(float)> progress, std::function<void()> done);
    float TargetValue() const { return targetValue; }
    void SetTargetValue(float value);

    float CurrentValue = 0;
    float targetValue = 0;
    float step = 60;
    float d = 0.01f;
    std::function<void(float)> funcProgress;
    std::function<void()> funcDone;

private:
    void Update() override;
};

/// The bones a mesh is bound to, by node, and the one that roots them.
class SkinnedMesh final : public Component {
public:
    void Describe(Fields& fields) override { fields("rootBone", rootBone)("bones", bones); }

    Ref<Node> rootBone;
    std::vector<Ref<Node>> bones;
};

/// Binds the mesh beside it to the skeleton under `root`, bone by bone name.
class UpdateRootBone final : public Component {
public:
    void Describe(Fields& fields) override { fields("root", root); }

    /// A bone whose name is nowhere under the new root is left empty.
    void UpdateRoot();

    Ref<Node> root;
};

/// Finds the figure's speed follower when it starts, for a project to play from.
class RandomAnimSpine final : public Component {
public:
    Ref<ManagerSpine> spine;

private:
    void OnStart() override;
};

/// A receiver of page messages, with nothing to receive here.
class JSListener final : public Component {};

class SnapToScene final : public Component {
public:
    void Describe(Fields& fields) override { fields("d", d)("update", update); }

    float d = 1.25f;
    bool update = true;
};

}  // namespace cog
