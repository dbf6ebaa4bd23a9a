/*
 * Gives asset and scene operations one course: start, hand the handle back at once, and let Watch
 * poll it until it is done. The callback functions differ mainly in what their completion reads
 * from the finished handle. Scene loads are first turned into such a handle by Track, and
 * LoadAssetsAsync joins many loads under one. The functions that return a Routine go another way:
 * they wait inside the routine and write their result through a reference parameter at the end. No
 * function here calls Release itself.
 */
#include "utilities/common/assets/addressable_util.h"

#include "utilities/common/debug.h"
#include "utilities/common/scheduler/wait_util.h"

namespace cog::AddressableUtil {
namespace {

constexpr std::string_view kLoadFailed = "Failed to load asset: ";
constexpr std::string_view kUnloadFailed = "Failed to unload asset: ";
constexpr std::string_view kArtFolder = "art/";
constexpr std::string_view kPictureExtension = ".svg";

bool Failed(const AsyncOperationHandle& handle) { return handle.Status() == AsyncOperationStatus::Failed; }

// The shared path of the callback forms. The completion runs after a failure too, so each caller
// of Watch decides what a failed handle gives. The closures run after this call has returned,
// which is why they hold the handle by value and `failure` as a string of their own.
void Watch(const AsyncOperationHandle& handle, Progress progress, std::function<void()> completed,
           std::string_view failure) {
    auto event = std::make_shared<WaitUtil::ConditionEvent>(0);
    event->triggerCondition = [handle] { return handle.IsDone(); };
    event->onUpdate = {Owner::Process(), [handle, progress] { progress(handle.PercentComplete()); }};
    event->onTrigger = {Owner::Process(),
                        [handle, completed = std::move(completed), failure = std::string(failure)] {
                            completed();
                            if (Failed(handle)) Debug::LogError(failure + handle.OperationException());
                        }};
    WaitUtil::Start(event);
}

/// The picture that a loaded file under art/ holds.
Sprite PictureOf(const AsyncOperationHandle& handle) {
    const std::shared_ptr<const LoadedAsset> asset = handle.Result();
    if (!asset || !asset->path.starts_with(kArtFolder) || !asset->path.ends_with(kPictureExtension))
        return {};
    // For "art/icons/gem.svg" this takes 17 - 4 - 4 = 9 characters from index 4, "icons/gem". The
    // shortest path that passes both tests above, "art/.svg", gives 0, so the unsigned size cannot
    // wrap.
    const std::string_view path(asset->path);
    return Sprite::Named(
        path.substr(kArtFolder.size(), path.size() - kArtFolder.size() - kPictureExtension.size()));
}

/// A scene load of the engine as a handle.
AsyncOperationHandle Track(std::shared_ptr<SceneLoad> load, std::string name) {
    // `name` must be read here, before it is moved into the asset below.
    const AsyncOperationHandle handle = Addressables::CreatePendingOperation(name);
    auto asset = std::make_shared<LoadedAsset>();
    asset->path = std::move(name);
    // The closures share the load, which keeps it alive until it is done; the handle finishes only
    // through this Complete call. The asset it brings has just its path set.
    WaitUtil::Start([load] { return load->isDone; }, {Owner::Process(), [handle, load, asset] {
                                                          Addressables::Complete(handle, asset, load->error);
                                                      }});
    return handle;
}

}  // namespace

void WaitLoadTask(const AsyncOperationHandle& handle, Progress progress, Callback<> completed) {
    Watch(
        handle, std::move(progress), [completed] { completed(); }, kLoadFailed);
}

void WaitLoadTask(const AsyncOperationHandle& handle, Progress progress, Loaded completed) {
    // The result is read once the operation is done, since it may still be loading when this is
    // called.
    Watch(
        handle, std::move(progress), [handle, completed] { completed(handle.Result()); }, kLoadFailed);
}

void WaitUnloadTask(const AsyncOperationHandle& handle, Progress progress, Callback<bool> completed) {
    Watch(
        handle, std::move(progress), [handle, completed] { completed(!Failed(handle)); }, kUnloadFailed);
}

// Leaves fetched content in place, while the routine of the same name drops it first. The second
// argument tells the two apart: a callback here, a reference to the size there.
AsyncOperationHandle GetDownloadSizeAsync(std::string_view key, Callback<std::int64_t> completed) {
    const AsyncOperationHandle handle = Addressables::GetDownloadSizeAsync(key);
    Watch(
        handle, {}, [handle, completed] { completed(handle.Size()); }, kLoadFailed);
    return handle;
}

AsyncOperationHandle DownloadDependenciesAsync(std::string_view key, bool autoRelease, Progress progress,
                                               Callback<> completed) {
    const AsyncOperationHandle handle = Addressables::DownloadDependenciesAsync(key, autoRelease);
    WaitLoadTask(handle, std::move(progress), std::move(completed));
    return handle;
}

AsyncOperationHandle DownloadDependenciesAsync(const AssetReference& reference, bool autoRelease,
                                               Progress progress, Callback<> completed) {
    return DownloadDependenciesAsync(reference.RuntimeKey(), autoRelease, std::move(progress),
                                     std::move(completed));
}

AsyncOperationHandle DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations,
                                               bool autoRelease, Progress progress, Callback<> completed) {
    const AsyncOperationHandle handle = Addressables::DownloadDependenciesAsync(locations, autoRelease);
    WaitLoadTask(handle, std::move(progress), std::move(completed));
    return handle;
}

