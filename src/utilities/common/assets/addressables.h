/// Assets by key over the local asset folder. A key is a path under assets/, or an address, an identifier or
/// a label that the catalogue "addressables.json" gives an entry. Content is fetched into memory a slice a
/// frame, as a download would arrive, and stays on the device until the cache is cleared; a load answers a
/// handle that counts its holders, and the loaded asset is let go with the last release.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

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

/// Where one asset lives: its path under assets/, and the key it is best known by.
struct ResourceLocation {
    std::string InternalId;
    std::string PrimaryKey;

    bool operator==(const ResourceLocation&) const = default;
};

/// What a load brings: the file's text and, for a file of templates/, the template itself.
struct LoadedAsset {
    std::string path;
    std::string text;
    Ref<Node> templateObject;
    /// The copies that an instantiation made, in order.
    std::vector<Ref<Node>> copies;
};

namespace detail {
struct OperationState;
}

/// A running or finished operation. Copies share it; it is valid until its last holder releases it.
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::OperationState> state) : state_(std::move(state)) {}

    bool IsValid() const;
    bool IsDone() const;
    /// From 0 to 1.
    float PercentComplete() const;
    AsyncOperationStatus Status() const;
    /// Why it failed; empty otherwise.
    std::string OperationException() const;
    DownloadStatus GetDownloadStatus() const;
    /// None until it has succeeded.
    std::shared_ptr<const LoadedAsset> Result() const;
    /// The locations that a lookup found.
    std::vector<ResourceLocation> Locations() const;
    /// A lookup's size in bytes.
    std::int64_t Size() const;
    /// Called once it is done: at once when it is done already.
    void OnCompleted(Callback<AsyncOperationHandle> completed) const;
    /// Text that names the operation in messages.
    std::string DebugName() const;

    bool operator==(const AsyncOperationHandle& other) const { return state_ == other.state_; }
    const std::shared_ptr<detail::OperationState>& State() const { return state_; }

private:
    std::shared_ptr<detail::OperationState> state_;
};

/// The catalogue's keys and where each leads.
class ResourceLocator {
public:
    /// Every key of every entry, in the catalogue's order; paths of files outside the catalogue are keys too.
    std::vector<std::string> Keys() const;
    /// None for a key that names nothing.
    std::vector<ResourceLocation> Locate(std::string_view key) const;
};

/// How the assets of several keys combine: `None` and `UseFirst` take those of the first key that names any.
enum class MergeMode { None, UseFirst, Union, Intersection };

namespace Addressables {

/// One locator over the catalogue.
const std::vector<ResourceLocator>& ResourceLocators();
/// Reads the catalogue again, as after an update of the content.
void Reload();

/// Fetches when needed and loads. Fails on a later frame for a key that names nothing or several assets.
AsyncOperationHandle LoadAssetAsync(std::string_view key);
AsyncOperationHandle LoadAssetAsync(const ResourceLocation& location);
/// Locations of every asset that carries all the keys (one key: a label, an address or a path).
AsyncOperationHandle LoadResourceLocationsAsync(const std::vector<std::string>& keys);
/// The bytes still to fetch for the key's assets: 0 once they are on the device.
AsyncOperationHandle GetDownloadSizeAsync(std::string_view key);
/// Fetches the key's assets without loading them; released by itself when done if `autoRelease`.
AsyncOperationHandle DownloadDependenciesAsync(std::string_view key, bool autoRelease = false);
AsyncOperationHandle DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations,
                                               bool autoRelease = false);
AsyncOperationHandle DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                               bool autoRelease = false);
/// The bytes still to fetch for the key's one asset; none when the key names nothing or several assets.
std::optional<std::int64_t> MissingBytes(std::string_view key);
/// Fetches the key's one asset: done at once when it is on the device, failed at once when the key names
/// nothing or several; a second caller joins a fetch under way.
AsyncOperationHandle FetchAsync(std::string_view key);
/// Drops what was fetched of the key's assets, so that they have to be fetched again.
void ClearDependencyCacheAsync(std::string_view key);
void ClearDependencyCache();

/// A handle that is done at once, with or without a failure.
AsyncOperationHandle ResourceManagerCreateCompletedOperation(std::shared_ptr<const LoadedAsset> result,
                                                             std::string error = "");
/// An operation that the caller runs and ends with `Complete`.
AsyncOperationHandle CreatePendingOperation(std::string name);
/// Ends a pending operation: a failure when `error` is not empty.
void Complete(const AsyncOperationHandle& handle, std::shared_ptr<const LoadedAsset> result,
              std::string error = "");
/// Done when `source` is, with its status, its error and the asset that `convert` makes of its result.
AsyncOperationHandle Chain(
    const AsyncOperationHandle& source,
    std::function<std::shared_ptr<const LoadedAsset>(const AsyncOperationHandle&)> convert);

/// One holder less. False, and a log line, for a handle that is not valid.
bool Release(const AsyncOperationHandle& handle);
/// A new holder of a valid handle.
void Acquire(const AsyncOperationHandle& handle);

/// Fetched content of the key's one asset, or none.
const std::string* Fetched(std::string_view key);
/// How many loads of the path are held.
int LoadedCount(std::string_view path);

}  // namespace Addressables
}  // namespace cog
