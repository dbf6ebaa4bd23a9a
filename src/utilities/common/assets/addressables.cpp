/*
 * Runs every asset operation as a shared OperationState that a routine advances frame by frame and
 * Finish ends. A key goes through Find to locations, taken from the catalogue or, failing that,
 * from the asset folder; Fetch then brings a path's bytes into onDevice, and Open turns them into
 * an asset kept in loaded. LoadRoutine ties these steps together and counts the load, so that
 * Release can drop the asset with its last load. The download functions stop after the fetch and
 * count nothing. Handles are thin views of the state, so a release through one copy is seen by all
 * the others.
 */
#include "utilities/common/assets/addressables.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {

namespace detail {

// The state behind all copies of one handle. It counts as running while status is None; Finish, or
// a function that builds an operation already ended, moves it to one of the other two values.
struct OperationState {
    std::string name;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::string error;
    DownloadStatus download;
    // Filled just before the operation ends, so that completion callbacks can read it, and reset
    // by the last release.
    std::shared_ptr<const LoadedAsset> result;
    std::vector<ResourceLocation> locations;
    std::int64_t size = 0;
    // Starts at 1 for the caller who gets the handle; Acquire adds one and Release takes one. At 0
    // the handle is no longer valid, though its status and error can still be read.
    int holders = 1;
    /// The path whose load this holds, counted while the handle is valid.
    std::string heldPath;
    // Callbacks added before the end. Finish empties the list; those added later run directly in
    // OnCompleted and never land here.
    std::vector<Callback<AsyncOperationHandle>> completed;
    // Makes Finish give up one holder itself, once the callbacks have run.
    bool autoRelease = false;
};

}  // namespace detail

