#include <gmock/gmock.h>

#include <deque>
#include <optional>
#include <set>

#include "engine/render/puppet.h"
#include "game/combat/arms/player.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/ids.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/gears/gear_base.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/screens/tutorial.h"
#include "game/flow/shop/gear_shop.h"
#include "game/home/equipment/panel_gear.h"
#include "game/home/panel_home_manager.h"
#include "game/home/tutorial/tut_home.h"
#include "game/home/ui_home.h"
#include "play/battle_play.h"

namespace cog {
namespace {

using Varn::SaveGame;
using Step = HomeTutorial::Step;
using tolvane::GearManager;

/// A new player, by touch alone: the first battle's board lesson, then each battle won by buying every
/// offer that the coins pay for and setting it down beside the motor's chain, and at home whatever the
/// pointing hand asks for.
class NewPlayerPlay : public BattlePlay {
protected:
    static constexpr float kBattleLimit = 900;
    static constexpr int kFirstChapterThatMayBeLost = 3;
    static constexpr int kTriesAtAHardChapter = 3;
    /// The knots that the board lesson asks for, step by step: from the lesson's offer slot, or from a knot.
    struct LessonMove {
        int step;
        int fromKnot;
        int toKnot;
    };
    static constexpr int kFromSlot = -1;
    static constexpr LessonMove kLesson[] = {{GearShop::DRAG_ONE_GEAR, kFromSlot, 13},
                                             {GearShop::DRAG_FIRST_SUPPORT, kFromSlot, 12},
                                             {GearShop::DRAG_SECOND_SUPPORT, kFromSlot, 18},
                                             {GearShop::MOVE_SUPPORT, 12, 17},
                                             {GearShop::MERGE_SUPPORT, kFromSlot, 17}};
    static constexpr int kLessonSlot = 1;

    static GearManager& Board() { return *GearManager::instance; }
    static Vec2 OnScreen(const Ref<GearKnot>& knot) { return Driver::ScreenPoint(knot->node()); }
    static Vec2 SlotOnScreen(int slot) { return Centre("Strip/Slot" + std::to_string(slot)); }
    static std::optional<Vec2> Reachable(const std::string& pathEnd) {
        for (const ScreenItem& control : Driver::Controls()) {
            if (control.path.ends_with(pathEnd)) return control.rect.Center();
        }
        return std::nullopt;
    }

    /// The empty knots next to the motor or to a piece that the motor turns, nearest the motor first.
    static std::vector<Ref<GearKnot>> FreeKnotsOnTheChain() {
        GearManager& board = Board();
        std::vector<Ref<GearKnot>> found;
        std::set<int> seen;
        std::deque<Ref<GearKnot>> reach;
        for (const Ref<GearKnot>& knot : board.poolKnots) {
            const Ref<GearBase> piece = knot ? board.GearOnKnot(knot) : nullptr;
            if (piece && piece->type == GearBase::Type::Rotator) reach.push_back(knot);
        }
        while (!reach.empty()) {
            const Ref<GearKnot> knot = reach.front();
            reach.pop_front();
            for (const auto& [dr, dc] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
                const Ref<GearKnot> next = board.KnotAt(knot->row + dr, knot->column + dc);
                if (!next || !seen.insert(next->row * GearManager::kColumns + next->column).second) continue;
                if (next->stone && next->stone->IsActive()) continue;
                if (board.GearOnKnot(next)) {
                    reach.push_back(next);
                } else {
                    found.push_back(next);
                }
            }
        }
        return found;
    }

