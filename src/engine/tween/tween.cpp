/*
 * Changes a value of an engine object towards a goal over time. Each factory stores a state with a
 * function that, on the first step after the delay, fixes the starting value and returns the step
 * to apply from then on. Handles find their state by id for each setting, so those of finished
 * tweens do nothing. The frame update advances the automatic tweens; manual ones move only through
 * their own update. An ended tween, whether completed, killed, failed or without its target, stays
 * listed until the frame update sweeps it.
 */
#include "engine/tween/tween.h"

#include "engine/scene/guarded.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace cog {

struct Tween::State {
    bool IsLive() const { return !ended && target; }

    void Advance(float step) {
        // Sixty float steps of 1/60 must add up to a second.
        constexpr double kSlack = 1e-6;
        elapsed += step;
        if (elapsed < delay) return;
        // The starting value is read now rather than at the start, so a tween delayed until
        // another has ended goes on from where that one left the target.
        if (!apply) apply = begin();
        // Counts loops as a fraction: with 0.5 seconds a loop, 1.1 elapsed gives 2.2, the third
        // loop at 0.2. A length of 0 counts as all loops done, so a finite tween lands on its
        // first step.
        const double cycles = seconds > 0 ? (elapsed - delay + kSlack) / seconds : std::max(loops, 1);
        const bool isOver = loops != kForever && cycles >= loops;
        // Once over, this is the last loop at full progress, not a new one at 0. That also keeps
        // the parity right: a yoyo of two loops ends in loop 1, which is odd, and so back at its
        // start.
        const int cycle = isOver ? loops - 1 : static_cast<int>(cycles);
        float progress = isOver ? 1 : static_cast<float>(cycles - cycle);
        if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
        apply(curve ? curve->Evaluate(progress) : Eased(ease, progress));
        onUpdate();
        // A step or update callback may have killed the tween; the exchange then finds it ended
        // and the completion callback is left out.
        if (!isOver || std::exchange(ended, true)) return;
        onComplete();
    }

    // Start fills the first four members by position, so their order is fixed.
    std::uint64_t id;
    Ref<Object> target;
    float seconds;
    std::function<Step()> begin;
    // Empty until the delay is over.
    Step apply;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool manual = false;
    Callback<> onUpdate;
    Callback<> onComplete;
    double elapsed = 0;
    bool ended = false;
};

namespace {

std::uint64_t lastId = 0;

constexpr void (Node::*kSetPosition)(Vec3) = &Node::SetPosition;
constexpr void (Node::*kSetLocalPosition)(Vec3) = &Node::SetLocalPosition;

}  // namespace

// In the order started, which is also the order of the ids. Ended ones leave only in `Update`.
std::vector<std::unique_ptr<Tween::State>>& Tween::All() {
    static std::vector<std::unique_ptr<State>> all;
    return all;
}

Tween Tween::Start(Object& target, float seconds, std::function<Step()> begin) {
    All().push_back(std::make_unique<State>(State{++lastId, &target, seconds, std::move(begin)}));
    return Tween(lastId);
}

template <class Target, class T, class Get, class Set>
Tween Tween::To(Target& target, T to, float seconds, Get get, Set set) {
    // The target is held by plain reference, so the check for a live target must come before each
    // step.
    return Start(target, seconds, [&target, to, get, set]() -> Step {
        return [&target, from = T(std::invoke(get, target)), to, set](float t) {
            std::invoke(set, target, t == 1 ? to : Mix(from, to, t));
        };
    });
}

