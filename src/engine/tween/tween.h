/// Values that change over time: `Tween::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this,
/// ...})`.
///
/// A tween reads its start value when its delay is over, runs on hidden nodes too, and dies with its target.
#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/tween/ease.h"

namespace cog {

class CanvasGroup;
class Drawable;
class Image;
class Node;

enum class LoopType { Restart, Yoyo };

/// A cheap handle; an empty or finished one ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween LocalMove(Node& node, Vec3 to, float seconds);
    static Tween LocalMoveX(Node& node, float to, float seconds);
    static Tween LocalMoveY(Node& node, float to, float seconds);
    static Tween AnchoredMove(Node& node, Vec2 to, float seconds);
    static Tween AnchoredX(Node& node, float to, float seconds);
    static Tween AnchoredY(Node& node, float to, float seconds);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    /// To a local angle, the long way if need be.
    static Tween Rotate(Node& node, float degrees, float seconds);
    static Tween Size(Node& node, Vec2 sizeDelta, float seconds);
    static Tween Fade(Drawable& drawable, float alpha, float seconds);
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween Tint(Drawable& drawable, Color to, float seconds);
    static Tween Fill(Image& image, float amount, float seconds);
    /// In arcs `power` high, or deep when it is negative.
    static Tween Jump(Node& node, Vec3 to, float power, int jumps, float seconds);
    /// Straight from point to point at an even speed; reports each point reached by its index.
    static Tween Path(Node& node, std::vector<Vec3> points, float seconds, Callback<int> onWaypoint = {});
    static Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> onStep);

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// It then moves only by `UpdateManual`.
    Tween SetManual() const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    /// Killing never completes, and is safe inside any callback.
    void Kill() const;
    static void KillOf(const Object* target);
    static void KillAll();

    static void UpdateManual(float seconds);
    /// The engine's side.
    static void Update();
    static void Clear();

private:
    /// Takes the eased progress.
    using Step = std::function<void(float)>;
    struct State;

    explicit Tween(std::uint64_t id) : id_(id) {}
    /// `begin` reads the start value and answers the step.
    static Tween Start(Object& target, float seconds, std::function<Step()> begin);
    template <class Target, class T, class Get, class Set>
    static Tween To(Target& target, T to, float seconds, Get get, Set set);
    template <class V, class Setter>
    static Tween AlongAxis(Node& node, int axis, float to, float seconds, V (Node::*get)() const, Setter set);
    template <class Change>
    Tween With(Change change) const;
    State* Find() const;
    static std::vector<std::unique_ptr<State>>& All();
    static void Advance(bool manual, float seconds);

    std::uint64_t id_ = 0;
};

}  // namespace cog
