/// Shipped files by their path under assets/, and the settings that the player's data folder can override.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace cog {

/// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

namespace Assets {

/// The folders are searched in order.
void SetFolders(std::vector<std::string> assetFolders, std::string dataFolder);
/// Where saves, logs and overriding settings live; empty when nothing is kept.
const std::string& DataFolder();

/// The full path of "tables/StatEnemy.json", or none. A path that climbs out of the folders is never found.
std::optional<std::string> Locate(std::string_view path);
inline bool Exists(std::string_view path) { return Locate(path).has_value(); }

/// These throw a DataError that names the file.
std::string ReadText(std::string_view path);
Json ReadJson(std::string_view path);

/// The sorted names, without folder and extension, of the files at any depth: List("art", ".svg") holds
/// "ui/panel".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

void LoadRecord(std::string_view path, void* record, const FieldType& type);
void LoadSettingsRecord(std::string_view name, void* record, const FieldType& type);
void OverrideSettingsRecord(std::string_view name, void* record, const FieldType& type);

/// Reads a described record, or a list of them, strictly.
template <class T>
T Load(std::string_view path) {
    T record{};
    LoadRecord(path, &record, codec::kTypeOf<T>);
    return record;
}

/// Reads assets/settings/<name>.json, then the object under <name> in the data folder's settings.json.
/// An override that cannot be read is logged and ignored whole.
template <class T>
T LoadSettings(std::string_view name) {
    T shipped{};
    LoadSettingsRecord(name, &shipped, codec::kTypeOf<T>);
    try {
        T overridden = shipped;
        OverrideSettingsRecord(name, &overridden, codec::kTypeOf<T>);
        return overridden;
    } catch (const DataError&) {
        return shipped;
    }
}

}  // namespace Assets
}  // namespace cog
