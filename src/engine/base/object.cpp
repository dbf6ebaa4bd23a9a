/*
 * Gives each living object a slot and a generation number in one shared table. A Ref holds both,
 * and reads as none once the slot's generation differs from its own.
 */
#include "engine/base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cog {
namespace {

struct SlotTable {
    std::vector<detail::Slot> slots;
    std::vector<std::uint32_t> free;
    std::uint32_t lastGeneration = 0;
};

// Never destroyed: static objects in any file may outlive it otherwise.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

detail::Slot* detail::slots = nullptr;

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("followed an empty reference to " + TypeName(type));
}

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growing the vector may move it, so the pointer that Refs follow is refreshed.
        detail::slots = table.slots.data();
    }
    slot_ = table.free.back();
    table.free.pop_back();
    // Counted across the whole table, so a reused slot does not revive old Refs. Counting from 1
    // leaves 0 for empty.
    generation_ = ++table.lastGeneration;
    table.slots[slot_] = {this, generation_};
}

Object::~Object() {
    // Clearing sets the generation to 0, which no object's Ref matches.
    Table().slots[slot_] = {};
    Table().free.push_back(slot_);
}

}  // namespace cog
