/// The ad side's debug lines, written only while the remote debug switch is on.
#pragma once

#include "engine/base/log.h"
#include "services/config.h"

namespace cog {

template <class... Args>
void AdDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (Config::ACTIVE_DEBUG_LOG) Log::Info(format, std::forward<Args>(args)...);
}

}  // namespace cog
