/*
 * Runs the battle's managers without real units: the tests set the wave state by hand, list bare
 * enemies and report their deaths. A kill lowers the count of enemies still owed; at zero the wave
 * ends, and this raises either END_WAVE or, after the last wave, WIN. Revive and defeat are
 * checked along the same path, together with the coins, keys and blueprints they pay. Much of the
 * state is static, so each test sets what it depends on, and payments are measured as differences.
 */
#include <gmock/gmock.h>

#include "core/manager_game.h"
#include "game/combat/arms/player.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/battle_stats.h"
#include "game/data/bus_listener.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/player_manager.h"
#include "support/profile_test.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// Reports its death as the real ones do, without the rest of a unit.
class ReportingDie final : public IDie {
public:
    void Die() override {
        // Only a death that BaseDie accepts is reported.
        if (BaseDie()) EnemyManager::ins->EnemyDie(*ienemy);
    }
};

/// Counts the raises of a command that carries nothing.
struct Raises final : Component {
    static Ref<Raises> Of(EventCMD cmd) {
        const Ref<Raises> counter = Node::Create("Raises")->AddComponent<Raises>();
        // The counter lives on a node of its own and hears only what is raised after this
        // registration.
        ManagerEvent::RegEvent(cmd, {counter.Get(), &Raises::Hear});
        return counter;
    }

    void Hear() { ++count; }

    int count = 0;
};

class BattleLoopTest : public ProfileTest {
protected:
    BattleLoopTest() {
        LoadSceneText(
            R"([{"name": "Pump", "CoreGame": {}}, {"name": "Battle", "GamePlayManager": {"enemyManager": "Units"}},
                          {"name": "Units", "EnemyManager": {}},
                          {"name": "Pool", "Pool": {"coin": "Coin", "spawnCoin": "Coins"}, "children": [
                            {"name": "Coin", "active": false}, {"name": "Coins"}]}])");
        battle = GamePlayManager::ins;
        units = EnemyManager::ins;
        // Lets the scene finish its delayed start before the counters are registered, so nothing
        // raised during it is counted.
        Wait(0.6f);
        ended = Raises::Of(EventCMD::END_WAVE);
        won = Raises::Of(EventCMD::WIN);
    }

    /// Starts wave `wave` of a chapter of `waves`, with `count` kills to make.
    void RunWave(int wave, int waves, int count) {
        // Writes the state directly instead of going through Init, so the wave and its length can
        // be anything a test needs.
        GamePlayManager::waveCurrent = wave;
        GamePlayManager::waveTotal = waves;
        GamePlayManager::gameState = StateGame::RUNWAVE;
        units->numberEnemy = count;
    }

    /// A living enemy on the list, worth `count` kills.
    Ref<IEnemy> Enemy(int count = 1) {
        const Ref<Node> body = Node::Create("Enemy");
        const Ref<IEnemy> enemy = body->AddComponent<IEnemy>();
        enemy->die = body->AddComponent<ReportingDie>();
        // The link back is what the death report dereferences, so it must be set before the enemy
        // can die.
        enemy->die->ienemy = enemy;
        enemy->stat.count = count;
        enemy->isDie = false;
        units->listEnemy.push_back(enemy);
        return enemy;
    }

    Ref<GamePlayManager> battle;
    Ref<EnemyManager> units;
    Ref<Raises> ended, won;
};

TEST_F(BattleLoopTest, TheSetUpStartsAFreshBattleOfTheChosenChapter) {
    SaveGame::dataInGame.ChapterSelect = 2;
    GamePlayManager::waveCurrent = 4;
    GamePlayManager::isX2Speed = true;
    GamePlayManager::gameState = StateGame::RUNWAVE;
    StatCurrencyInGame::SetCOIN(24);
    // Registered after the coins are set, so it hears only what Init raises.
    const Ref<BusListener> coins = BusListener::On(EventCMD::UPDATE_COIN);
    battle->Init();
    EXPECT_EQ(GamePlayManager::level, 2);
    EXPECT_EQ(GamePlayManager::waveCurrent, 1);
    EXPECT_EQ(GamePlayManager::waveTotal, DataBuild::Instance().GetTotalWaveByLevel(2));
    EXPECT_FALSE(GamePlayManager::isX2Speed);
    EXPECT_EQ(GamePlayManager::gameState, StateGame::ENDWAVE);
    // The coins were 24 already: the counter is told all the same.
    EXPECT_THAT(coins->heard, testing::ElementsAre(24));
    Wait(1.1f);
    EXPECT_TRUE(GamePlayManager::initComplete);
}

