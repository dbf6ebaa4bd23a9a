/// The two daily reward popups: the check-in week with its milestone chests, and seven gifts a day, each
/// after a rewarded ad.
#pragma once

#include <vector>

#include "game/home/reward_grants.h"
#include "game/home/reward_records.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class Image;
class JustButton;
class PopUpGift;
class Text;

/// One day of the week.
class UICheckInPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int pId);
    void Claim();

    Ref<JustButton> btn;
    std::vector<StarRewardPiece> ListReward;
    /// Where the icons of each reward start.
    std::vector<Ref<Node>> listPos;
    Ref<Node> bgClaim;
    bool canReward = false;
    Ref<Text> txtDay;
    Ref<Node> bgToday;
    int id = 0;

private:
    void OnCreate() override;
};

/// The chest of a milestone of check-in days.
class UIRewardCheckInPiece final : public Component {
public:
    static constexpr float kOpenSeconds = 0.5f;

    void Describe(Fields& fields) override;

    void Init(int pState);
    /// Saved at once, paid once, whatever the player does next.
    void Claim();

    Ref<Node> chestOpen;
    Ref<Animator> skeletonAnimation;
    int state = 0;
    Ref<JustButton> btn;
    std::vector<StarRewardPiece> rewardPiece;
    int id = 0;
    Ref<Node> txtDay;
    Ref<Node> btnClaim;

private:
    void OnCreate() override;
    void OpenChest(std::vector<PendingGrants::Ticket> tickets);
};

class PopUpCheckIn final : public PanelController {
public:
    void Describe(Fields& fields) override;

    void ShowInit();
    void AddSLiderDay();
    /// The fill for a count of check-in days; past the list it stays at the last entry.
    static float FillFor(const std::vector<float>& values, int days);

    std::vector<Ref<UICheckInPiece>> listUICheckIn;
    Ref<Image> imgSlider;
    std::vector<Ref<UIRewardCheckInPiece>> listReward;
    std::vector<float> listValSlider;
};

/// One gift of the day.
class UIGiftPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int pId, bool pIsClaim, bool isClaimYet);
    /// Pays after a rewarded ad, which may answer after the popup or the scene is gone.
    void Claim();

    Ref<JustButton> btnClaim;
    std::vector<StarRewardPiece> listGift;
    std::vector<Ref<Node>> listPos;
    int id = 0;
    bool isClaim = false;
    Ref<PopUpGift> popUpGift;
    Ref<Node> g1;
    Ref<Node> g2;

private:
    void OnCreate() override;
};

class PopUpGift final : public PanelController {
public:
    static constexpr int kGiftsADay = 7;

    void Describe(Fields& fields) override;

    void ShowInit();
    void Claim();

    Ref<Image> slider;
    /// Child 1 of each is its claimed mark.
    std::vector<Ref<Node>> listIconLock;
    std::vector<Ref<UIGiftPiece>> listUiGift;
    Ref<Text> txtTime;
    std::vector<float> listValSlider;

private:
    void Update() override;
};

/// "05:04:03" for the seconds left.
std::string CountdownText(double seconds);

}  // namespace cog