AsyncOperationHandle DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                               bool autoRelease, Progress progress, Callback<> completed) {
    const AsyncOperationHandle handle = Addressables::DownloadDependenciesAsync(keys, mode, autoRelease);
    WaitLoadTask(handle, std::move(progress), std::move(completed));
    return handle;
}

AsyncOperationHandle LoadSceneAsync(std::string_view address, SceneMode mode, Progress progress,
                                    Callback<std::string> completed) {
    const AsyncOperationHandle handle = Track(Scenes::Load(address, mode), std::string(address));
    // Copied because the completion runs later, when the caller's view may be gone. The completion
    // hears this name after a failed load too, so success has to be read from the handle.
    const std::string name(address);
    Watch(
        handle, std::move(progress), [completed, name] { completed(name); }, kLoadFailed);
    return handle;
}

AsyncOperationHandle UnloadSceneAsync(std::string_view scene, Progress progress, Callback<bool> completed) {
    const AsyncOperationHandle handle = Track(Scenes::Unload(scene), std::string(scene));
    WaitUnloadTask(handle, std::move(progress), std::move(completed));
    return handle;
}

AsyncOperationHandle LoadTextAssetAsync(std::string_view address, Progress progress,
                                        Callback<std::string> completed) {
    const AsyncOperationHandle handle = Addressables::LoadAssetAsync(address);
    // An empty string can mean a missing result or an empty file; the handle's status tells a
    // failure apart.
    Watch(
        handle, std::move(progress),
        [handle, completed] { completed(handle.Result() ? handle.Result()->text : std::string()); },
        kLoadFailed);
    return handle;
}

AsyncOperationHandle LoadAssetAsync(std::string_view address, Progress progress, Loaded completed) {
    const AsyncOperationHandle handle = Addressables::LoadAssetAsync(address);
    WaitLoadTask(handle, std::move(progress), std::move(completed));
    return handle;
}

AsyncOperationHandle LoadAssetAsync(AssetReference& reference, Progress progress, Loaded completed) {
    const AsyncOperationHandle handle = reference.LoadAssetAsync();
    WaitLoadTask(handle, std::move(progress), std::move(completed));
    return handle;
}

AsyncOperationHandle LoadSpriteAsync(AssetReference& reference, Progress progress,
                                     Callback<Sprite> completed) {
    const AsyncOperationHandle handle = reference.LoadAssetAsync();
    // A file that loaded but is no picture gives an empty Sprite and no log line, as its handle
    // did not fail.
    Watch(
        handle, std::move(progress), [handle, completed] { completed(PictureOf(handle)); }, kLoadFailed);
    return handle;
}

AsyncOperationHandle LoadSpritesAsync(AssetReference& reference, Progress progress,
                                      Callback<std::vector<Sprite>> completed) {
    const AsyncOperationHandle handle = reference.LoadAssetAsync();
    Watch(
        handle, std::move(progress),
        [handle, completed] {
            const Sprite sprite = PictureOf(handle);
            // The list holds one picture or nothing, never an empty Sprite.
            completed(sprite ? std::vector<Sprite>{sprite} : std::vector<Sprite>{});
        },
        kLoadFailed);
    return handle;
}

AsyncOperationHandle LoadTemplateObjectAsync(AssetReference& reference, Progress progress,
                                             Callback<Ref<Node>> completed) {
    const AsyncOperationHandle handle = reference.LoadAssetAsync();
    Watch(
        handle, std::move(progress),
        [handle, completed] { completed(handle.Result() ? handle.Result()->templateObject : nullptr); },
        kLoadFailed);
    return handle;
}

AsyncOperationHandle InstantiateAsync(std::string_view address, Progress progress,
                                      Callback<Ref<Node>> completed) {
    // This reference ends with the call; the returned handle is what the caller keeps to follow
    // the copy.
    AssetReference reference{std::string(address)};
    return InstantiateAsync(reference, std::move(progress), std::move(completed));
}

AsyncOperationHandle InstantiateAsync(AssetReference& reference, Progress progress,
                                      Callback<Ref<Node>> completed) {
    const AsyncOperationHandle handle = reference.InstantiateAsync();
    // templateObject holds the new copy here, while in LoadTemplateObjectAsync the same field is
    // the template itself.
    Watch(
        handle, std::move(progress),
        [handle, completed] { completed(handle.Result() ? handle.Result()->templateObject : nullptr); },
        kLoadFailed);
    return handle;
}

