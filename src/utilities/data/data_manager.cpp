#include "utilities/data/data_manager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/frame_time.h"

namespace cog {

bool DataManager::AddGroup(std::shared_ptr<DataGroup> group, const std::string& saverId) {
    auto list = std::ranges::find(mMainGroups, saverId, &decltype(mMainGroups)::value_type::first);
    if (list == mMainGroups.end()) {
        mMainGroups.emplace_back(saverId, std::vector<std::shared_ptr<DataGroup>>{});
        list = mMainGroups.end() - 1;
    }
    for (const auto& existing : list->second) {
        if (existing->Id() != group->Id()) continue;
        Log::Error("Main Data Group with id {} is already existed", group->Id());
        return false;
    }
    list->second.push_back(std::move(group));
    return true;
}

void DataManager::Init() {
    Load();
    PostLoad();
}

void DataManager::Load() {
    ForEachGroup([](const std::string& saverId, DataGroup& group) { group.Load("", saverId); });
}

void DataManager::PostLoad() {
    ForEachGroup([](const std::string&, DataGroup& group) { group.PostLoad(); });
}

void DataManager::Reload(bool pClearCache) {
    ForEachGroup([pClearCache](const std::string&, DataGroup& group) { group.Reload(pClearCache); });
}

bool DataManager::Save(bool /*pForce*/) {
    bool staged = false;
    ForEachGroup([&staged](const std::string&, DataGroup& group) { staged = group.Stage() || staged; });
    // Every saver is asked, not only those of groups that staged something now: a step-wise save that
    // has not finished may have staged leaves already.
    bool wrote = false;
    for (const auto& [saverId, groups] : mMainGroups) {
        if (const auto saver = DataSaverContainer::GetSaver(saverId)) wrote = saver->Save(false) || wrote;
    }
    if (staged || wrote) mLastTimeSave = static_cast<float>(Time::Now());
    return wrote;
}

void DataManager::Import(std::string_view pJsonData) {
    for (const std::string& id : DataSaverContainer::ImportData(pJsonData)) {
        const auto saver = DataSaverContainer::GetSaver(id);
        if (!saver) continue;
        DataSaverContainer::ReplaceSaver(id, std::make_shared<DataSaver>(id, saver->Encryption()));
    }
    Reload(true);
}

std::string DataManager::LoadFile(const std::string& pPath, const IEncryption* pEncryption) {
    if (!Assets::Exists(pPath)) {
        Log::Error("File {} not found", pPath);
        return {};
    }
    std::string text = Assets::ReadText(pPath);
    return pEncryption ? pEncryption->Decrypt(text) : text;
}

void DataManager::OnPause(bool paused) {
    ForEachGroup([paused](const std::string&, DataGroup& group) { group.OnAppPaused(paused); });
    if (!paused) return;
    Save(false);
    PushLocalDataToServer();
}

void DataManager::OnQuit() {
    ForEachGroup([](const std::string&, DataGroup& group) { group.OnAppQuit(); });
    Save(false);
    PushLocalDataToServer();
}

}  // namespace cog
