/// The answer of an operation that ends on a later frame. Copies share it: it can be polled, awaited inside
/// a routine with `co_await Until{[&] { return task.IsDone(); }}`, or given a continuation.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace cog {

template <class T>
class AsyncTask {
public:
    AsyncTask() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    /// The value's default until it is done.
    const T& Result() const { return state_->value; }

    /// Runs at once when it is done already.
    void Then(Callback<T> next) const {
        if (state_->done) {
            next(state_->value);
            return;
        }
        state_->continuations.push_back(std::move(next));
    }

    /// Only the first completion counts.
    void Complete(T value) const {
        if (state_->done) return;
        state_->value = std::move(value);
        state_->done = true;
        // A continuation may add another: take the list first.
        const std::vector<Callback<T>> waiting = std::exchange(state_->continuations, {});
        for (const Callback<T>& next : waiting) next(state_->value);
    }

private:
    struct State {
        bool done = false;
        T value{};
        std::vector<Callback<T>> continuations;
    };

    std::shared_ptr<State> state_;
};

}  // namespace cog
