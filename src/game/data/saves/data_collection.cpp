/*
 * Counts challenge progress and tells whether anything in the collection waits to be claimed.
 * Progress is compared with the goal of the challenge's current stage, while weapons and enemies
 * carry ready claim flags. The lists are indexed by table position, so they must be fitted to the
 * loaded tables first, for a new profile too.
 */
#include "game/data/saves/data_collection.h"

#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/saves/stored_lists.h"

namespace cog {

void DataCollection::AddChallengeVal(int id, float amount) {
    // Once all three stages are claimed, nothing more is counted or stored.
    if (listChallangeLevel.at(id) >= kChallengeStages) return;
    listChallangeValue.at(id) += amount;
    // Stores the group held by `SaveGame`, so the method is meant for that object and not for a
    // copy.
    Varn::SaveGame::Save(TYPE_SAVE::COLLECTION);
}

bool DataCollection::CheckIsRewardWeapon() const { return stored::AnyClaimable(listDataWeapon); }

bool DataCollection::CheckIsRewardEnemy() const { return stored::AnyClaimable(listDataEnemy); }

bool DataCollection::CheckIsRewardChallange() const {
    const std::vector<StatChallenge>& challenges = DataBuild::Instance().ListStatChallenges;
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        const int stage = listChallangeLevel.at(i);
        // Must come before the goal is read, because `stage` indexes `val` and a finished
        // challenge has no next goal.
        if (stage >= kChallengeStages) continue;
        // With goals of 10, 50 and 200 and one stage claimed, a value of 60 passes 50 and can be
        // claimed.
        if (listChallangeValue.at(i) >= static_cast<float>(challenges[i].val.at(stage))) return true;
    }
    return false;
}

bool DataCollection::CheckIsRewardYet() const {
    return CheckIsRewardWeapon() || CheckIsRewardEnemy() || CheckIsRewardChallange();
}

void DataCollection::Describe(Fields& fields) {
    fields("listDataWeapon", listDataWeapon)("listDataEnemy", listDataEnemy);
    fields("listChallangeLevel", listChallangeLevel)("listChallangeValue", listChallangeValue);
}

DataCollection DataCollection::FirstRun() {
    DataCollection group;
    // The lists start empty, and fitting gives them their sizes.
    group.FitToTables();
    return group;
}

void DataCollection::FitToTables() {
    const DataBuild& tables = DataBuild::Instance();
    stored::Pad(listDataWeapon, tables.listStatItemGearSpawn.size());
    stored::Pad(listDataEnemy, tables.listStatEnemy.size());
    stored::Pad(listChallangeLevel, tables.ListStatChallenges.size());
    stored::Pad(listChallangeValue, tables.ListStatChallenges.size());
    // Keeps the stage usable as an index: -1 becomes 0, and 7 becomes 3, which counts as finished.
    for (int& stage : listChallangeLevel) stage = std::clamp(stage, 0, kChallengeStages);
}

}  // namespace cog