namespace {

using State = std::shared_ptr<detail::OperationState>;

constexpr std::string_view kCatalogue = "addressables.json";
constexpr std::string_view kTemplateFolder = "templates/";
constexpr std::string_view kJsonExtension = ".json";
// The most that one fetch reads in a frame: 16384 bytes. A larger value ends fetches in fewer
// frames but makes each read longer.
constexpr std::int64_t kSliceBytes = std::int64_t{16} * 1024;
/// What a fetched asset still lacks until it has been opened.
constexpr float kMostBeforeDone = 0.99f;

// One catalogue item. The path is always keys[0]; then come the address and the guid, if given,
// and the labels, in that order. LocationOf relies on this order.
struct Entry {
    std::string path;
    std::vector<std::string> keys;
};

struct Catalogue {
    // Tells a catalogue that was looked for and not found from one not looked for yet, since both
    // have no entries.
    bool read = false;
    std::vector<Entry> entries;
};

Catalogue catalogue;
// Whole contents by path. A path enters only when its last slice has arrived, so being in this map
// means fully fetched.
std::map<std::string, std::string, std::less<>> onDevice;
// Fetches under way, by path. The pointers are weak because the running routine owns the state; an
// entry whose routine is gone fails to lock, and Fetch starts anew.
std::map<std::string, std::weak_ptr<detail::OperationState>, std::less<>> fetching;
// Successful loads not yet released, by path. An entry is erased when it reaches 0, together with
// the one in loaded.
std::map<std::string, int, std::less<>> loadCounts;
std::map<std::string, std::shared_ptr<const LoadedAsset>, std::less<>> loaded;
COG_PROCESS_STATE(catalogue, onDevice, fetching, loadCounts, loaded);

// Parses the catalogue on first use. The flag is set before the file is looked for, so a missing
// catalogue costs one check and is not looked for again until Reload.
const Catalogue& Read() {
    if (catalogue.read) return catalogue;
    catalogue.read = true;
    if (!Assets::Exists(kCatalogue)) return catalogue;
    const Json json = Assets::ReadJson(kCatalogue);
    for (const Json& item : json.value("entries", Json::array())) {
        Entry entry{item.at("path").get<std::string>(), {}};
        entry.keys.push_back(entry.path);
        // The address goes in before the guid, so that it becomes keys[1] and thus the primary key
        // when an entry has both.
        for (const char* field : {"address", "guid"}) {
            if (item.contains(field)) entry.keys.push_back(item.at(field).get<std::string>());
        }
        for (const Json& label : item.value("labels", Json::array()))
            entry.keys.push_back(label.get<std::string>());
        catalogue.entries.push_back(std::move(entry));
    }
    return catalogue;
}

// Takes the key after the path as the primary key: the address, else the guid, else the first
// label. An entry with path "ui/a.json" and address "A" gives {"ui/a.json", "A"}; one with the
// path alone gives the path twice.
ResourceLocation LocationOf(const Entry& entry) {
    return {entry.path, entry.keys.size() > 1 ? entry.keys[1] : entry.path};
}

bool Carries(const Entry& entry, std::string_view key) {
    return std::ranges::find(entry.keys, key) != entry.keys.end();
}

// Collects the location of each entry that carries the key, so a label can give several. Catalogue
// entries win: the folder is tried only when no entry matched, and then the key serves as its own
// path. An empty result means that the key names nothing.
std::vector<ResourceLocation> Find(std::string_view key) {
    std::vector<ResourceLocation> found;
    for (const Entry& entry : Read().entries) {
        if (Carries(entry, key)) found.push_back(LocationOf(entry));
    }
    if (found.empty() && !key.empty() && Assets::Exists(key))
        found.push_back({std::string(key), std::string(key)});
    return found;
}

State NewState(std::string name) {
    auto state = std::make_shared<detail::OperationState>();
    state->name = std::move(name);
    return state;
}

// Ends an operation. The status is set before the callbacks run, because a callback may test
// IsDone or add another callback. The local handle shares the state and so keeps it alive until
// the end.
void Finish(const State& state, AsyncOperationStatus status, std::string error = {}) {
    state->status = status;
    state->error = std::move(error);
    const AsyncOperationHandle handle(state);
    // Called in order; a callback may add another, which runs at once.
    std::vector<Callback<AsyncOperationHandle>> calls = std::move(state->completed);
    for (const auto& call : calls) call(handle);
    // Comes after the callbacks so that they still see a valid handle. The holder test covers a
    // callback that has released the operation itself, which would otherwise make Release log an
    // error.
    if (state->autoRelease && state->holders > 0) Addressables::Release(handle);
}

void Run(Routine routine) { StepRoutineUtil::StartRoutine(Owner::Process(), std::move(routine)); }

// Gives the full file size until the content is on the device, even when a fetch is halfway. 0 has
// three meanings: already fetched, no such file, or an empty file; callers that care must tell
// them apart.
std::int64_t BytesToFetch(const std::string& path) {
    if (onDevice.contains(path)) return 0;
    const std::optional<std::string> file = Assets::Locate(path);
    return file ? static_cast<std::int64_t>(std::filesystem::file_size(*file)) : 0;
}

// Reads one slice a frame and publishes the content only when it is whole. A file of 40000 bytes
// shows 16384, then 32768, then 40000 bytes and ends with the third slice.
Routine FetchSlices(State fetch, std::string path) {
    const std::optional<std::string> file = Assets::Locate(path);
    std::ifstream stream(file.value_or(""), std::ios::binary);
    std::string content;
    co_await NextFrame{};
    while (true) {
        const std::size_t had = content.size();
        // Grows the buffer by a full slice, then cuts it back to what was really read, so that the
        // content never ends in padding after a short read.
        content.resize(had + kSliceBytes);
        stream.read(content.data() + had, kSliceBytes);
        content.resize(had + static_cast<std::size_t>(stream.gcount()));
        fetch->download.DownloadedBytes = std::ssize(content);
        // Has to come before the stream test: the last, short read also puts the stream in a
        // failed state, though all bytes have arrived. An empty file passes here at once with 0 >=
        // 0 and is stored as empty content.
        if (fetch->download.DownloadedBytes >= fetch->download.TotalBytes) {
            onDevice[path] = std::move(content);
            // The content is stored and the entry removed before Finish, so that a callback asking
            // for the same path finds it on the device instead of joining a fetch that has ended.
            fetching.erase(path);
            Finish(fetch, AsyncOperationStatus::Succeeded);
            co_return;
        }
        // The stream ended short of the size measured at the start, so the partial content is
        // dropped and the fetch fails.
        if (!stream) {
            fetching.erase(path);
            Finish(fetch, AsyncOperationStatus::Failed, fmt::format("\"{}\" could not be read whole", path));
            co_return;
        }
        co_await NextFrame{};
    }
}

/// The fetch of one path: done at once when it is on the device; a second caller joins one under way.
State Fetch(const std::string& path) {
    // Joining returns the very same state, so both callers see the same progress and the same end.
    if (const auto found = fetching.find(path); found != fetching.end()) {
        if (State joined = found->second.lock()) return joined;
    }
    State fetch = NewState("fetch " + path);
    // The states returned from here and from the on-device case below are ended by hand, without
    // Finish: they are new, so no callback can be waiting on them.
    if (!onDevice.contains(path) && !Assets::Exists(path)) {
        fetch->status = AsyncOperationStatus::Failed;
        fetch->error = fmt::format("\"{}\" is not in the asset folder", path);
        return fetch;
    }
    fetch->download.TotalBytes = BytesToFetch(path);
    // The size alone can't decide, as an empty file also has 0 bytes to fetch. Only a path that is
    // on the device ends here; an empty file goes through the routine like any other.
    if (fetch->download.TotalBytes == 0 && onDevice.contains(path)) {
        fetch->download.TotalBytes = fetch->download.DownloadedBytes = std::ssize(onDevice[path]);
        fetch->status = AsyncOperationStatus::Succeeded;
        return fetch;
    }
    // Filed before the routine starts, because the routine removes this entry when it ends.
    fetching[path] = fetch;
    Run(FetchSlices(fetch, path));
    return fetch;
}

// Gives the asset of a path, making it on the first load and sharing the same object with later
// ones. The content must be on the device. Scenes::Template may throw a DataError, in which case
// nothing is filed and LoadRoutine reports the failure.
std::shared_ptr<const LoadedAsset> Open(const std::string& path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    auto asset = std::make_shared<LoadedAsset>();
    asset->path = path;
    asset->text = onDevice.at(path);
    if (path.starts_with(kTemplateFolder) && path.ends_with(kJsonExtension)) {
        // Cuts the folder and the extension off to get the template's name:
        // "templates/ui/button.json" has 24 characters, less 10 and 5 leaves the 9 of "ui/button".
        const std::string_view name = std::string_view(path).substr(
            kTemplateFolder.size(), path.size() - kTemplateFolder.size() - kJsonExtension.size());
        asset->templateObject = Scenes::Template(name);
    }
    loaded[path] = asset;
    return asset;
}

// Waits for the fetch by polling its status once a frame and mirrors its progress into the load's
// own state. The two states stay apart, since several loads can wait on one fetch, each with its
// own holders and callbacks.
Routine LoadRoutine(State state, ResourceLocation location) {
    const State fetch = Fetch(location.InternalId);
    state->download = fetch->download;
    co_await NextFrame{};  // Never done inside the call, even when there was nothing to fetch.
    while (fetch->status == AsyncOperationStatus::None) {
        state->download = fetch->download;
        co_await NextFrame{};
    }
    state->download = fetch->download;
    if (fetch->status == AsyncOperationStatus::Failed) {
        Finish(state, AsyncOperationStatus::Failed, fetch->error);
        co_return;
    }
    // Stops before Open, so that nothing is opened or counted for a load that no one holds and no
    // Release would count down.
    if (state->holders <= 0) co_return;  // Released before it was done.
    try {
        state->result = Open(location.InternalId);
    } catch (const DataError& error) {
        Finish(state, AsyncOperationStatus::Failed, error.what());
        co_return;
    }
    // The path is noted and counted before Finish, because a callback may release the handle and
    // Release needs both to let the asset go. A failed load never gets here, so its release leaves
    // the counts alone.
    state->heldPath = location.InternalId;
    ++loadCounts[state->heldPath];
    Finish(state, AsyncOperationStatus::Succeeded);
}

// Puts the failure off by a frame, which gives the caller time to add callbacks to the handle
// first.
Routine FailLater(State state, std::string error) {
    co_await NextFrame{};
    Finish(state, AsyncOperationStatus::Failed, std::move(error));
}

Routine SucceedLater(State state) {
    co_await NextFrame{};
    Finish(state, AsyncOperationStatus::Succeeded);
}

// Starts all fetches at once, then sums their progress each frame until none is running. With
// 40000 and 10000 bytes the total is 50000, and after one slice of each it shows 16384 + 10000 =
// 26384.
Routine DownloadRoutine(State state, std::vector<ResourceLocation> locations) {
    std::vector<State> fetches;
    for (const ResourceLocation& location : locations) fetches.push_back(Fetch(location.InternalId));
    state->download.TotalBytes = 0;
    // Summed once: Fetch sets the total before it returns, and it doesn't change afterwards.
    for (const State& fetch : fetches) state->download.TotalBytes += fetch->download.TotalBytes;
    while (true) {
        state->download.DownloadedBytes = 0;
        bool done = true;
        for (const State& fetch : fetches) {
            state->download.DownloadedBytes += fetch->download.DownloadedBytes;
            done = done && fetch->status != AsyncOperationStatus::None;
        }
        if (done) break;
        co_await NextFrame{};
    }
    // Failures are looked at only after all fetches have ended, so the others still reach the
    // device. With several failures, the error of the first location in the list is the one
    // reported.
    for (const State& fetch : fetches) {
        if (fetch->status == AsyncOperationStatus::Failed) {
            Finish(state, AsyncOperationStatus::Failed, fetch->error);
            co_return;
        }
    }
    Finish(state, AsyncOperationStatus::Succeeded);
}

// Common end of the three download functions. An empty list is a failure with the text `nothing`,
// not a success with no bytes.
AsyncOperationHandle Download(std::string name, std::vector<ResourceLocation> locations, bool autoRelease,
                              std::string nothing) {
    State state = NewState(std::move(name));
    state->autoRelease = autoRelease;
    if (locations.empty()) {
        Run(FailLater(state, std::move(nothing)));
    } else {
        Run(DownloadRoutine(state, std::move(locations)));
    }
    return AsyncOperationHandle(state);
}

// Combines the keys' locations. If A names x and y, and B names y and z, Intersection gives y,
// Union gives x, y, z without repeats, and the other two modes give x and y. No keys give an empty
// list.
std::vector<ResourceLocation> Merge(const std::vector<std::string>& keys, MergeMode mode) {
    std::vector<ResourceLocation> merged;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::vector<ResourceLocation> found = Find(keys[i]);
        // The first key has to seed the list; filtering from an empty one would leave every
        // intersection empty.
        if (mode == MergeMode::Intersection && i == 0) {
            merged = std::move(found);
        } else if (mode == MergeMode::Intersection) {
            std::erase_if(merged, [&](const ResourceLocation& location) {
                return std::ranges::find(found, location) == found.end();
            });
        } else if (mode == MergeMode::Union) {
            for (ResourceLocation& location : found) {
                if (std::ranges::find(merged, location) == merged.end())
                    merged.push_back(std::move(location));
            }
        } else if (!found.empty()) {
            return found;
        }
    }
    return merged;
}

}  // namespace

