/*
 * Shows one stage at a time on the main home tab, with its boss figure, its reward chests and the
 * marks that say something waits to be claimed. The static themeCurrent holds the viewed stage:
 * Init sets it, the arrows step it, and Check redraws the chests from the saved flags and the
 * reward table. A tap on a chest goes up to the tab, which asks all its chests to claim. A chest
 * that can be claimed saves its flag at once, and its rewards fly out after a delay.
 */
#include "game/home/panel_makeup.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/base/process_state.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/tutorial/tut_home.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(ModelBossUIHome);
COG_COMPONENT(UIRewardLevelPiece);
COG_COMPONENT(PanelMakeup);
COG_PROCESS_STATE(PanelMakeup::themeCurrent);

namespace {

using Varn::SaveGame;

constexpr int kGiftsADay = 7;
/// The bar shows how far along the three chests the stage is.
constexpr float kBarStep = 0.5f;

// Stages count from 1, so stage 1 reads entry 0, and a stage with no saved entry gives null. The
// pointer leads into the save data itself: writing through it changes the save, and it must not be
// kept while the list may grow.
std::vector<int>* FlagsOf(int stage) {
    auto& stages = SaveGame::dataInGame.listStateRewardLevel;
    if (stage < 1 || stage > static_cast<int>(stages.size())) return nullptr;
    return &stages[stage - 1].listIsReward;
}

}  // namespace

void ModelBossUIHome::Describe(Fields& fields) {
    fields("model", model)("i", i)("listSpr", listSpr)("imgTheme", imgTheme).State("index", index);
}

void ModelBossUIHome::HideAllModel() {
    for (const Ref<Node>& figure : model) ComponentExtension::SetActive(figure.Get(), false);
}

// Background and figure wrap round separately, each by the length of its own list. With 5 figures,
// stage 7 has index 6 and shows figure 1.
void ModelBossUIHome::ShowLook() {
    HideAllModel();
    if (!listSpr.empty() && imgTheme) imgTheme->sprite = listSpr[index % listSpr.size()];
    if (!model.empty()) ComponentExtension::SetActive(model[index % model.size()].Get(), true);
}

// The look changes only once the node has shrunk to nothing, so the swap is not seen. Until then
// index still belongs to the earlier stage.
void ModelBossUIHome::Move(int stage) {
    Tween::Scale(node(), 0, kSwapSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete({this, [this, stage] {
                         index = stage - 1;
                         ShowLook();
                         Tween::Scale(node(), 1, kSwapSeconds).SetEase(Ease::OutBack);
                     }});
}

void UIRewardLevelPiece::Describe(Fields& fields) {
    fields("btn", btn)("chestOpen", chestOpen)("skeletonAnimation", skeletonAnimation)("id", id);
    fields("rewardPiece", rewardPiece)("txt", txt)("Light", Light)("chestIdle", chestIdle)("iconWarning",
                                                                                           iconWarning);
    fields.State("state", state);
}

void UIRewardLevelPiece::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { CheckClaimAll(); });
}

void UIRewardLevelPiece::Init(int pState, int pId, std::vector<StarRewardPiece> rewards,
                              const std::string& label) {
    state = pState;
    id = pId;
    rewardPiece = std::move(rewards);
    if (txt) txt->SetText(label);
    ShowState();
}

void UIRewardLevelPiece::ShowState() {
    const bool claimable = state == ClaimFlag::kClaimable;
    if (skeletonAnimation) {
        skeletonAnimation->SetActive(claimable);
        if (claimable) skeletonAnimation->Play("idle");
    }
    ComponentExtension::SetActive(chestIdle.Get(), state == ClaimFlag::kNotEarned);
    ComponentExtension::SetActive(chestOpen.Get(), state == ClaimFlag::kClaimed);
    ComponentExtension::SetActive(Light.Get(), claimable);
    ComponentExtension::SetActive(iconWarning.Get(), claimable);
}

// One tap claims for the whole stage, not just this chest. The tutorial is told afterwards,
// whether or not a chest had anything to give.
void UIRewardLevelPiece::CheckClaimAll() {
    const Ref<PanelMakeup> tab = node().GetComponentInParent<PanelMakeup>();
    if (!tab) return;
    tab->ClaimAll();
    HomeTutorial::OnStageChestsClaimed();
}

