/*
 * Feeds the battle screen's labels, buttons and popups from bus events, button presses and direct
 * calls. OnCreate publishes the screen in `ins`, registers the coin, gem and wave handlers and
 * hooks the bag mode's three buttons; Init then resets the speed and binds the remaining buttons,
 * so it has to run after OnCreate. A coin or gem event reaches its Update method, which starts a
 * counting routine from the remembered amount. Popups go through PushPanelToTop, and their
 * ShowInit is called on the panel it returns. IsOpen, ClosePanel and PopChildrenThenParent work on
 * that same stack and treat the boss bar as a special case.
 */
#include "game/flow/screens/ui_game_play.h"

#include <algorithm>

#include "core/ez.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/combat/arms/bag.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/player_manager.h"
#include "game/flow/screens/battle_ads.h"
#include "game/flow/screens/battle_settings.h"
#include "game/flow/screens/boss_bar.h"
#include "game/flow/screens/item_card.h"
#include "game/flow/screens/level_up.h"
#include "game/flow/screens/not_enough.h"
#include "game/flow/screens/noti_ads_in.h"
#include "game/flow/screens/result_popups.h"
#include "game/flow/screens/small_prompts.h"
#include "game/flow/screens/stat_sheet.h"
#include "game/flow/screens/tutorial.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIGamePlay);

namespace {

// Half the width of the burst on an axis: an icon spawned at x = 2 first drifts to somewhere
// between 1.5 and 2.5.
constexpr float kScatter = 0.5f;
constexpr float kScatterSecondsMin = 0.1f, kScatterSecondsMax = 0.3f;
constexpr float kFlightSecondsMin = 0.3f, kFlightSecondsMax = 0.5f;
constexpr int kRulesPage = 1;
/// The badge of `btnX2`: the first child of its third.
constexpr int kX2BadgeHolder = 2;

}  // namespace

void UIGamePlay::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("inputRoll", inputRoll)("inputWave", inputWave)
        .State("coinCurrent", coinCurrent)("gemCurrent", gemCurrent);
    fields("Top", Top)("txtCoin", txtCoin)("txtGem", txtGem)("txtWave", txtWave)("animCoin", animCoin);
    fields("animBtnStat", animBtnStat)("_imageSlideExp", _imageSlideExp)("vfxSlideExp", vfxSlideExp);
    fields("txtLevelExp", txtLevelExp)("curveValExp", curveValExp)("_animatorSlideExp", _animatorSlideExp);
    fields("btnX2", btnX2)("btnStat", btnStat)("btnSetting", btnSetting)("imgCoin", imgCoin);
    fields("popUpComplete", popUpComplete)("popUpLose", popUpLose)("popUpInfoItem", popUpInfoItem);
    fields("popUpBuffInGame", popUpBuffInGame)("popUpStatGame", popUpStatGame)("popUpUIHpBoss",
                                                                               popUpUIHpBoss);
    fields("popUpNotEnough", popUpNotEnough)("popUpBreakTime", popUpBreakTime)("popUpCoinAds", popUpCoinAds);
    fields("popUpWarningBoss", popUpWarningBoss)("poipPopUpSettingGamePlay", poipPopUpSettingGamePlay);
    fields("_popupRevive", _popupRevive)("popupTut", popupTut)("btnTapToStart", btnTapToStart)("btnTut",
                                                                                               btnTut);
    fields("bgTut", bgTut)("_popUpAdsItem", _popUpAdsItem)("posTrash", posTrash)("notiAdsIn", notiAdsIn);
    fields("btnFight", btnFight)("btnReroll", btnReroll)("btnRerollAds", btnRerollAds);
}

void UIGamePlay::OnCreate() {
    PanelController::OnCreate();
    ins = this;
    ManagerEvent::RegEvent(EventCMD::UPDATE_COIN, {this, &UIGamePlay::UpdateCoin});
    ManagerEvent::RegEvent(EventCMD::UPDATE_GEM, {this, &UIGamePlay::UpdateGem});
    ManagerEvent::RegEvent(EventCMD::UPDATE_WAVE_NUMBER, {this, &UIGamePlay::UpdateWave});
    // Pairs a button with a member function and passes over a button that is not set. The binder
    // in Init takes references instead, so the buttons named there must exist.
    const auto bind = [this](const Ref<JustButton>& button, void (UIGamePlay::*press)()) {
        if (button) button->onClick.Add(this, [this, press] { (this->*press)(); });
    };
    bind(btnFight, &UIGamePlay::Fight);
    bind(btnReroll, &UIGamePlay::Reroll);
    bind(btnRerollAds, &UIGamePlay::RerollAds);
    if (popUpBuffInGame) popUpBuffInGame->WarmArt();
}