// Turns false with the last release, while IsDone keeps its answer. Result depends on this test,
// so a released handle gives no asset.
bool AsyncOperationHandle::IsValid() const { return state_ && state_->holders > 0; }
bool AsyncOperationHandle::IsDone() const { return state_ && state_->status != AsyncOperationStatus::None; }
// Capped below 1 until the operation is done. A load whose content is on the device already has
// all its bytes at the start, yet shows 0.99 until a later frame opens it.
float AsyncOperationHandle::PercentComplete() const {
    if (!state_) return 0;
    if (IsDone()) return 1;
    const DownloadStatus& download = state_->download;
    return download.TotalBytes > 0 ? std::min(download.Percent(), kMostBeforeDone) : 0;
}
AsyncOperationStatus AsyncOperationHandle::Status() const {
    return state_ ? state_->status : AsyncOperationStatus::None;
}
std::string AsyncOperationHandle::OperationException() const {
    return state_ ? state_->error : "the handle is empty";
}
DownloadStatus AsyncOperationHandle::GetDownloadStatus() const {
    return state_ ? state_->download : DownloadStatus{};
}
std::shared_ptr<const LoadedAsset> AsyncOperationHandle::Result() const {
    return IsValid() ? state_->result : nullptr;
}
std::vector<ResourceLocation> AsyncOperationHandle::Locations() const {
    return state_ ? state_->locations : std::vector<ResourceLocation>{};
}
std::int64_t AsyncOperationHandle::Size() const { return state_ ? state_->size : 0; }
// An empty handle drops the callback without calling it.
void AsyncOperationHandle::OnCompleted(Callback<AsyncOperationHandle> completed) const {
    if (!state_) return;
    if (IsDone()) return completed(*this);
    state_->completed.push_back(std::move(completed));
}
std::string AsyncOperationHandle::DebugName() const { return state_ ? state_->name : "none"; }