    /// Drags every offer that the coins pay for onto the chain, then starts the wave.
    void BuyAndFight() {
        GearShop& shop = *GearShop::instance;
        for (int slot = 0; slot < std::ssize(shop.shopItems); ++slot) {
            const Ref<ShopItem> item = shop.shopItems[static_cast<std::size_t>(slot)];
            if (!item || !item->node().IsActiveInScene() || item->isAds || !item->GetGear()) continue;
            if (static_cast<float>(item->currentPrice) > StatCurrencyInGame::COIN()) continue;
            const auto knots = FreeKnotsOnTheChain();
            if (knots.empty()) break;
            const std::optional<Vec2> from = Reachable("Strip/Slot" + std::to_string(slot));
            if (!from) continue;
            driver->Drag(*from, OnScreen(knots.front()));
            Wait(0.6f);
        }
        if (Driver::CanPress("Battle")) driver->Press("Battle");
    }

    /// Does what the board lesson's hand shows; false when no lesson step waits. The lesson is the first
    /// battle's.
    bool FollowBoardLesson() {
        const int step = Board().tutIndex;
        if (GamePlayManager::level != 1) return false;
        if (step < GearShop::DRAG_ONE_GEAR || step > GearShop::THIRD_BATTLE) return false;
        if (!TutGameplay::ins || !TutGameplay::ins->tutText->node().IsActiveInScene()) return true;
        for (const LessonMove& move : kLesson) {
            if (move.step != step) continue;
            const Vec2 from = move.fromKnot == kFromSlot ? SlotOnScreen(kLessonSlot)
                                                         : OnScreen(Board().poolKnots[move.fromKnot]);
            driver->Drag(from, OnScreen(Board().poolKnots[move.toKnot]));
            Wait(0.6f);
            return true;
        }
        if (step == GearShop::REFRESH && Driver::CanPress("Refresh")) driver->Press("Refresh");
        if (Driver::CanPress("Battle")) driver->Press("Battle");
        Wait(0.3f);
        return true;
    }

    /// Plays the battle on the screen to its end, taking the first card of every level-up.
    bool WinBattle() {
        const bool ended = driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Interstitial/Close")) driver->Press("Interstitial/Close");
                if (Driver::CanPress("Cards/Card0")) driver->Press("Cards/Card0");
                if (!FollowBoardLesson() && Driver::CanPress("Battle")) BuyAndFight();
                return GamePlayManager::isWin || GamePlayManager::isLose;
            },
            kBattleLimit);
        return ended && GamePlayManager::isWin;
    }

