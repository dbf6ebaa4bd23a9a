/// The saved talents.
#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace cog {

struct DataStatSkillGroup {
    /// The number of the next roll, from 1.
    int clickCurrent = 1;
    float PriceUpgradeCurrent = 0;
    /// By stat id.
    std::vector<int> levelStatSkill;

    void Describe(Fields& fields);
    static DataStatSkillGroup FirstRun();
    void FitToTables();
};

}  // namespace cog
