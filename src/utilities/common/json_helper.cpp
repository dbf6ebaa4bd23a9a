#include "utilities/common/json_helper.h"

namespace cog::Utilities::Common::JsonHelper {

void LogUnreadable(const std::type_info& type) { Debug::LogError(brask::JsonHelper::SimpleName(type)); }

}  // namespace cog::Utilities::Common::JsonHelper
