/*
 * Runs the home screen. Init wires the buttons and the currency events; presses then push popups
 * or start a battle. Gem and coin changes arrive as events and pass through Count, which starts a
 * routine that rolls the label from the old amount to the new one. For a reward, SpawnIconReward
 * takes icons from PoolHome, finds their goal and hands each to Fly, which chains its stages by
 * completion callbacks. Play writes the chapter to SaveGame before it asks LoadScene for the
 * battle, and OnDisable takes back the two event registrations that Init made.
 */
#include "game/home/ui_home.h"

#include <algorithm>

#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/load_scene.h"
#include "game/flow/screens/not_enough.h"
#include "game/flow/screens/stat_sheet.h"
#include "game/flow/screens/ui_game_play.h"
#include "game/home/check_in.h"
#include "game/home/collection/popup_collection.h"
#include "game/home/equipment/panel_gear.h"
#include "game/home/merge/popup_merge_item.h"
#include "game/home/missions.h"
#include "game/home/packs/packs.h"
#include "game/home/panel_character.h"
#include "game/home/panel_home_manager.h"
#include "game/home/panel_makeup.h"
#include "game/home/panel_skill.h"
#include "game/home/pool_home.h"
#include "game/home/popup_rate_us.h"
#include "game/home/popup_setting.h"
#include "game/home/popup_upgrade_hero.h"
#include "game/home/shop/panel_shop.h"
#include "game/home/shop/popup_reward_chest.h"
#include "game/home/tutorial/tut_home.h"
#include "utilities/common/component_extension.h"
#include "utilities/common/dev_setting.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIHome);
COG_COMPONENT(PopUpNoti);

namespace {

using Varn::SaveGame;

// Icon counts for a SpawnIconReward call with `icons` at 0: a silver key flies as one icon, the
// other rewards as four.
constexpr int kIconsOfAKey = 1;
constexpr int kIconsOfOthers = 4;
constexpr float kScatter = 0.5f;
// Fly draws from these ranges for each icon. An icon lands about 0.1 + 0.3 + 0.3 = 0.7 s after
// launch at the earliest and 0.3 + 0.5 + 0.5 = 1.3 s at the latest, so a burst arrives strung out
// and the first one launched need not land first.
constexpr float kScatterSeconds[] = {0.1f, 0.3f};
constexpr float kFlightSeconds[] = {0.3f, 0.5f};
constexpr float kWaitSeconds[] = {0.3f, 0.5f};

float Draw(const float (&range)[2]) { return Random::Range(range[0], range[1]); }

}  // namespace

void UIHome::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnPlay", btnPlay)("btnSetting", btnSetting)("btnMision", btnMision)("btnColltion", btnColltion);
    fields("btnGift", btnGift)("btnCheckIn", btnCheckIn)("btnStat", btnStat)("btnBosstPack", btnBosstPack);
    fields("animatorBtnStat", animatorBtnStat)("iconChip", iconChip)("iconGem", iconGem);
    fields("popUpSetting", popUpSetting)("popUpStatGame", popUpStatGame)("panelHomeManager",
                                                                         panelHomeManager);
    fields("popUpNotEnough", popUpNotEnough)("popUpNoti", popUpNoti)("popupUpgradeHero", popupUpgradeHero);
    fields("popUpCheckIn", popUpCheckIn)("popUpGift", popUpGift)("_popUpRateUs", _popUpRateUs);
    fields("popUpMision", popUpMision)("popupRewardChest", popupRewardChest)("popUpStatGear", popUpStatGear);
    fields("popUpMergeItem", popUpMergeItem)("popUpCollection", popUpCollection)("popUpBoosterPack",
                                                                                 popUpBoosterPack);
    fields("panelGear", panelGear)("panelSkill", panelSkill)("panelShop", panelShop);
    fields("panelCharacter", panelCharacter)("panelMakeup", panelMakeup);
    fields("txtGem", txtGem)("txtChip", txtChip)("mainCanvas", mainCanvas)("inputField", inputField);
    fields("LoadingPurchase", LoadingPurchase);
    fields.State("gemCurernt", gemCurernt).State("chipCurrent", chipCurrent);
}

