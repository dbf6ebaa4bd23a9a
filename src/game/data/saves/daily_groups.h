/// The saved groups that a new day renews: ad gifts, the check-in calendar and the daily shop.
#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace cog {

struct DataGift {
    /// The gifts taken today.
    int index = 0;

    void ResetGift() { index = 0; }

    void Describe(Fields& fields) { fields("index", index); }
    static DataGift FirstRun() { return {}; }
    void FitToTables() { index = std::max(index, 0); }
};

struct DataCheckIn {
    static constexpr int kLastDayInWeek = 6;

    /// Today's cell: 0 on a profile's first day, and round 1 to 6 from then on.
    int dayInWeek = 0;
    /// The check-ins made so far.
    int dayCurrent = 0;
    bool canCheckIn = true;
    /// The claim flag and the day count of each milestone.
    std::vector<int> reward{0, 0, 0, 0};
    std::vector<int> listPoinReward{5, 10, 20, 30};

    /// Moves on to a new day.
    void ResetDayInWeek();
    /// Counts a check-in.
    void AddDay();
    bool CheckCanRewardYet() const;
    void Reset();

    void Describe(Fields& fields);
    static DataCheckIn FirstRun() { return {}; }
    void FitToTables();
};

struct DataShop {
    static constexpr int kCells = 6;
    static constexpr int kOffers = 27;
    static constexpr int kRefreshesADay = 5;

    std::vector<int> dailyShopClaim;
    /// Each cell's entry in the home screen's list of offers.
    std::vector<int> dailyShopReward;
    /// The "StatGear" rows, from 0, that cells 2 and 4 sell.
    int idGearDailyShop1 = 0;
    int idGearDailyShop2 = 0;
    bool firstAdsDailyShop = true;
    int numberRefreshDaily = kRefreshesADay;

    /// Draws new offers.
    void RefreshDaily();
    /// The same, and gives back the day's refreshes.
    void ResetDailyReward();

    void Describe(Fields& fields);
    static DataShop FirstRun();
    void FitToTables();
};

}  // namespace cog
