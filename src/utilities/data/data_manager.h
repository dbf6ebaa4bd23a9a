/// The scene component that owns an application's main groups of persistent values, per saver: it loads
/// them, saves what changed at every pause and at quit, and exports and imports every saver at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "utilities/data/fun_data.h"

namespace cog {

class DataManager : public Component {
public:
    static constexpr float MIN_TIME_BETWEEN_SAVES = 10.0f;

    /// A repeated id under one saver is refused, with an error; the group is handed back either way.
    template <class T>
    std::shared_ptr<T> AddMainDataGroup(std::shared_ptr<T> pDataGroup, const DataSaver& pSaver) {
        AddGroup(pDataGroup, pSaver.IdString());
        return pDataGroup;
    }

    virtual void Init();
    void Load();
    void PostLoad();
    void Reload(bool pClearCache);
    /// Stages every group, then writes every saver whose list changed; answers whether anything was written.
    bool Save(bool pForce);
    /// For managers that upload their data; called after each save at pause and quit.
    virtual void PushLocalDataToServer() {}
    /// A text that cannot be read changes nothing.
    void Import(std::string_view pJsonData);
    /// The empty text, with an error, when there is no such asset.
    static std::string LoadFile(const std::string& pPath, const IEncryption* pEncryption);

    float LastTimeSave() const { return mLastTimeSave; }
    const std::vector<std::pair<std::string, std::vector<std::shared_ptr<DataGroup>>>>& MainGroups() const {
        return mMainGroups;
    }

protected:
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    bool AddGroup(std::shared_ptr<DataGroup> group, const std::string& saverId);
    template <class F>
    void ForEachGroup(F&& each) {
        for (auto& [id, groups] : mMainGroups) {
            for (const auto& group : groups) each(id, *group);
        }
    }

    float mLastTimeSave = 0;
    /// Saver ids in the order in which they were first added.
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<DataGroup>>>> mMainGroups;
};

}  // namespace cog
