/*
 * Moves the check-in calendar and the daily shop on to a new day, and mends both after loading.
 * The shop draws one offer for each of its six cells from fixed runs of the offer list, and the
 * two gear cells also fix the row they sell. Check-ins are counted towards milestones, whose flags
 * become claimable. The methods change the records in memory, and saving is left to the caller.
 */
#include "game/data/saves/daily_groups.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/data/saves/stored_lists.h"

namespace cog {
namespace {

/// Where each run of the daily shop's offers begins. Equipment goes through the four types, rarity by rarity.
enum FirstOffer {
    kCurrency = 0,
    kBlueprints = 2,
    kCommonGear = 6,
    kMoreBlueprints = 10,
    kAnyGear = 14,
    kKeys = 26
};

// Splits a place within a run into type and rarity, both from 1. With four types, place 5 gives
// type 5 % 4 + 1 = 2 and rarity 5 / 4 + 1 = 2.
int DrawGearRow(int offerInRun) {
    return APILogic::GetRandomGearByTypeAndRarity(offerInRun % StatGear::kTypes + 1,
                                                  offerInRun / StatGear::kTypes + 1);
}

}  // namespace

void DataCheckIn::ResetDayInWeek() {
    ++dayInWeek;
    Log::Info("addd day in week");
    if (dayInWeek > kLastDayInWeek) dayInWeek = 1;
    canCheckIn = true;
}

void DataCheckIn::AddDay() {
    ++dayCurrent;
    for (std::size_t i = 0; i < listPoinReward.size(); ++i) {
        // Tests for equality, so a milestone fires only on its exact count and a flag claimed
        // earlier is not reopened. By default the tenth check-in opens `reward[1]`.
        if (listPoinReward[i] == dayCurrent) reward.at(i) = ClaimFlag::kClaimable;
    }
}

bool DataCheckIn::CheckCanRewardYet() const { return stored::AnyClaimable(reward) || canCheckIn; }

void DataCheckIn::Reset() {
    dayCurrent = 0;
    // Only the count and the flags start over; the day in the week, the open check-in and the
    // milestones stay.
    reward = FirstRun().reward;
}

void DataCheckIn::Describe(Fields& fields) {
    fields("dayInWeek", dayInWeek)("dayCurrent", dayCurrent)("canCheckIn", canCheckIn);
    fields("reward", reward)("listPoinReward", listPoinReward);
}

void DataCheckIn::FitToTables() {
    dayInWeek = std::clamp(dayInWeek, 0, kLastDayInWeek);
    dayCurrent = std::max(dayCurrent, 0);
    const std::vector<int> milestones = FirstRun().listPoinReward;
    // A list that is too short is replaced whole. The flags are then matched to it, since `AddDay`
    // uses one position for both lists.
    if (listPoinReward.size() < milestones.size()) listPoinReward = milestones;
    stored::Pad(reward, listPoinReward.size());
}

void DataShop::RefreshDaily() {
    firstAdsDailyShop = true;
    dailyShopClaim.assign(kCells, ClaimFlag::kNotEarned);
    dailyShopReward.clear();
    // Appends the offer as the next cell, so the order of these calls is the order of the cells.
    // The number is returned as a copy.
    const auto draw = [this](int first, int end) {
        return dailyShopReward.emplace_back(Random::Range(first, end));
    };
    draw(kCurrency, kBlueprints);
    draw(kBlueprints, kCommonGear);
    // Subtracting the start of the run gives the place within it: offer 8 is place 2, so type 3 of
    // rarity 1.
    idGearDailyShop1 = DrawGearRow(draw(kCommonGear, kMoreBlueprints) - kCommonGear);
    draw(kMoreBlueprints, kAnyGear);
    idGearDailyShop2 = DrawGearRow(draw(kAnyGear, kKeys) - kAnyGear);
    // The last cell is not drawn: it holds the keys each time.
    dailyShopReward.push_back(kKeys);
}

void DataShop::ResetDailyReward() {
    numberRefreshDaily = kRefreshesADay;
    RefreshDaily();
}

void DataShop::Describe(Fields& fields) {
    fields("dailyShopClaim", dailyShopClaim)("dailyShopReward", dailyShopReward);
    fields("idGearDailyShop1", idGearDailyShop1)("idGearDailyShop2", idGearDailyShop2);
    fields("firstAdsDailyShop", firstAdsDailyShop)("numberRefreshDaily", numberRefreshDaily);
}

DataShop DataShop::FirstRun() {
    DataShop group;
    group.ResetDailyReward();
    return group;
}

void DataShop::FitToTables() {
    // No offer can stand in for a missing one, so a short list is drawn again.
    if (std::ssize(dailyShopReward) < kCells) RefreshDaily();
    stored::Pad(dailyShopClaim, kCells);
    // A number outside the list cannot be mended. The error makes `SaveGame` start this group
    // afresh.
    for (const int offer : dailyShopReward) stored::RequireWithin("daily offer", offer, 0, kOffers - 1);
    for (const int row : {idGearDailyShop1, idGearDailyShop2})
        stored::RequireWithin("gear row", row, 0, std::ssize(DataBuild::Instance().listStatGear) - 1);
}

}  // namespace cog
