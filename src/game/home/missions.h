/// The missions popup: five daily and five weekly missions that pay coins and points, and the week's track
/// of rewards that the points reach.
#pragma once

#include <vector>

#include "utilities/ui/panel_controller.h"

namespace cog {

class Image;
class JustButton;
class Text;

/// One mission.
class UIMisionPiece final : public Component {
public:
    enum Kind { kDaily, kWeekly };

    void Describe(Fields& fields) override;

    void Init(int type, int pId, int progressCurrent, int progressTotal, const std::string& des,
              int pAmountReward);
    void onClick();

    Ref<Text> txtProgress;
    Ref<Text> txtDes;
    Ref<Text> txtAmountReward;
    Ref<Image> imgFillAmount;
    Ref<JustButton> btnClaim;
    Ref<Node> iconChip;
    int id = 0;
    int typeMision = kDaily;
    int amountReward = 0;
    Ref<Node> bgClaim;
    /// The unfinished look, which the finished one replaces.
    Ref<Node> goLook;
    bool isClaim = false;

private:
    void OnCreate() override;
};

class PopUpMision final : public PanelController {
public:
    static constexpr float kTrackSeconds = 1;
    static constexpr int kDaysAWeek = 7;

    void Describe(Fields& fields) override;

    void ShowInit();
    void ShowData(int type);
    void InitData(int type);
    void CheckMisionMain();
    void RewardMision(int pId, int typeReward, int amountReward);
    void CheckWarningTabDaily();
    void CheckWarningTabWekkly();
    /// How many of the track's rewards the points reach, counted from the first.
    static int Reached(int points);
    /// "Refresh in 5 day" for a weekly reset two days ago.
    static std::string WeeklyText(double daysElapsed);

    std::vector<Ref<UIMisionPiece>> listUIMisionDaily;
    std::vector<Ref<UIMisionPiece>> listUIMisionWeekly;
    Ref<Node> mainDaily;
    Ref<Node> mainWeekly;
    Ref<JustButton> btnDaily;
    Ref<JustButton> btnWeekly;
    /// Child 1 of each is its tick.
    std::vector<Ref<JustButton>> listBtnMisionMain;
    Ref<Image> imgProgress;
    std::vector<float> listValProgress;
    std::vector<Ref<Node>> listFocusBtn;
    Ref<Text> txtTimeRefeshDaily;
    Ref<Text> txtTimeRefeshWeekly;
    bool isUpdateTimeRefesh = false;
    std::vector<Ref<Node>> listIconWarning;
    Ref<Node> warningTabDaily;
    Ref<Node> warningTabWeekly;

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace cog
