/// Assets by key, downloaded first when the device lacks them, with the progress reported every frame.
/// What the key names and how it arrives is up to the installed `AssetStore`; without one, keys name the
/// templates that ship with the game.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/extras/async_task.h"
#include "engine/scene/node.h"

namespace cog {

/// One operation of a store, which the store fills in as it runs.
struct StoreOperation {
    bool done = false;
    /// Why it failed; empty otherwise.
    std::string error;
    std::int64_t downloadedBytes = 0;
    std::int64_t totalBytes = 0;
    /// From 0 to 1.
    float percentComplete = 0;
    /// What a size query answers.
    std::int64_t size = 0;
    /// What a load brings.
    Ref<Node> asset;

    bool IsRunning() const { return !done; }
};

class AssetStore {
public:
    virtual ~AssetStore() = default;

    /// The operations are held until they end: nothing releases them on its own.
    virtual std::shared_ptr<StoreOperation> DownloadDependencies(std::string_view key) = 0;
    /// The bytes still to fetch for the key.
    virtual std::shared_ptr<StoreOperation> GetDownloadSize(std::string_view key) = 0;
    virtual std::shared_ptr<StoreOperation> Load(std::string_view key) = 0;
};

/// Downloaded bytes, total bytes and the percent done.
using DownloadProgress = std::function<void(std::int64_t, std::int64_t, int)>;

namespace ManagerAsset {

/// Replaces the store; none brings back the shipped templates.
void Install(std::unique_ptr<AssetStore> package);
AssetStore& Package();

/// Fetches what the key needs so that later loads are local. It never fails to the caller: a failure is
/// logged and the task ends empty.
AsyncTask<std::any> PreLoadAsset(std::string key, DownloadProgress actDownloading = nullptr);
/// The loaded template, fetched first when needed; none after a failure, which is logged.
AsyncTask<Ref<Node>> LoadAssetAsync(std::string key, DownloadProgress actDownloading = nullptr);
/// The component T on the loaded template's root; none when it has none.
template <class T>
AsyncTask<Ref<T>> LoadAssetAsync(std::string key, DownloadProgress actDownloading = nullptr) {
    const AsyncTask<Ref<T>> typed;
    LoadAssetAsync(std::move(key), std::move(actDownloading))
        .Then({Owner::Process(), [typed](const Ref<Node>& asset) {
                   typed.Complete(asset ? asset->GetComponent<T>() : nullptr);
               }});
    return typed;
}

}  // namespace ManagerAsset
}  // namespace cog
