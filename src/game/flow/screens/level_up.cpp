/*
 * Draws up to three buffs, shows them on cards and applies what the player takes. ShowInit pauses
 * the battle, borrows the experience bar and calls RandomOption, which hands each drawn buff to a
 * card's Init; the card then plays its reveal before its button works. Select applies a buff and
 * raises its stored level, either for one card, which closes the popup, or for the active cards in
 * turn through ApplyAll. Buffs can be taken only while the screen reports this popup open, and
 * Back ends both the pause and the loan of the bar.
 */
#include "game/flow/screens/level_up.h"

#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/prefetch.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/api_logic.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/battle_ads.h"
#include "game/flow/screens/ui_game_play.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(OptionBuffInGamePiece);
COG_COMPONENT(PopUpBuffInGame);

namespace {

constexpr int kCoinIcons = 7;
constexpr int kSkillIcons = 3;
constexpr float kAdBreakSeconds = 5;
constexpr std::string_view kPlaceholder = "{0}";
constexpr int kGainArrow = 1;

/// The screen's experience bar group.
Node& ExpBar() { return *UIGamePlay::ins->_imageSlideExp->node().Parent(); }

/// A card pressed while the popup closes takes nothing.
bool IsChoosing() { return UIGamePlay::ins && UIGamePlay::ins->IsOpen(UIGamePlay::ins->popUpBuffInGame); }

}  // namespace

// A card.

void OptionBuffInGamePiece::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("bgRarity", bgRarity)("listSprBgRarity", listSprBgRarity)("txtValDes",
                                                                                         txtValDes);
    fields("btnBuy", btnBuy)("idAnim", idAnim)("animatorSlotMachine", animatorSlotMachine)("animator",
                                                                                           animator);
    fields("delayAnim", delayAnim)("listImgSlotMachine", listImgSlotMachine).State("isActive", isActive);
}

void OptionBuffInGamePiece::OnStart() {
    btnBuy->onClick.Add(this, [this] { Pressed(); });
}

// The value goes where {0} stands, or after the whole description when there is no such mark. A
// value below 1 is multiplied by 100, so with `kGainArrow` 0.25 reads +25 and 3 reads +3. No
// percent sign is added, so the description has to carry it.
std::string OptionBuffInGamePiece::CardText(const StatBuffInGame& stat) {
    const std::size_t at = stat.des.find(kPlaceholder);
    const std::string before = stat.des.substr(0, at);
    const std::string after = at == std::string::npos ? "" : stat.des.substr(at + kPlaceholder.size());
    const float value = stat.GetVal();
    const std::string number = NumberText(value < 1 ? value * 100 : value);
    const std::string sign = stat.Arrow == kGainArrow ? "<color=#9ce533>+" : "<color=#fffd40>-";
    return before + sign + number + "</color> " + after;
}

// Without a stat only the active flag changes, and the card keeps its last buff and pictures.
// Select does not test that flag, so its callers do.
void OptionBuffInGamePiece::Init(const StatBuffInGame* stat, bool pIsActive) {
    if (stat) {
        // A redraw can come while the last reveal is still running, and its pending calls would
        // enable the button before the new reveal ends.
        CancelCalls("DelayAnim");
        CancelCalls("DelayAnim2");
        // DelayAnim2 enables it again, 1.1 seconds later with the default `delayAnim` of 0.5.
        btnBuy->SetEnable(false);
        animator->Play("init");
        CallLater("DelayAnim", kRevealSeconds, [this] { DelayAnim(); });
        RandomVisualSlotMachine();
        statBuffInGame = stat;
        const SOSprite& sprites = DataBuild::Instance().sOSprite;
        imgIcon->sprite = sprites.listSprIconBuffInGame.at(stat->id - 1);
        imgIcon->SetNativeSize();
        const auto level = static_cast<std::size_t>(stat->GetLevel());
        if (level < listSprBgRarity.size()) {
            bgRarity->sprite = listSprBgRarity[level];
            bgRarity->SetNativeSize();
        }
        txtValDes->SetText(CardText(*stat));
    }
    isActive = pIsActive;
}

void OptionBuffInGamePiece::DelayAnim() {
    animatorSlotMachine->CrossFade("SlotMachineFake" + std::to_string(idAnim), kReelFade);
    Log::Debug("DelayAnim: {}", idAnim);
    CallLater("DelayAnim2", delayAnim, [this] { DelayAnim2(); });
}

void OptionBuffInGamePiece::DelayAnim2() {
    animator->Play("init2");
    btnBuy->SetEnable(true);
}

void OptionBuffInGamePiece::RandomVisualSlotMachine() {
    const std::vector<Sprite>& icons = DataBuild::Instance().sOSprite.listSprIconBuffInGame;
    for (const Ref<Image>& image : listImgSlotMachine) {
        image->sprite = Ez::GetRandom(icons);
        image->SetNativeSize();
    }
}

void OptionBuffInGamePiece::Pressed() {
    if (!IsChoosing()) return;
    // The callback is bound to the battle screen, not to this card or the popup, which closes as
    // soon as the buff is taken.
    if (Varn::SaveGame::dataInGame.ChapterCurrent >= kInterFromChapter) {
        // A live reference always holds its object; an empty one throws before this.
        UIGamePlay::ins->ShowNotiAdsIn(  // NOLINT(clang-analyzer-core.CallAndMessage)
            kAdBreakSeconds,
            {UIGamePlay::ins, [] { ShowInterFrom(kInterFromChapter, "Click Buff In Game"); }});
    }
    if (isActive) Select();
}