// Callers must test the result: it is null without a hub, and also when the hub has no such tab
// set.
Ref<PanelGear> UIHome::GearTab() { return ins ? ins->panelGear : nullptr; }
Ref<PanelShop> UIHome::ShopTab() { return ins ? ins->panelShop : nullptr; }

void UIHome::OnCreate() {
    PanelController::OnCreate();
    ins = this;
}

void UIHome::Init() {
    // A button that the scene leaves unset is skipped, so a layout without it still starts.
    const auto bind = [this](const Ref<JustButton>& button, void (UIHome::*handler)()) {
        if (button) button->onClick.Add(this, [this, handler] { (this->*handler)(); });
    };
    bind(btnPlay, &UIHome::Play);
    bind(btnSetting, &UIHome::ShowPopUpSetting);
    bind(btnStat, &UIHome::ShowPopUpStat);
    bind(btnCheckIn, &UIHome::ShowPopUpCheckIn);
    bind(btnGift, &UIHome::SHowPopUpGift);
    bind(btnMision, &UIHome::ShowPopUpMision);
    bind(btnColltion, &UIHome::SHowPopUpCollection);
    bind(btnBosstPack, &UIHome::ShowPopUpPackStart);
    ComponentExtension::SetActive(btnBosstPack.Get(), !SaveGame::dataInGame.isX2SpeedPurchase);
    // Play reads the entry only while this field is active, so hiding it here also switches the
    // chapter entry off.
    ComponentExtension::SetActive(inputField.Get(), DevSetting::Instance().enableCheat());
    if (panelHomeManager) panelHomeManager->Init();

    ManagerEvent::RegEvent(EventCMD::UPDATE_GEM, {this, &UIHome::UpdateGem});
    ManagerEvent::RegEvent(EventCMD::UPDATE_CHIP, {this, &UIHome::UpdateChip});
    // Raised after the registrations above, so that this panel hears them: with both stored values
    // at 0, a balance of 250 rolls from 0 to 250. Raised earlier, the labels would keep their old
    // text until the next change.
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_GEM, SaveGame::dataCurrencyGroup.Gem());
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_CHIP, SaveGame::dataCurrencyGroup.Coin());
}

void UIHome::OnDisable() {
    PanelController::OnDisable();
    // Event, object and method must be the same as those registered in Init.
    ManagerEvent::RemoveEvent(EventCMD::UPDATE_GEM, {this, &UIHome::UpdateGem});
    ManagerEvent::RemoveEvent(EventCMD::UPDATE_CHIP, {this, &UIHome::UpdateChip});
}

void UIHome::ShowPopUpSetting() { PushPanelToTop(popUpSetting); }

void UIHome::ShowPopUpStat() { PushPanelToTop(popUpStatGame)->ShowInit(); }

void UIHome::ShowPopUpNotEnough(int type, Callback<> action, float coin) {
    // The tutorial lets go before the offer opens, because its overlay blocks touches outside the
    // lifted target.
    HomeTutorial::OnOfferShown();
    PushPanelToTop(popUpNotEnough)->ShowInit(type, std::move(action), {}, coin);
}

void UIHome::ShowPopUpUpgradeHero(const StatCharacter& row) {
    PushPanelToTop(popupUpgradeHero)->ShowInit(row);
}

void UIHome::ShowPopUpCheckIn() { PushPanelToTop(popUpCheckIn)->ShowInit(); }

void UIHome::SHowPopUpGift() { PushPanelToTop(popUpGift)->ShowInit(); }

void UIHome::ShowPopUpRateUs() { PushPanelToTop(_popUpRateUs); }

void UIHome::ShowPopUpMision() { PushPanelToTop(popUpMision)->ShowInit(); }

void UIHome::ShowPopUpNoti(const std::string& text) { PushPanelToTop(popUpNoti)->ShowInit(text); }

