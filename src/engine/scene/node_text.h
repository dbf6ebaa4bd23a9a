/// The shorthand of scene and template files: "template", "set" and "repeat". Engine-internal.
#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace cog {

/// A list of nodes, or one template file, as plain nodes with nothing left to look up. Throws DataError.
Json ExpandNodes(const Json& nodes);
const Json& ExpandTemplate(std::string_view name);

/// Frees the template files kept from earlier expansions.
void ForgetExpandedTemplates();

}  // namespace cog
