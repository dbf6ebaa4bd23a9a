/*
 * Changes a balance and announces it, passing any drop in coins on to the daily and weekly
 * missions and a challenge.
 */
#include "game/data/saves/data_currency_group.h"

#include "core/manager_event.h"
#include "game/data/save_game.h"

namespace cog {
namespace {

void CountSpend(float amount) {
    constexpr float kLargestCounted = 1e9f;
    // Converting a float beyond int's range is undefined, hence the cap. Fractions are dropped, so
    // 2.7 counts as 2.
    const int spent = static_cast<int>(std::min(amount, kLargestCounted));
    Varn::SaveGame::dataMision.AddMisionDaily(DailyMission::kCoinsSpent, spent);
    Varn::SaveGame::dataMision.AddMisionWeekly(WeeklyMission::kCoinsSpent, spent);
    Varn::SaveGame::dataCollection.AddChallengeVal(ChallengeId::kCoinsSpent, static_cast<float>(spent));
}

}  // namespace

void DataCurrencyGroup::SetGem(float value) {
    if (value == gem) return;
    gem = value;
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_GEM, value);
}

void DataCurrencyGroup::SetCoin(float value) {
    if (value == coin) return;
    // Must come before the assignment, since the amount spent is the old balance minus the new
    // one.
    if (value < coin) CountSpend(coin - value);
    coin = value;
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_CHIP, value);
}

}  // namespace cog
