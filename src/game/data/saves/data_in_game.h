/// The saved progress: chapters, tutorials, milestone chests and one-time offers.
#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace cog {

struct DataRewardLevelPiece {
    static constexpr int kMilestones = 3;

    std::vector<int> listIsReward = std::vector<int>(kMilestones);

    void Describe(Fields& fields) { fields("listIsReward", listIsReward); }
};

struct DataInGame {
    /// The values of `tutHp` and of the two first-time offers.
    enum Once { kStillDue = 1, kDone };

    /// The highest chapter unlocked.
    int ChapterCurrent = 1;
    int ChapterSelect = 1;
    int tut = 1;
    int tutHp = kStillDue;
    DateTime lastTime;
    bool isPlayIn24h = false;
    bool isShowRateIn24h = false;
    bool isRateUs = false;
    /// By chapter - 1.
    std::vector<DataRewardLevelPiece> listStateRewardLevel;
    int tutSpawnGear = 1;
    bool isShowRateUsFirstTime = false;
    bool isX2SpeedPurchase = false;
    /// The first item gear and the first special unit ever offered are free.
    int isShowGearItemFirstTime = kStillDue;
    int isShowUnitSpecialFirstTime = kStillDue;

    int IsShowGearItemFirstTime() const { return isShowGearItemFirstTime; }
    void SetIsShowGearItemFirstTime(int value) { isShowGearItemFirstTime = value; }
    int IsShowUnitSpecialFirstTime() const { return isShowUnitSpecialFirstTime; }
    void SetIsShowUnitSpecialFirstTime(int value) { isShowUnitSpecialFirstTime = value; }

    /// Makes the milestones up to `wave` of a chapter claimable, and saves.
    void CheckRewardLeve(int theme, int wave);
    bool CheckIsRewardLevel(int level) const;

    void Describe(Fields& fields);
    static DataInGame FirstRun();
    void FitToTables();
};

}  // namespace cog
