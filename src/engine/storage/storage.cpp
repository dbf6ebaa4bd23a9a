#include "engine/storage/storage.h"

namespace cog {
namespace {
Store saves;
Store prefs;
}  // namespace

std::optional<std::string> Store::GetText(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Store::SetText(std::string_view key, std::string json) {
    values_.insert_or_assign(std::string(key), std::move(json));
    changed_.emplace(key);
}

void Store::Remove(std::string_view key) {
    if (values_.erase(std::string(key))) changed_.emplace(key);
}

void Store::RemoveAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

Store& Storage::Saves() { return saves; }
Store& Storage::Prefs() { return prefs; }

void Storage::Open(const std::string&) {}
void Storage::Close() { saves = prefs = {}; }
void Storage::Commit() {}
bool Storage::Sync() { return true; }
void Storage::KeepCopy() {}

}  // namespace cog