AsyncOperationHandle LoadAssetsAsync(std::string_view address, std::string_view label, Progress progress,
                                     Callback<std::vector<std::shared_ptr<const LoadedAsset>>> completed) {
    // Stands for the whole chain of lookup, loads and join. It is returned while that chain still
    // runs, and is completed by hand at its end.
    const AsyncOperationHandle all =
        Addressables::CreatePendingOperation(fmt::format("{} with {}", address, label));
    auto results = std::make_shared<std::vector<std::shared_ptr<const LoadedAsset>>>();
    const AsyncOperationHandle lookup =
        Addressables::LoadResourceLocationsAsync({std::string(address), std::string(label)});
    lookup.OnCompleted(
        {Owner::Process(), [all, results](AsyncOperationHandle found) {
             // Shared, since the poll and the join below both use the list after this callback has
             // returned.
             auto loads = std::make_shared<std::vector<AsyncOperationHandle>>();
             for (const ResourceLocation& location : found.Locations()) {
                 loads->push_back(Addressables::LoadAssetAsync(location));
             }
             // True at once for an empty list, so a lookup that finds no location still completes,
             // with no results.
             const auto done = [loads] {
                 return std::ranges::all_of(*loads, [](const auto& load) { return load.IsDone(); });
             };
             WaitUtil::Start(done, {Owner::Process(), [all, loads, results] {
                                        std::string error;
                                        for (const AsyncOperationHandle& load : *loads) {
                                            // Only the first error is kept, yet each load adds an
                                            // entry, so the results follow the order of the
                                            // locations. When the second of three loads fails, the
                                            // list still has three entries, the middle one empty,
                                            // and the joined handle carries that load's error.
                                            if (Failed(load) && error.empty())
                                                error = load.OperationException();
                                            results->push_back(load.Result());
                                        }
                                        // Has to follow the loop: the watcher on `all` reads the
                                        // results once this handle is done.
                                        Addressables::Complete(all, std::make_shared<LoadedAsset>(), error);
                                    }});
         }});
    Watch(
        all, std::move(progress), [results, completed] { completed(*results); }, kLoadFailed);
    return all;
}

// `handle` is written when the copy is ready, so the caller's variable must live until the routine
// has ended.
Routine WaitInstantiateAsync(std::string address, AsyncOperationHandle& handle) {
    return WaitInstantiateAsync(AssetReference(std::move(address)), handle);
}

Routine WaitInstantiateAsync(std::vector<ResourceLocation> locations,
                             std::vector<AsyncOperationHandle>& handles) {
    std::vector<AssetReference> references;
    // The references are built during this call and moved into the routine that is returned, so
    // the locations need not outlive it; `handles` must.
    for (const ResourceLocation& location : locations) references.emplace_back(location.InternalId);
    return WaitInstantiateAsync(std::move(references), handles);
}

Routine WaitLoadAssetAsync(std::string address, AsyncOperationHandle& handle) {
    const AsyncOperationHandle load = Addressables::LoadAssetAsync(address);
    // Throws when the load failed, so the line below is not reached and `handle` keeps its old
    // value.
    co_await detail::Await(load);
    handle = load;
}

Routine WaitLoadAssetAsync(std::vector<std::string> addresses, std::vector<AsyncOperationHandle>& handles) {
    std::vector<AsyncOperationHandle> loaded;
    for (const std::string& address : addresses) {
        const AsyncOperationHandle load = Addressables::LoadAssetAsync(address);
        // Waits before the next load starts, so they run one at a time. If the second of three
        // fails, the third never starts and `handles` stays as it was.
        co_await detail::Await(load);
        loaded.push_back(load);
    }
    handles = std::move(loaded);
}

// `label` is taken by value so that the routine has its own copy across frames. The old content of
// `locations` is replaced, not added to.
Routine WaitLoadResouceLocationAsync(std::string label, std::vector<ResourceLocation>& locations) {
    const AsyncOperationHandle lookup = Addressables::LoadResourceLocationsAsync({label});
    while (!lookup.IsDone()) co_await NextFrame{};
    locations = lookup.Locations();
}

Routine GetDownloadSizeAsync(std::string key, std::int64_t& size) {
    Addressables::ClearDependencyCacheAsync(key);
    const AsyncOperationHandle measure = Addressables::GetDownloadSizeAsync(key);
    while (!measure.IsDone()) co_await NextFrame{};
    size = measure.Size();
}

// Entry i belongs to handles[i]: none is skipped, so a handle without a result leaves an empty
// pointer in its place.
std::vector<std::shared_ptr<const LoadedAsset>> GetObjects(const std::vector<AsyncOperationHandle>& handles) {
    std::vector<std::shared_ptr<const LoadedAsset>> objects;
    for (const AsyncOperationHandle& handle : handles) objects.push_back(handle.Result());
    return objects;
}

}  // namespace cog::AddressableUtil