void UIHome::ShowNoti(const std::string& text) {
    // Without a pool, or when the pool gives no toast, the message is dropped silently.
    if (!PoolHome::ins) return;
    const Ref<Node> toast = PoolHome::ins->GetUINoti();
    if (!toast) return;
    const Ref<Node> box = toast->Child(0);
    const Ref<Text> label = box && box->Child(0) ? box->Child(0)->GetComponent<Text>() : nullptr;
    if (label) label->SetText(text);
    // Last among its siblings, so that a newer toast lies over an older one.
    toast->SetAsLastSibling();
    toast->SetActive(true);
}

void UIHome::UpdateGem(float value) { Count(value, gemCurernt, txtGem); }
void UIHome::UpdateChip(float value) { Count(value, chipCurrent, txtChip); }

// The routine gets the old value by copy, so `current` can move on at once. From 100, an update to
// 150 rolls the label from 100 to 150 while `current` is already 150, and a following 130 rolls
// from 150. Without a label just the stored value changes.
void UIHome::Count(float value, float& current, const Ref<Text>& label) {
    if (label) StartRoutine(IncreaseValueOverTime(current, value, label));
    current = value;
}

// The parameters are taken by value because the coroutine outlives the call in Count; a reference
// could outlast its argument.
Routine UIHome::IncreaseValueOverTime(float from, float to, Ref<Text> label) {
    co_await CountText(from, to, std::move(label), kCountSeconds);
}

// A plain range test, so it relies on the ids of the icon rewards lying together. A new id placed
// inside the span passes too, and IconOf then treats it as a blueprint.
bool UIHome::IsIconReward(int type) { return type >= RewardId::kCoin && type <= RewardId::kLastBlueprint; }

Ref<Node> UIHome::IconOf(int type) const {
    PoolHome* pool = PoolHome::ins.Get();
    if (!pool) return nullptr;
    if (type == RewardId::kCoin) return pool->GetIconChip();
    if (type == RewardId::kGem) return pool->GetIconGem();
    if (type == RewardId::kSilverKey) return pool->GetIconKey();
    const Ref<Node> icon = pool->GetIconPrint();
    if (!icon) return nullptr;
    // A blueprint icon is a counter cell of one blueprint of its kind.
    const auto& pictures = DataBuild::Instance().sOSprite.listSpriteIconPrint;
    // Kinds count from kFirstBlueprint: that id gives picture 0, the next one picture 1. A smaller
    // type would wrap to a huge unsigned number, which the bound check below rejects just as it
    // does a kind past the list.
    const std::size_t kind = type - RewardId::kFirstBlueprint;
    const Ref<Image> picture = icon->Child(0) ? icon->Child(0)->GetComponent<Image>() : nullptr;
    if (picture && kind < pictures.size()) picture->sprite = pictures[kind];
    const Ref<Text> count = icon->Child(1) ? icon->Child(1)->GetComponent<Text>() : nullptr;
    if (count) count->SetText("X1");
    return icon;
}

// Coins and gems fly to their counter and hand out its animator. A silver key goes to the shop
// tab's button and the rest to the equipment tab's, with `animator` left as it was passed in.
// Without a target the result is the origin.
Vec3 UIHome::TargetOf(int type, Ref<Animator>& animator) const {
    Ref<Node> target;
    if (type == RewardId::kCoin || type == RewardId::kGem) {
        target = type == RewardId::kCoin ? iconChip : iconGem;
        if (target) animator = target->GetComponent<Animator>();
    } else if (panelHomeManager) {
        const int tab = type == RewardId::kSilverKey ? LoadScene::kShopTab : LoadScene::kEquipmentTab;
        const Ref<BtnMenuHome> button = panelHomeManager->listBtnMenuHome.at(tab);
        if (button) target = &button->node();
    }
    return target ? Vec3(Vec2(target->Position()), 0) : Vec3{};
}

void UIHome::SpawnIconReward(int type, Vec3 from, Callback<> action, int icons) {
    if (!IsIconReward(type)) return;
    const int count = icons != 0 ? icons : type == RewardId::kSilverKey ? kIconsOfAKey : kIconsOfOthers;
    for (int i = 0; i < count; ++i) {
        Ref<Animator> animator;
        // Read once at launch and captured below, so these icons do not follow a counter that
        // moves later.
        const Vec3 target = TargetOf(type, animator);
        const Ref<Node> icon = IconOf(type);
        // One icon alone carries the action; given to all four of a burst, it would run four
        // times.
        Callback<> arrival = i == 0 ? action : Callback<>{};
        // With no icon to wait for, the action runs at once, so that what depends on the landing
        // still happens.
        if (!icon) {
            arrival();
            continue;
        }
        Fly(
            icon, from, [target] { return target; }, animator, std::move(arrival));
    }
}