// A label shared by several entries is listed once, where it first appears.
std::vector<std::string> ResourceLocator::Keys() const {
    std::vector<std::string> keys;
    std::set<std::string, std::less<>> seen;
    for (const Entry& entry : Read().entries) {
        for (const std::string& key : entry.keys) {
            if (seen.insert(key).second) keys.push_back(key);
        }
    }
    return keys;
}

std::vector<ResourceLocation> ResourceLocator::Locate(std::string_view key) const { return Find(key); }

namespace Addressables {

// The locator has no data of its own and reads the shared catalogue on each call, so this one
// object stays right after a Reload.
const std::vector<ResourceLocator>& ResourceLocators() {
    static const std::vector<ResourceLocator> locators(1);
    return locators;
}

// Only resets the catalogue; the next lookup reads the file. Fetched content and loaded assets
// stay.
void Reload() { catalogue = {}; }

AsyncOperationHandle LoadAssetAsync(std::string_view key) {
    const std::vector<ResourceLocation> locations = Find(key);
    if (locations.size() == 1) return LoadAssetAsync(locations.front());
    State state = NewState(fmt::format("load {}", key));
    Run(FailLater(state, locations.empty()
                             ? fmt::format("no asset has the key \"{}\"", key)
                             : fmt::format("the key \"{}\" names {} assets", key, locations.size())));
    return AsyncOperationHandle(state);
}

AsyncOperationHandle LoadAssetAsync(const ResourceLocation& location) {
    State state = NewState(fmt::format("load {}", location.PrimaryKey));
    Run(LoadRoutine(state, location));
    return AsyncOperationHandle(state);
}

// The lookup is made during the call and only its completion waits a frame, so a later Reload
// doesn't alter the result. Keys that match nothing still succeed, with an empty list.
AsyncOperationHandle LoadResourceLocationsAsync(const std::vector<std::string>& keys) {
    State state = NewState(fmt::format("locations of {}", fmt::join(keys, ", ")));
    std::vector<ResourceLocation> found = keys.empty() ? std::vector<ResourceLocation>{} : Find(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const std::vector<ResourceLocation> also = Find(keys[i]);
        std::erase_if(found, [&](const ResourceLocation& location) {
            return std::ranges::find(also, location) == also.end();
        });
    }
    state->locations = std::move(found);
    Run(SucceedLater(state));
    return AsyncOperationHandle(state);
}

AsyncOperationHandle GetDownloadSizeAsync(std::string_view key) {
    State state = NewState(fmt::format("size of {}", key));
    for (const ResourceLocation& location : Find(key)) state->size += BytesToFetch(location.InternalId);
    Run(SucceedLater(state));
    return AsyncOperationHandle(state);
}

AsyncOperationHandle DownloadDependenciesAsync(std::string_view key, bool autoRelease) {
    return Download(fmt::format("download {}", key), Find(key), autoRelease,
                    fmt::format("no asset has the key \"{}\"", key));
}

AsyncOperationHandle DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations,
                                               bool autoRelease) {
    return Download("download of locations", locations, autoRelease, "no location to download");
}

