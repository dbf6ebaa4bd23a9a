/*
 * Keeps one handle per key in two maps, loading and loaded, and the copies made from each asset in
 * a third. A request is filed as loading, moves to loaded through its completion callback, and
 * stays there until Unload destroys the copies and releases the handle. Copies are made by
 * MakeCopy, directly or chained to a load, and a tracker component on each takes it off the list
 * when it is destroyed. Loading by label runs as a routine of its own that files its results in
 * the same maps under their guid keys.
 */
#include "utilities/common/assets/asset_manager.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/scene/routine.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {

namespace {

// Empty text counts as blank too. The cast is needed because isspace is undefined for negative
// char values.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// Asks for a result as well as the status, so a handle that has been released since, and gives no
// result any more, doesn't pass.
bool Succeeded(const AsyncOperationHandle& handle) {
    return handle.IsDone() && handle.Status() == AsyncOperationStatus::Succeeded && handle.Result();
}

}  // namespace

// The constant is there for its initialiser, which hands the three maps to Remember during static
// initialisation.
const bool AssetManager::firstValuesKept_ =
    ProcessState::Remember(m_LoadingAssets, m_LoadedAssets, m_InstantiatedObjects);

// The test is needed because failed loads are filed in the loaded map as well.
std::vector<std::shared_ptr<const LoadedAsset>> AssetManager::LoadedAssets() {
    std::vector<std::shared_ptr<const LoadedAsset>> results;
    for (const auto& [key, handle] : m_LoadedAssets) {
        if (Succeeded(handle)) results.push_back(handle.Result());
    }
    return results;
}

int AssetManager::instantiatedAssetsCount() {
    int count = 0;
    for (const auto& [key, copies] : m_InstantiatedObjects) count += static_cast<int>(copies.size());
    return count;
}

// A key never instantiated and a key whose copies are all gone both give 0; only the first has no
// entry in the map.
int AssetManager::InstantiatedCount(const AssetReference& reference) {
    const auto found = m_InstantiatedObjects.find(reference.RuntimeKey());
    return found != m_InstantiatedObjects.end() ? static_cast<int>(found->second.size()) : 0;
}

// Guards the calls that take a reference: an invalid key throws here before any map is touched.
void AssetManager::CheckKey(const AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) {
        throw InvalidKeyError(
            fmt::format("{}{} is not valid for '{}'.", ERROR, "RuntimeKey", reference.ToString()));
    }
}

// Returns true only when the asset is ready to use. On false the handle is either still loading,
// shared with earlier callers, or a load that failed. A failed load is not tried again until
// Unload has removed it.
bool AssetManager::TryGetOrLoadObjectAsync(const AssetReference& reference, AsyncOperationHandle& handle) {
    CheckKey(reference);
    const std::string key = reference.RuntimeKey();
    if (const auto loaded = m_LoadedAssets.find(key); loaded != m_LoadedAssets.end()) {
        handle = loaded->second;
        // A failed load stays filed with its error, but it is no asset to answer with.
        return Succeeded(handle);
    }
    if (const auto loading = m_LoadingAssets.find(key); loading != m_LoadingAssets.end()) {
        handle = loading->second;
        return false;
    }
    handle = Addressables::LoadAssetAsync(key);
    // Filed before the callback is added, because the callback treats a missing entry as an unload
    // and would not file the result.
    m_LoadingAssets[key] = handle;
    handle.OnCompleted({Owner::Process(), [key](AsyncOperationHandle done) {
                            // An unload while it was loading has let it go: it is not filed as loaded.
                            const auto loading = m_LoadingAssets.find(key);
                            // The handles are compared as well as the key, since an unload
                            // followed by a new request can have put another load under the same
                            // key.
                            if (loading == m_LoadingAssets.end() || !(loading->second == done)) return;
                            m_LoadingAssets.erase(loading);
                            // Failures are filed here and announced through OnAssetLoaded too, so
                            // a listener has to look at the handle's status.
                            m_LoadedAssets[key] = done;
                            OnAssetLoaded(key, done);
                        }});
    return false;
}

// Never starts a load, and leaves `asset` as it was when it returns false.
bool AssetManager::TryGetObjectSync(const AssetReference& reference,
                                    std::shared_ptr<const LoadedAsset>& asset) {
    CheckKey(reference);
    const auto loaded = m_LoadedAssets.find(reference.RuntimeKey());
    if (loaded == m_LoadedAssets.end() || !Succeeded(loaded->second)) return false;
    asset = loaded->second.Result();
    return true;
}