void UIHome::Fly(const Ref<Node>& icon, Vec3 from, std::function<Vec3()> target, Ref<Animator> animator,
                 Callback<> arrival) {
    icon->SetPosition(from);
    icon->SetActive(true);
    const float dx = Random::Range(-kScatter, kScatter);
    const float dy = Random::Range(-kScatter, kScatter);
    const float dz = Random::Range(-kScatter, kScatter);
    const Vec3 scatter{from.x + dx, from.y + dy, dz};
    // The stages below capture by value, as they run after Fly has returned. The sound goes with
    // the arrival action: in a burst where the first icon carries it, each icon hides and bumps
    // the counter, but the sound plays once.
    const auto land = [icon, animator, arrival] {
        icon->SetActive(false);
        if (animator) animator->Play("on");
        if (!arrival) return;
        arrival();
        ManagerAudio::PlaySound(ManagerAudio::Data().Star);
    };
    const auto leave = [icon, scatter, target, land] {
        const float flight = Draw(kFlightSeconds);
        const float wait = Draw(kWaitSeconds);
        Tween::Value(*icon, 0, 1, flight,
                     [icon, scatter, target](float value) {
                         // `target` is asked at each step, so a moving goal is still hit: at 0.5
                         // the icon is halfway between `scatter` and the goal's present place, at
                         // 1 it is on it. The clamp keeps it from passing either end.
                         icon->SetPosition(scatter + (target() - scatter) * std::clamp(value, 0.f, 1.f));
                     })
            .SetDelay(wait)
            .OnComplete({icon, land});
    };
    Tween::Move(*icon, scatter, Draw(kScatterSeconds)).OnComplete({icon, leave});
}

std::optional<int> UIHome::ReadDeveloperChapter(const std::string& text) {
    const std::optional<int> chapter = ParseNumber<int>(text);
    // The tests run left to right, so the number is read only when parsing gave one. With 40
    // stages, "1" and "40" pass, while "0" and "41" give none.
    if (!chapter || *chapter < 1 || *chapter > DataBuild::Instance().GetTotalLevel()) return std::nullopt;
    return chapter;
}

void UIHome::Play() {
    // A press during a blocking scene change ends here, before any progress is written.
    if (!LoadScene::ins || LoadScene::ins->IsBlocking()) return;
    DataInGame& progress = SaveGame::dataInGame;
    const std::string entry = inputField && inputField->node().IsActiveInScene() ? inputField->GetText() : "";
    if (!entry.empty()) {
        const std::optional<int> chapter = ReadDeveloperChapter(entry);
        // A bad entry ends the press: nothing is saved and no battle starts.
        if (!chapter) return Log::Warning("Play: \"{}\" is no stage of the game", entry);
        progress.ChapterCurrent = *chapter;
        SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
    // Set and saved before the load below, which leaves this scene.
    progress.ChapterSelect = PanelMakeup::themeCurrent;
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    LoadScene::ins->LoadSceneRandomType(LoadScene::kBattle, LoadScene::kMainStageTab);
}

void PopUpNoti::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("txtNoti", txtNoti).State("timeCurrent", timeCurrent);
}

void PopUpNoti::ShowInit(const std::string& text) {
    if (txtNoti) txtNoti->SetText(text);
}

// Adds up frame time until kSeconds: with frames of 0.5 s, the fourth brings the count to 2 and
// closes the panel.
void PopUpNoti::Update() {
    if (timeCurrent <= kSeconds) timeCurrent += Time::Delta();
    if (timeCurrent < kSeconds) return;
    // Reset before Back, so that a further Update while the panel closes starts a new count
    // instead of calling Back again.
    timeCurrent = 0;
    Back();
}

}  // namespace cog
