#include "game/data/assets/asset_package.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/scene/routine.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {
namespace {

std::map<std::string, std::string, std::less<>> onDevice;
std::map<std::string, std::weak_ptr<AssetOperation>, std::less<>> underWay;

std::string PathOf(std::string_view key) {
    const std::optional<std::string> path = Assets::Locate(key);
    if (!path) throw DataError(fmt::format("no asset has the key \"{}\"", key));
    return *path;
}

}  // namespace

std::int64_t AssetPackage::GetDownloadSize(std::string_view key) {
    const std::string path = PathOf(key);
    if (onDevice.contains(key)) return 0;
    return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

const std::string& AssetPackage::Fetched(std::string_view key) {
    const auto found = onDevice.find(key);
    if (found == onDevice.end()) throw DataError(fmt::format("\"{}\" has not been fetched", key));
    return found->second;
}

void AssetPackage::ClearDependencyCache() { onDevice.clear(); }

std::shared_ptr<AssetOperation> AssetPackage::DownloadDependencies(std::string_view key) {
    if (const auto found = underWay.find(key); found != underWay.end()) {
        if (auto joined = found->second.lock()) return joined;
    }
    auto operation = std::make_shared<AssetOperation>(key);
    const auto finish = [&operation](AsyncOperationStatus status, std::string error = {}) {
        operation->status_ = status;
        operation->error_ = std::move(error);
        return operation;
    };
    std::string path;
    try {
        path = PathOf(key);
    } catch (const DataError& error) {
        return finish(AsyncOperationStatus::Failed, error.what());
    }
    operation->download_.TotalBytes = GetDownloadSize(key);
    if (operation->download_.TotalBytes == 0) {
        operation->download_.TotalBytes = operation->download_.DownloadedBytes =
            static_cast<std::int64_t>(Fetched(key).size());
        return finish(AsyncOperationStatus::Succeeded);
    }

    // The fetch keeps its operation alive; it is remembered weakly, so that a second caller joins it.
    underWay[std::string(key)] = operation;
    StepRoutineUtil::StartRoutine(Owner::Process(), FetchSlices(operation, path));
    return operation;
}

Routine AssetPackage::FetchSlices(std::shared_ptr<AssetOperation> operation, std::string path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    DownloadStatus& download = operation->download_;
    co_await NextFrame{};
    while (true) {
        const std::size_t had = content.size();
        content.resize(had + kSliceBytes);
        file.read(content.data() + had, kSliceBytes);
        content.resize(had + static_cast<std::size_t>(file.gcount()));
        download.DownloadedBytes = std::ssize(content);
        if (download.DownloadedBytes >= download.TotalBytes) {
            onDevice[operation->Key()] = std::move(content);
            operation->status_ = AsyncOperationStatus::Succeeded;
            break;
        }
        if (!file) {
            operation->error_ = fmt::format("\"{}\" could not be read whole", operation->Key());
            operation->status_ = AsyncOperationStatus::Failed;
            break;
        }
        co_await NextFrame{};
    }
    underWay.erase(operation->Key());
}

}  // namespace cog