void UIRewardLevelPiece::Claim() {
    if (state != ClaimFlag::kClaimable) return;
    const int stage = PanelMakeup::themeCurrent;
    std::vector<int>* flags = FlagsOf(stage);
    if (!flags || id >= static_cast<int>(flags->size())) return;
    // Set before the delay, so a second tap while the chest opens stops at the check above. The
    // saved flag changes with it, so a redraw in the meantime shows the chest as claimed.
    state = ClaimFlag::kClaimed;
    if (skeletonAnimation) skeletonAnimation->Play("open");
    (*flags)[id] = ClaimFlag::kClaimed;
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);

    std::vector<PendingGrants::Ticket> tickets;
    // One ticket for each reward, in the same order, because OpenChest pairs the two lists by
    // position.
    for (const StarRewardPiece& reward : rewardPiece) tickets.push_back(HoldReward(reward));
    // Stage and rewards are captured as copies: the player may step to another stage during the
    // delay, and Check would then refill this same cell with that stage's rewards.
    CallLater("OpenChest", kOpenSeconds,
              [this, stage, rewards = rewardPiece, tickets] { OpenChest(stage, rewards, tickets); });
}

void UIRewardLevelPiece::OpenChest(int stage, const std::vector<StarRewardPiece>& rewards,
                                   const std::vector<PendingGrants::Ticket>& tickets) {
    // The cell may show another stage by now, and then its looks are left alone. The rewards fly
    // out either way, since they were already claimed.
    if (stage == PanelMakeup::themeCurrent) {
        ComponentExtension::SetActive(skeletonAnimation.Get(), false);
        ComponentExtension::SetActive(chestOpen.Get(), true);
        ComponentExtension::SetActive(Light.Get(), false);
        ComponentExtension::SetActive(iconWarning.Get(), false);
    }
    for (std::size_t k = 0; k < rewards.size(); ++k) FlyReward(rewards[k].id, node().Position(), tickets[k]);
}

void PanelMakeup::Describe(Fields& fields) {
    HorizontalPanelElement::Describe(fields);
    fields("txtNameChapter", txtNameChapter)("_modelBossUIHome", _modelBossUIHome)("btnNext", btnNext);
    fields("btnPrev", btnPrev)("listUIrewardLevel", listUIrewardLevel)("imgSlider", imgSlider);
    fields("warningMission", warningMission)("warningCollection", warningCollection);
    fields("warningCheckIn", warningCheckIn)("warningGift", warningGift)("warningNext", warningNext);
    fields("warningPre", warningPre)("Left", Left)("Right", Right);
}

// The base call gives rectTF its fallback node, which the base Init and the tab strip both use.
void PanelMakeup::OnCreate() {
    HorizontalPanelElement::OnCreate();
    if (btnNext) btnNext->onClick.Add(this, [this] { Next(); });
    if (btnPrev) btnPrev->onClick.Add(this, [this] { Prev(); });
}

// PanelHomeManager sets ChapterSelect to the current chapter just before this, so the tab opens on
// the newest stage. Show relies on themeCurrent being set here.
void PanelMakeup::Init() {
    HorizontalPanelElement::Init();
    themeCurrent = SaveGame::dataInGame.ChapterSelect;
    CheckWarningCheckIn();
}

void PanelMakeup::Show() {
    HorizontalPanelElement::Show();
    if (_modelBossUIHome) _modelBossUIHome->Move(themeCurrent);
    Check();
    CheckWarningMision();
    CheckWarningChallenge();
    CheckWarningGift();
}

// The panel itself stays on until the tab strip has finished sliding, so the figures have to be
// switched off separately to vanish at once.
void PanelMakeup::Hide() {
    HorizontalPanelElement::Hide();
    if (_modelBossUIHome) _modelBossUIHome->HideAllModel();
}

void PanelMakeup::Next() { Step(1); }
void PanelMakeup::Prev() { Step(-1); }

// Does no range check of its own. Check keeps the stage between 1 and ChapterCurrent by hiding the
// arrow that would lead past either end.
void PanelMakeup::Step(int by) {
    themeCurrent += by;
    Check();
    if (_modelBossUIHome) _modelBossUIHome->Move(themeCurrent);
}

