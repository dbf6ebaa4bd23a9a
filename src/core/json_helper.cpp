/*
 * Logs a table that cannot be read under its row type's short name.
 */
#include "core/json_helper.h"

#include "engine/base/log.h"

namespace cog::brask::JsonHelper {

std::string SimpleName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Without a colon, `npos + 1` wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

void LogUnreadable(const std::type_info& row, const DataError& error) {
    Log::Error("{}: {}", SimpleName(row), error.what());
}

}  // namespace cog::brask::JsonHelper