void UIGamePlay::OnDisable() {
    ManagerEvent::RemoveEvent(EventCMD::UPDATE_COIN, {this, &UIGamePlay::UpdateCoin});
    ManagerEvent::RemoveEvent(EventCMD::UPDATE_GEM, {this, &UIGamePlay::UpdateGem});
}

void UIGamePlay::Init() {
    const auto bind = [this](JustButton& button, std::function<void()> press) {
        // Init runs again for a later battle, and the old handler has to go first; otherwise one
        // press would then run its action twice.
        button.onClick.Remove(this);
        button.onClick.Add(this, std::move(press));
    };
    bind(*btnStat, [this] { ShowPopUpStat(); });
    bind(*btnSetting, [this] { ShowPopUpSetting(); });
    bind(*btnTapToStart, [this] {
        // Hidden before the start is requested, so a second tap finds no button to press.
        btnTapToStart->SetActive(false);
        if (GameController::ins) GameController::ins->StartGame();
    });
    bind(*btnX2, [this] { X2Speed(); });
    ComponentExtension::SetActive(X2Badge().Get(), Varn::SaveGame::dataInGame.isX2SpeedPurchase);
    bind(*btnTut, [this] { ShowPopUpTut(kRulesPage, true); });

    // The scale is set before the event goes out, so a listener that reads it finds normal speed
    // and not what the last battle left.
    ManagerGame::SetTimeScale(1);
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
    // Comes back to this screen through the handler that OnCreate registered, which is how the gem
    // label gets its first count.
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_GEM, Varn::SaveGame::dataCurrencyGroup.Gem());
    // The coins were set before this, and raise nothing when the last battle ended on the same amount.
    if (coinCurrent != StatCurrencyInGame::COIN()) UpdateCoin(StatCurrencyInGame::COIN());
}

// Counters.

void UIGamePlay::UpdateCoin(float e) {
    // The field takes the target at once, while the label is still counting. A change from 10 to
    // 30 followed quickly by one to 35 therefore starts a second count at 30, not at the number on
    // show. Both routines last equally long, so the later one also finishes later and its value
    // stays.
    StartRoutine(IncreaseValueOverTime(coinCurrent, e, txtCoin));
    coinCurrent = e;
}

void UIGamePlay::UpdateGem(float e) {
    StartRoutine(IncreaseValueOverTime(gemCurrent, e, txtGem));
    gemCurrent = e;
}

// The payload supplies the number, but "FINAL" is decided by the manager's own counter, which must
// be up to date before the event is raised. With 10 waves in total and the counter at 3, a payload
// of 3 reads "3/10"; once the counter reaches 10 the label reads "FINAL".
void UIGamePlay::UpdateWave(int e) {
    const bool isFinal = GamePlayManager::waveCurrent >= GamePlayManager::waveTotal;
    txtWave->SetText(isFinal ? std::string("FINAL") : fmt::format("{}/{}", e, GamePlayManager::waveTotal));
}

// Interpolates by elapsed time and cuts the fraction off: from 0 to 15 over 0.5 seconds, the text
// at 0.25 seconds is "7". The closing line is needed because the last frame inside the loop falls
// short of b.
Routine CountText(float a, float b, Ref<Text> txt, float seconds, std::string suffix) {
    float timer = 0;
    // A duration of zero or less skips the loop, which also keeps the division below from meeting
    // a zero.
    while (timer < seconds) {
        const float share = std::clamp(timer / seconds, 0.f, 1.f);
        txt->SetText(std::to_string(static_cast<int>(a + share * (b - a))) + suffix);
        co_await NextFrame{};
        timer += Time::Delta();
    }
    txt->SetText(NumberText(b) + suffix);
}

Routine UIGamePlay::IncreaseValueOverTime(float a, float b, Ref<Text> txt) {
    co_await CountText(a, b, std::move(txt), kCountSeconds);
}

