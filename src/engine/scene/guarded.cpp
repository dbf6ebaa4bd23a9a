#include "engine/scene/guarded.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace cog {

void ReportFailure(const Object* where, const std::exception& failure) {
    if (const auto* component = dynamic_cast<const Component*>(where)) {
        return Log::Error("{} ({}): {}", component->node().Path(), ComponentTypes::NameOf(*component),
                          failure.what());
    }
    if (const auto* node = dynamic_cast<const Node*>(where))
        return Log::Error("{}: {}", node->Path(), failure.what());
    Log::Error("{}", failure.what());
}

}  // namespace cog
