/// The saved daily and weekly missions, and the week's points.
#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace cog {

struct DataMision {
    static constexpr int kPointRewards = 5;

    /// Progress.
    std::vector<int> listDataMisionDaily;
    std::vector<int> listDataMisionWeekly;
    /// Claim flags.
    std::vector<int> listDataRewardDaily;
    std::vector<int> listDataRewardWeekly;
    int pointCurrent = 0;
    std::vector<int> listDataRewardMain;
    DateTime lastDailyTaskTime;
    DateTime lastWeeklyTaskTime;

    /// These two save the group themselves.
    void AddMisionDaily(int id, int amount);
    void AddMisionWeekly(int id, int amount);
    void ResetDaily();
    void ResetWeekly();

    bool CheckIsRewardYet() const;
    bool CheckIsRewardDailyYet() const;
    bool CheckIsRewardWekklyYet() const;

    void Describe(Fields& fields);
    static DataMision FirstRun();
    void FitToTables();
};

}  // namespace cog
