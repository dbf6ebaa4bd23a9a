/// The saved collection of item gears and enemies met, and the challenges.
#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace cog {

struct DataCollection {
    static constexpr int kChallengeStages = 3;

    /// Claim flags, by id - 1.
    std::vector<int> listDataWeapon;
    std::vector<int> listDataEnemy;
    /// The stages claimed of each challenge.
    std::vector<int> listChallangeLevel;
    std::vector<float> listChallangeValue;

    /// Saves the group itself.
    void AddChallengeVal(int id, float amount);

    bool CheckIsRewardWeapon() const;
    bool CheckIsRewardEnemy() const;
    bool CheckIsRewardChallange() const;
    bool CheckIsRewardYet() const;

    void Describe(Fields& fields);
    static DataCollection FirstRun();
    void FitToTables();
};

}  // namespace cog
