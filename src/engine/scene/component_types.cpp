#include "engine/scene/component_types.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/text.h"
#include "engine/scene/component.h"

namespace cog::ComponentTypes {
namespace {

struct Registry {
    std::unordered_map<std::type_index, ComponentType> byType;
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

Registry& Known() {
    static Registry registry;
    return registry;
}

}  // namespace

bool Add(const std::type_info& type, ComponentType entry) {
    entry.name = ReplaceAll(entry.name, "::", ".");
    const ComponentType& added = Known().byType.emplace(type, std::move(entry)).first->second;
    if (!Known().byName.emplace(added.name, &added).second)
        throw std::logic_error("two components are named " + added.name);
    return true;
}

const ComponentType* Find(std::string_view name) {
    if (const auto exact = Known().byName.find(name); exact != Known().byName.end()) return exact->second;
    const std::string ending = "." + std::string(name);
    const ComponentType* found = nullptr;
    for (const auto& [full, type] : Known().byName) {
        if (!full.ends_with(ending)) continue;
        if (found) return nullptr;
        found = type;
    }
    return found;
}

const ComponentType* Of(const Component& component) {
    const auto found = Known().byType.find(typeid(component));
    return found == Known().byType.end() ? nullptr : &found->second;
}

std::string NameOf(const Component& component) {
    const ComponentType* type = Of(component);
    return type ? type->name : TypeName(typeid(component));
}

}  // namespace cog::ComponentTypes
