/// The guard that the frame loop puts around each call into game code.
#pragma once

#include <exception>

#include "engine/base/object.h"

namespace cog {

/// Logs the failure with the path of the node or component `where`, which may be null.
void ReportFailure(const Object* where, const std::exception& failure);

/// Runs `call`; a failure is logged and play goes on. False when it failed.
template <class Call>
bool Guarded(const Object* where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(where, failure);
        return false;
    }
}

}  // namespace cog
