/// Content by key for the game's download loader: a key is a path under assets/ or an address of the
/// asset catalogue. It is fetched into memory a slice a frame, as a download would arrive, and loaded from
/// there; what has been fetched once is on the device from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "utilities/common/assets/addressables.h"

namespace cog {

/// One fetch under way. It is done once it has succeeded or failed.
class AssetOperation final : public Object {
public:
    AssetOperation(std::string_view key, AsyncOperationHandle fetch) : key_(key), fetch_(std::move(fetch)) {}

    const std::string& Key() const { return key_; }
    AsyncOperationStatus Status() const { return fetch_.Status(); }
    bool IsDone() const { return fetch_.IsDone(); }
    DownloadStatus GetDownloadStatus() const { return fetch_.GetDownloadStatus(); }
    /// Why it failed.
    std::string OperationException() const { return fetch_.OperationException(); }

private:
    std::string key_;
    AsyncOperationHandle fetch_;
};

class AssetPackage {
public:
    /// The bytes that the key still needs fetched: 0 once it is on the device. Throws DataError for a key
    /// that names nothing.
    static std::int64_t GetDownloadSize(std::string_view key);
    /// Starts fetching from the next frame on, or joins a fetch of the key under way. It has succeeded at
    /// once when the key is on the device, and has failed at once when the key names nothing.
    static std::shared_ptr<AssetOperation> DownloadDependencies(std::string_view key);
    /// The content of a fetched key. Throws DataError when it has not been fetched.
    static const std::string& Fetched(std::string_view key);
    /// Everything has to be fetched again.
    static void ClearDependencyCache() { Addressables::ClearDependencyCache(); }
};

}  // namespace cog
