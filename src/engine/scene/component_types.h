/// The component classes that data files can name and templates can copy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace cog {

class Component;

struct ComponentType {
    /// With dots for namespaces: "Varn.Player".
    std::string name;
    /// Null for an abstract class.
    std::unique_ptr<Component> (*create)();
    bool (*matches)(const Component*);
};

namespace ComponentTypes {

bool Add(const std::type_info& type, ComponentType entry);
/// Null when unknown. The namespace may be left out where no other class has the name.
const ComponentType* Find(std::string_view name);
const ComponentType* Of(const Component& component);
std::string NameOf(const Component& component);

template <class T>
bool Add(const char* name) {
    ComponentType entry{name, nullptr,
                        [](const Component* other) { return dynamic_cast<const T*>(other) != nullptr; }};
    if constexpr (std::is_default_constructible_v<T>) {
        entry.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    return Add(typeid(T), std::move(entry));
}

}  // namespace ComponentTypes
}  // namespace cog

#define COG_JOIN_TOKENS(a, b) a##b
#define COG_JOIN(a, b) COG_JOIN_TOKENS(a, b)

/// Registers a component class. One line in its source file, in namespace `cog`.
#define COG_COMPONENT(Class)                                             \
    [[maybe_unused]] static const bool COG_JOIN(kRegistered, __LINE__) = \
        ::cog::ComponentTypes::Add<Class>(#Class)
