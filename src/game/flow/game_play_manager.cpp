#include "game/flow/game_play_manager.h"

#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine/render/camera.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/stat_game.h"
#include "game/flow/enemy_manager.h"

namespace cog {
namespace {

using Varn::SaveGame;

constexpr float kOpeningDelay = 0.5f;
constexpr float kBoardDelay = 1;
constexpr float kWaveCoinDelay = 0.5f;
constexpr float kVictoryPopupDelay = 1.5f;
/// The last chapter whose win unlocks another.
constexpr int kLastUnlockingChapter = 20;
constexpr int kBlueprintsPerWin = 4;

}  // namespace

COG_COMPONENT(GamePlayManager);

void GamePlayManager::Describe(Fields& fields) {
    fields("enemyManager", enemyManager)("mainCamera", mainCamera);
    fields.State("timeCurrrent", timeCurrrent);
}

void GamePlayManager::OnCreate() { ins = this; }

void GamePlayManager::OnDestroy() {}

void GamePlayManager::OnStart() { StartRoutine(Opening()); }

void GamePlayManager::Update() { timeCurrrent += Time::Delta(); }

Routine GamePlayManager::Opening() {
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
    StatBuffGame::Reset();
    if (enemyManager) enemyManager->Init();
    ManagerGame::SetTimeScale(1);
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
    if (!SaveGame::dataInGame.isPlayIn24h) {
        SaveGame::dataInGame.isPlayIn24h = true;
        SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
    managerTimer.Set("delaySpawnBoard", kBoardDelay, [this] { SpawnBoard(); });
}

void GamePlayManager::SpawnBoard() { initComplete = true; }

void GamePlayManager::EndWave() {
    if (isLose || gameState != StateGame::RUNWAVE) return;
    StatGame::TIME_SCALE_BONUS = 1;
    gameState = StateGame::ENDWAVE;
    rollTime = 1;
    ++waveCurrent;
    SaveGame::dataMision.AddMisionWeekly(WeeklyMission::kWaves, 1);
    if (waveCurrent > waveTotal) {
        isWin = true;
        ManagerEvent::RaiseEvent(EventCMD::WIN);
        UnlockNextChapter();
        return;
    }
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, waveCurrent);
    ManagerEvent::RaiseEvent(EventCMD::END_WAVE);
    managerTimer.Set("delaySpawnCoin", kWaveCoinDelay, [this] { PayWaveCoins(); });
}

void GamePlayManager::PayWaveCoins() {
    // The row of the wave about to start, not of the one just cleared.
    const float coins =
        static_cast<float>(DataBuild::Instance().GetStatRewardByLevelAndWave(level, waveCurrent));
    StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() + coins);
}

void GamePlayManager::UnlockNextChapter() {
    DataInGame& progress = SaveGame::dataInGame;
    if (progress.ChapterCurrent != progress.ChapterSelect || progress.ChapterCurrent > kLastUnlockingChapter)
        return;
    ++progress.ChapterCurrent;
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kChaptersUnlocked, 1);
}

void GamePlayManager::Win() {
    managerTimer.Set("delayWin", kVictoryPopupDelay, [] {});
    RewardEndGame(true);
}

void GamePlayManager::Lose() {}

void GamePlayManager::Rivive() {
    if (enemyManager) enemyManager->ClearAllEnemy();
    EndWave();
}

void GamePlayManager::RewardEndGame(bool isWinGame) {
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    currency.SetCoin(currency.Coin() + static_cast<float>(waveCurrent * kCoinsPerWave - kCoinsPerWave));
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    if (isWinGame) {
        ++SaveGame::dataGearGroup.numberKeySilver;
        SaveGame::dataGearGroup.IncreasePrint(kBlueprintsPerWin);
        SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    }
    SaveGame::dataInGame.CheckRewardLeve(SaveGame::dataInGame.ChapterSelect, waveCurrent);
}

void GamePlayManager::PauseGame() {
    ManagerGame::SetTimeScale(0);
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
}

void GamePlayManager::ResumeGame() {
    ManagerGame::SetTimeScale(static_cast<float>(GAME_SCALE_CURRENT));
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
}

void GamePlayManager::CheckCollectionItem(int id) {
    std::vector<int>& weapons = SaveGame::dataCollection.listDataWeapon;
    const auto index = static_cast<std::size_t>(id - 1);
    if (index >= weapons.size() || weapons[index] != ClaimFlag::kNotEarned) return;
    weapons[index] = ClaimFlag::kClaimable;
    SaveGame::Save(TYPE_SAVE::COLLECTION);
}

void GamePlayManager::SpawnCoin(Vec3, Action action, float numberCoin) {
    if (numberCoin > 0 && action) action();
}

void GamePlayManager::SpawnCoinEnemyDie(Vec3, Action action, float numberCoin) {
    if (numberCoin > 0 && action) action();
}

}  // namespace cog
