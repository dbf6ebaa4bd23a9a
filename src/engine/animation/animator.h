/// Plays an animation set on the nodes below it and on the bones of the `Puppet` beside it, in engine time.
/// It writes a property only while a state keys it, and once more to put it back.
#pragma once

#include "engine/animation/animation_set.h"
#include "engine/scene/component.h"

namespace cog {

class Puppet;

class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From its beginning. An unknown state is a logged error. On a hidden node it waits until the node is
    /// shown.
    void Play(std::string_view state) { CrossFade(state, 0); }
    /// `startAt` is where in the state to begin, in seconds.
    void CrossFade(std::string_view state, float seconds, float startAt = 0);
    void SetTrigger(std::string_view trigger);
    /// For a figure that is swapped at run time.
    void SetAnimations(AnimationSet animations);
    const AnimationSet& Animations() const { return set_; }

    bool HasState(std::string_view state) const { return set_.Find(state) != nullptr; }
    /// Empty when nothing plays.
    std::string_view CurrentState() const {
        return current_.clip ? std::string_view(current_.clip->name) : "";
    }
    /// The first node that the set names and this tree lacks; none when all are there.
    std::optional<std::string> MissingTarget() const;

    /// The "speed" value: a factor on time.
    float speed = 1;

private:
    struct Playing {
        float ClipTime() const;

        const Clip* clip = nullptr;
        float time = 0;
    };

    /// A channel on a node.
    struct Binding {
        std::size_t channel;
        Ref<Node> node;
        KeyValue rest;
        /// The offset or factor written last.
        float applied;
        bool isHeld = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Bind();
    Node* TargetOf(const Channel& channel) const;
    bool Keys(std::size_t channel) const;
    KeyValue Evaluate(std::size_t channel, const KeyValue& rest) const;
    void ApplyToNodes();
    void PoseBones();

    AnimationSet set_;
    Playing current_;
    Playing previous_;
    float fadeSeconds_ = 0;
    /// Where the current state began.
    float fadeStart_ = 0;
    /// A clip that has ended has been written for the last time.
    bool isSettled_ = false;
    bool isBound_ = false;
    std::vector<Binding> bindings_;
    Ref<Puppet> puppet_;
    Sprite boundFigure_;
    /// By channel; -1 for what is no bone of the figure.
    std::vector<int> bones_;
};

}  // namespace cog
