/*
 * Advances the current clip and, during a fade, the previous one, and writes their blended values.
 * Nodes are written by ApplyToNodes, which binds the channels on first use; bones are written by
 * PoseBones, which the puppet calls through onPose. Both get their values from Evaluate, where a
 * channel that a clip does not key falls back to its rest value.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/render/puppet.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace cog {

COG_COMPONENT(Animator);

namespace {

// Relies on the order of Property: X, Y and Angle come first and are added, with 0 as neutral. The
// scales after them multiply, with 1 as neutral.
bool IsOffset(Property property) { return property <= Property::Angle; }
KeyValue Number(float value) { return {{value}}; }
KeyValue Neutral(Property property) { return Number(IsOffset(property) ? 0 : 1); }

// A CanvasGroup takes precedence; a node without one must have a Drawable.
float* AlphaOf(const Node& node) {
    if (const auto group = node.GetComponent<CanvasGroup>()) return &group->alpha;
    return &node.GetComponent<Drawable>()->color.a;
}

Sprite* SpriteOf(const Node& node) {
    if (const auto image = node.GetComponent<Image>()) return &image->sprite;
    return &node.GetComponent<SpriteRenderer>()->sprite;
}

KeyValue RestOf(const Node& node, Property property) {
    switch (property) {
        case Property::Alpha: return Number(*AlphaOf(node));
        case Property::Color: return {node.GetComponent<Drawable>()->color};
        case Property::Sprite: return {{}, *SpriteOf(node)};
        case Property::Active: return Number(node.IsActive() ? 1 : 0);
        default: return Neutral(property);
    }
}

/// Offsets and factors are written as the change since the last time, so that code may move the node as well.
void Write(Node& node, Property property, const KeyValue& value, float& applied) {
    constexpr float kLeastFactor = 1e-3f;
    // Factors stay at 0.001 or more, because the next write divides by this one and a scale of
    // zero could not be multiplied back.
    const float number = IsOffset(property) ? value.Number() : std::max(value.Number(), kLeastFactor);
    const float shift = number - applied;
    // Going from 1 to 1.5 and then to 1.2 multiplies by 1.5 and then by 0.8, which leaves 1.2
    // times the node's own scale and keeps what other code did to it.
    const float factor = IsOffset(property) ? 1 : number / applied;
    applied = number;
    switch (property) {
        case Property::X: return node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{shift, 0});
        case Property::Y: return node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{0, shift});
        case Property::Angle: return node.Rotate(shift);
        case Property::Scale: return node.SetLocalScale(node.LocalScale() * Vec3{factor, factor, 1});
        case Property::ScaleX: return node.SetLocalScale(node.LocalScale() * Vec3{factor, 1, 1});
        case Property::ScaleY: return node.SetLocalScale(node.LocalScale() * Vec3{1, factor, 1});
        // From here on the value is written as it is, without the lower limit, so alpha can reach
        // 0.
        case Property::Alpha: *AlphaOf(node) = value.Number(); return;
        case Property::Color: node.GetComponent<Drawable>()->color = value.color; return;
        case Property::Sprite: *SpriteOf(node) = value.sprite; return;
        case Property::Active: return node.SetActive(value.Number() > 0.5f);
    }
}

// PoseBones resets the pose first, so offsets, angle and alpha are simply assigned. Scale is
// multiplied because one bone can have both a Scale and a ScaleX or ScaleY channel. Colour, sprite
// and active are ignored.
void Write(BonePose& bone, Property property, float value) {
    switch (property) {
        case Property::X: bone.offset.x = value; return;
        case Property::Y: bone.offset.y = value; return;
        case Property::Angle: bone.angle = value; return;
        case Property::Scale: bone.scale *= value; return;
        case Property::ScaleX: bone.scale.x *= value; return;
        case Property::ScaleY: bone.scale.y *= value; return;
        case Property::Alpha: bone.alpha = value; return;
        default: return;
    }
}

}  // namespace

// Only a loop wraps: 2.5 s into a loop of 1 s reads 0.5. Any other clip runs on past its end,
// where Sample holds the last key.
float Animator::Playing::ClipTime() const {
    return clip->loop && clip->length > 0 ? Repeat(time, clip->length) : time;
}

void Animator::Describe(Fields& fields) { fields.Required("set", set_)("speed", speed); }

void Animator::OnEnable() {
    if (!set_) return;
    // A state asked for while the node was hidden is kept; the default only fills the gap.
    if (!current_.clip) current_ = {set_.Find(set_->defaultState)};
    ApplyToNodes();
}

// Writes nothing to the nodes. The bindings keep what they applied, so the first pass after the
// node is shown again puts back whatever the new state does not key.
void Animator::OnDisable() { current_ = previous_ = {}; }

void Animator::SetAnimations(AnimationSet animations) {
    OnDisable();
    // With no clip left, this pass returns the held properties to rest. It must run before set_
    // changes, as the bindings index the old set's channels.
    if (isBound_) ApplyToNodes();
    set_ = animations;
    isBound_ = false;
    // Forgetting the figure makes PoseBones look up the bones for the new channels.
    boundFigure_ = {};
    if (IsActiveAndEnabled()) OnEnable();
}

void Animator::CrossFade(std::string_view state, float seconds, float startAt) {
    const Clip* clip = set_.Find(state);
    if (!clip) return Log::Error("{}: \"{}\" has no state \"{}\"", node().Path(), set_.Name(), state);
    // A fade begun during another starts from the clip that was fading in and drops the older one.
    // Without a fade there is no previous clip, so Evaluate never divides by a length of zero.
    previous_ = seconds > 0 ? current_ : Playing{};
    current_ = {clip, startAt};
    fadeStart_ = startAt;
    fadeSeconds_ = seconds;
    if (IsActiveAndEnabled()) ApplyToNodes();
}

void Animator::SetTrigger(std::string_view trigger) {
    const bool isKnown = set_ && set_->triggers.contains(trigger);
    // A name that is no trigger is tried as a state, and CrossFade logs it if that is missing too.
    Play(isKnown ? set_->triggers.find(trigger)->second : trigger);
}

void Animator::Update() {
    if (!current_.clip || isSettled_) return;
    const float step = Time::Delta() * speed;
    current_.time += step;
    // The outgoing clip keeps moving while it fades.
    previous_.time += step;
    // Counted from where the state began: with a start at 2 s and a fade of 0.5 s, the fade ends
    // at 2.5 s.
    if (current_.time - fadeStart_ >= fadeSeconds_) previous_ = {};
    // Sixty float steps of 1/60 must reach a clip of a second.
    constexpr float kSlack = 1e-5f;
    const bool hasEnded = !current_.clip->loop && current_.time >= current_.clip->length - kSlack;
    // Play writes the nodes itself, and the next clip begins at 0 whatever time ran past the end.
    if (hasEnded && !current_.clip->next.empty()) return Play(current_.clip->next);
    ApplyToNodes();
    // Must follow ApplyToNodes, which clears the flag. An ended clip is still written while a fade
    // into it runs.
    isSettled_ = hasEnded && !previous_.clip;
}

Node* Animator::TargetOf(const Channel& channel) const {
    return channel.target.empty() ? &node() : node().Find(channel.target).Get();
}

std::optional<std::string> Animator::MissingTarget() const {
    if (!set_) return std::nullopt;
    for (const Channel& channel : set_->channels) {
        if (!channel.isBone && !TargetOf(channel)) return channel.target;
    }
    return std::nullopt;
}

void Animator::Bind() {
    isBound_ = true;
    bindings_.clear();
    if (const auto missing = MissingTarget())
        Log::Error("{}: \"{}\" needs a node \"{}\"", node().Path(), set_.Name(), *missing);
    // A missing node gets no binding, and the other channels still play. Alpha, colour, sprite and
    // active take their rest from the node as it is now; offsets and factors start from neutral.
    for (std::size_t i = 0; i < set_->channels.size(); ++i) {
        const Channel& channel = set_->channels[i];
        Node* target = channel.isBone ? nullptr : TargetOf(channel);
        if (target)
            bindings_.push_back(
                {i, target, RestOf(*target, channel.property), Neutral(channel.property).Number()});
    }
    puppet_ = GetComponent<Puppet>();
    if (puppet_) puppet_->onPose = {this, [this] { PoseBones(); }};
}

bool Animator::Keys(std::size_t channel) const {
    return (current_.clip && current_.clip->TrackOf(channel)) ||
           (previous_.clip && previous_.clip->TrackOf(channel));
}

KeyValue Animator::Evaluate(std::size_t channel, const KeyValue& rest) const {
    const auto sample = [&](const Playing& playing) {
        const Track* track = playing.clip ? playing.clip->TrackOf(channel) : nullptr;
        return track ? track->Sample(playing.ClipTime()) : rest;
    };
    const KeyValue now = sample(current_);
    if (!previous_.clip) return now;
    // A quarter into a fade, 10 and 20 give 12.5. The sprite changes at once, and Active, blended
    // as a number, flips about halfway.
    return {Lerp(sample(previous_).color, now.color, (current_.time - fadeStart_) / fadeSeconds_),
            now.sprite};
}

void Animator::ApplyToNodes() {
    if (!isBound_) Bind();
    isSettled_ = false;
    for (Binding& binding : bindings_) {
        // A channel that was held until now is written once more, with its rest value from
        // Evaluate. After that it is skipped, and other code may set the property freely.
        const bool wasHeld = std::exchange(binding.isHeld, Keys(binding.channel));
        if (!binding.node || (!wasHeld && !binding.isHeld)) continue;
        Write(*binding.node, set_->channels[binding.channel].property,
              Evaluate(binding.channel, binding.rest), binding.applied);
    }
}

void Animator::PoseBones() {
    const std::span<BonePose> pose = puppet_->Pose();
    // Clearing first returns bones that no state keys to neutral, also when there is no set, so
    // bones need no record of what was held.
    std::ranges::fill(pose, BonePose{});
    if (!set_ || pose.empty()) return;
    // Bone indices belong to one figure, so they are looked up again only when the figure changes.
    if (std::exchange(boundFigure_, puppet_->Figure()) != puppet_->Figure()) {
        bones_.clear();
        for (const Channel& channel : set_->channels)
            bones_.push_back(channel.isBone ? puppet_->FindBone(channel.target) : -1);
    }
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Property property = set_->channels[i].property;
        if (bones_[i] >= 0 && Keys(i))
            Write(pose[bones_[i]], property, Evaluate(i, Neutral(property)).Number());
    }
}

}  // namespace cog
