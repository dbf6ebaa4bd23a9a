/// Calls that run after some engine time, once or repeatedly. Game code goes through `Component`.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/callback.h"

namespace cog::DelayedCalls {

void Add(Object& owner, std::string_view name, float seconds, std::optional<float> repeatEvery,
         Action action);
/// Without a name, these mean all of the owner's calls.
void Cancel(const Object& owner, std::optional<std::string_view> name);
bool IsPending(const Object& owner, std::optional<std::string_view> name);

void Update();
void Clear();

}  // namespace cog::DelayedCalls
