/// Objects with an identity, and `Ref`, the handle that reads as none once its object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace cog {

class Object;

/// As it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {
struct Slot {
    Object* object;
    std::uint32_t generation;
};
// A plain array, so that following a Ref is two loads and works while statics are being destroyed.
extern Slot* slots;
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
}  // namespace detail

/// Base of nodes and components, and of anything else that owns callbacks. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique in the process and never 0.
    int InstanceId() const { return static_cast<int>(generation_); }

private:
    template <class T>
    friend class Ref;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// Converts to and from a plain pointer; following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (!object) return;
        slot_ = static_cast<const Object*>(object)->slot_;
        generation_ = static_cast<const Object*>(object)->generation_;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return *this ? static_cast<T*>(detail::slots[slot_].object) : nullptr; }
    explicit operator bool() const {
        return generation_ != 0 && detail::slots[slot_].generation == generation_;
    }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::ThrowEmptyRef(typeid(T));
        return static_cast<T*>(detail::slots[slot_].object);
    }

    /// None unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace cog
