/*
 * Fills and drives the panels at the end of a battle: the result with its ad that adds the earned
 * chips again, the defeat screen with its shortcuts, and the offer to revive. ShowInit or Init
 * fills a panel, while OnCreate or OnStart wires its buttons. The figures come from shared battle
 * state such as GamePlayManager::waveCurrent and EnemyManager::damageTotal, so these must still
 * hold the battle's values when a panel opens. The result and defeat panels leave through a scene
 * switch; the revive panel either resumes the paused battle or hands over to the defeat screen.
 */
#include "game/flow/screens/result_popups.h"

#include <fmt/format.h>

#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "game/data/save_game.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/load_scene.h"
#include "game/flow/player_manager.h"
#include "game/flow/screens/battle_ads.h"
#include "game/flow/screens/ui_game_play.h"
#include "services/firebase_manager.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopUpComplete);
COG_COMPONENT(PopUpLose);
COG_COMPONENT(PopupRevive);

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// Asks only for "start"; nothing here asks for the idle state. A panel without a figure is passed
// over.
void PlayStartThenIdle(Animator* figure) {
    if (figure) figure->Play("start");
}

// Without a LoadScene instance the request is dropped and the current panel stays.
void SwitchScene(const char* scene, int tab) {
    if (LoadScene::ins) LoadScene::ins->LoadSceneRandomType(scene, tab);
}

/// What a battle pays into the saved coins: 15 for each wave cleared.
int CoinsOfWavesCleared() {
    // The current wave is not yet cleared, so its share is taken off again: at wave 4 this is 4 *
    // 15 - 15 = 45, and in wave 1 it is 0.
    return GamePlayManager::waveCurrent * GamePlayManager::kCoinsPerWave - GamePlayManager::kCoinsPerWave;
}

}  // namespace

// Victory.

void PopUpComplete::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("txtChipEarn", txtChipEarn)("btnNoThank", btnNoThank)("btnX2Chip", btnX2Chip)("listUIreward",
                                                                                         listUIreward);
    fields("skeletonAnimation", skeletonAnimation)("txtTime", txtTime)("txtDamage", txtDamage)(
        "txtMonterKill", txtMonterKill);
    fields.State("ChipEarn", ChipEarn);
}

// The result takes no back control: every way out of it is a scene switch.
void PopUpComplete::OnCreate() {
    btnNoThank->onClick.Add(this, [this] { NoThank(); });
    btnX2Chip->onClick.Add(this, [this] { X2Chip(); });
}

// The fraction is cut, not rounded: 125.9 becomes 125 and gives 02:05. Minutes wrap at 60, so 3661
// gives 01:01.
std::string PopUpComplete::TimeText(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int minutes = whole / kSecondsPerMinute % kMinutesPerHour;
    return fmt::format("{:02}:{:02}", minutes, whole % kSecondsPerMinute);
}

void PopUpComplete::ShowInit(float chipEarn, bool isComplete) {
    txtTime->SetText(TimeText(GamePlayManager::ins ? GamePlayManager::ins->timeCurrrent : 0));
    txtDamage->SetText(NumberText(EnemyManager::damageTotal));
    txtMonterKill->SetText(EnemyManager::numberEnemyDie);
    PlayStartThenIdle(skeletonAnimation);
    ChipEarn = chipEarn;
    txtChipEarn->SetText(NumberText(chipEarn));
    ManagerAudio::PlaySound(isComplete ? ManagerAudio::Data().LevelComplete : ManagerAudio::Data().Lose);
    // With nothing earned there is nothing to double, so the ad is not offered.
    btnX2Chip->SetActive(chipEarn > 0);
    // The pieces start hidden so that the timers can bring them in one by one: ShowReward runs at
    // 0.3, and the pieces follow at 0.3, 0.5, 0.7 and so on.
    for (const Ref<Node>& item : listUIreward) item->SetActive(false);
    managerTimer.Set("delayShowReward", kFirstReward, [this] { ShowReward(); });
}

void PopUpComplete::ShowReward() {
    for (std::size_t i = 0; i < listUIreward.size(); ++i) {
        // The index makes a separate timer key for each piece. The callback holds its own
        // reference to the piece, so it does not look into the list later.
        managerTimer.Set("delay" + std::to_string(i), kRewardStep * static_cast<float>(i),
                         [item = listUIreward[i]] { ComponentExtension::SetActive(item.Get(), true); });
    }
}

// The press itself pays nothing; coins and the way home both hang on the callback given to the ad.
void PopUpComplete::X2Chip() {
    ShowRewarded(*this, "X2 Chip", [this] { Doubled(); });
}

// Adds ChipEarn once to the saved coins and saves them before leaving, as ReturnSceneHome starts
// the change of scene.
void PopUpComplete::Doubled() {
    DataCurrencyGroup& currency = Varn::SaveGame::dataCurrencyGroup;
    currency.SetCoin(currency.Coin() + ChipEarn);
    Varn::SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    // The doubled coins have always counted toward the weekly kills.
    Varn::SaveGame::dataMision.AddMisionWeekly(WeeklyMission::kKills, static_cast<int>(ChipEarn));
    ReturnSceneHome();
}

