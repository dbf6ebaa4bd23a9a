/*
 * Runs one battle from its opening to its reward. OnStart begins Opening, which registers for the
 * win and lose events and then calls Init; a timer set there builds the board. EndWave raises
 * waveCurrent, then either starts the wave's payment or raises the win event, which Win handles.
 * Lose ends the battle or offers the revive, which comes back through Rivive to EndWave. The
 * progress is kept in static members, and the rewards are worked out from waveCurrent, so the
 * moment at which it goes up matters.
 */
#include "game/flow/game_play_manager.h"

#include <fmt/format.h>

#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine/base/process_state.h"
#include "engine/render/camera.h"
#include "game/combat/arms/bag.h"
#include "game/combat/arms/player.h"
#include "game/combat/unit/ally_home.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/coin_burst.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_init.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/player_manager.h"
#include "game/flow/screens/ui_game_play.h"
#include "services/ads_controller.h"
#include "services/config.h"
#include "services/config_ids_ads.h"
#include "services/firebase_manager.h"

namespace cog {
namespace {

using Varn::SaveGame;

constexpr float kOpeningDelay = 0.5f;
constexpr float kBoardDelay = 1;
constexpr float kWaveCoinDelay = 0.5f;
constexpr float kVictoryPopupDelay = 1.5f;
/// The victory's popup is made ahead this long before it opens: within the frames that what is asked for
/// ahead waits for its first frame.
constexpr float kWarmVictoryAhead = 0.5f;
/// The coins that fly from the lane to the counter after a wave; the pay lands with the first of them.
constexpr float kWaveCoinIcons = 7;
/// The last chapter whose win unlocks another.
constexpr int kLastUnlockingChapter = 20;
constexpr int kBlueprintsPerWin = 4;

const CoinFlight kWaveCoins{
    .startScale = 0.5f, .scatter = {0.5f, 1}, .delay = {0.1f, 0.3f}, .flight = {0.6f, 1}};
const CoinFlight kKillCoins{.startScale = 1.f / 3,
                            .scatter = {1, 1},
                            .hop = true,
                            .delay = {0.5f, 0.7f},
                            .flight = {0.6f, 1},
                            .growsLate = true};

}  // namespace

COG_COMPONENT(GamePlayManager);
// These are static and outlive the component, so a new battle must reset them: Opening clears
// isWin and isLose, and Init sets the other eight.
COG_PROCESS_STATE(GamePlayManager::GAME_SCALE_CURRENT, GamePlayManager::waveCurrent,
                  GamePlayManager::waveTotal, GamePlayManager::rollTime, GamePlayManager::level,
                  GamePlayManager::initComplete, GamePlayManager::isWin, GamePlayManager::isLose,
                  GamePlayManager::isX2Speed, GamePlayManager::gameState);

void GamePlayManager::Describe(Fields& fields) {
    fields("enemyManager", enemyManager)("itemDragger", itemDragger)("mainCamera", mainCamera)("coinCounter",
                                                                                               coinCounter);
    fields.State("timeCurrrent", timeCurrrent);
}

void GamePlayManager::OnCreate() {
    ins = this;
    // The tables and the profile must be there before Init reads the chosen chapter and its wave
    // count.
    GameInit::LoadWhenOpenedAlone();
}

void GamePlayManager::OnDestroy() {}

void GamePlayManager::OnStart() { StartRoutine(Opening()); }

void GamePlayManager::Update() { timeCurrrent += Time::Delta(); }

Routine GamePlayManager::Opening() {
    if (AdsController::instance) AdsController::instance->ShowBannerAd();
    // Cleared before the wait, so the test after it is true only for a board that was built in the
    // meantime.
    initComplete = isWin = isLose = false;
    ManagerEvent::RegEvent(EventCMD::LOSE, {this, &GamePlayManager::Lose});
    ManagerEvent::RegEvent(EventCMD::WIN, {this, &GamePlayManager::Win});
    co_await Seconds{kOpeningDelay};
    if (!initComplete) Init();
}

void GamePlayManager::Init() {
    isX2Speed = false;
    GAME_SCALE_CURRENT = 1;
    initComplete = false;
    // No wave runs yet, and this state makes EndWave return at once until one is started.
    gameState = StateGame::ENDWAVE;
    waveCurrent = 1;
    rollTime = 1;
    level = SaveGame::dataInGame.ChapterSelect;
    DataBuild::battleLevel = level;
    waveTotal = DataBuild::Instance().GetTotalWaveByLevel(level);
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, 1);
    ManagerGame::SetTimeScale(1);
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
    StatCurrencyInGame::Init();
    // Raised even when the coins were already 24, so the counter never shows the last battle's.
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_COIN, StatCurrencyInGame::COIN());
    StatBuffGame::Reset();
    if (Varn::Pool::ins) Varn::Pool::ins->Init();
    if (EnvironmentManager::Instance) EnvironmentManager::Instance->Init();
    if (enemyManager) enemyManager->Init();
    if (UIGamePlay::ins) UIGamePlay::ins->Init();
    ManagerGame::SetTimeScale(1);
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
    if (!SaveGame::dataInGame.isPlayIn24h) {
        SaveGame::dataInGame.isPlayIn24h = true;
        SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
    managerTimer.Set("delaySpawnBoard", kBoardDelay, [this] { SpawnBoard(); });
    Config::currLevel = SaveGame::dataInGame.ChapterCurrent;
    FirebaseManager::LogLevelStart(SaveGame::dataInGame.ChapterSelect);
    Ez::Log(fmt::format("isShowGearItemFirstTime {}", SaveGame::dataInGame.isShowGearItemFirstTime));
}

