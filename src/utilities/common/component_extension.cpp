#include "utilities/common/component_extension.h"

#include "utilities/common/debug.h"

namespace cog::ComponentExtension {

void SetActive(Component* target, bool value) { SetActive(target ? &target->node() : nullptr, value); }

void SetActive(Node* target, bool value) {
    if (!target) return Debug::LogError("SetActive: the target is missing or destroyed");
    target->SetActive(value);
}

}  // namespace cog::ComponentExtension
