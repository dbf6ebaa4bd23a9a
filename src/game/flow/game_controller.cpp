/*
 * Runs the bag battle's rounds: picking items, fighting a wave, then walking to the next fence or
 * finishing the chapter. `Fight` hides the bag and hands the wave to `EnemyManager` through two
 * nested timers, and `EndWave` advances `waveCurrent`, on which the spawned wave, the item rolls
 * and the final payout all depend. Rerolls share `RollTimeCurrent` and the battle's prices, while
 * the end of a game writes to the saved progress and currency. `Init` must come first, as it
 * resets the counters and reads the chapter's number of waves.
 */
#include "game/flow/game_controller.h"

#include <algorithm>

#include "core/manager_event.h"
#include "engine/animation/animator.h"
#include "engine/base/process_state.h"
#include "engine/render/camera.h"
#include "game/combat/arms/bag.h"
#include "game/combat/arms/player.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/coin_burst.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/player_manager.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {
namespace {

using Varn::SaveGame;

constexpr float kMidHeight = 0.5f;
constexpr float kLeftPoint = 0.1f;
constexpr float kMiddlePoint = 0.5f;
constexpr float kRightPoint = 1;

constexpr float kFightDelayWithRefund = 1;
constexpr float kFightDelay = 0.1f;
// Counted from the moment the bag hides, so the enemies are asked for 1.1 seconds after `Fight`,
// or 2 seconds after it when items were left over.
constexpr float kSpawnDelay = 1;
constexpr float kNextFenceDelay = 1;
/// The not-enough popup's price for a reroll.
constexpr float kRerollShortfall = 50;
/// The waves after which the hard-wave banner shows.
constexpr std::array kBeforeHardWaves{4, 9, 14};

// A coin waits 0.3 to 0.5 seconds and flies for 0.3 to 0.5, so it lands 0.6 to 1 second after the
// burst, within `kFightDelayWithRefund`.
const CoinFlight kRefundCoins{.scatter = {0.5f, 0.5f},
                              .depth = 0.5f,
                              .delay = {0.3f, 0.5f},
                              .flight = {0.3f, 0.5f},
                              .grows = false,
                              .clearsTrail = false,
                              .sounds = false};

// Looked up anew at each use and possibly empty, so callers test it. The timers below ask again
// when they fire instead of holding on to an earlier hero.
Ref<Varn::Player> Hero() { return PlayerManager::player; }

// Called for rerolls paid with coins, through the popup or by an ad. The free reroll and
// `RerollInit` do not count towards the challenge.
void CountReroll() { SaveGame::dataCollection.AddChallengeVal(ChallengeId::kRerolls, 1); }

}  // namespace

COG_COMPONENT(GameController);
COG_PROCESS_STATE(GameController::isWin);

void GameController::Describe(Fields& fields) {
    fields("mainCamera", mainCamera)("bag", bag)("listBg", listBg)("uiHardWave", uiHardWave)("PosXBossDie",
                                                                                             PosXBossDie);
    fields.State("waveCurrent", waveCurrent).State("RollTimeCurrent", RollTimeCurrent);
    fields.State("TotalWave", TotalWave).State("stateGameplay", stateGameplay);
}

void GameController::OnCreate() { ins = this; }
void GameController::OnDestroy() {}

float GameController::leftScreenPoint() { return Camera::ViewportToWorld({kLeftPoint, kMidHeight}).x; }
float GameController::middleScrrenPoint() { return Camera::ViewportToWorld({kMiddlePoint, kMidHeight}).x; }
float GameController::rightScreenPoint() { return Camera::ViewportToWorld({kRightPoint, kMidHeight}).x; }

void GameController::Init() {
    RollTimeCurrent = 1;
    waveCurrent = 1;
    UpdatePriceRerollItem();
    const int chapter = SaveGame::dataInGame.ChapterSelect;
    TotalWave = DataBuild::Instance().GetNumberWave(chapter);
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, 1);
    if (bag) bag->Init();
    for (std::size_t i = 0; i < listBg.size(); ++i) {
        // Chapters count from 1 and backgrounds from 0, so chapter 3 shows `listBg[2]` and hides
        // the others. A chapter beyond the list hides them all.
        if (listBg[i]) listBg[i]->SetActive(static_cast<int>(i) == chapter - 1);
    }
    // Static, so it outlives the component; a win would otherwise carry over into the next battle.
    isWin = false;
}

void GameController::StartGame() {
    if (Hero()) Hero()->MoveToFirstFence();
}

void GameController::ShowSelectItem() {
    if (bag) bag->SHow();
    stateGameplay = StateGameplay::selectItem;
    // The first wave's pick comes without a free reroll.
    if (waveCurrent < 2) return;
    // Set to 1 rather than raised, so unused free rerolls do not pile up from wave to wave. The
    // price is refreshed afterwards, to show 0.
    StatCurrencyInGame::Freroll = 1;
    UpdatePriceRerollItem();
}

void GameController::Fight() {
    // Read before `CheckRefund` runs at the end, since the refund may change the list.
    const bool leftovers = ItemManager::ins && !ItemManager::ins->listItem.empty();
    managerTimer.Set("delayFight", leftovers ? kFightDelayWithRefund : kFightDelay, [this] {
        if (bag) bag->Hide();
        stateGameplay = StateGameplay::fight;
        managerTimer.Set("delaySpawnEnemy", kSpawnDelay, [this] {
            if (Hero()) Hero()->StartShoot();
            const int chapter = SaveGame::dataInGame.ChapterSelect;
            // The wave and the chapter are read when the timer fires, not when `Fight` is called.
            if (EnemyManager::ins)
                EnemyManager::ins->SpawnWave(DataBuild::Instance().GetWaveByIdAndTheme(waveCurrent, chapter));
        });
    });
    if (ItemManager::ins) ItemManager::ins->CheckRefund();
}

