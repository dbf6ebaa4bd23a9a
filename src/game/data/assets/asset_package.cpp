/*
 * Puts the loader's calls through to Addressables and turns its empty answers into DataError.
 */
#include "game/data/assets/asset_package.h"

#include <fmt/core.h>

#include "engine/base/json.h"

namespace cog {

// An unknown key throws, so a caller can take 0 to mean that nothing is left to fetch.
std::int64_t AssetPackage::GetDownloadSize(std::string_view key) {
    const std::optional<std::int64_t> size = Addressables::MissingBytes(key);
    if (!size) throw DataError(fmt::format("no asset has the key \"{}\"", key));
    return *size;
}

const std::string& AssetPackage::Fetched(std::string_view key) {
    const std::string* content = Addressables::Fetched(key);
    if (!content) throw DataError(fmt::format("\"{}\" has not been fetched", key));
    return *content;
}

// Does not throw for an unknown key; the failure shows in the operation's status.
std::shared_ptr<AssetOperation> AssetPackage::DownloadDependencies(std::string_view key) {
    return std::make_shared<AssetOperation>(key, Addressables::FetchAsync(key));
}

}  // namespace cog