TEST_F(BattleLoopTest, AWaveEndsOnceOnTheKillThatBringsItsCountToZero) {
    RunWave(1, 5, 2);
    const Ref<IEnemy> first = Enemy(), second = Enemy();
    units->EnemyDie(*first);
    // The same enemy reported twice counts once: 2 goes to 1, not to 0.
    units->EnemyDie(*first);
    EXPECT_EQ(units->numberEnemy, 1);
    units->EnemyDie(*second);
    EXPECT_EQ(GamePlayManager::waveCurrent, 2);
    EXPECT_EQ(GamePlayManager::gameState, StateGame::ENDWAVE);

    // A leftover that dies between waves changes nothing.
    units->EnemyDie(*Enemy());
    EXPECT_EQ(units->numberEnemy, 0);
    EXPECT_EQ(GamePlayManager::waveCurrent, 2);
    EXPECT_EQ(ended->count, 1);
    // The tally includes the leftover, though it no longer affects the wave.
    EXPECT_EQ(EnemyManager::numberEnemyDie, 3);
}

TEST_F(BattleLoopTest, ASecondLifeAtTheBaseCountsOneKill) {
    RunWave(2, 5, 3);
    // Listed by its parent's death, it carries the parent's row.
    const Ref<IEnemy> secondLife = Enemy(2);
    Enemy();
    // The row is worth 2 kills, yet the count falls only from 3 to 2, and the tally of kills does
    // not move.
    units->EnemyDieHome(*secondLife);
    EXPECT_EQ(units->numberEnemy, 2);
    EXPECT_EQ(EnemyManager::numberEnemyDie, 0);

    units->numberEnemy = 1;
    units->EnemyDieHome(*Enemy(2));
    EXPECT_EQ(GamePlayManager::waveCurrent, 3);
    EXPECT_EQ(ended->count, 1);
}

TEST_F(BattleLoopTest, AReviveEndsExactlyOneWave) {
    struct Case {
        int wave, waves;
        bool pendingSpawns;
    };
    // A wave in mid-chapter and the last one, each with and without an enemy still to come.
    for (const Case& c : {Case{2, 5, false}, Case{2, 5, true}, Case{5, 5, false}, Case{5, 5, true}}) {
        SCOPED_TRACE(testing::Message() << c.wave << "/" << c.waves << (c.pendingSpawns ? " pending" : ""));
        // All cases share one fixture, so counters, win flag and coin baseline are renewed for
        // each.
        ended->count = 0;
        won->count = 0;
        GamePlayManager::isWin = false;
        const float savedCoins = SaveGame::dataCurrencyGroup.Coin();
        // Two enemies stand on the list; the third kill belongs to the spawn that is still
        // pending.
        RunWave(c.wave, c.waves, c.pendingSpawns ? 3 : 2);
        Enemy();
        Enemy();
        if (c.pendingSpawns) units->SpawnEnemyDelay(c.wave, 0, 5, 1, 1);
        battle->Rivive();

        EXPECT_EQ(GamePlayManager::waveCurrent, c.wave + 1);
        EXPECT_TRUE(units->listEnemy.empty());
        EXPECT_EQ(units->numberEnemy, 0);
        const bool last = c.wave == c.waves;
        EXPECT_EQ(ended->count, last ? 0 : 1);
        EXPECT_EQ(won->count, last ? 1 : 0);
        // Five waves at 15 coins each; a revive in mid-chapter pays nothing to the profile.
        EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin() - savedCoins, last ? 75 : 0);
        // A spawn that was pending never comes.
        Wait(5.5f);
        EXPECT_TRUE(units->listEnemy.empty());
    }
}

TEST_F(BattleLoopTest, WaveCoinsComeFromTheNextWavesRow) {
    SaveGame::dataInGame.ChapterSelect = 1;
    battle->Init();
    // Comes after Init, which would set the wave and its length again.
    RunWave(1, 5, 1);
    const float before = StatCurrencyInGame::COIN();
    units->EnemyDie(*Enemy());
    EXPECT_EQ(StatCurrencyInGame::COIN(), before);
    // Half a second later seven coins leave the lane; the pay comes with the first to reach the counter.
    Wait(0.6f);
    const Ref<Node> coins = Varn::Pool::ins->spawnCoin;
    ASSERT_TRUE(coins);
    EXPECT_EQ(
        std::ranges::count_if(coins->Children(), [](const Ref<Node>& coin) { return coin->IsActive(); }), 7);
    EXPECT_EQ(StatCurrencyInGame::COIN(), before);
    Wait(1.5f);
    // Ending wave 1 pays the reward listed for wave 2 of the chapter.
    EXPECT_EQ(StatCurrencyInGame::COIN(), before + DataBuild::Instance().GetStatRewardByLevelAndWave(1, 2));
}

