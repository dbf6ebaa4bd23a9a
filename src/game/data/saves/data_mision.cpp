/*
 * Counts progress towards daily and weekly missions and turns a mission claimable once its
 * requirement is met. Both kinds go through one helper, which takes references to the mission's
 * progress and claim flag, held in parallel lists under the same id. Progress saves the group
 * itself, whereas the resets change memory only and leave saving to the caller.
 */
#include "game/data/saves/data_mision.h"

#include "engine/base/clock.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/saves/stored_lists.h"

namespace cog {
namespace {

// Stops at the requirement: with 10 required, 8 done and 5 added, progress becomes 10 and the flag
// claimable. A finished mission returns early, so further progress neither reopens a claimed
// reward nor causes a save.
void Advance(const StatMision& mission, int& progress, int& flag, int amount) {
    if (progress >= mission.AmountRequire) return;
    progress += amount;
    if (progress >= mission.AmountRequire) {
        progress = mission.AmountRequire;
        flag = ClaimFlag::kClaimable;
    }
    Varn::SaveGame::Save(TYPE_SAVE::MISION);
}

}  // namespace

void DataMision::AddMisionDaily(int id, int amount) {
    // An id outside the table or the saved lists throws instead of being ignored.
    const StatMision& mission = DataBuild::Instance().listStatMisionDaily.at(id);
    Advance(mission, listDataMisionDaily.at(id), listDataRewardDaily.at(id), amount);
}

void DataMision::AddMisionWeekly(int id, int amount) {
    const StatMision& mission = DataBuild::Instance().listStatMisionWeekly.at(id);
    Advance(mission, listDataMisionWeekly.at(id), listDataRewardWeekly.at(id), amount);
}

void DataMision::ResetDaily() {
    listDataMisionDaily.assign(DailyMission::kCount, 0);
    listDataRewardDaily.assign(DailyMission::kCount, ClaimFlag::kNotEarned);
    lastDailyTaskTime = Clock::LocalNow();
}

void DataMision::ResetWeekly() {
    listDataMisionWeekly.assign(WeeklyMission::kCount, 0);
    listDataRewardWeekly.assign(WeeklyMission::kCount, ClaimFlag::kNotEarned);
    lastWeeklyTaskTime = Clock::LocalNow();
    // Points and their rewards belong to the week, so the daily reset leaves them alone.
    pointCurrent = 0;
    listDataRewardMain.assign(kPointRewards, ClaimFlag::kNotEarned);
}

bool DataMision::CheckIsRewardYet() const {
    return CheckIsRewardDailyYet() || CheckIsRewardWekklyYet() || stored::AnyClaimable(listDataRewardMain);
}

bool DataMision::CheckIsRewardDailyYet() const { return stored::AnyClaimable(listDataRewardDaily); }

bool DataMision::CheckIsRewardWekklyYet() const { return stored::AnyClaimable(listDataRewardWeekly); }

void DataMision::Describe(Fields& fields) {
    fields("listDataMisionDaily", listDataMisionDaily)("listDataMisionWeekly", listDataMisionWeekly);
    fields("listDataRewardDaily", listDataRewardDaily)("listDataRewardWeekly", listDataRewardWeekly);
    fields("pointCurrent", pointCurrent)("listDataRewardMain", listDataRewardMain);
    fields("lastDailyTaskTime", lastDailyTaskTime)("lastWeeklyTaskTime", lastWeeklyTaskTime);
}

DataMision DataMision::FirstRun() {
    DataMision group;
    // Both resets are needed: a new group's lists are empty, and the first progress would throw.
    group.ResetDaily();
    group.ResetWeekly();
    return group;
}

// Saved progress is kept and missing entries start at 0. Entries beyond the current counts stay in
// place.
void DataMision::FitToTables() {
    stored::Pad(listDataMisionDaily, DailyMission::kCount);
    stored::Pad(listDataRewardDaily, DailyMission::kCount);
    stored::Pad(listDataMisionWeekly, WeeklyMission::kCount);
    stored::Pad(listDataRewardWeekly, WeeklyMission::kCount);
    stored::Pad(listDataRewardMain, kPointRewards);
}

}  // namespace cog