void PopUpComplete::NoThank() {
    ShowInterFrom(kInterFromChapter, "ClickReturnHome_PopUpComplete");
    ReturnSceneHome();
}

Routine PopUpComplete::IncreaseValueOverTime(float a, float b, Ref<Text> label) {
    co_await CountText(a, b, std::move(label), kPercentSeconds, "%");
}

void PopUpComplete::ReturnSceneHome() { SwitchScene(LoadScene::kHome, LoadScene::kMainStageTab); }

// Defeat.

void PopUpLose::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnHome", btnHome)("btnReplay", btnReplay)("skeletonAnimation", skeletonAnimation)("txtCoinEarn",
                                                                                               txtCoinEarn);
    fields("btnHomeUnit", btnHomeUnit)("btnHomeGear", btnHomeGear)("btnHomeTalent", btnHomeTalent);
}

void PopUpLose::Init() {
    FirebaseManager::LogLevelLose(
        Varn::SaveGame::dataInGame.ChapterSelect,
        GamePlayManager::ins ? static_cast<int>(GamePlayManager::ins->timeCurrrent) : 0);
    // Init repeats at later openings, so the figure starts over and the coins are worked out
    // afresh.
    PlayStartThenIdle(skeletonAnimation);
    txtCoinEarn->SetText(CoinsOfWavesCleared());
}

// Listeners belong here and not in Init, which runs again at later openings and would add them a
// second time. The gear shortcut has no chapter condition, unlike units and talents.
void PopUpLose::OnStart() {
    btnReplay->onClick.Add(this, [this] { Replay(); });
    btnHome->onClick.Add(this, [this] { Home(LoadScene::kMainStageTab); });
    btnHomeGear->onClick.Add(this, [this] { Home(LoadScene::kEquipmentTab); });
    Shortcut(*btnHomeUnit, LoadScene::kUnitsTab, kUnitsFrom);
    Shortcut(*btnHomeTalent, LoadScene::kTalentsTab, kTalentsFrom);
}

// At ChapterCurrent 5 the units button opens (5 >= 5) while talents stays locked (5 < 7). A locked
// button gets no listener, so the choice made here holds for as long as this panel object lives.
void PopUpLose::Shortcut(JustButton& button, int tab, int fromChapter) {
    const bool open = Varn::SaveGame::dataInGame.ChapterCurrent >= fromChapter;
    button.SetEnable(open);
    // The badge is found by position, so the button needs at least one child, and a child added
    // after the badge would be toggled in its place.
    const Ref<Node> lock = button.node().Child(button.node().ChildCount() - 1);
    ComponentExtension::SetActive(lock.Get(), !open);
    if (open) button.onClick.Add(this, [this, tab] { Home(tab); });
}

void PopUpLose::Home(int indexTabHome) {
    ShowInterFrom(kInterFromChapter, "ClickConfirm_PopUpLose");
    // TutGameplay sets tut to 2 and then 3 as its steps end. Below 2 the player goes back into a
    // battle instead of home.
    const bool tutorialDone = Varn::SaveGame::dataInGame.tut > 1;
    SwitchScene(tutorialDone ? LoadScene::kHome : LoadScene::kBattle, indexTabHome);
}

void PopUpLose::Replay() {
    ShowInterFrom(kInterFromChapter, "ClickReplay_PopUpLose");
    SwitchScene(LoadScene::kBattle, LoadScene::kMainStageTab);
}

// Revive.

void PopupRevive::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnNo", btnNo)("btnRevive", btnRevive)("txtNumberRivive", txtNumberRivive);
}

void PopupRevive::OnCreate() {
    PanelController::OnCreate();
    btnNo->onClick.Add(this, [this] { No(); });
    btnRevive->onClick.Add(this, [this] { Revive(); });
}

// Marks the battle lost and pauses it. Revived undoes both, whereas No leaves the flag set and
// does not resume.
void PopupRevive::ShowInit() {
    GamePlayManager::isLose = true;
    txtNumberRivive->SetText(std::to_string(PlayerManager::riviveNumber) + "/1");
    GamePlayManager::PauseGame();
}

void PopupRevive::Revive() {
    ShowRewarded(*this, "Get Revive", [this] { Revived(); });
}

// The answer of the ad can come after the panel has gone, for example through No, and must not
// then revive a battle already given up. The lost flag is cleared and the player revived before
// time runs again.
void PopupRevive::Revived() {
    if (!UIGamePlay::ins->IsOpen(this)) return;
    Back();
    GamePlayManager::isLose = false;
    GamePlayManager::ins->Rivive();
    GamePlayManager::ResumeGame();
}

// The test for an open panel keeps a late press from showing the defeat screen and paying the end
// reward again. UIGamePlay::ins must exist here.
void PopupRevive::No() {
    if (!UIGamePlay::ins->IsOpen(this)) return;
    Back();
    UIGamePlay::ins->ShowPopUpLose();
    GamePlayManager::ins->RewardEndGame(false);
}

}  // namespace cog
