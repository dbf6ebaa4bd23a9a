/*
 * Starts a fetch and turns its outcome into a future. A detached routine polls the operation once
 * a frame and answers the promise, while a second routine reports progress on its own, so the
 * result does not depend on anyone listening. BeginLoad is the shared first step and throws for an
 * unknown key, which its caller must turn into an answer.
 */
#include "game/data/assets/addressable_init.h"

#include "core/core_game.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog::AddressableInit {
namespace {

// Without a CoreGame nothing is reported, yet the fetch goes on.
void ReportOnPump(const std::shared_ptr<AssetOperation>& operation, const Progress& progress) {
    if (CoreGame::Instance) CoreGame::Instance->StartRoutine(StartDownload(operation, progress));
}

// Every path has to set the promise once, or the waiting side gets a broken promise instead of
// null. The parameters are taken by value because the routine outlives the call that started it.
Routine PreLoad(std::string key, Progress progress, std::promise<std::shared_ptr<AssetOperation>> answer) {
    std::shared_ptr<AssetOperation> operation;
    try {
        operation = detail::BeginLoad(key, progress, true);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        answer.set_value(nullptr);
        co_return;
    }
    while (!operation->IsDone()) co_await NextFrame{};
    if (operation->Status() == AsyncOperationStatus::Failed) {
        Log::Error("{}", operation->OperationException());
        operation = nullptr;
    }
    answer.set_value(std::move(operation));
}

}  // namespace

// The future is taken before the promise is moved into the routine. Blocking on it from the main
// thread would hold up the very frames that PreLoad waits for.
std::shared_future<std::shared_ptr<AssetOperation>> PreLoadAsset(std::string_view key, Progress progress) {
    std::promise<std::shared_ptr<AssetOperation>> answer;
    auto task = answer.get_future().share();
    detail::RunDetached(PreLoad(std::string(key), std::move(progress), std::move(answer)));
    return task;
}

Routine StartDownload(std::shared_ptr<AssetOperation> operation, Progress progress) {
    while (!operation->IsDone()) {
        const DownloadStatus status = operation->GetDownloadStatus();
        // The fraction is cut, not rounded: 0.756 is reported as 75. Nothing is reported after the
        // operation ends, so the future tells the end, not a 100.
        progress(status.DownloadedBytes, status.TotalBytes, static_cast<int>(status.Percent() * 100));
        co_await NextFrame{};
    }
}

namespace detail {

// The fetch starts before the size is asked. For an unknown key that gives an operation that has
// already failed, and GetDownloadSize then throws.
std::shared_ptr<AssetOperation> BeginLoad(std::string_view key, const Progress& progress, bool sayWhenHad) {
    std::shared_ptr<AssetOperation> operation = AssetPackage::DownloadDependencies(key);
    const std::int64_t size = AssetPackage::GetDownloadSize(key);
    if (size >= 1) {
        Log::Info("Downloading: {} {} bytes", key, size);
        ReportOnPump(operation, progress);
    } else if (sayWhenHad) {
        Log::Info("Already had {}", key);
    }
    return operation;
}

void RunDetached(Routine routine) { StepRoutineUtil::StartRoutine(Owner::Process(), std::move(routine)); }

}  // namespace detail
}  // namespace cog::AddressableInit
