/*
 * Holds two stores of JSON texts in memory and writes their changes to one save file. Reads and
 * writes touch only the maps; each real change also notes its key, and a commit turns the noted
 * keys into one batch for the file. Keys stay noted when the batch fails, so the next commit sends
 * them again. Without an open file the stores work the same, but nothing is written.
 */
#include "engine/storage/storage.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/platform/save_file.h"

namespace cog {
namespace {

Store saves;
Store prefs;

constexpr std::pair<SaveFile::Table, Store*> kTables[] = {{SaveFile::Table::Saves, &saves},
                                                          {SaveFile::Table::Prefs, &prefs}};

std::unique_ptr<SaveFile> file;
bool isFailing = false;
bool isCopyKept = false;

/// A lasting fault is met again at every frame, but logged once.
bool TryWrite(std::span<const SaveFile::Change> changes) {
    try {
        file->Write(changes);
    } catch (const StorageError& error) {
        if (!std::exchange(isFailing, true))
            Log::Error("saving failed and will be tried again: {}", error.what());
        return false;
    }
    if (std::exchange(isFailing, false)) Log::Info("saving works again");
    // The file has moved on, so an earlier copy no longer matches it and the next request makes a
    // new one.
    isCopyKept = false;
    return true;
}

}  // namespace

std::optional<std::string> Store::GetText(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Store::SetText(std::string_view key, std::string json) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // An unchanged text costs no write. A new key counts as changed whatever its text.
    if (!isNew && entry->second == json) return;
    entry->second = std::move(json);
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

void Storage::Open(const std::string& dataFolder) {
    if (dataFolder.empty()) return;
    auto opened = std::make_unique<SaveFile>(dataFolder);
    for (const auto& [table, store] : kTables) {
        auto& values = store->values_;
        // Goes past SetText, so loaded entries are not noted as changes.
        opened->ReadAll(table, [&](std::string key, std::string value) {
            values.emplace(std::move(key), std::move(value));
        });
    }
    // Set only after both tables are read, so a throw leaves no file attached.
    file = std::move(opened);
}

void Storage::Close() {
    Sync();
    file.reset();
    saves = prefs = {};
    isFailing = isCopyKept = false;
}

void Storage::Commit() {
    std::vector<SaveFile::Change> changes;
    for (const auto& [table, store] : kTables) {
        for (const std::string& key : store->changed_) {
            SaveFile::Change& change = changes.emplace_back(SaveFile::Change{table, key, std::nullopt});
            // The value is taken as it stands now: a key set twice and then removed in one frame
            // gives a single change without a value, which stands for removal.
            if (const auto found = store->values_.find(key); found != store->values_.end())
                change.value = found->second;
        }
    }
    if (file && !changes.empty() && !TryWrite(changes)) return;
    saves.changed_.clear();
    prefs.changed_.clear();
}

bool Storage::Sync() {
    Commit();
    try {
        if (file) file->Sync();
    } catch (const StorageError& error) {
        Log::Error("the saves may not have reached the disk: {}", error.what());
        return false;
    }
    // A failed write in the commit does not throw, so it is reported through this flag.
    return !isFailing;
}

void Storage::KeepCopy() {
    if (!file || isCopyKept) return;
    try {
        Log::Warning("a copy of the saves is kept as {}", file->KeepCopy());
        isCopyKept = true;
    } catch (const StorageError& error) {
        Log::Error("no copy of the saves could be kept: {}", error.what());
    }
}

}  // namespace cog
