/// One face for every asset operation: started at once and watched by the frame scheduler, which reports
/// the progress each frame and calls back once the operation is done; or awaited inside a routine.
#pragma once

#include <stdexcept>

#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "utilities/common/assets/asset_reference.h"

namespace cog {

/// A template or a new copy with the component asked for, and the handle that brought it, which the record
/// owns: whoever holds it releases it once.
template <std::derived_from<Component> T>
struct WrapTemplate {
    Ref<T> template_;
    AsyncOperationHandle operation;

    void Release() { Addressables::Release(operation); }
};

namespace AddressableUtil {
namespace detail {

/// Waits for the operation; a failure ends the awaiting routine with the operation's error.
inline Routine Await(AsyncOperationHandle operation) {
    while (!operation.IsDone()) co_await NextFrame{};
    if (operation.Status() == AsyncOperationStatus::Failed)
        throw std::runtime_error(operation.OperationException());
}

/// The T on the template or the copy that the operation brought, with the operation.
template <std::derived_from<Component> T>
WrapTemplate<T> Wrap(const AsyncOperationHandle& operation) {
    const std::shared_ptr<const LoadedAsset> asset = operation.Result();
    return {asset && asset->templateObject ? asset->templateObject->GetComponent<T>() : nullptr, operation};
}

}  // namespace detail

using Progress = Callback<float>;
using Loaded = Callback<std::shared_ptr<const LoadedAsset>>;

/// The progress each frame until done, then the completion, then a log line when it failed.
void WaitLoadTask(const AsyncOperationHandle& handle, Progress progress, Callback<> completed);
/// The completion takes the result: none for a failure.
void WaitLoadTask(const AsyncOperationHandle& handle, Progress progress, Loaded completed);
/// The completion takes whether it succeeded.
void WaitUnloadTask(const AsyncOperationHandle& handle, Progress progress, Callback<bool> completed);

AsyncOperationHandle GetDownloadSizeAsync(std::string_view key, Callback<std::int64_t> completed);
AsyncOperationHandle DownloadDependenciesAsync(std::string_view key, bool autoRelease, Progress progress,
                                               Callback<> completed);
AsyncOperationHandle DownloadDependenciesAsync(const AssetReference& reference, bool autoRelease,
                                               Progress progress, Callback<> completed);
AsyncOperationHandle DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations,
                                               bool autoRelease, Progress progress, Callback<> completed);
AsyncOperationHandle DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                               bool autoRelease, Progress progress, Callback<> completed);
/// The scene's name is its address. The completion takes the loaded scene's name.
AsyncOperationHandle LoadSceneAsync(std::string_view address, SceneMode mode, Progress progress,
                                    Callback<std::string> completed);
AsyncOperationHandle UnloadSceneAsync(std::string_view scene, Progress progress, Callback<bool> completed);
AsyncOperationHandle LoadTextAssetAsync(std::string_view address, Progress progress,
                                        Callback<std::string> completed);
AsyncOperationHandle LoadAssetAsync(std::string_view address, Progress progress, Loaded completed);
AsyncOperationHandle LoadAssetAsync(AssetReference& reference, Progress progress, Loaded completed);
/// A copy of the template at the address, at the top of the scene.
AsyncOperationHandle InstantiateAsync(std::string_view address, Progress progress,
                                      Callback<Ref<Node>> completed);
AsyncOperationHandle InstantiateAsync(AssetReference& reference, Progress progress,
                                      Callback<Ref<Node>> completed);
/// Every asset that carries both keys.
AsyncOperationHandle LoadAssetsAsync(std::string_view address, std::string_view label, Progress progress,
                                     Callback<std::vector<std::shared_ptr<const LoadedAsset>>> completed);

/// A picture is named by its path under art/, less the extension; none for an asset that is no picture.
AsyncOperationHandle LoadSpriteAsync(AssetReference& reference, Progress progress,
                                     Callback<Sprite> completed);
/// Textures are pictures here: flat, and drawn from the atlas.
inline AsyncOperationHandle LoadTextureAsync(AssetReference& reference, Progress progress,
                                             Callback<Sprite> completed) {
    return LoadSpriteAsync(reference, std::move(progress), std::move(completed));
}
inline AsyncOperationHandle LoadTexture2DAsync(AssetReference& reference, Progress progress,
                                               Callback<Sprite> completed) {
    return LoadSpriteAsync(reference, std::move(progress), std::move(completed));
}
/// A picture file holds one picture.
AsyncOperationHandle LoadSpritesAsync(AssetReference& reference, Progress progress,
                                      Callback<std::vector<Sprite>> completed);
/// The template itself, not a copy; none for an asset that is no template.
AsyncOperationHandle LoadTemplateObjectAsync(AssetReference& reference, Progress progress,
                                             Callback<Ref<Node>> completed);

/// The T on a new copy of the referenced template; none when it has none.
template <std::derived_from<Component> T>
AsyncOperationHandle InstantiateAsync(AssetReference& reference, Progress progress,
                                      Callback<Ref<T>> completed) {
    return InstantiateAsync(reference, std::move(progress),
                            Callback<Ref<Node>>{Owner::Process(), [completed](Ref<Node> copy) {
                                                    completed(copy ? copy->GetComponent<T>() : nullptr);
                                                }});
}