// Makes one copy and files it under the key. Throws when the asset has no template, which is the
// case for a file outside templates/, or when the instantiation gives nothing.
Ref<Node> AssetManager::MakeCopy(const std::string& key, const LoadedAsset& asset, Vec3 position, float angle,
                                 Node* parent) {
    if (!asset.templateObject) throw std::runtime_error("The result cannot be converted to a node.");
    const Ref<Node> copy = Instantiate(asset.templateObject.Get(), position, parent);
    if (!copy) throw std::runtime_error("Instantiated Object of type 'cog::Node' is null.");
    copy->SetLocalAngle(angle);
    // The tracker carries the key so that Forget can find the right list when the copy is
    // destroyed, whoever destroys it.
    const Ref<MonoTracker> tracker = copy->AddComponent<MonoTracker>();
    tracker->key = key;
    tracker->onDestroyed.Add(Owner::Process(), [](MonoTracker& gone) { Forget(gone); });
    m_InstantiatedObjects[key].push_back(copy);
    return copy;
}

// Finds no list when DestroyAllInstances has taken it away first. The entry stays in the map even
// when its last copy goes, so a key that is present may have an empty list.
void AssetManager::Forget(MonoTracker& tracker) {
    const auto found = m_InstantiatedObjects.find(tracker.key);
    if (found == m_InstantiatedObjects.end()) return;
    std::erase_if(found->second, [&](const Ref<Node>& copy) { return copy.Get() == &tracker.node(); });
}

// A request for a count of 1. The copy is the first of the result's copies and also its
// templateObject.
bool AssetManager::TryInstantiateOrLoadAsync(const AssetReference& reference, Vec3 position, float angle,
                                             Node* parent, AsyncOperationHandle& handle) {
    AsyncOperationHandle multi;
    const bool made = TryInstantiateMultiOrLoadAsync(reference, 1, position, angle, parent, multi);
    handle = multi;
    return made;
}

// Copies at once when the asset is loaded, else chains the copying to the load. The handle it
// gives is an operation of its own: releasing it doesn't release the load, which Unload does.
bool AssetManager::TryInstantiateMultiOrLoadAsync(const AssetReference& reference, int count, Vec3 position,
                                                  float angle, Node* parent, AsyncOperationHandle& handle) {
    AsyncOperationHandle load;
    const bool loaded = TryGetOrLoadObjectAsync(reference, load);
    const std::string key = reference.RuntimeKey();
    // The copying may run frames later, so the parent is kept as a Ref that can be tested then,
    // not as a bare pointer.
    const Ref<Node> holder = parent;
    // Tells a parent that is gone from one that was never given, as both leave an empty Ref.
    // Without it, copies meant for a vanished parent would be made with no parent.
    const bool hadParent = parent != nullptr;
    // Captures by value because it can outlive this call. Exceptions thrown inside a chain become
    // the operation's error; when the asset is loaded already, they reach the caller instead.
    const auto copy = [=](const AsyncOperationHandle& done) -> std::shared_ptr<const LoadedAsset> {
        if (!Succeeded(done)) throw std::runtime_error(done.OperationException());
        if (hadParent && !holder) throw std::runtime_error("The parent is gone.");
        // Works on a duplicate, since the loaded asset is shared by all its users. A count of 3
        // gives three copies with the first as templateObject; a count of 0 keeps the template
        // there.
        auto made = std::make_shared<LoadedAsset>(*done.Result());
        for (int i = 0; i < count; ++i)
            made->copies.push_back(MakeCopy(key, *done.Result(), position, angle, holder.Get()));
        if (!made->copies.empty()) made->templateObject = made->copies.front();
        return made;
    };
    if (loaded) {
        handle = Addressables::ResourceManagerCreateCompletedOperation(copy(load));
        return true;
    }
    // The filed handle can have been released through another copy of it. The caller then gets a
    // finished, failed operation rather than a chain on a dead load.
    if (!load.IsValid()) {
        const std::string text = fmt::format("Load Operation was invalid: {}.", load.DebugName());
        Log::Error("{}", text);
        handle = Addressables::ResourceManagerCreateCompletedOperation(nullptr, text);
        return false;
    }
    // Also taken for a load that failed earlier: it is done, so the chain ends at once and hands
    // its error on.
    handle = Addressables::Chain(load, copy);
    return false;
}

bool AssetManager::TryInstantiateSync(const AssetReference& reference, Vec3 position, float angle,
                                      Node* parent, Ref<Node>& copy) {
    std::shared_ptr<const LoadedAsset> asset;
    if (!TryGetObjectSync(reference, asset)) return false;
    copy = MakeCopy(reference.RuntimeKey(), *asset, position, angle, parent);
    return true;
}

