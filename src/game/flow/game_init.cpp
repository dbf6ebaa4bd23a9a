/*
 * Loads the tables and the save at launch, applies the resets that are due, and afterwards drives
 * the manual tweens and the daily countdown each frame. `StartUp` sets `timeRefesh` from the saved
 * time and only then sets `canUpdate`, which holds `Update` back until the countdown is valid.
 */
#include "game/flow/game_init.h"

#include <fmt/format.h>

#include "core/ez.h"
#include "engine/base/clock.h"
#include "engine/base/process_state.h"
#include "engine/tween/tween.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "utilities/common/debug.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// Past this tutorial step a visit counts for the rating prompt.
constexpr int kTutorialCounted = 3;
constexpr double kHoursForRating = 24;
constexpr float kUpdateAfter = 0.02f;

}  // namespace

COG_COMPONENT(GameInit);
COG_PROCESS_STATE(GameInit::hourDifference, GameInit::timeRefesh);

Routine GameInit::StartUp() {
    Time::SetTargetFrameRate(kFrameRate);
    DataBuild::Instance().Init();
    SaveGame::Init();

    const DateTime now = Clock::LocalNow();
    if (SaveGame::dataInGame.tut > kTutorialCounted && !SaveGame::dataInGame.isRateUs) CountVisit(now);
    Debug::Log(fmt::format("now {}", now.ToIso()));

    if (now.SecondsSince(SaveGame::dataMision.lastDailyTaskTime) >= kDay) ResetDaily();
    // Worked out after the possible reset, so it starts from the time the save holds by then. Five
    // hours after the last daily reset, `kDay` less five hours remain.
    timeRefesh = kDay - now.SecondsSince(SaveGame::dataMision.lastDailyTaskTime);
    if (now.SecondsSince(SaveGame::dataMision.lastWeeklyTaskTime) >= kWeek) ResetWeekly();

    co_await Seconds{kUpdateAfter};
    canUpdate = true;
}

// Loads the tables and the save in the same order as `StartUp`, but applies no resets and does not
// start `Update`. It does nothing once the tables are loaded.
void GameInit::LoadWhenOpenedAlone() {
    if (DataBuild::Instance().IsLoaded()) return;
    DataBuild::Instance().Init();
    SaveGame::Init();
}

void GameInit::CountVisit(DateTime now) {
    DataInGame& progress = SaveGame::dataInGame;
    // Must be read before `lastTime` is overwritten below, or the gap would be 0. A gap of 90000
    // seconds gives 25 hours.
    hourDifference = now.SecondsSince(progress.lastTime) / DateTime::kSecondsPerHour;
    progress.lastTime = now;
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    Debug::Log(fmt::format("diff {}", hourDifference));
    // The gap is between two counted visits, so visits 13 hours apart never reach 24, however many
    // days they span.
    if (hourDifference < kHoursForRating) return;
    progress.isPlayIn24h = false;
    progress.isShowRateIn24h = false;
    // Saved again because the first save came before these flags changed.
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
}

// One reset however many days have passed.
void GameInit::ResetDaily() {
    SaveGame::dataMision.ResetDaily();
    SaveGame::Save(TYPE_SAVE::MISION);
    SaveGame::dataGift.ResetGift();
    SaveGame::Save(TYPE_SAVE::GIFT);
    SaveGame::dataCheckIn.ResetDayInWeek();
    SaveGame::Save(TYPE_SAVE::CHECK_IN);
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kDays, 1);
    SaveGame::dataShop.ResetDailyReward();
    SaveGame::Save(TYPE_SAVE::SHOP);
}

void GameInit::ResetWeekly() {
    SaveGame::dataMision.ResetWeekly();
    SaveGame::Save(TYPE_SAVE::MISION);
}

void GameInit::Update() {
    // Until this is set, tweens marked as manual, such as the ally's spark, do not advance from
    // here either.
    if (!canUpdate) return;
    // Battle time, so that what these tweens carry stands still while the battle is paused.
    Tween::UpdateManual(Ez::TimeMod());
    // Counted in frame time, not in the battle time that moves the tweens above.
    timeRefesh -= Time::Delta();
    if (timeRefesh > 0) return;
    // The running app renews only the missions and the gifts; the rest waits for the next start.
    SaveGame::dataMision.ResetDaily();
    SaveGame::Save(TYPE_SAVE::MISION);
    SaveGame::dataGift.ResetGift();
    SaveGame::Save(TYPE_SAVE::GIFT);
    // Starts a full day from this frame; the small overshoot below 0 is dropped.
    timeRefesh = kDay;
}

}  // namespace cog