void OptionBuffInGamePiece::OnSelect() {
    if (isActive) Select();
}

void OptionBuffInGamePiece::Select(bool alone) {
    if (!statBuffInGame || !IsChoosing()) return;
    const StatBuffInGame& stat = *statBuffInGame;
    const int level = stat.GetLevel();
    // With 3 values, levels 0 to 2 can still be raised and 3 is full. A full buff is refused, and
    // the popup stays open.
    if (level == std::ssize(stat.Value)) return;
    const Vec3 from = node().Position();
    switch (stat.id) {
        case BuffId::kHp: EnemyManager::ins->UpdateHpBuff(); break;
        case BuffId::kAtkSpeed: ManagerEvent::RaiseEvent(EventCMD::RESET_CD_ALLY); break;
        case BuffId::kAddCoin: {
            // Read before SetLevel below, so it belongs to the level the card was showing, and
            // copied into the callback so that the later rise cannot change it.
            const float coinAdd = stat.GetVal();
            GamePlayManager::ins->SpawnCoin(
                from, [coinAdd] { StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() + coinAdd); },
                kCoinIcons);
            break;
        }
        case BuffId::kEnemyHp: EnemyManager::ins->UpdateHpDeBuff(); break;
        default: break;
    }
    // Coins already fly from the card through SpawnCoin, so they get no skill icons.
    if (stat.id != BuffId::kAddCoin) UIGamePlay::ins->SpawnIconSkill(from, kSkillIcons, stat.id);
    stat.SetLevel(level + 1);
    WarmBack(level + 1);
    // ApplyAll passes false, because closing after the first card would make IsChoosing fail and
    // the remaining cards would be dropped.
    if (alone) UIGamePlay::ins->popUpBuffInGame->Back();
}

void OptionBuffInGamePiece::WarmBack(int level) const {
    if (level < std::ssize(listSprBgRarity))
        Prefetch::Picture(listSprBgRarity[static_cast<std::size_t>(level)]);
}

// The popup.

void PopUpBuffInGame::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("listOption", listOption)("btnRoll", btnRoll)("btnTakeAll", btnTakeAll)("main", main)("glow",
                                                                                                 glow);
    fields.State("levelAdd", levelAdd);
}

void PopUpBuffInGame::OnStart() {
    btnRoll->onClick.Add(this, [this] { Roll(); });
    btnTakeAll->onClick.Add(this, [this] { TakeAll(); });
}

void PopUpBuffInGame::WarmArt() const {
    for (const Sprite& icon : DataBuild::Instance().sOSprite.listSprIconBuffInGame) Prefetch::Picture(icon);
    if (!listOption.empty()) listOption.front()->WarmBack(0);
}

void PopUpBuffInGame::WarmGlow() const {
    if (glow) glow->Warm();
    WarmGraphics(node());
}

void PopUpBuffInGame::ShowInit(int LevelAdd) {
    GamePlayManager::PauseGame();
    levelAdd = LevelAdd;
    ManagerAudio::PlaySound(ManagerAudio::Data().LevelUp);
    // The bar leaves its place in the screen here and returns in Back, so the popup has to be
    // closed through Back.
    ExpBar().SetParent(main);
    RandomOption();
}

// Cards beyond the buffs drawn are hidden and made inactive. With only 2 buffs left to offer, the
// third card gets no stat, and ApplyAll passes over it.
void PopUpBuffInGame::RandomOption() {
    listStat = APILogic::GetRandomElements(DataBuild::Instance().GetOptionCanRandomBuffInGame(), kOptions);
    for (std::size_t i = 0; i < listOption.size(); ++i) {
        OptionBuffInGamePiece& card = *listOption[i];
        const bool drawn = i < listStat.size();
        if (drawn) {
            ComponentExtension::SetActive(card.animatorSlotMachine->node().Parent().Get(), false);
            card.SetActive(true);
            card.Init(listStat[i], true);
        } else {
            card.SetActive(false);
            card.Init(nullptr, false);
        }
    }
}

void PopUpBuffInGame::Roll() {
    ShowRewarded(*this, "Get Roll Level Up",
                 [this] { CallLater("RandomOption", kRedrawDelay, [this] { RandomOption(); }); });
}

void PopUpBuffInGame::TakeAll() {
    ShowRewarded(*this, "Get Take All Level Up", [this] { ApplyAll(); });
}

void PopUpBuffInGame::ApplyAll() {
    // The reward may arrive after the popup has closed, and then nothing is taken.
    if (!UIGamePlay::ins->IsOpen(this)) return;
    for (const Ref<OptionBuffInGamePiece>& card : listOption) {
        if (card->IsActive()) card->Select(false);
    }
    Back();
}

void PopUpBuffInGame::Back() {
    if (!UIGamePlay::ins || !UIGamePlay::ins->IsOpen(this)) return;
    PanelController::Back();
    GamePlayManager::ResumeGame();
    // The bar goes back under the grandparent of the wave text, so moving that text in the layout
    // changes where the bar lands.
    ExpBar().SetParent(UIGamePlay::ins->txtWave->node().Parent()->Parent());
}

}  // namespace cog
