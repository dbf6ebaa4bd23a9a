/// Stored callbacks. Each has an owner, and is dropped when the owner is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace cog {

using Action = std::function<void()>;

/// Whose life a callback is tied to: usually `this`.
class Owner {
public:
    Owner(Object* object) : object_(object) {}
    template <class T>
    Owner(const Ref<T>& object) : object_(object.Get()) {}

    /// For what must run whatever becomes of the scene. The callback then captures no raw pointer.
    static Owner Process() { return {}; }

    bool IsAlive() const { return immortal_ || object_; }
    Object* Get() const { return object_.Get(); }

private:
    Owner() : immortal_(true) {}

    Ref<Object> object_;
    bool immortal_ = false;
};

/// One optional callback: `Callback<bool> done{this, [this](bool ok) { ... }}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}

    explicit operator bool() const { return function_ && owner_.IsAlive(); }

    /// Does nothing when empty or orphaned. Calls a copy, so the callback may replace itself.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_;
        running(args...);
    }

    /// Empties this and answers what it held, for callbacks that run once.
    Callback Take() { return std::exchange(*this, {}); }

private:
    Owner owner_ = Owner::Process();
    std::function<void(Args...)> function_;
};

/// Listeners, called in the order added. They may add, remove and clear during a call;
/// one added then is first called the next time.
template <class... Args>
class Event {
public:
    void Add(Owner owner, std::function<void(Args...)> function) {
        auto next = Keep([](const Listener&) { return true; });
        next->push_back(std::make_shared<Listener>(Listener{owner, std::move(function)}));
        listeners_ = std::move(next);
    }

    void Remove(const Object* owner) {
        listeners_ = Keep([owner](const Listener& listener) { return listener.owner.Get() != owner; });
    }
    void Clear() {
        listeners_ = Keep([](const Listener&) { return false; });
    }
    bool IsEmpty() const { return !listeners_ || listeners_->empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (!listener->removed && listener->owner.IsAlive()) listener->function(args...);
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> function;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    // The list is never edited, only replaced, so a call in progress keeps the one it began with.
    template <class Test>
    std::shared_ptr<List> Keep(Test wanted) const {
        auto kept = std::make_shared<List>();
        if (!listeners_) return kept;
        for (const auto& listener : *listeners_) {
            listener->removed = !listener->owner.IsAlive() || !wanted(*listener);
            if (!listener->removed) kept->push_back(listener);
        }
        return kept;
    }

    std::shared_ptr<const List> listeners_;
};

}  // namespace cog