    /// From the victory to the home screen, which the curtain has uncovered.
    void ClaimAndGoHome() {
        ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Claim"); }, 5));
        driver->Press("Claim");
        // The stand-in's advert may come first; the player closes it as soon as it lets them.
        ASSERT_TRUE(driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Interstitial/Close")) driver->Press("Interstitial/Close");
                return Scenes::CurrentName() == LoadScene::kHome;
            },
            40));
        ASSERT_TRUE(driver->WaitUntil([] { return !LoadScene::ins->IsBlocking(); }, 3));
        Wait(0.6f);
    }

    /// Closes the stand-in's advert, if one is up, once it can be closed.
    void CloseAd() {
        const auto texts = Driver::Texts();
        const bool up = std::ranges::any_of(texts, [](const ScreenItem& item) {
            return item.path.find("Canvas/Interstitial/") != std::string::npos;
        });
        if (!up && !Driver::CanPress("Interstitial/Close")) return;
        ASSERT_TRUE(driver->WaitUntil(
            [this] {
                if (!Driver::CanPress("Interstitial/Close")) return false;
                driver->Press("Interstitial/Close");
                return true;
            },
            30));
        Wait(0.5f);
    }

    void Press(std::string_view name) {
        CloseAd();
        driver->Press(name);
    }

    /// Taps the control that the hand points at, which must be the one control that a touch reaches, once
    /// the prompt (if any) shows.
    void TapPointed(std::string_view prompt) {
        SCOPED_TRACE(prompt);
        CloseAd();
        ASSERT_TRUE(driver->WaitUntil([&] { return Driver::Shows(prompt) && TutHome::ins->Lifted(); }, 2));
        const Vec2 pointed(TutHome::ins->hand->node().Position());
        ASSERT_TRUE(TutHome::ins->Lifted()->WorldRect().Contains(pointed)) << "the hand is off its target";
        const Vec2 at = Driver::ScreenPoint(pointed);
        for (const ScreenItem& item : Driver::Controls()) {
            EXPECT_THAT(item.path, testing::HasSubstr("Tutorial/Dim/"));
        }
        driver->Tap(at);
        Wait(0.6f);
    }

    void PlayFromHome(int chapter) {
        CloseAd();
        EXPECT_TRUE(Driver::Shows("STAGE " + std::to_string(chapter)));
        Press("PLAY");
        ReachBattle();
        EXPECT_EQ(GamePlayManager::level, chapter);
    }

    /// Gives up a lost battle and plays the chapter again from home, as a player would.
    void GiveUpAndReplay(int chapter) {
        ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Give up"); }, 5));
        driver->Press("Give up");
        ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Defeat/Frame/Content/Home"); }, 5));
        driver->Press("Defeat/Frame/Content/Home");
        ASSERT_TRUE(driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Interstitial/Close")) driver->Press("Interstitial/Close");
                return Scenes::CurrentName() == LoadScene::kHome && !LoadScene::ins->IsBlocking();
            },
            40));
        Wait(0.6f);
        if (Driver::CanPress("Later")) Press("Later");
        PlayFromHome(chapter);
    }

    /// Wins the battle on the screen, trying again after a defeat from the third chapter on, where a
    /// player who never merges may lose, and checks what the win paid.
    void WinAndCollect(int chapter) {
        SCOPED_TRACE(chapter);
        const int keys = SaveGame::dataGearGroup.numberKeySilver;
        float coins = SaveGame::dataCurrencyGroup.Coin();
        const int tries = chapter < kFirstChapterThatMayBeLost ? 1 : kTriesAtAHardChapter;
        bool won = false;
        for (int attempt = 1; attempt <= tries && !won; ++attempt) {
            if (attempt > 1) {
                GiveUpAndReplay(chapter);
                coins = SaveGame::dataCurrencyGroup.Coin();
            }
            won = WinBattle();
        }
        ASSERT_TRUE(won) << "chapter " << chapter << " lost at wave " << GamePlayManager::waveCurrent;
        soldierHp.reset();
        for (const Ref<IEnemy>& ally : EnemyManager::ins->listAlly) {
            if (ally && ally->stat.ID_ENEMY == kTinSoldier) soldierHp = ally->stat.hp;
        }
        EXPECT_EQ(SaveGame::dataGearGroup.numberKeySilver, keys + 1);
        EXPECT_EQ(SaveGame::dataInGame.ChapterCurrent, chapter + 1);
        const int waves = GamePlayManager::waveTotal;
        ClaimAndGoHome();
        EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin() - coins,
                  static_cast<float>(waves * GamePlayManager::kCoinsPerWave));
    }

    /// The health that the last battle gave its tin soldiers, when it had any.
    std::optional<float> soldierHp;
    static constexpr int kTinSoldier = 1;
    static float SoldierHpAtLevel(int level) {
        return DataBuild::Instance().listStatUpgradeAlly.at(kTinSoldier - 1).upgradeHp.at(level - 1);
    }

    static int Tut() { return SaveGame::dataInGame.tut; }
    /// The tab button shows no lock.
    static bool TabOpen(int tab) {
        return !UIHome::ins->panelHomeManager->listBtnMenuHome[static_cast<std::size_t>(tab)]
                    ->imgLock->IsActive();
    }
};