bool AssetManager::TryInstantiateMultiSync(const AssetReference& reference, int count, Vec3 position,
                                           float angle, Node* parent, std::vector<Ref<Node>>& copies) {
    std::shared_ptr<const LoadedAsset> asset;
    if (!TryGetObjectSync(reference, asset)) return false;
    // Cleared only once the asset is found, so a false return leaves the caller's list untouched.
    copies.clear();
    for (int i = 0; i < count; ++i)
        copies.push_back(MakeCopy(reference.RuntimeKey(), *asset, position, angle, parent));
    return true;
}

// Gives an empty list while the operation runs, after it failed or once it is released; a plain
// load has no copies either.
std::vector<Ref<Node>> AssetManager::Copies(const AsyncOperationHandle& handle) {
    const std::shared_ptr<const LoadedAsset> result = handle.Result();
    return result ? result->copies : std::vector<Ref<Node>>{};
}

void AssetManager::DestroyAllInstances(const AssetReference& reference) {
    CheckKey(reference);
    if (!m_InstantiatedObjects.contains(reference.RuntimeKey())) {
        Log::Warning("{} '{}' has not been instantiated. 0 Instances destroyed.", "AssetReference",
                     reference.RuntimeKey());
        return;
    }
    DestroyAllInstances(reference.RuntimeKey());
}

// Destroys a key's copies, the newest first, and drops its entry.
void AssetManager::DestroyAllInstances(std::string_view key) {
    const auto found = m_InstantiatedObjects.find(key);
    if (found == m_InstantiatedObjects.end()) return;
    // The list is taken out of the map before anything is destroyed: a destroyed copy's tracker
    // calls Forget, which would otherwise erase from the list being walked.
    const std::vector<Ref<Node>> copies = std::move(found->second);
    m_InstantiatedObjects.erase(found);
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
        // A copy may be gone by now, for instance one whose destruction came with that of another.
        if (*copy) (*copy)->Destroy();
    }
}

void AssetManager::Unload(const AssetReference& reference) {
    CheckKey(reference);
    Unload(reference.RuntimeKey());
}

// Accepts a key that is loading or loaded. The entry leaves its map first, so the completion
// callback of a load under way finds nothing to file.
void AssetManager::Unload(std::string_view key) {
    AsyncOperationHandle handle;
    if (const auto loading = m_LoadingAssets.find(key); loading != m_LoadingAssets.end()) {
        handle = loading->second;
        m_LoadingAssets.erase(loading);
    } else if (const auto loaded = m_LoadedAssets.find(key); loaded != m_LoadedAssets.end()) {
        handle = loaded->second;
        m_LoadedAssets.erase(loaded);
    } else {
        Log::Warning("{}Cannot {} RuntimeKey '{}': It is not loading or loaded.", ERROR, "Unload", key);
        return;
    }
    // Copies go before the release, while the asset they were made from is still held.
    // OnAssetUnloaded comes last, when the key is in none of the maps.
    if (m_InstantiatedObjects.contains(key)) DestroyAllInstances(key);
    if (handle.IsValid()) Addressables::Release(handle);
    OnAssetUnloaded(std::string(key));
}

// Turns locations back into the guid keys under which label loads are filed. An asset also has its
// path, and maybe an address and labels, as keys; these are passed over, as is a guid that leads
// to several assets.
std::vector<std::string> AssetManager::KeysOf(const std::vector<ResourceLocation>& locations) {
    std::vector<std::string> keys;
    keys.reserve(locations.size());
    for (const ResourceLocator& locator : Addressables::ResourceLocators()) {
        for (const std::string& key : locator.Keys()) {
            std::string id;
            if (!IsGuid(key) || !LoadAssetsByLabelOperation::TryGetKeyLocationID(locator, key, id)) continue;
            if (std::ranges::any_of(locations,
                                    [&](const ResourceLocation& at) { return at.InternalId == id; })) {
                keys.push_back(key);
            }
        }
    }
    return keys;
}

void AssetManager::UnloadByLabel(std::string_view label) {
    if (IsBlank(label)) {
        Log::Error("Label cannot be empty.");
        return;
    }
    // Copied because the callback runs on a later frame, when the text behind `label` may be gone.
    const std::string name(label);
    Addressables::LoadResourceLocationsAsync({name}).OnCompleted(
        {Owner::Process(), [name](AsyncOperationHandle lookup) {
             if (lookup.Status() != AsyncOperationStatus::Succeeded) {
                 Log::Error("Cannot Unload by label '{}'", name);
                 return;
             }
             for (const std::string& key : KeysOf(lookup.Locations())) {
                 // Skips assets that carry the label but were never requested, which would each
                 // log a warning in Unload. A label that nothing carries gives no locations, and
                 // so nothing happens.
                 if (IsLoaded(key) || IsLoading(key)) Unload(key);
             }
         }});
}

