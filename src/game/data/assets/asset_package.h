/// Content by key: a key is a path under assets/. It is fetched into memory a slice a frame, as a download
/// would arrive, and loaded from there; what has been fetched once is on the device from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace cog {

struct DownloadStatus {
    std::int64_t DownloadedBytes = 0;
    std::int64_t TotalBytes = 0;

    /// From 0 to 1; 1 when there is nothing to fetch.
    float Percent() const {
        return TotalBytes > 0 ? static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes) : 1;
    }
};

enum class AsyncOperationStatus { None, Succeeded, Failed };

/// One fetch under way. It is done once it has succeeded or failed.
class AssetOperation final : public Object {
public:
    explicit AssetOperation(std::string_view key) : key_(key) {}

    const std::string& Key() const { return key_; }
    AsyncOperationStatus Status() const { return status_; }
    bool IsDone() const { return status_ != AsyncOperationStatus::None; }
    DownloadStatus GetDownloadStatus() const { return download_; }
    /// Why it failed.
    const std::string& OperationException() const { return error_; }

private:
    friend class AssetPackage;

    std::string key_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    DownloadStatus download_;
    std::string error_;
};

class AssetPackage {
public:
    static constexpr std::int64_t kSliceBytes = 16 * 1024;

    /// The bytes that the key still needs fetched: 0 once it is on the device. Throws DataError for a key
    /// that names nothing.
    static std::int64_t GetDownloadSize(std::string_view key);
    /// Starts fetching from the next frame on, or joins a fetch of the key under way. It has succeeded at
    /// once when the key is on the device, and has failed at once when the key names nothing.
    static std::shared_ptr<AssetOperation> DownloadDependencies(std::string_view key);
    /// The content of a fetched key. Throws DataError when it has not been fetched.
    static const std::string& Fetched(std::string_view key);
    /// Everything has to be fetched again.
    static void ClearDependencyCache();

private:
    static Routine FetchSlices(std::shared_ptr<AssetOperation> operation, std::string path);
};

}  // namespace cog