void PanelMakeup::Check() {
    ComponentExtension::SetActive(btnNext.Get(), themeCurrent < SaveGame::dataInGame.ChapterCurrent);
    ComponentExtension::SetActive(btnPrev.Get(), themeCurrent > 1);
    if (txtNameChapter) txtNameChapter->SetText(fmt::format("STAGE {}", themeCurrent));

    const std::vector<int>* flags = FlagsOf(themeCurrent);
    if (imgSlider) {
        imgSlider->fillAmount = 0;
        // Looks from the last chest back for one that is claimable or claimed. If the second of
        // three is the furthest, the bar fills to 1 * 0.5, and the third fills it to 1. The first
        // chest alone leaves it at 0, as does a stage with no flags.
        for (int k = flags ? static_cast<int>(flags->size()) - 1 : -1; k >= 0; --k) {
            if ((*flags)[k] == ClaimFlag::kNotEarned) continue;
            imgSlider->fillAmount = static_cast<float>(k) * kBarStep;
            break;
        }
    }
    for (int k = 0; k < static_cast<int>(listUIrewardLevel.size()); ++k) {
        const Ref<UIRewardLevelPiece> cell = listUIrewardLevel[k];
        // The table counts chests from 1 and the cells from 0, so the first cell asks for index 1.
        const StatRewardLevel* row =
            DataBuild::Instance().GetStatRewardLevelByLevelAndIndex(themeCurrent, k + 1);
        if (!cell || !row) continue;
        std::vector<StarRewardPiece> rewards;
        // Ids and amounts are paired by position, and the shorter list sets the count: three ids
        // with two amounts give two rewards.
        for (std::size_t j = 0; j < row->Reward.size() && j < row->Amount.size(); ++j) {
            rewards.push_back({row->Reward[j], row->Amount[j]});
        }
        const std::string label =
            row->Name.size() >= 2 ? fmt::format("{}-{}", row->Name[0], row->Name[1]) : std::string();
        const int state = flags && k < static_cast<int>(flags->size()) ? (*flags)[k] : ClaimFlag::kNotEarned;
        cell->Init(state, k, std::move(rewards), label);
    }
    CheckWarningReward();
}

bool PanelMakeup::HasClaimable(int stage) {
    const std::vector<int>* flags = FlagsOf(stage);
    return flags && std::ranges::find(*flags, static_cast<int>(ClaimFlag::kClaimable)) != flags->end();
}

// Each arrow's mark covers all stages on its side, not just the neighbour. On stage 3 of 10 the
// next mark looks at 4 to 10 and the previous one at 1 and 2. Stages with no saved flags count as
// having nothing to claim.
void PanelMakeup::CheckWarningReward() {
    const int stages = DataBuild::Instance().GetTotalLevel();
    const auto anyBetween = [](int from, int to) {
        for (int stage = from; stage <= to; ++stage) {
            if (HasClaimable(stage)) return true;
        }
        return false;
    };
    if (themeCurrent < stages)
        ComponentExtension::SetActive(warningNext.Get(), anyBetween(themeCurrent + 1, stages));
    if (themeCurrent > 1) ComponentExtension::SetActive(warningPre.Get(), anyBetween(1, themeCurrent - 1));
}

void PanelMakeup::ClaimAll() {
    for (const Ref<UIRewardLevelPiece>& cell : listUIrewardLevel) {
        if (cell) cell->Claim();
    }
}

void PanelMakeup::CheckWarningCheckIn() {
    ComponentExtension::SetActive(warningCheckIn.Get(), SaveGame::dataCheckIn.CheckCanRewardYet());
}

void PanelMakeup::CheckWarningMision() {
    ComponentExtension::SetActive(warningMission.Get(), SaveGame::dataMision.CheckIsRewardYet());
}

void PanelMakeup::CheckWarningChallenge() {
    ComponentExtension::SetActive(warningCollection.Get(), SaveGame::dataCollection.CheckIsRewardYet());
}

// The mark shows while the index is 0 to 6 and goes out at 7.
void PanelMakeup::CheckWarningGift() {
    ComponentExtension::SetActive(warningGift.Get(), SaveGame::dataGift.index < kGiftsADay);
}

}  // namespace cog
