/// The main stage tab: the stage to play with its boss, the steps between the unlocked stages, the stage's
/// three milestone chests, and the red dots of the side buttons.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/data/ids.h"
#include "game/home/panel_home_manager.h"
#include "game/home/reward_grants.h"
#include "game/home/reward_records.h"

namespace cog {

class Animator;
class Image;
class JustButton;
class Text;

/// The boss of the shown stage: a picture and a figure, one look for every seven stages.
class ModelBossUIHome final : public Component {
public:
    static constexpr float kSwapSeconds = 0.1f;

    void Describe(Fields& fields) override;

    void Move(int stage);
    void HideAllModel();
    void Hide() { HideAllModel(); }

    std::vector<Ref<Node>> model;
    int i = 0;
    std::vector<Sprite> listSpr;
    Ref<Image> imgTheme;
    /// The shown stage - 1.
    int index = 0;

private:
    void ShowLook();
};

/// One milestone chest of the shown stage.
class UIRewardLevelPiece final : public Component {
public:
    /// Seconds between opening the chest and the rewards leaving it.
    static constexpr float kOpenSeconds = 0.5f;

    void Describe(Fields& fields) override;

    void Init(int pState, int pId, std::vector<StarRewardPiece> rewards, const std::string& label);
    /// Claims a claimable chest: saved at once, paid once, whatever the player does next.
    void Claim();
    void CheckClaimAll();

    Ref<JustButton> btn;
    Ref<Node> chestOpen;
    Ref<Animator> skeletonAnimation;
    int id = 0;
    int state = ClaimFlag::kNotEarned;
    std::vector<StarRewardPiece> rewardPiece;
    Ref<Text> txt;
    Ref<Node> Light;
    Ref<Node> chestIdle;
    Ref<Node> iconWarning;

private:
    void OnCreate() override;
    /// The rewards and the stage are those of the claim, whatever is shown by now.
    void OpenChest(int stage, const std::vector<StarRewardPiece>& rewards,
                   const std::vector<PendingGrants::Ticket>& tickets);
    void ShowState();
};

class PanelMakeup final : public HorizontalPanelElement {
public:
    /// The stage shown, which Play plays. It outlives the scene.
    static inline int themeCurrent = 1;

    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;
    void Hide() override;

    void Next();
    void Prev();
    void Check();
    void ClaimAll();

    void CheckWarningCheckIn();
    void CheckWarningMision();
    void CheckWarningChallenge();
    void CheckWarningGift();
    void CheckWarningReward();
    /// Whether a stage has a chest to open.
    static bool HasClaimable(int stage);

    Ref<Text> txtNameChapter;
    Ref<ModelBossUIHome> _modelBossUIHome;
    Ref<JustButton> btnNext;
    Ref<JustButton> btnPrev;
    std::vector<Ref<UIRewardLevelPiece>> listUIrewardLevel;
    Ref<Image> imgSlider;
    Ref<Node> warningMission;
    Ref<Node> warningCollection;
    Ref<Node> warningCheckIn;
    Ref<Node> warningGift;
    Ref<Node> warningNext;
    Ref<Node> warningPre;
    /// Their x bounds the drifting clouds.
    Ref<Node> Left;
    Ref<Node> Right;

private:
    void OnCreate() override;
    void Step(int by);
};

}  // namespace cog