AsyncOperationHandle DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                               bool autoRelease) {
    return Download(fmt::format("download {}", fmt::join(keys, ", ")), Merge(keys, mode), autoRelease,
                    fmt::format("no asset has the keys \"{}\"", fmt::join(keys, ", ")));
}

std::optional<std::int64_t> MissingBytes(std::string_view key) {
    const std::vector<ResourceLocation> locations = Find(key);
    if (locations.size() != 1) return std::nullopt;
    return BytesToFetch(locations.front().InternalId);
}

// The handle wraps the fetch's own state rather than a new one, which is how callers join a fetch
// under way. A failure to find one asset ends at once, unlike in LoadAssetAsync.
AsyncOperationHandle FetchAsync(std::string_view key) {
    const std::vector<ResourceLocation> locations = Find(key);
    if (locations.size() == 1) return AsyncOperationHandle(Fetch(locations.front().InternalId));
    State state = NewState(fmt::format("fetch {}", key));
    state->status = AsyncOperationStatus::Failed;
    state->error = fmt::format("no single asset has the key \"{}\"", key);
    return AsyncOperationHandle(state);
}

// Touches only finished content: a fetch under way still stores its bytes when it ends, and loaded
// assets keep their own copy of the text.
void ClearDependencyCacheAsync(std::string_view key) {
    for (const ResourceLocation& location : Find(key)) {
        if (const auto found = onDevice.find(location.InternalId); found != onDevice.end())
            onDevice.erase(found);
    }
}

