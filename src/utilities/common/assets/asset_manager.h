/// Loads each asset at most once per key, keeps the live copies made from loaded templates, and unloads by
/// key or by label, destroying a key's copies first. Its messages go to the engine's log whatever the
/// developer settings say.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "utilities/common/assets/asset_reference.h"

namespace cog {

/// A reference whose key is not an identifier.
class InvalidKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Put on every copy that the manager makes, so that a copy destroyed elsewhere leaves its lists.
class MonoTracker final : public Component {
public:
    using DelegateDestroyed = Callback<MonoTracker&>;

    Event<MonoTracker&> onDestroyed;
    std::string key;

private:
    void OnDestroy() override {
        if (!onDestroyed.IsEmpty()) onDestroyed(*this);
    }
};

/// Loads every asset of a label and files each under the identifier keys that lead to it: as loading
/// while the loads run, and as loaded once all of them have ended, whatever their outcome.
class LoadAssetsByLabelOperation {
public:
    using Map = std::map<std::string, AsyncOperationHandle, std::less<>>;
    using LoadedCallback = std::function<void(const std::string&, AsyncOperationHandle)>;

    /// A missing map is replaced by an empty one of the operation's own.
    LoadAssetsByLabelOperation(Map* loaded, Map* loading, std::string label, LoadedCallback loadedCallback);

    /// Runs the loads and then completes `operation` with the label, failed when any load failed. Takes
    /// the operation by its owner, which the run keeps alive.
    static Routine Execute(std::shared_ptr<LoadAssetsByLabelOperation> self, AsyncOperationHandle operation);

    /// The one location of the key, or none when it has none or several.
    static bool TryGetKeyLocationID(const ResourceLocator& locator, std::string_view key, std::string& id);

private:
    /// Files the identifier keys whose location is one of `loading`'s.
    void Register(const std::map<std::string, AsyncOperationHandle>& loading, bool loaded);

    std::string _label;
    std::unique_ptr<Map> ownLoaded_;
    std::unique_ptr<Map> ownLoading_;
    Map* _loadedDictionary;
    Map* _loadingDictionary;
    LoadedCallback _loadedCallback;
};

class AssetManager {
public:
    static constexpr std::string_view ERROR = "<color=#ffa500>AssetManager Error:</color> ";

    static inline Event<const std::string&, AsyncOperationHandle> OnAssetLoaded;
    static inline Event<const std::string&> OnAssetUnloaded;

    /// The results of every load that succeeded.
    static std::vector<std::shared_ptr<const LoadedAsset>> LoadedAssets();
    static int loadedAssetsCount() { return static_cast<int>(m_LoadedAssets.size()); }
    static int loadingAssetsCount() { return static_cast<int>(m_LoadingAssets.size()); }
    static int instantiatedAssetsCount();

    static bool IsLoaded(std::string_view key) { return m_LoadedAssets.contains(key); }
    static bool IsLoading(std::string_view key) { return m_LoadingAssets.contains(key); }
    static bool IsInstantiated(std::string_view key) { return m_InstantiatedObjects.contains(key); }
    static bool IsLoaded(const AssetReference& reference) { return IsLoaded(reference.RuntimeKey()); }
    static bool IsLoading(const AssetReference& reference) { return IsLoading(reference.RuntimeKey()); }
    static bool IsInstantiated(const AssetReference& reference) {
        return IsInstantiated(reference.RuntimeKey());
    }
    static int InstantiatedCount(const AssetReference& reference);

    /// True when it has loaded and succeeded. The handle always leads to the asset, or to why it failed.
    static bool TryGetOrLoadObjectAsync(const AssetReference& reference, AsyncOperationHandle& handle);
    /// The same for a component of a loaded template: the handle's result is that template, and
    /// `ComponentOf` finds the component on it.
    template <std::derived_from<Component> T>
    static bool TryGetOrLoadComponentAsync(const AssetReference& reference, AsyncOperationHandle& handle) {
        AsyncOperationHandle load;
        const bool had = TryGetOrLoadObjectAsync(reference, load);
        handle = Addressables::Chain(load, [](const AsyncOperationHandle& done) {
            ComponentOf<T>(done.Result());
            return done.Result();
        });
        return had;
    }

    /// True and the asset only when it has loaded and succeeded; never starts a load.
    static bool TryGetObjectSync(const AssetReference& reference, std::shared_ptr<const LoadedAsset>& asset);
    template <std::derived_from<Component> T>
    static bool TryGetComponentSync(const AssetReference& reference, Ref<T>& component) {
        std::shared_ptr<const LoadedAsset> asset;
        if (!TryGetObjectSync(reference, asset)) return false;
        component = ComponentOf<T>(asset);
        return true;
    }

    /// Throws when the asset is not a template, or the template has no T.
    template <std::derived_from<Component> T>
    static Ref<T> ComponentOf(const std::shared_ptr<const LoadedAsset>& asset) {
        if (!asset || !asset->templateObject)
            throw std::runtime_error("The result cannot be converted to a node.");
        const Ref<T> found = asset->templateObject->GetComponent<T>();
        if (!found)
            throw std::runtime_error(fmt::format("Cannot GetComponent of Type {}.", typeid(T).name()));
        return found;
    }

    /// Loads every asset of the label and files each under its identifier. The handle fails when one did.
    static AsyncOperationHandle LoadAssetsByLabelAsync(std::string_view label);

    static void Unload(const AssetReference& reference);
    static void Unload(std::string_view key);
    static void UnloadByLabel(std::string_view label);

    /// True when the copy was made at once; otherwise the handle's result is the copy once loaded.
    static bool TryInstantiateOrLoadAsync(const AssetReference& reference, Vec3 position, float angle,
                                          Node* parent, AsyncOperationHandle& handle);
    /// The same with `count` copies, which `Copies` then lists.
    static bool TryInstantiateMultiOrLoadAsync(const AssetReference& reference, int count, Vec3 position,
                                               float angle, Node* parent, AsyncOperationHandle& handle);
    static bool TryInstantiateSync(const AssetReference& reference, Vec3 position, float angle, Node* parent,
                                   Ref<Node>& copy);
    static bool TryInstantiateMultiSync(const AssetReference& reference, int count, Vec3 position,
                                        float angle, Node* parent, std::vector<Ref<Node>>& copies);
    /// The copies that a multiple instantiation made, in order.
    static std::vector<Ref<Node>> Copies(const AsyncOperationHandle& handle);

    static void DestroyAllInstances(const AssetReference& reference);
    static void DestroyAllInstances(std::string_view key);

    /// Which identifier keys of the locators lead to one of the locations.
    static std::vector<std::string> KeysOf(const std::vector<ResourceLocation>& locations);

private:
    using Map = LoadAssetsByLabelOperation::Map;

    static void CheckKey(const AssetReference& reference);
    static Ref<Node> MakeCopy(const std::string& key, const LoadedAsset& asset, Vec3 position, float angle,
                              Node* parent);
    static void Forget(MonoTracker& tracker);

    static inline Map m_LoadingAssets;
    static inline Map m_LoadedAssets;
    static inline std::map<std::string, std::vector<Ref<Node>>, std::less<>> m_InstantiatedObjects;
    /// Holds the first values for `ProcessState`.
    static const bool firstValuesKept_;
};

}  // namespace cog
