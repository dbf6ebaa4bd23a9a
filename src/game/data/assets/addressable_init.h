/// Loads an asset by key, fetching it first when it is not on the device yet, and reports the fetch's
/// progress once a frame on the frame pump. The tasks finish on the main thread.
#pragma once

#include <future>
#include <optional>

#include "engine/base/callback.h"
#include "engine/base/fields.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "game/data/assets/asset_package.h"

namespace cog::AddressableInit {

/// Takes the bytes fetched, the bytes in all and the percent done.
using Progress = Callback<std::int64_t, std::int64_t, int>;

/// Fetches the key's content. The task answers the fetch, or null when it failed.
std::shared_future<std::shared_ptr<AssetOperation>> PreLoadAsset(std::string_view key,
                                                                 Progress progress = {});

/// Reports progress until the operation has ended; without a callback it only waits.
Routine StartDownload(std::shared_ptr<AssetOperation> operation, Progress progress = {});

namespace detail {

/// Starts the fetch and, when there is something to fetch, its progress on the pump. Throws DataError.
std::shared_ptr<AssetOperation> BeginLoad(std::string_view key, const Progress& progress, bool sayWhenHad);
/// Runs the routine at once on the scheduler's host, whatever becomes of the scene.
void RunDetached(Routine routine);

template <class T>
T Read(std::string_view key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return AssetPackage::Fetched(key);
    } else {
        T asset{};
        FromJsonText(AssetPackage::Fetched(key), asset);
        return asset;
    }
}

template <class T>
Routine Load(std::string key, Progress progress, std::promise<std::optional<T>> answer) {
    std::shared_ptr<AssetOperation> operation;
    try {
        operation = BeginLoad(key, progress, false);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        answer.set_value(std::nullopt);
        co_return;
    }
    while (!operation->IsDone()) co_await NextFrame{};
    try {
        if (operation->Status() == AsyncOperationStatus::Failed)
            throw DataError(operation->OperationException());
        answer.set_value(Read<T>(key));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        answer.set_value(std::nullopt);
    }
}

}  // namespace detail

/// Loads the text under the key, or a described record read from it. The task answers none on a failure.
template <class T>
std::shared_future<std::optional<T>> LoadAssetAsync(std::string_view key, Progress progress = {}) {
    std::promise<std::optional<T>> answer;
    std::shared_future<std::optional<T>> task = answer.get_future().share();
    detail::RunDetached(detail::Load<T>(std::string(key), std::move(progress), std::move(answer)));
    return task;
}

}  // namespace cog::AddressableInit