TEST_F(NewPlayerPlay, FromAFreshProfileThroughFiveChaptersAndEveryHomeLesson) {
    ReachBattle();
    EXPECT_EQ(GamePlayManager::level, 1);
    WinAndCollect(1);
    EXPECT_EQ(Tut(), Step::kEnterShop);
    if (Driver::CanPress("Later")) Press("Later");
    PlayFromHome(2);
    WinAndCollect(2);

    // The chest lesson: the key of the last win pays the chest that opens by itself.
    EXPECT_EQ(Tut(), Step::kCloseChest);
    Press("Open");
    Wait(0.5f);
    Press("RewardChest/Frame/Close");
    TapPointed("Go to Equipment");
    EXPECT_EQ(Tut(), Step::kSelectGear);
    TapPointed("Tap to select weapon");
    EXPECT_EQ(Tut(), Step::kEquip);
    // The hand alone points at the card's equip button.
    TapPointed("");
    TapPointed("Tap to play");
    EXPECT_EQ(Tut(), Step::kUnit);
    EXPECT_EQ(UIHome::ins->panelHomeManager->currentTab, HomeTab::kMain);
    EXPECT_TRUE(std::ranges::any_of(SaveGame::dataGearGroup.listGearEqiup,
                                    [](int uid) { return uid != DataGearGroup::kEmptySlot; }));
    const std::vector<std::string> dressed = UIHome::GearTab()->skeleton->Skins();
    EXPECT_GE(dressed.size(), 2u);
    EXPECT_FALSE(TabOpen(HomeTab::kHeroes));
    PlayFromHome(3);
    EXPECT_EQ(Varn::Player::ins->node().GetComponentInChildren<Puppet>()->Skins(), dressed)
        << "the battle's hero wears what was equipped";
    WinAndCollect(3);
    EXPECT_EQ(soldierHp, SoldierHpAtLevel(1));

    // The unit lesson, paid with what the battles brought.
    EXPECT_TRUE(TabOpen(HomeTab::kHeroes));
    const float coins = SaveGame::dataCurrencyGroup.Coin();
    TapPointed("Go To Unit");
    TapPointed("Tap to upgrade unit");
    EXPECT_EQ(Tut(), Step::kTalent);
    EXPECT_LT(SaveGame::dataCurrencyGroup.Coin(), coins);
    Press("TabBar/Row/Battle");
    Wait(0.6f);
    EXPECT_EQ(SaveGame::dataCharacterGroup.listLevelUnit[kTinSoldier - 1], 2);
    PlayFromHome(4);
    WinAndCollect(4);
    EXPECT_EQ(soldierHp, SoldierHpAtLevel(2)) << "the soldiers fight at the level bought at home";
    EXPECT_FALSE(TabOpen(HomeTab::kTalents));
    PlayFromHome(5);
    WinAndCollect(5);

    // The talent lesson ends the tutorial.
    EXPECT_TRUE(TabOpen(HomeTab::kTalents));
    TapPointed("Go To Talent");
    const float beforeTalent = SaveGame::dataCurrencyGroup.Coin();
    TapPointed("Tap to upgrade");
    EXPECT_EQ(Tut(), Step::kDone);
    EXPECT_LT(SaveGame::dataCurrencyGroup.Coin(), beforeTalent);
    Wait(3);
    EXPECT_FALSE(TutHome::ins->bg->IsActiveInScene());
}

/// The same first lesson on the other shapes of screen, where the board and the prompts stand elsewhere.
class NewPlayerShapePlay : public NewPlayerPlay, public testing::WithParamInterface<Vec2> {
protected:
    NewPlayerShapePlay() {
        options.screenSize = GetParam();
        Restart();
        play = std::make_unique<Playtest>(*driver);
    }
};

TEST_P(NewPlayerShapePlay, TheFirstTwoChaptersAndTheChestLessonArePlayedByTouch) {
    ReachBattle();
    WinAndCollect(1);
    if (Driver::CanPress("Later")) Press("Later");
    PlayFromHome(2);
    WinAndCollect(2);
    Press("Open");
    Wait(0.5f);
    Press("RewardChest/Frame/Close");
    TapPointed("Go to Equipment");
    TapPointed("Tap to select weapon");
    TapPointed("");
    TapPointed("Tap to play");
    EXPECT_EQ(Tut(), Step::kUnit);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NewPlayerShapePlay, testing::Values(Vec2{1080, 2400}, Vec2{1440, 1920}));

}  // namespace
}  // namespace cog