// Works on the caller's maps, or on its own when given null. Members are initialised in the order
// of their declaration, so the owned maps must be declared before the pointers that read them.
LoadAssetsByLabelOperation::LoadAssetsByLabelOperation(Map* loaded, Map* loading, std::string label,
                                                       LoadedCallback loadedCallback)
    : _label(std::move(label)),
      ownLoaded_(loaded ? nullptr : std::make_unique<Map>()),
      ownLoading_(loading ? nullptr : std::make_unique<Map>()),
      _loadedDictionary(loaded ? loaded : ownLoaded_.get()),
      _loadingDictionary(loading ? loading : ownLoading_.get()),
      _loadedCallback(std::move(loadedCallback)) {}

// Succeeds only for a key that leads to exactly one asset; otherwise `id` is left empty.
bool LoadAssetsByLabelOperation::TryGetKeyLocationID(const ResourceLocator& locator, std::string_view key,
                                                     std::string& id) {
    id.clear();
    const std::vector<ResourceLocation> locations = locator.Locate(key);
    if (locations.size() != 1) return false;
    id = locations.front().InternalId;
    return true;
}

// Files a label's loads under guid keys; `loading` is keyed by path. If guid G leads to
// "ui/a.json" and that path is in `loading`, its handle goes under G. Called with false before the
// loads end and with true afterwards.
void LoadAssetsByLabelOperation::Register(const std::map<std::string, AsyncOperationHandle>& loading,
                                          bool loaded) {
    for (const ResourceLocator& locator : Addressables::ResourceLocators()) {
        for (const std::string& key : locator.Keys()) {
            std::string id;
            if (!IsGuid(key) || !TryGetKeyLocationID(locator, key, id)) continue;
            const auto found = loading.find(id);
            if (found == loading.end()) continue;
            if (!loaded) {
                _loadingDictionary->try_emplace(key, found->second);
                continue;
            }
            _loadingDictionary->erase(key);
            // An entry filed earlier keeps its handle, and the callback is then left out, so a key
            // is announced only when it is new. Failed loads are filed here as well.
            if (_loadedDictionary->try_emplace(key, found->second).second && _loadedCallback) {
                _loadedCallback(key, found->second);
            }
        }
    }
}

// Looks the label up, starts all loads together and then waits for each in turn. `self` is taken
// by value so that the routine keeps the object alive over its waits.
Routine LoadAssetsByLabelOperation::Execute(std::shared_ptr<LoadAssetsByLabelOperation> self,
                                            AsyncOperationHandle operation) {
    const AsyncOperationHandle lookup = Addressables::LoadResourceLocationsAsync({self->_label});
    while (!lookup.IsDone()) co_await NextFrame{};
    std::map<std::string, AsyncOperationHandle> loading;
    std::vector<AsyncOperationHandle> loads;
    for (const ResourceLocation& location : lookup.Locations()) {
        const AsyncOperationHandle load = Addressables::LoadAssetAsync(location);
        loads.push_back(load);
        loading.try_emplace(location.InternalId, load);
    }
    // Files the loads before the first wait on them, so that a request for one of these keys joins
    // it instead of starting another.
    self->Register(loading, false);
    // Keeps the first failure in location order but waits for the rest, so one bad asset fails the
    // whole operation while the others are still filed.
    std::string failure;
    for (const AsyncOperationHandle& load : loads) {
        while (!load.IsDone()) co_await NextFrame{};
        if (load.Status() == AsyncOperationStatus::Failed && failure.empty())
            failure = load.OperationException();
    }
    // Comes before Complete, so that whoever waits for the operation finds the assets in the map.
    self->Register(loading, true);
    // The result carries only the label as its path; the assets themselves are reached through the
    // maps.
    auto result = std::make_shared<LoadedAsset>();
    result->path = self->_label;
    Addressables::Complete(operation, std::move(result), failure);
}

// Returns a pending handle at once, which Execute ends. A label that nothing carries ends in
// success with no asset loaded.
AsyncOperationHandle AssetManager::LoadAssetsByLabelAsync(std::string_view label) {
    const AsyncOperationHandle operation =
        Addressables::CreatePendingOperation(fmt::format("label {}", label));
    auto labelLoad = std::make_shared<LoadAssetsByLabelOperation>(
        &m_LoadedAssets, &m_LoadingAssets, std::string(label),
        [](const std::string& key, AsyncOperationHandle load) { OnAssetLoaded(key, load); });
    StepRoutineUtil::StartRoutine(Owner::Process(),
                                  LoadAssetsByLabelOperation::Execute(std::move(labelLoad), operation));
    return operation;
}

}  // namespace cog
