#include "engine/scene/delayed_calls.h"

#include <algorithm>
#include <list>
#include <string>

#include "engine/scene/frame_time.h"
#include "engine/scene/guarded.h"

namespace cog::DelayedCalls {
namespace {

// Sixty float steps of 1/60 must add up to a second.
constexpr double kSlack = 1e-6;

struct Call {
    Ref<Object> owner;
    std::string name;
    double due;
    std::optional<float> repeatEvery;
    Action action;
    std::int64_t addedInFrame;
    bool ended = false;

    bool IsLive() const { return !ended && owner; }
    bool Matches(const Object& object, std::optional<std::string_view> wanted) const {
        return !ended && owner.Get() == &object && (!wanted || name == *wanted);
    }
};

// A list, so that a call stays in place while it adds others.
std::list<Call> calls;

}  // namespace

void Add(Object& owner, std::string_view name, float seconds, std::optional<float> repeatEvery,
         Action action) {
    calls.push_back({&owner, std::string(name), Time::Now() + seconds - kSlack, repeatEvery,
                     std::move(action), Time::Frame()});
}

void Cancel(const Object& owner, std::optional<std::string_view> name) {
    for (Call& call : calls) {
        if (call.Matches(owner, name)) call.ended = true;
    }
}

bool IsPending(const Object& owner, std::optional<std::string_view> name) {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(owner, name); });
}

void Update() {
    for (Call& call : calls) {
        if (!call.IsLive() || call.addedInFrame == Time::Frame() || Time::Now() < call.due) continue;
        call.due += call.repeatEvery.value_or(0);
        call.ended = !call.repeatEvery;
        Guarded(call.owner, call.action);
    }
    calls.remove_if([](const Call& call) { return !call.IsLive(); });
}

void Clear() { calls.clear(); }

}  // namespace cog::DelayedCalls