// Compares the new share with what the bar shows now, which may be a point in the middle of a
// running fill. A smaller share means that a level was passed: going from 0.9 to 0.2, the bar and
// its glow restart at 0 and fill up to 0.2 instead of running backwards.
void UIGamePlay::UpdateExp(float e, int level) {
    Image& bar = *_imageSlideExp;
    const float current = bar.fillAmount;
    _animatorSlideExp->Play("scale");
    if (e < current) {
        bar.fillAmount = 0;
        TransformExtension::SetX(*vfxSlideExp, 0);
    }
    // Fills still running from the last call are stopped first, or two tweens would write the same
    // bar and glow with different targets.
    mExpFill.Kill();
    mExpGlow.Kill();
    mExpFill = Tween::Fill(bar, e, kExpSeconds).SetEase(curveValExp);
    // The glow travels the bar's width times the share, so a bar 200 wide at 0.5 sends it to x =
    // 100. Sharing the duration and the curve with the fill keeps the two moving together.
    mExpGlow = Tween::AnchoredX(*vfxSlideExp, bar.node().Size().x * e, kExpSeconds).SetEase(curveValExp);
    txtLevelExp->SetText("Lv" + std::to_string(level));
}

// Buttons.

Ref<Node> UIGamePlay::X2Badge() const {
    const Ref<Node> holder = btnX2->node().Child(kX2BadgeHolder);
    return holder ? holder->Child(0) : nullptr;
}

// An owner gets the speed at once; for anyone else the change waits in the callback given to the
// rewarded ad.
void UIGamePlay::X2Speed() {
    if (Varn::SaveGame::dataInGame.isX2SpeedPurchase) return ApplyX2();
    ShowRewarded(*this, "X2Speed", [this] { ApplyX2(); });
}

// The flag, the engine's time scale and GAME_SCALE_CURRENT have to change together, and before the
// event, so that listeners see one consistent speed.
void UIGamePlay::ApplyX2() {
    GamePlayManager::isX2Speed = true;
    ManagerGame::SetTimeScale(2);
    GamePlayManager::GAME_SCALE_CURRENT = 2;
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
    // Stops a growing or shrinking tween that would go on scaling the button after it is switched
    // off.
    Tween::KillOf(&btnX2->node());
    btnX2->SetActive(false);
}

void UIGamePlay::ShowButtonX2() {
    Node& button = btnX2->node();
    // A hide still in progress would switch the button off on completion, just after it was shown
    // here.
    Tween::KillOf(&button);
    if (EnvironmentManager::Instance && EnvironmentManager::Instance->posX2Button) {
        button.SetPosition(Vec2(EnvironmentManager::Instance->posX2Button->Position()));
    }
    // Shrunk to nothing before it is activated, so it does not flash at full size ahead of the
    // tween.
    button.SetLocalScale(0);
    ComponentExtension::SetActive(&button, true);
    Tween::Scale(button, 1, kX2Seconds);
}

// The button stays active while it shrinks and is switched off on completion. ShowButtonX2 and
// ApplyX2 both kill this tween when they take over.
void UIGamePlay::HideButtonX2() {
    Node& button = btnX2->node();
    Tween::KillOf(&button);
    Tween::Scale(button, 0, kX2Seconds).OnComplete({&button, [&button] { button.SetActive(false); }});
}

void UIGamePlay::ShowTop(bool isShow) { Top->SetActive(isShow); }

void UIGamePlay::ShowNotiAdsIn(float duration, Callback<> action) {
    notiAdsIn->SetActive(true);
    notiAdsIn->Show(duration, std::move(action));
}

void UIGamePlay::ShowPopUpWarningBoss() { Instantiate(popUpWarningBoss, &node()); }

void UIGamePlay::WarmPopUpWarningBoss() const {
    if (popUpWarningBoss) WarmGraphics(*popUpWarningBoss);
}

// Ids count from 1, so id 3 takes the sprite at index 2. SpawnIconCoin counts the same way in its
// own list.
void UIGamePlay::SpawnIconSkill(Vec3 pos, int number, int id) {
    SpawnIcon(pos, number, &DataBuild::Instance().sOSprite.listSprIconBuffInGame.at(id - 1));
}

void UIGamePlay::SpawnIconCoin(Vec3 pos, int number, int id) {
    SpawnIcon(pos, number, &DataBuild::Instance().sOSprite.listSpriteShopGame.at(id - 1));
}