void GamePlayManager::SpawnBoard() {
    if (tolvane::GearManager::instance) tolvane::GearManager::instance->InitBoard();
    if (PlayerManager::instance) PlayerManager::instance->Init();
    // Set last, as BoardLinks::InitComplete passes it to the gear board as the sign that touches
    // may begin.
    initComplete = true;
}

void GamePlayManager::EndWave() {
    // The first call switches gameState to ENDWAVE below, which turns away later calls for the
    // same wave.
    if (isLose || gameState != StateGame::RUNWAVE) return;
    ConfigIdsAds::LogEventWaveComplete(waveCurrent, level);
    StatGame::TIME_SCALE_BONUS = 1;
    if (UIGamePlay::ins) UIGamePlay::ins->HideButtonX2();
    gameState = StateGame::ENDWAVE;
    rollTime = 1;
    // Goes up after the log, which names the cleared wave, and before the reward, which counts
    // waveCurrent - 1 waves as cleared. With 10 waves, clearing the tenth gives 11 and wins.
    ++waveCurrent;
    SaveGame::dataMision.AddMisionWeekly(WeeklyMission::kWaves, 1);
    if (waveCurrent > waveTotal) {
        isWin = true;
        ManagerEvent::RaiseEvent(EventCMD::WIN);
        UnlockNextChapter();
        return;
    }
    // A win has returned above, so the counter is not sent a wave past waveTotal and no wave coins
    // fly.
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, waveCurrent);
    ManagerEvent::RaiseEvent(EventCMD::END_WAVE);
    managerTimer.Set("delaySpawnCoin", kWaveCoinDelay, [this] { PayWaveCoins(); });
}

void GamePlayManager::PayWaveCoins() {
    // The row of the wave about to start, not of the one just cleared.
    const float coins =
        static_cast<float>(DataBuild::Instance().GetStatRewardByLevelAndWave(level, waveCurrent));
    // The amount is fixed as the coins leave, but the balance is read when they land, so whatever
    // is earned or spent during the flight is kept.
    SpawnCoin(
        Vec3{}, [coins] { StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() + coins); }, kWaveCoinIcons);
}

void GamePlayManager::UnlockNextChapter() {
    DataInGame& progress = SaveGame::dataInGame;
    // Only the newest chapter unlocks another. With ChapterCurrent at 5, a win in 5 gives 6, and
    // replaying 5 afterwards changes nothing; a win in 20 gives 21, where the limit stops it.
    if (progress.ChapterCurrent != progress.ChapterSelect || progress.ChapterCurrent > kLastUnlockingChapter)
        return;
    ++progress.ChapterCurrent;
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kChaptersUnlocked, 1);
}

