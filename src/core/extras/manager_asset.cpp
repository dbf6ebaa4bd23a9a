/*
 * Runs asset requests as routines on the frame pump and hands their results back through tasks.
 * PreLoadAsset and LoadAssetAsync each create a task, start a routine and return the task at once.
 * The routine asks the installed store for its operation and for the download size, polls both
 * frame by frame and completes the task on every path. Failures travel as text in the operation's
 * error until the routine logs them.
 */
#include "core/extras/manager_asset.h"

#include <fmt/core.h>

#include <exception>

#include "core/core_game.h"
#include "core/ez.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"

namespace cog {
namespace {

constexpr std::string_view kTemplates = "templates";

// An operation that has already ended, so the polling loops pass it without waiting a frame. Its
// size stays 0, which PreLoad and Load read as nothing to download.
std::shared_ptr<StoreOperation> Finished(std::string error = "", Ref<Node> asset = nullptr) {
    auto operation = std::make_shared<StoreOperation>();
    operation->done = true;
    operation->error = std::move(error);
    operation->asset = std::move(asset);
    operation->percentComplete = 1;
    return operation;
}

/// The shipped templates, found by their path under templates/ or by their file's name alone. They are on
/// the device already, so nothing is ever fetched.
class ShippedTemplates final : public AssetStore {
public:
    std::shared_ptr<StoreOperation> DownloadDependencies(std::string_view key) override {
        return Finished(Find(key).empty() ? NoAsset(key) : "");
    }
    std::shared_ptr<StoreOperation> GetDownloadSize(std::string_view key) override {
        return Finished(Find(key).empty() ? NoAsset(key) : "");
    }
    std::shared_ptr<StoreOperation> Load(std::string_view key) override {
        const std::string path = Find(key);
        if (path.empty()) return Finished(NoAsset(key));
        try {
            // A template that cannot be read becomes a failed operation here; other standard
            // exceptions pass on to Guarded.
            return Finished("", Scenes::Template(path));
        } catch (const DataError& error) {
            return Finished(error.what());
        }
    }

private:
    static std::string NoAsset(std::string_view key) {
        return fmt::format("no single template is known by the key \"{}\"", key);
    }

    /// Empty when no template or more than one goes by the key.
    static std::string Find(std::string_view key) {
        if (key.empty()) return {};
        std::string found;
        for (const std::string& name : Assets::List(kTemplates, ".json")) {
            if (name == key) return name;
            const std::size_t slash = name.rfind('/');
            if (slash == std::string::npos || std::string_view(name).substr(slash + 1) != key) continue;
            // A second match by bare name makes the key ambiguous: with "shop/box" and "menu/box"
            // listed, "box" finds nothing while "shop/box" still finds its template.
            if (!found.empty()) return {};
            found = name;
        }
        return found;
    }
};

std::unique_ptr<AssetStore>& Installed() {
    static std::unique_ptr<AssetStore> package = std::make_unique<ShippedTemplates>();
    return package;
}

/// At once and then every frame while the operation runs; no last call when it ends.
Routine StartDownload(std::shared_ptr<StoreOperation> operation, DownloadProgress actDownloading) {
    // The operation is taken by value so that the routine shares ownership across its waits. The
    // percentage is cut, not rounded: 0.456 is reported as 45.
    while (operation->IsRunning()) {
        if (actDownloading) {
            actDownloading(operation->downloadedBytes, operation->totalBytes,
                           static_cast<int>(operation->percentComplete * 100));
        }
        co_await NextFrame{};
    }
}

void BeginProgress(const std::shared_ptr<StoreOperation>& operation, DownloadProgress actDownloading) {
    if (CoreGame::Instance)
        CoreGame::Instance->StartRoutine(StartDownload(operation, std::move(actDownloading)));
}

/// The package's calls may throw as well as fail: both end up as the failure's text.
template <class Call>
std::shared_ptr<StoreOperation> Guarded(Call call) {
    // This covers only what the call throws before it returns; a failure during the later run has
    // to arrive through the operation's error.
    try {
        return call();
    } catch (const std::exception& error) {
        return Finished(error.what());
    }
}

Routine PreLoad(std::string key, DownloadProgress actDownloading, AsyncTask<std::any> task) {
    AssetStore& package = ManagerAsset::Package();
    // Both operations start before the first wait, and the store is not touched after it. The
    // download therefore runs while its size is still being asked for, and the size only decides
    // the log line and the progress reports.
    const auto download = Guarded([&] { return package.DownloadDependencies(key); });
    const auto size = Guarded([&] { return package.GetDownloadSize(key); });
    while (size->IsRunning()) co_await NextFrame{};
    if (!size->error.empty()) {
        Ez::LogError(size->error);
        task.Complete({});
        co_return;
    }
    // Even with nothing to fetch, the download operation is still waited for below, so its error
    // gets logged.
    if (size->size < 1) {
        Ez::Log("Already had " + key);
    } else {
        Ez::Log(fmt::format("Downloading: {} {} bytes", key, size->size));
        BeginProgress(download, std::move(actDownloading));
    }
    while (download->IsRunning()) co_await NextFrame{};
    if (!download->error.empty()) Ez::LogError(download->error);
    task.Complete({});
}

Routine Load(std::string key, DownloadProgress actDownloading, AsyncTask<Ref<Node>> task) {
    AssetStore& package = ManagerAsset::Package();
    const auto load = Guarded([&] { return package.Load(key); });
    const auto size = Guarded([&] { return package.GetDownloadSize(key); });
    while (size->IsRunning()) co_await NextFrame{};
    if (size->error.empty() && size->size >= 1) {
        Ez::Log(fmt::format("Downloading: {} {} bytes", key, size->size));
        BeginProgress(load, std::move(actDownloading));
    }
    while (load->IsRunning()) co_await NextFrame{};
    // A failed size query outranks the load's own error and fails the request even if the load
    // succeeded. The reference stays valid because size and load keep their operations alive.
    const std::string& error = !size->error.empty() ? size->error : load->error;
    if (!error.empty()) Ez::LogError(error);
    task.Complete(error.empty() ? load->asset : nullptr);
}

/// The routines live on the frame pump; without it the operation fails at once.
template <class T>
bool HasHost(const AsyncTask<T>& task, std::string_view key) {
    if (CoreGame::Instance) return true;
    Ez::LogError(fmt::format("cannot load \"{}\" without the frame pump", key));
    task.Complete({});
    return false;
}

}  // namespace

namespace ManagerAsset {

void Install(std::unique_ptr<AssetStore> package) {
    // The old store is destroyed by this assignment, so a reference taken from Package() earlier
    // must not be used afterwards.
    Installed() = package ? std::move(package) : std::make_unique<ShippedTemplates>();
}

AssetStore& Package() { return *Installed(); }

AsyncTask<std::any> PreLoadAsset(std::string key, DownloadProgress actDownloading) {
    const AsyncTask<std::any> task;
    // HasHost reads the key before it is moved into the routine. The routine gets a copy of the
    // task, through which it completes the one returned here.
    if (HasHost(task, key))
        CoreGame::Instance->StartRoutine(PreLoad(std::move(key), std::move(actDownloading), task));
    return task;
}

AsyncTask<Ref<Node>> LoadAssetAsync(std::string key, DownloadProgress actDownloading) {
    const AsyncTask<Ref<Node>> task;
    if (HasHost(task, key))
        CoreGame::Instance->StartRoutine(Load(std::move(key), std::move(actDownloading), task));
    return task;
}

}  // namespace ManagerAsset
}  // namespace cog