void ClearDependencyCache() { onDevice.clear(); }

// No path is noted as held, so releasing this handle drops its result without touching the load
// counts.
AsyncOperationHandle ResourceManagerCreateCompletedOperation(std::shared_ptr<const LoadedAsset> result,
                                                             std::string error) {
    State state = NewState("completed");
    state->result = std::move(result);
    state->status = error.empty() ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    state->error = std::move(error);
    return AsyncOperationHandle(state);
}

AsyncOperationHandle CreatePendingOperation(std::string name) {
    return AsyncOperationHandle(NewState(std::move(name)));
}

// Does nothing for an empty handle or one that is done, so the first end wins. The result is set
// before Finish so that callbacks can read it.
void Complete(const AsyncOperationHandle& handle, std::shared_ptr<const LoadedAsset> result,
              std::string error) {
    if (!handle.State() || handle.IsDone()) return;
    handle.State()->result = std::move(result);
    // Worked out first because the call below moves `error` away, and the order in which arguments
    // are evaluated is not fixed.
    const bool failed = !error.empty();
    Finish(handle.State(), failed ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded,
           std::move(error));
}

// The callback holds the new state, which keeps it alive while the source runs. If the source is
// done already, the callback runs inside this call and the returned handle is done too. A failed
// source skips `convert`; an exception from `convert` becomes the new operation's error.
AsyncOperationHandle Chain(
    const AsyncOperationHandle& source,
    std::function<std::shared_ptr<const LoadedAsset>(const AsyncOperationHandle&)> convert) {
    State state = NewState("after " + source.DebugName());
    source.OnCompleted({Owner::Process(), [state, convert = std::move(convert)](AsyncOperationHandle done) {
                            if (done.Status() == AsyncOperationStatus::Failed) {
                                return Finish(state, AsyncOperationStatus::Failed, done.OperationException());
                            }
                            try {
                                state->result = convert(done);
                            } catch (const std::exception& error) {
                                return Finish(state, AsyncOperationStatus::Failed, error.what());
                            }
                            Finish(state, AsyncOperationStatus::Succeeded);
                        }});
    return AsyncOperationHandle(state);
}

// Two loads of one path count 2: the last release of the first leaves 1 and the asset stays; that
// of the second reaches 0 and removes it from loaded. The fetched bytes remain on the device, so a
// later load needs no fetch.
bool Release(const AsyncOperationHandle& handle) {
    if (!handle.IsValid()) {
        Log::Error("Cannot release {}: the handle is not valid", handle.DebugName());
        return false;
    }
    detail::OperationState& state = *handle.State();
    if (--state.holders > 0) return true;
    if (!state.heldPath.empty() && --loadCounts[state.heldPath] <= 0) {
        loadCounts.erase(state.heldPath);
        loaded.erase(state.heldPath);
    }
    state.result = nullptr;
    return true;
}

// Each call needs a Release of its own. A handle that has lost its last holder can't be revived
// this way.
void Acquire(const AsyncOperationHandle& handle) {
    if (handle.IsValid()) ++handle.State()->holders;
}

// Tries the key as a path first, which spares the catalogue search. The pointer leads into
// onDevice and holds only until that path is cleared from the cache.
const std::string* Fetched(std::string_view key) {
    auto found = onDevice.find(key);
    if (found == onDevice.end()) {
        const std::vector<ResourceLocation> locations = Find(key);
        if (locations.size() == 1) found = onDevice.find(locations.front().InternalId);
    }
    return found != onDevice.end() ? &found->second : nullptr;
}

int LoadedCount(std::string_view path) {
    const auto found = loadCounts.find(path);
    return found != loadCounts.end() ? found->second : 0;
}

}  // namespace Addressables
}  // namespace cog