// Sends out icons in two legs: a short burst to a random point near the start, then, after a
// random wait, a straight flight to the stats button. Drawing the times separately for each icon
// spreads the arrivals out.
void UIGamePlay::SpawnIcon(Vec3 pos, int number, const Sprite* sprite) {
    if (!Varn::Pool::ins) return;
    for (int i = 0; i < number; ++i) {
        const Ref<Node> icon = Varn::Pool::ins->GetIconSkill();
        // When the pool has nothing to give, the rest of the burst is dropped; icons already
        // launched fly on.
        if (!icon) return;
        icon->SetPosition(pos);
        const Ref<Node> picture = icon->Child(0);
        if (const Ref<Image> image = picture ? picture->GetComponent<Image>() : nullptr) {
            // The sprite goes in before the size is taken, because the native size follows from
            // the picture and a pooled icon may have carried another one.
            image->sprite = *sprite;
            image->SetNativeSize();
        }
        icon->SetActive(true);
        // Depth is scattered around 0 and not around pos.z, unlike x and y.
        const Vec3 scatter{pos.x + Ez::Random(-kScatter, kScatter), pos.y + Ez::Random(-kScatter, kScatter),
                           Ez::Random(-kScatter, kScatter)};
        Tween::Move(*icon, scatter, Ez::Random(kScatterSecondsMin, kScatterSecondsMax))
            .OnComplete({icon, [this, icon, scatter] {
                             const float flight = Ez::Random(kFlightSecondsMin, kFlightSecondsMax);
                             const float delay = Ez::Random(kFlightSecondsMin, kFlightSecondsMax);
                             Tween::Value(*icon, 0, 1, flight,
                                          [this, icon, scatter](float v) {
                                              // Read again at every step, so the icon still lands
                                              // on the button if the button moves during the
                                              // flight. At v = 0.5 the icon is halfway between its
                                              // burst point and wherever the button is then.
                                              const Vec3 target{Vec2(btnStat->node().Position()), 0};
                                              icon->SetPosition(scatter +
                                                                std::clamp(v, 0.f, 1.f) * (target - scatter));
                                          })
                                 .SetEase(Ease::Linear)
                                 .SetDelay(delay)
                                 .OnComplete({icon, [this, icon] {
                                                  animBtnStat->Play("on");
                                                  icon->SetActive(false);
                                              }});
                         }});
    }
}

// Popups.

bool UIGamePlay::IsOpen(const PanelController* panel) const {
    return panel && std::ranges::find(panelStack, panel) != panelStack.end();
}

// A panel on top leaves through the normal pop. One lying deeper cannot, so it is taken out of the
// stack by hand, provided it agrees to close, and the panels above it stay open. A panel that is
// not on the stack is ignored.
void UIGamePlay::ClosePanel(PanelController& panel) {
    if (!IsOpen(&panel)) return;
    if (TopPanel() == &panel) return PopPanel(true);
    if (!panel.CanPop()) return;
    // Off the stack before it hides, so whatever Hide sets off already gets false from IsOpen for
    // this panel.
    std::erase(panelStack, Ref<PanelController>(&panel));
    panel.Hide();
    OnAnyChildHide(&panel);
}

void UIGamePlay::PopChildrenThenParent() {
    // Searches from the top down for the first panel other than the boss bar. With the bar alone
    // on the stack nothing is found and nothing closes.
    const auto front = std::ranges::find_if(
        panelStack.rbegin(), panelStack.rend(),
        [this](const Ref<PanelController>& panel) { return panel && panel != popUpUIHpBoss.Get(); });
    if (front == panelStack.rend()) return;
    PanelController& panel = **front;
    // A panel with panels of its own passes the request down, so the innermost one closes before
    // its parent does.
    if (panel.TopPanel()) return panel.PopChildrenThenParent();
    ClosePanel(panel);
}

void UIGamePlay::ShowPopUpSetting() { PushPanelToTop(poipPopUpSettingGamePlay)->ShowInit(); }
void UIGamePlay::ShowPopUpStat() { PushPanelToTop(popUpStatGame)->ShowInit(); }

void UIGamePlay::ShowPopUpComplete(float chipEarn, bool isComplete) {
    PushPanelToTop(popUpComplete)->ShowInit(chipEarn, isComplete);
    Log::Debug("showw popupwinn");
}

void UIGamePlay::ShowPopUpLose() {
    // A copy made from a template has its Init run for it, so Init is called by hand just for a
    // panel that stands ready in the scene.
    const bool made = !popUpLose->node().IsTemplate();
    const Ref<PopUpLose> popup = PushPanelToTop(popUpLose);
    if (made) popup->Init();
}

