#include "utilities/common/json_helper.h"

namespace cog::Utilities::Common::JsonHelper {

// The row type alone, as the utilities have always logged it.
void LogUnreadable(const std::type_info& type, const DataError&) {
    Debug::LogError(brask::JsonHelper::SimpleName(type));
}

}  // namespace cog::Utilities::Common::JsonHelper
