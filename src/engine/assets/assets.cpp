/*
 * Finds shipped files in an ordered list of folders, reads and parses them, and fills records
 * through their field types. The folders are shared state that starts empty, so SetFolders must
 * run before anything can be found. ReadJson goes through ReadText and Locate, and adds the file's
 * path to a parse error.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/log.h"

namespace cog {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> folders;
std::string playerFolder;

// Looks at the path's parts only, so "art/../tables" is refused even though it would end up
// inside.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, not none.
    text << file.rdbuf();
    return std::move(text).str();
}

namespace Assets {

void SetFolders(std::vector<std::string> assetFolders, std::string dataFolder) {
    folders = std::move(assetFolders);
    playerFolder = std::move(dataFolder);
}

const std::string& DataFolder() { return playerFolder; }

std::optional<std::string> Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    // The first folder that has the file wins, so an earlier folder can replace a file of a later
    // one.
    for (const std::string& folder : folders) {
        const fs::path full = fs::path(folder) / path;
        // With an error code, a failed lookup counts as not found instead of throwing.
        std::error_code ignored;
        if (fs::is_regular_file(full, ignored)) return full.string();
    }
    return std::nullopt;
}

std::string ReadText(std::string_view path) {
    const auto full = Locate(path);
    // A file that is found but cannot be opened ends in the same error as a missing one.
    auto text = full ? ReadFile(*full) : std::nullopt;
    if (!text) throw DataError(fmt::format("{}: no such asset", path));
    return std::move(*text);
}

Json ReadJson(std::string_view path) {
    const std::string text = ReadText(path);
    try {
        return ParseJson(text);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges those that occur in several folders.
    std::set<std::string> names;
    for (const std::string& root : folders) {
        const fs::path base = fs::path(root) / folder;
        // A root that lacks this folder adds nothing instead of throwing.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(base, missing)) {
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(base).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

void LoadRecord(std::string_view path, void* record, const FieldType& type) {
    const Json json = ReadJson(path);
    try {
        FieldContext context;
        type.read(record, json, context);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

void LoadSettingsRecord(std::string_view name, void* record, const FieldType& type) {
    LoadRecord(fmt::format("settings/{}.json", name), record, type);
}

void OverrideSettingsRecord(std::string_view name, void* record, const FieldType& type) {
    const std::string path = playerFolder + "/settings.json";
    // Overrides are optional: without a data folder or a readable file the record stays as it
    // came.
    const auto text = playerFolder.empty() ? std::nullopt : ReadFile(path);
    if (!text) return;
    try {
        const Json all = ParseJson(*text);
        const auto section = all.find(std::string(name));
        FieldContext context;
        if (section != all.end()) type.read(record, *section, context);
    } catch (const DataError& error) {
        Log::Warning("{}: \"{}\" is ignored: {}", path, name, error.what());
        // The record may be half overwritten by now, so the error goes on to LoadSettings, which
        // returns its shipped copy instead.
        throw;
    }
}

}  // namespace Assets
}  // namespace cog
