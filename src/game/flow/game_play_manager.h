/// The battle's main loop: set-up from the chosen chapter, the end of each wave, victory, defeat, the one
/// revive, the end reward, and pausing.
#pragma once

#include <vector>

#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

class Animator;
class Camera;
class EnemyManager;
class ItemDragger;
struct ShopItemData;

enum class StateGame { RUNWAVE = 0, ENDWAVE = 1 };
constexpr auto EnumNames(StateGame) { return std::array{"RUNWAVE", "ENDWAVE"}; }

class GamePlayManager final : public Component {
public:
    /// Battle coins of each wave cleared, paid into the saved coins at the end.
    static constexpr int kCoinsPerWave = 15;
    static constexpr int kBaseHp = 20;
    static constexpr int kWaveCoinIcons = 7;

    static inline Ref<GamePlayManager> ins;
    /// The chosen speed, 1 or 2, that `ResumeGame` restores.
    static inline int GAME_SCALE_CURRENT = 1;
    /// From 1.
    static inline int waveCurrent = 1;
    static inline int waveTotal = 0;
    /// Offer rolls since the last wave end, plus 1.
    static inline int rollTime = 1;
    /// The chapter being fought.
    static inline int level = 1;
    /// Board and hero are ready.
    static inline bool initComplete = false;
    static inline bool isWin = false;
    /// A defeat is on screen; no wave ends meanwhile.
    static inline bool isLose = false;
    static inline bool isX2Speed = false;
    static inline StateGame gameState = StateGame::ENDWAVE;

    void Describe(Fields& fields) override;

    /// Prepares a battle of `DataInGame::ChapterSelect`.
    void Init();
    /// Ends the running wave, or wins the battle after the last. It acts only while a wave runs and no
    /// defeat is on screen, so one wave ends once however many paths lead here.
    void EndWave();
    void Win();
    void Lose();
    /// After the revive ad: clears the field, counts the lost wave as cleared and mends the base.
    void Rivive();
    /// Pays the saved coins, and on a win the key and blueprints, and marks the chapter's milestones.
    void RewardEndGame(bool isWinGame);

    /// What the end reward pays in saved coins: 15 for each wave cleared.
    static float ClearedWaveCoins();

    static void PauseGame();
    static void ResumeGame();
    static void CheckCollectionItem(int id);

    /// One roll of shop offers, which counts in `rollTime`. The source of the offers defines it.
    static std::vector<ShopItemData> GetSpawnGearRandom();
    /// The frozen piece to place at the board's build: there never is one.
    const ShopItemData* GetGearFrezze() const { return nullptr; }

    /// Coins burst from a world point and fly to the coin counter; `action` runs when coin number 0 lands.
    void SpawnCoin(Vec3 position, Action action, float numberCoin);
    /// The same for a kill: smaller coins that hop out first.
    void SpawnCoinEnemyDie(Vec3 position, Action action, float numberCoin);

    Ref<EnemyManager> enemyManager;
    Ref<ItemDragger> itemDragger;
    Ref<Camera> mainCamera;
    /// Where flying coins land; the battle screen's counter.
    Ref<Node> coinCounter;
    /// Seconds since the scene started, paused time included.
    float timeCurrrent = 0;
    ManagerTimer managerTimer;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    Routine Opening();
    void SpawnBoard();
    void PayWaveCoins();
    void UnlockNextChapter();
    Ref<Node> CoinCounter() const;
    Ref<Animator> CoinBump() const;
};

}  // namespace cog