template <class V, class Setter>
Tween Tween::AlongAxis(Node& node, int axis, float to, float seconds, V (Node::*get)() const, Setter set) {
    // Reads the whole vector anew at each step and replaces one component, so tweens of different
    // axes can run on one node together.
    const auto write = [=](Node& moved, float value) {
        V vector = (moved.*get)();
        vector[axis] = value;
        (moved.*set)(vector);
    };
    return To(
        node, to, seconds, [=](Node& moved) { return (moved.*get)()[axis]; }, write);
}

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
    return To(node, to, seconds, &Node::Position, kSetPosition);
}
Tween Tween::MoveX(Node& node, float to, float seconds) {
    return AlongAxis(node, 0, to, seconds, &Node::Position, kSetPosition);
}
Tween Tween::MoveY(Node& node, float to, float seconds) {
    return AlongAxis(node, 1, to, seconds, &Node::Position, kSetPosition);
}
Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) {
    return To(node, to, seconds, &Node::LocalPosition, kSetLocalPosition);
}
Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
    return AlongAxis(node, 0, to, seconds, &Node::LocalPosition, kSetLocalPosition);
}
Tween Tween::LocalMoveY(Node& node, float to, float seconds) {
    return AlongAxis(node, 1, to, seconds, &Node::LocalPosition, kSetLocalPosition);
}
Tween Tween::AnchoredMove(Node& node, Vec2 to, float seconds) {
    return To(node, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}
Tween Tween::AnchoredX(Node& node, float to, float seconds) {
    return AlongAxis(node, 0, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}
Tween Tween::AnchoredY(Node& node, float to, float seconds) {
    return AlongAxis(node, 1, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}
Tween Tween::Rotate(Node& node, float degrees, float seconds) {
    return To(node, degrees, seconds, &Node::LocalAngle, &Node::SetLocalAngle);
}
Tween Tween::Size(Node& node, Vec2 sizeDelta, float seconds) {
    return To(node, sizeDelta, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
    return To(node, to, seconds, &Node::LocalScale,
              [](Node& scaled, Vec3 scale) { scaled.SetLocalScale(scale); });
}

Tween Tween::Fade(Drawable& drawable, float alpha, float seconds) {
    return To(
        drawable, alpha, seconds, [](Drawable& faded) { return faded.color.a; },
        [](Drawable& faded, float value) { faded.color.a = value; });
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
    return To(group, alpha, seconds, &CanvasGroup::alpha,
              [](CanvasGroup& faded, float value) { faded.alpha = value; });
}

Tween Tween::Tint(Drawable& drawable, Color to, float seconds) {
    return To(drawable, to, seconds, &Drawable::color,
              [](Drawable& tinted, Color color) { tinted.color = color; });
}

Tween Tween::Fill(Image& image, float amount, float seconds) {
    return To(image, amount, seconds, &Image::fillAmount,
              [](Image& filled, float value) { filled.fillAmount = value; });
}

Tween Tween::Jump(Node& node, Vec3 to, float power, int jumps, float seconds) {
    return Start(node, seconds, [=, &node]() -> Step {
        return [=, &node, from = node.Position()](float t) {
            // Each hop runs from 0 to 1, and 4 * hop * (1 - hop) peaks at 1 halfway. With 2 jumps
            // and a power of 3, t = 0.25 gives hop 0.5 and a height of 3.
            const float hop = Repeat(t * static_cast<float>(jumps), 1);
            node.SetPosition(Mix(from, to, t) + Vec3{0, 4 * power * hop * (1 - hop), 0});
        };
    });
}

Tween Tween::Path(Node& node, std::vector<Vec3> points, float seconds, Callback<int> onWaypoint) {
    return Start(node, seconds, [=, &node]() mutable -> Step {
        // The node's place at the first step becomes point 0, so the caller's points move up by
        // one.
        points.insert(points.begin(), node.Position());
        // Distance from the start to each point along the path, so that time is shared out by
        // length and not by leg.
        std::vector<float> reachedAt{0};
        for (std::size_t i = 1; i < points.size(); ++i)
            reachedAt.push_back(reachedAt.back() + Distance3D(points[i - 1], points[i]));
        return [=, &node, reached = std::size_t{0}](float t) mutable {
            const float along = t * reachedAt.back();
            // The last point already reached. With distances {0, 2, 6} and t = 0.5, along is 3 and
            // leg is 1, so the node stands 1 past that point. An ease may dip below 0, and the
            // clamp keeps the subtraction from wrapping round.
            const auto leg =
                static_cast<std::size_t>(std::ranges::upper_bound(reachedAt, std::max(along, 0.f)) -
                                         reachedAt.begin()) -
                1;
            // At the end, or when an ease overshoots, there is no next point to read. The loop
            // below reports each of the caller's points once and in order, even when one step
            // passes several; its count never goes back.
            const bool isAtEnd = leg + 1 == points.size();
            node.SetPosition(isAtEnd ? points.back()
                                     : MoveTowards(points[leg], points[leg + 1], along - reachedAt[leg]));
            while (reached < leg) onWaypoint(static_cast<int>(reached++));
        };
    });
}

Tween Tween::Value(Object& owner, float from, float to, float seconds, std::function<void(float)> onStep) {
    return To(
        owner, to, seconds, [from](Object&) { return from; },
        [onStep](Object&, float value) { onStep(value); });
}

Tween::State* Tween::Find() const {
    const auto found = std::ranges::lower_bound(All(), id_, {}, [](const auto& state) { return state->id; });
    return found != All().end() && (*found)->id == id_ && (*found)->IsLive() ? found->get() : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (State* state = Find()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](State& state) { state.ease = ease; });
}
Tween Tween::SetEase(Curve curve) const {
    return With([&](State& state) { state.curve = std::move(curve); });
}
Tween Tween::SetDelay(float seconds) const {
    return With([=](State& state) { state.delay = seconds; });
}
Tween Tween::SetManual() const {
    return With([](State& state) { state.manual = true; });
}
Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](State& state) { state.onUpdate = std::move(callback); });
}
Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](State& state) {
        state.loops = count;
        state.loopType = type;
    });
}

bool Tween::IsActive() const { return Find() != nullptr; }
void Tween::Kill() const {
    // Only marks it, as the call may come from the tween's own callback. The completion callback
    // does not run.
    With([](State& state) { state.ended = true; });
}

void Tween::KillOf(const Object* target) {
    for (const auto& state : All()) {
        if (state->target.Get() == target) state->ended = true;
    }
}

void Tween::KillAll() {
    for (const auto& state : All()) state->ended = true;
}

void Tween::Advance(bool manual, float seconds) {
    // One started by a callback takes its first step in the next pass.
    for (std::size_t i = 0, count = All().size(); i < count; ++i) {
        // The state has an address of its own, so this reference outlives a reallocation when a
        // callback starts a tween.
        State& state = *All()[i];
        if (state.manual != manual || !state.IsLive()) continue;
        if (!Guarded(state.target, [&] { state.Advance(seconds); })) state.ended = true;
    }
}

void Tween::UpdateManual(float seconds) { Advance(true, seconds); }

void Tween::Update() {
    Advance(false, Time::Delta());
    std::erase_if(All(), [](const auto& state) { return !state->IsLive(); });
}

// Frees the states at once, unlike a kill, so it must not be called from a tween's callback.
void Tween::Clear() { All().clear(); }

}  // namespace cog