/// The T on the loaded template; none when it has none.
template <std::derived_from<Component> T>
void LoadTemplateAsync(AssetReference& reference, Progress progress, Callback<Ref<T>> completed) {
    WaitLoadTask(reference.LoadAssetAsync(), std::move(progress),
                 Loaded{Owner::Process(), [completed](std::shared_ptr<const LoadedAsset> asset) {
                            completed(asset && asset->templateObject
                                          ? asset->templateObject->GetComponent<T>()
                                          : nullptr);
                        }});
}

// Awaited inside a routine. The results are written when all went well; a failure ends the routine with its
// error, and what a list made before it stays made.

/// A copy of the template at the address.
Routine WaitInstantiateAsync(std::string address, AsyncOperationHandle& handle);
template <std::derived_from<AssetReference> M>
Routine WaitInstantiateAsync(M reference, AsyncOperationHandle& handle) {
    const AsyncOperationHandle copy = reference.InstantiateAsync();
    co_await detail::Await(copy);
    handle = copy;
}
/// Made one after the other; the handles follow the order of the list.
template <std::derived_from<AssetReference> M>
Routine WaitInstantiateAsync(std::vector<M> references, std::vector<AsyncOperationHandle>& handles) {
    std::vector<AsyncOperationHandle> made;
    for (M& reference : references) {
        const AsyncOperationHandle copy = reference.InstantiateAsync();
        co_await detail::Await(copy);
        made.push_back(copy);
    }
    handles = std::move(made);
}
inline Routine WaitInstantiateAsync(std::vector<AssetReference> references,
                                    std::vector<AsyncOperationHandle>& handles) {
    return WaitInstantiateAsync<AssetReference>(std::move(references), handles);
}
Routine WaitInstantiateAsync(std::vector<ResourceLocation> locations,
                             std::vector<AsyncOperationHandle>& handles);

/// The T on the new copy, with the handle that made it.
template <std::derived_from<Component> T, std::derived_from<AssetReference> M>
Routine WaitInstantiateAsync(M reference, WrapTemplate<T>& wrap) {
    const AsyncOperationHandle copy = reference.InstantiateAsync();
    co_await detail::Await(copy);
    wrap = detail::Wrap<T>(copy);
}
template <std::derived_from<Component> T, std::derived_from<AssetReference> M>
Routine WaitInstantiateAsync(std::vector<M> references, std::vector<WrapTemplate<T>>& wraps) {
    std::vector<WrapTemplate<T>> made;
    for (M& reference : references) {
        const AsyncOperationHandle copy = reference.InstantiateAsync();
        co_await detail::Await(copy);
        made.push_back(detail::Wrap<T>(copy));
    }
    wraps = std::move(made);
}
template <std::derived_from<Component> T>
Routine WaitInstantiateAsync(std::vector<ResourceLocation> locations, std::vector<WrapTemplate<T>>& wraps) {
    std::vector<AssetReference> references;
    for (const ResourceLocation& location : locations) references.emplace_back(location.InternalId);
    return WaitInstantiateAsync<T, AssetReference>(std::move(references), wraps);
}

/// The loaded asset's handle, which the caller releases.
Routine WaitLoadAssetAsync(std::string address, AsyncOperationHandle& handle);
template <std::derived_from<AssetReference> M>
Routine WaitLoadAssetAsync(M reference, AsyncOperationHandle& handle) {
    return WaitLoadAssetAsync(reference.RuntimeKey(), handle);
}
Routine WaitLoadAssetAsync(std::vector<std::string> addresses, std::vector<AsyncOperationHandle>& handles);
template <std::derived_from<AssetReference> M>
Routine WaitLoadAssetsAsync(std::vector<M> references, std::vector<AsyncOperationHandle>& handles) {
    std::vector<std::string> keys;
    for (const M& reference : references) keys.push_back(reference.RuntimeKey());
    return WaitLoadAssetAsync(std::move(keys), handles);
}

/// The loaded template's T with its handle.
template <std::derived_from<Component> T, std::derived_from<AssetReference> M>
Routine WaitLoadTemplateAsync(M reference, WrapTemplate<T>& wrap) {
    const AsyncOperationHandle load = Addressables::LoadAssetAsync(reference.RuntimeKey());
    co_await detail::Await(load);
    wrap = detail::Wrap<T>(load);
}
template <std::derived_from<Component> T, std::derived_from<AssetReference> M>
Routine WaitLoadTemplatesAsync(std::vector<M> references, std::vector<WrapTemplate<T>>& wraps) {
    std::vector<WrapTemplate<T>> loaded;
    for (const M& reference : references) {
        const AsyncOperationHandle load = Addressables::LoadAssetAsync(reference.RuntimeKey());
        co_await detail::Await(load);
        loaded.push_back(detail::Wrap<T>(load));
    }
    wraps = std::move(loaded);
}
/// The locations of the label's assets; awaited inside a routine.
Routine WaitLoadResouceLocationAsync(std::string label, std::vector<ResourceLocation>& locations);
/// The size after the key's fetched content was dropped, so that it counts again.
Routine GetDownloadSizeAsync(std::string key, std::int64_t& size);

template <std::derived_from<Component> T>
std::vector<Ref<T>> GetTemplates(const std::vector<WrapTemplate<T>>& wraps) {
    std::vector<Ref<T>> templates;
    for (const WrapTemplate<T>& wrap : wraps) templates.push_back(wrap.template_);
    return templates;
}
std::vector<std::shared_ptr<const LoadedAsset>> GetObjects(const std::vector<AsyncOperationHandle>& handles);

}  // namespace AddressableUtil
}  // namespace cog