void UIGamePlay::ShowPopUpRevive() {
    // A win and a fatal hit can fall close together; the win takes precedence.
    if (GamePlayManager::isWin) return;
    PushPanelToTop(_popupRevive)->ShowInit();
    // Turned down, it gives way to the defeat.
    if (popUpLose) WarmGraphics(popUpLose->node());
}

void UIGamePlay::ShowPopUpInfoItem(const StatWeapon& statWeapon) {
    PushPanelToTop(popUpInfoItem)->ShowInit(statWeapon);
}

void UIGamePlay::WarmPopUpBuffInGame() const {
    if (popUpBuffInGame) popUpBuffInGame->WarmGlow();
}

void UIGamePlay::WarmPopUpComplete() const {
    if (popUpComplete) WarmGraphics(popUpComplete->node());
}

void UIGamePlay::WarmPopUpLose() const {
    // With no revive left, or no revive popup set, a loss leads straight to the defeat, so that
    // popup is warmed instead.
    const bool revives = PlayerManager::riviveNumber >= 1 && _popupRevive;
    if (revives) return WarmGraphics(_popupRevive->node());
    if (popUpLose) WarmGraphics(popUpLose->node());
}

void UIGamePlay::ShowPopUpBuffInGame(int levelAdd) {
    if (DataBuild::Instance().GetOptionCanRandomBuffInGame().empty()) return;
    PushPanelToTop(popUpBuffInGame)->ShowInit(levelAdd);
}

void UIGamePlay::ShowPopupUiHpBoss() {
    // A second call would otherwise push the bar again while it is already showing.
    if (IsOpen(popUpUIHpBoss)) return;
    const Ref<PopUpUIHpBoss> bar = PushPanelToTop(popUpUIHpBoss);
    // The bar lies under the popups, whenever it opens.
    bar->node().SetSiblingIndex(Top->SiblingIndex() + 1);
}

void UIGamePlay::ShowPopNotEnough(int type, Callback<> actionBuy, Callback<> actionBack, float coin) {
    PushPanelToTop(popUpNotEnough)->ShowInit(type, std::move(actionBuy), std::move(actionBack), coin);
}

void UIGamePlay::ShowPopBreakTime(Callback<> action) {
    PushPanelToTop(popUpBreakTime)->ShowInit(std::move(action));
}
void UIGamePlay::ShowPopUpCoinAds(int number) { PushPanelToTop(popUpCoinAds)->ShowInit(number); }

void UIGamePlay::ShowPopUpAdsItem(Callback<> succ, Callback<> fail) {
    const Ref<PopUpAdsItem> popup = PushPanelToTop(_popUpAdsItem);
    // The callbacks go onto the opened popup after the push, so code that runs during the push
    // cannot count on them.
    popup->action = std::move(succ);
    popup->actionfail = std::move(fail);
}

void UIGamePlay::ShowPopUpTut(int type, bool isSHowBtn) {
    PushPanelToTop(popupTut)->ShowInit(type, isSHowBtn);
}

// Acts on the buff popup, and closes it through the popup's own Back.
void UIGamePlay::HidePopUpShopGame() { popUpBuffInGame->Back(); }

// The bag mode.

void UIGamePlay::Fight() {
    // The fight is handed to the dragger as a follow-up and does not start here. The controller is
    // looked up when the follow-up runs, since it may be gone by then.
    GamePlayManager::ins->itemDragger->CheckItemSelected({this, [] {
                                                              if (GameController::ins)
                                                                  GameController::ins->Fight();
                                                          }});
    const int tut = Varn::SaveGame::dataInGame.tut;
    // The tutorial's hint goes away on the press itself, without waiting for the dragger's
    // follow-up.
    if ((tut == 1 || tut == 2) && TutGameplay::isShowTut && TutGameplay::ins) TutGameplay::ins->HideTut3();
}

void UIGamePlay::Reroll() {
    GamePlayManager::ins->itemDragger->CheckItemSelected({this, [] {
                                                              if (GameController::ins)
                                                                  GameController::ins->Reroll();
                                                          }});
}

void UIGamePlay::RerollAds() {
    GamePlayManager::ins->itemDragger->CheckItemSelected({this, [] {
                                                              if (GameController::ins)
                                                                  GameController::ins->RerollAds();
                                                          }});
}

bool UIGamePlay::IsFloat(std::string_view text) { return ParseNumber<float>(text).has_value(); }

}  // namespace cog