TEST_F(BattleLoopTest, VictoryPaysOnceAndUnlocksOnlyTheNewestChapter) {
    struct Case {
        int current, select, after;
    };
    // Winning the newest chapter opens the next, replaying chapter 2 with 3 open changes nothing,
    // and 21 stays because it is the last.
    for (const Case& c : {Case{1, 1, 2}, Case{3, 2, 3}, Case{20, 20, 21}, Case{21, 21, 21}}) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.select);
        SaveGame::dataInGame.ChapterCurrent = c.current;
        SaveGame::dataInGame.ChapterSelect = c.select;
        const float coins = SaveGame::dataCurrencyGroup.Coin();
        const int keys = SaveGame::dataGearGroup.numberKeySilver;
        const int prints = SaveGame::dataGearGroup.listNumberPrint[0];
        RunWave(4, 4, 1);
        units->EnemyDie(*Enemy());
        EXPECT_TRUE(GamePlayManager::isWin);
        EXPECT_EQ(SaveGame::dataInGame.ChapterCurrent, c.after);
        // Four waves at 15 coins each.
        EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin() - coins, 60);
        EXPECT_EQ(SaveGame::dataGearGroup.numberKeySilver, keys + 1);
        EXPECT_EQ(SaveGame::dataGearGroup.listNumberPrint[0], prints + 4);
        // Whatever dies afterwards ends nothing more.
        battle->EndWave();
        // The win left the counter one past the last wave, and a further end must not move it.
        EXPECT_EQ(GamePlayManager::waveCurrent, 5);
    }
}

TEST_F(BattleLoopTest, TheFirstDefeatUsesTheReviveAndTheSecondPaysWhatWasCleared) {
    // One revive is left, so the first LOSE spends it and the second is final.
    PlayerManager::riviveNumber = 1;
    RunWave(3, 5, 4);
    const float coins = SaveGame::dataCurrencyGroup.Coin();
    ManagerEvent::RaiseEvent(EventCMD::LOSE);
    EXPECT_EQ(PlayerManager::riviveNumber, 0);
    EXPECT_FALSE(GamePlayManager::isLose);
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin(), coins);

    ManagerEvent::RaiseEvent(EventCMD::LOSE);
    EXPECT_TRUE(GamePlayManager::isLose);
    // Defeat in wave 3 pays for the two waves cleared before it: 2 x 15.
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin() - coins, 30);
    const int keys = SaveGame::dataGearGroup.numberKeySilver;
    EXPECT_EQ(SaveGame::dataGearGroup.numberKeySilver, keys);
    // Behind the defeat no wave ends.
    units->EnemyDie(*Enemy());
    EXPECT_EQ(GamePlayManager::waveCurrent, 3);
}

TEST_F(BattleLoopTest, ResumingRestoresTheChosenSpeedTimesTheWavesBonus) {
    GamePlayManager::GAME_SCALE_CURRENT = 2;
    StatGame::TIME_SCALE_BONUS = 1.5f;
    GamePlayManager::PauseGame();
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 0);
    GamePlayManager::ResumeGame();
    // At a chosen speed of 2 the bonus of 1.5 does not show, and the scale is 2 rather than 3; at
    // a chosen speed of 1 the bonus applies in full.
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 2);
    GamePlayManager::GAME_SCALE_CURRENT = 1;
    GamePlayManager::ResumeGame();
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 1.5f);
}

TEST_F(BattleLoopTest, TheNearestEnemiesToTheHeroComeNearestFirstAndTiesKeepTheirOrder) {
    const Ref<Node> hero = Node::Create("Hero");
    PlayerManager::player = hero->AddComponent<Varn::Player>();
    std::vector<Ref<IEnemy>> at;
    // From a hero at the origin the distances are 5, 2, 1, 2 and 9. The enemies at -2 and 2 tie,
    // so the one listed first comes first.
    for (const float x : {5.f, -2.f, 1.f, 2.f, 9.f}) {
        at.push_back(Enemy());
        at.back()->node().SetPosition(Vec3{x, 0, 0});
    }
    EXPECT_THAT(units->GetEnemyCloestPlayer(3), testing::ElementsAre(at[2], at[1], at[3]));
    // Fewer than asked for: all of them, as listed.
    EXPECT_THAT(units->GetEnemyCloestPlayer(6), testing::ElementsAreArray(at));
    // The enemy asked about is left out of its own search; from x = 1 the nearest other is at 2.
    EXPECT_EQ(units->GetEnemyClosetEnemy(*at[2]), at[3]);
    EXPECT_EQ(units->EnemyBehind(*at[2]), at[0]);
    units->listEnemy.clear();
    EXPECT_TRUE(units->GetEnemyCloestPlayer(2).empty());
    // The local list still holds the enemies, so the one passed in outlives the clearing.
    EXPECT_FALSE(units->GetEnemyClosetEnemy(*at[2]));
}

TEST(LevelAndWaveTest, OnlyTwoWholeNumbersJoinedByADashCount) {
    EXPECT_EQ(LevelAndWave::Parse("3-2")->level, 3);
    EXPECT_EQ(LevelAndWave::Parse(" 3 - 2 ")->wave, 2);
    // Covers missing halves, text that is not a number, a third part, a fraction and a number too
    // large for an int. Spaces around the numbers, as above, are accepted.
    for (const char* text : {"", "3", "3-", "-2", "a-b", "3-2-1", "3.5-2", "99999999999-1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LevelAndWave::Parse(text));
    }
}

}  // namespace
}  // namespace cog