void GameController::RollItems() {
    if (ItemManager::ins) ItemManager::ins->Reroll(waveCurrent, RollTimeCurrent);
}

// Tries the free reroll first, then the battle's coins, then the popup. Only the coin path raises
// the price: with 12 coins and a price of 10, 2 coins remain and the next reroll costs 15. Having
// exactly the price is enough.
void GameController::Reroll() {
    if (StatCurrencyInGame::Freroll > 0) {
        --StatCurrencyInGame::Freroll;
        // Raised before the roll because `RollItems` passes the count on: after `Init` set it to
        // 1, the first reroll rolls with 2.
        ++RollTimeCurrent;
        RollItems();
        UpdatePriceRerollItem();
        return;
    }
    const float price = StatCurrencyInGame::priceReRollItem;
    if (StatCurrencyInGame::COIN() >= price) {
        StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() - price);
        ++RollTimeCurrent;
        RollItems();
        StatCurrencyInGame::priceReRollItem += kRerollPriceStep;
        UpdatePriceRerollItem();
        CountReroll();
        return;
    }
    if (!UIGamePlay::ins) return;
    UIGamePlay::ins->ShowPopNotEnough(0,
                                      {this,
                                       [this] {
                                           // Runs when the popup calls back, and neither takes
                                           // battle coins nor raises the price.
                                           ++RollTimeCurrent;
                                           RollItems();
                                           CountReroll();
                                       }},
                                      {}, kRerollShortfall);
}

// This one rolls with the current count and only then counts the roll.
void GameController::RerollAds() {
    RollItems();
    ++RollTimeCurrent;
    CountReroll();
}

// Rolls without charging, raising the count or adding to the challenge.
void GameController::RerollInit() { RollItems(); }

void GameController::UpdatePriceRerollItem() {
    if (!UIGamePlay::ins) return;
    UIGamePlay::ins->UpdatePriceReroll(StatCurrencyInGame::Freroll > 0 ? 0
                                                                       : StatCurrencyInGame::priceReRollItem);
}

// Writes to the same price display as the item reroll, but ignores the free one.
void GameController::UpdatePriceRerollShop() {
    if (UIGamePlay::ins) UIGamePlay::ins->UpdatePriceReroll(StatCurrencyInGame::priceReRollShop);
}

// The items are switched separately from the bag, through `ItemManager`; without it just the bag
// changes.
void GameController::ShowBag(bool show) {
    if (bag) bag->SetActive(show);
    if (!ItemManager::ins) return;
    ItemManager::ins->ShowItemEquip(show);
    ItemManager::ins->ShowItemPool(show);
}

void GameController::EndWave() {
    // A dead hero stops the advance, so a last enemy falling after him neither opens the next wave
    // nor wins the chapter.
    if (Hero() && Hero()->isDie) return;
    ++waveCurrent;
    // `waveCurrent` already names the coming wave, so the one just finished is one less: after
    // wave 4 it is 5, and 5 - 1 is in the list. After other waves the same call hides the banner.
    if (uiHardWave) uiHardWave->SetActive(std::ranges::count(kBeforeHardWaves, waveCurrent - 1) > 0);
    if (Hero()) Hero()->RestAmmor();
    // With 15 waves, finishing wave 14 makes this 15 and the walk goes on; finishing wave 15 makes
    // it 16, and the chapter is won.
    if (waveCurrent <= TotalWave) {
        ManagerEvent::RaiseEvent(EventCMD::UPDATE_WAVE_NUMBER, waveCurrent);
        managerTimer.Set("delayEndWay", kNextFenceDelay, [] {
            if (Hero()) Hero()->MoveToNextFence();
        });
        return;
    }
    isWin = true;
    EndGame(true);
    DataInGame& progress = SaveGame::dataInGame;
    progress.CheckRewardLeve(progress.ChapterSelect, TotalWave);
    ++progress.ChapterCurrent;
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kChaptersUnlocked, 1);
}

void GameController::EndGame(bool isWinGame) {
    // Pays for finished waves only. A loss in wave 4 pays for 3, a loss in wave 1 pays nothing,
    // and a win over 15 waves pays for all 15, because `EndWave` has already moved the counter to
    // 16.
    const float coins = static_cast<float>((waveCurrent - 1) * GamePlayManager::kCoinsPerWave);
    if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpComplete(coins, isWinGame);
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    // This is the saved currency, separate from the battle coins that `SpawnCoin` and `Reroll`
    // change.
    currency.SetCoin(currency.Coin() + coins);
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
}

// `numberCoin` sets how many coins are seen, not what they are worth: 7 coins with a
// `numberCoinAdd` of 30 add 30 once. The balance is read at the landing, so coins spent during the
// flight stay spent.
void GameController::SpawnCoin(Vec3 position, float numberCoinAdd, float numberCoin) {
    const Ref<UIGamePlay> screen = UIGamePlay::ins;
    CoinBurst(
        position,
        [numberCoinAdd] { StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() + numberCoinAdd); },
        numberCoin, kRefundCoins, screen ? screen->imgCoin : nullptr, screen ? screen->animCoin : nullptr);
}

}  // namespace cog
