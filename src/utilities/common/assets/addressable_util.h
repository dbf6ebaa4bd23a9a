/// One face for every asset operation: started at once and watched by the frame scheduler, which reports
/// the progress each frame and calls back once the operation is done; or awaited inside a routine.
#pragma once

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

/// Awaited inside a routine: the handles of copies of each reference, made one after the other.
Routine WaitInstantiateAsync(std::vector<AssetReference> references,
                             std::vector<AsyncOperationHandle>& handles);
/// The loaded template's T with its handle; awaited inside a routine.
template <std::derived_from<Component> T>
Routine WaitLoadTemplateAsync(AssetReference reference, WrapTemplate<T>& wrap) {
    const AsyncOperationHandle load = Addressables::LoadAssetAsync(reference.RuntimeKey());
    while (!load.IsDone()) co_await NextFrame{};
    const std::shared_ptr<const LoadedAsset> asset = load.Result();
    wrap = {asset && asset->templateObject ? asset->templateObject->GetComponent<T>() : nullptr, load};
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