void GamePlayManager::Win() {
    FirebaseManager::LogLevelWin(SaveGame::dataInGame.ChapterSelect, static_cast<int>(timeCurrrent));
    if (enemyManager) enemyManager->StopUnit();
    managerTimer.Set("warmWin", kVictoryPopupDelay - kWarmVictoryAhead, [] {
        if (UIGamePlay::ins) UIGamePlay::ins->WarmPopUpComplete();
    });
    managerTimer.Set("delayWin", kVictoryPopupDelay, [] {
        if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpComplete(ClearedWaveCoins(), true);
    });
    // Paid and saved at once, not with the popup, which works out the same sum later provided that
    // waveCurrent has not moved.
    RewardEndGame(true);
}

void GamePlayManager::Lose() {
    if (enemyManager) enemyManager->StopUnit();
    ManagerAudio::PlaySound(ManagerAudio::Data().Lose);
    // With one revive left, the first defeat offers it and the count falls to 0, so the next
    // defeat is final. The revive is spent when offered, not when taken. isLose stays false on the
    // offer, since EndWave would otherwise refuse the call from Rivive.
    if (PlayerManager::riviveNumber < 1) {
        isLose = true;
        if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpLose();
        RewardEndGame(false);
        return;
    }
    if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpRevive();
    --PlayerManager::riviveNumber;
}

void GamePlayManager::Rivive() {
    if (PlayerManager::player) PlayerManager::player->Init();
    // The clear-out may itself end the wave; then the wave is not ended a second time.
    if (enemyManager) enemyManager->ClearAllEnemy();
    EndWave();
    if (EnvironmentManager::Instance && EnvironmentManager::Instance->allyHome)
        EnvironmentManager::Instance->allyHome->Init(kBaseHp);
}

void GamePlayManager::RewardEndGame(bool isWinGame) {
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    // On a win waveCurrent is already past the last wave, so 10 waves pay 150. A defeat in wave 4
    // pays for three waves, 45.
    currency.SetCoin(currency.Coin() + ClearedWaveCoins());
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    if (isWinGame) {
        ++SaveGame::dataGearGroup.numberKeySilver;
        SaveGame::dataGearGroup.IncreasePrint(kBlueprintsPerWin);
        SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    }
    SaveGame::dataInGame.CheckRewardLeve(SaveGame::dataInGame.ChapterSelect, waveCurrent);
}

void GamePlayManager::PauseGame() {
    // GAME_SCALE_CURRENT is left alone, as ResumeGame reads the chosen speed back from it.
    ManagerGame::SetTimeScale(0);
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
}

void GamePlayManager::ResumeGame() {
    ManagerGame::SetTimeScale(static_cast<float>(GAME_SCALE_CURRENT));
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
}

void GamePlayManager::CheckCollectionItem(int id) {
    std::vector<int>& weapons = SaveGame::dataCollection.listDataWeapon;
    // Ids count from 1. Id 0 becomes -1 and wraps to a huge unsigned index, so the range test
    // rejects it along with ids past the end. The second test keeps an entry in any other state
    // from being overwritten.
    const auto index = static_cast<std::size_t>(id - 1);
    if (index >= weapons.size() || weapons[index] != ClaimFlag::kNotEarned) return;
    weapons[index] = ClaimFlag::kClaimable;
    SaveGame::Save(TYPE_SAVE::COLLECTION);
}

void GamePlayManager::SpawnCoin(Vec3 position, Action action, float numberCoin) {
    CoinBurst(position, std::move(action), numberCoin, kWaveCoins, CoinCounter(), CoinBump());
}

void GamePlayManager::SpawnCoinEnemyDie(Vec3 position, Action action, float numberCoin) {
    CoinBurst(position, std::move(action), numberCoin, kKillCoins, CoinCounter(), CoinBump());
}

// waveCurrent starts at 1, so a defeat in the first wave yields 0.
float GamePlayManager::ClearedWaveCoins() { return static_cast<float>((waveCurrent - 1) * kCoinsPerWave); }

// A counter set on this component wins over the screen's own; without either the result is null.
Ref<Node> GamePlayManager::CoinCounter() const {
    if (coinCounter) return coinCounter;
    return UIGamePlay::ins ? UIGamePlay::ins->imgCoin : nullptr;
}

Ref<Animator> GamePlayManager::CoinBump() const {
    return UIGamePlay::ins ? UIGamePlay::ins->animCoin : nullptr;
}

}  // namespace cog
