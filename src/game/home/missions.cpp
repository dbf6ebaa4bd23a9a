/*
 * Fills the daily and weekly mission lists from the shared tables and the saved profile, and pays
 * a finished mission when its button is pressed. A claim also adds points to `pointCurrent`, and
 * these open rewards along the main track. ShowInit sets up the whole popup; later each claim
 * calls back into it to lay out the list, the track and the dots again. Claim flags live in the
 * profile and are saved before the reward is paid.
 */
#include "game/home/missions.h"

#include <fmt/core.h>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/game_init.h"
#include "game/home/check_in.h"
#include "game/home/panel_makeup.h"
#include "game/home/reward_grants.h"
#include "game/home/ui_home.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIMisionPiece);
COG_COMPONENT(PopUpMision);

namespace {

using Varn::SaveGame;

constexpr int kTick = 1;
/// The reward kinds that the track pays; the others only fly their icons.
constexpr int kLastPaidKind = RewardId::kSilverKey;

void RefreshMainDot() {
    if (UIHome::ins && UIHome::ins->panelMakeup) UIHome::ins->panelMakeup->CheckWarningMision();
}

// Any kind other than daily is read as weekly, here and in FlagsOf, so rows and flags match when
// both get the same kind.
const std::vector<StatMision>& RowsOf(int type) {
    const DataBuild& tables = DataBuild::Instance();
    return type == UIMisionPiece::kDaily ? tables.listStatMisionDaily : tables.listStatMisionWeekly;
}

// Hands out the profile's own list, not a copy: a write changes the profile at once, but still
// needs a save of MISION.
std::vector<int>& FlagsOf(int type) {
    DataMision& missions = SaveGame::dataMision;
    return type == UIMisionPiece::kDaily ? missions.listDataRewardDaily : missions.listDataRewardWeekly;
}

}  // namespace

void UIMisionPiece::Describe(Fields& fields) {
    fields("txtProgress", txtProgress)("txtDes", txtDes)("txtAmountReward", txtAmountReward);
    fields("imgFillAmount", imgFillAmount)("btnClaim", btnClaim)("iconChip", iconChip)("bgClaim", bgClaim);
    fields("goLook", goLook);
    fields.State("id", id)
        .State("typeMision", typeMision)
        .State("amountReward", amountReward)
        .State("isClaim", isClaim);
}

void UIMisionPiece::OnCreate() {
    if (btnClaim) btnClaim->onClick.Add(this, [this] { onClick(); });
}

void UIMisionPiece::Init(int type, int pId, int progressCurrent, int progressTotal, const std::string& des,
                         int pAmountReward) {
    typeMision = type;
    id = pId;
    amountReward = pAmountReward;
    // Finished means exactly equal: 3 of 3 can be claimed, 2 of 3 cannot. Stored progress
    // therefore has to stop at the requirement.
    isClaim = progressCurrent == progressTotal;
    ComponentExtension::SetActive(bgClaim.Get(), isClaim);
    ComponentExtension::SetActive(goLook.Get(), !isClaim);
    if (txtProgress) txtProgress->SetText(fmt::format("{}/{}", progressCurrent, progressTotal));
    if (txtDes) txtDes->SetText(des);
    if (txtAmountReward) txtAmountReward->SetText(std::to_string(amountReward));
    if (imgFillAmount) {
        // The cast comes before the division to keep the fraction: 2 of 5 fills 0.4. A total of
        // zero gives an empty bar instead of a division by zero.
        imgFillAmount->fillAmount =
            progressTotal > 0 ? static_cast<float>(progressCurrent) / progressTotal : 0;
    }
}

// A press on an unfinished mission only closes the popup. A finished one is claimed in a fixed
// order: flag, points, one save for both, coins, and last the layout, which reads the flag and
// points just written.
void UIMisionPiece::onClick() {
    const Ref<PopUpMision> popup = node().GetComponentInParent<PopUpMision>();
    if (!isClaim) {
        if (popup) popup->Back();
        return;
    }
    std::vector<int>& flags = FlagsOf(typeMision);
    if (flags.at(id) == ClaimFlag::kClaimed) return;
    flags[id] = ClaimFlag::kClaimed;
    SaveGame::dataMision.pointCurrent += RowsOf(typeMision).at(id).PointReward;
    SaveGame::Save(TYPE_SAVE::MISION);
    PayWithIcons({RewardId::kCoin, static_cast<float>(amountReward)},
                 iconChip ? iconChip->Position() : node().Position());
    if (popup) {
        typeMision == kDaily ? popup->CheckWarningTabDaily() : popup->CheckWarningTabWekkly();
        popup->InitData(typeMision);
        popup->CheckMisionMain();
    }
    RefreshMainDot();
}

void PopUpMision::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("listUIMisionDaily", listUIMisionDaily)("listUIMisionWeekly", listUIMisionWeekly)("mainDaily",
                                                                                             mainDaily);
    fields("mainWeekly", mainWeekly)("btnDaily", btnDaily)("btnWeekly", btnWeekly);
    fields("listBtnMisionMain", listBtnMisionMain)("imgProgress", imgProgress)("listValProgress",
                                                                               listValProgress);
    fields("listFocusBtn", listFocusBtn)("txtTimeRefeshDaily", txtTimeRefeshDaily);
    fields("txtTimeRefeshWeekly", txtTimeRefeshWeekly)("listIconWarning", listIconWarning);
    fields("warningTabDaily", warningTabDaily)("warningTabWeekly", warningTabWeekly);
    fields.State("isUpdateTimeRefesh", isUpdateTimeRefesh);
}

void PopUpMision::OnCreate() {
    PanelController::OnCreate();
    if (btnDaily) btnDaily->onClick.Add(this, [this] { ShowData(UIMisionPiece::kDaily); });
    if (btnWeekly) btnWeekly->onClick.Add(this, [this] { ShowData(UIMisionPiece::kWeekly); });
}

std::string PopUpMision::WeeklyText(double daysElapsed) {
    const double left = kDaysAWeek - daysElapsed;
    // The cast drops the part of a day: 2.5 days after the reset 4.5 are left, and the text says
    // 4.
    const int days = left <= 0 ? 1 : static_cast<int>(left);
    return fmt::format("Refresh in {} day", days);
}

void PopUpMision::ShowInit() {
    ShowData(UIMisionPiece::kDaily);
    // Emptied before CheckMisionMain, so that its tween fills the bar from zero at each opening.
    if (imgProgress) imgProgress->fillAmount = 0;
    CheckMisionMain();
    const double days =
        Clock::LocalNow().SecondsSince(SaveGame::dataMision.lastWeeklyTaskTime) / DateTime::kSecondsPerDay;
    if (txtTimeRefeshWeekly) txtTimeRefeshWeekly->SetText(WeeklyText(days));
    CheckWarningTabDaily();
    CheckWarningTabWekkly();
}

void PopUpMision::ShowData(int type) {
    ComponentExtension::SetActive(mainDaily.Get(), type == UIMisionPiece::kDaily);
    ComponentExtension::SetActive(mainWeekly.Get(), type == UIMisionPiece::kWeekly);
    for (int i = 0; i < static_cast<int>(listFocusBtn.size()); ++i) {
        ComponentExtension::SetActive(listFocusBtn[i].Get(), i == type);
    }
    // While this is set, Update keeps rewriting the daily countdown. The weekly text is written
    // once, in ShowInit.
    isUpdateTimeRefesh = type == UIMisionPiece::kDaily;
    InitData(type);
}

void PopUpMision::InitData(int type) {
    const DataMision& missions = SaveGame::dataMision;
    const std::vector<int>& progress =
        type == UIMisionPiece::kDaily ? missions.listDataMisionDaily : missions.listDataMisionWeekly;
    const std::vector<int>& flags = FlagsOf(type);
    const std::vector<StatMision>& rows = RowsOf(type);
    const auto& cells = type == UIMisionPiece::kDaily ? listUIMisionDaily : listUIMisionWeekly;
    // Stops at the shortest of cells, rows and flags. The progress list is not part of the test
    // and must be long enough itself, as `at` throws otherwise.
    for (std::size_t i = 0; i < cells.size() && i < rows.size() && i < flags.size(); ++i) {
        if (!cells[i]) continue;
        const bool claimed = flags[i] == ClaimFlag::kClaimed;
        // Set both ways, so a cell hidden by an earlier claim returns once its flag is cleared.
        cells[i]->SetActive(!claimed);
        if (claimed) continue;
        cells[i]->Init(type, static_cast<int>(i), progress.at(i), rows[i].AmountRequire, rows[i].Content,
                       rows[i].AmountReward);
    }
}

// Needs the track rows in rising order of AmountRequire, since the count ends at the first row out
// of reach. With rows at 20, 40 and 60, 45 points reach 2.
int PopUpMision::Reached(int points) {
    int reached = 0;
    for (const StatMision& row : DataBuild::Instance().listStatMisionMain) {
        if (row.AmountRequire > points) break;
        ++reached;
    }
    return reached;
}

void PopUpMision::CheckMisionMain() {
    DataMision& missions = SaveGame::dataMision;
    const int reached = Reached(missions.pointCurrent);
    // The list is indexed by the count of reached rewards: entry 0 is the bar with none reached,
    // so a track of 5 rewards needs 6 entries. A count past the end leaves the bar as it is.
    if (imgProgress && reached < static_cast<int>(listValProgress.size())) {
        Tween::Fill(*imgProgress, listValProgress[reached], kTrackSeconds).SetEase(Ease::Linear);
    }
    const auto& rows = DataBuild::Instance().listStatMisionMain;
    for (int i = 0; i < static_cast<int>(listBtnMisionMain.size()) && i < static_cast<int>(rows.size());
         ++i) {
        const Ref<JustButton> button = listBtnMisionMain[i];
        if (!button) continue;
        int& flag = missions.listDataRewardMain.at(i);
        const Ref<Node> dot = i < static_cast<int>(listIconWarning.size()) ? listIconWarning[i] : nullptr;
        ComponentExtension::SetActive(dot.Get(), flag == ClaimFlag::kClaimable);
        // A claimed flag counts only while the points reach the reward; below that the button is
        // disabled and shows no tick.
        const bool claimed = i < reached && flag == ClaimFlag::kClaimed;
        button->SetEnable(i < reached && !claimed);
        ComponentExtension::SetActive(button->node().Child(kTick).Get(), claimed);
        if (button->img()) button->img()->SetEnabled(!claimed);
        // Handlers are replaced on every layout, so that a reward never answers two presses.
        button->onClick.Remove(this);
        if (i >= reached || claimed) continue;
        // The reward is reached and unclaimed here. The flag is raised and saved only at the step
        // from not earned, so later layouts do not save again.
        if (flag == ClaimFlag::kNotEarned) {
            flag = ClaimFlag::kClaimable;
            SaveGame::Save(TYPE_SAVE::MISION);
        }
        ComponentExtension::SetActive(dot.Get(), true);
        RefreshMainDot();
        const StatMision& row = rows[i];
        button->onClick.Add(this, [this, i, kind = row.ID_TYPE_REWARD, amount = row.AmountReward] {
            RewardMision(i, kind, amount);
            RefreshMainDot();
        });
    }
}

// Shuts the button and saves the flag before the reward is handed on, so a second call for the
// same reward ends at the flag test.
void PopUpMision::RewardMision(int pId, int typeReward, int amountReward) {
    int& flag = SaveGame::dataMision.listDataRewardMain.at(pId);
    if (flag == ClaimFlag::kClaimed) return;
    const Ref<JustButton> button = listBtnMisionMain.at(pId);
    button->SetEnable(false);
    button->onClick.Remove(this);
    if (pId < static_cast<int>(listIconWarning.size()))
        ComponentExtension::SetActive(listIconWarning[pId].Get(), false);
    ComponentExtension::SetActive(button->node().Child(kTick).Get(), true);
    if (button->img()) button->img()->SetEnabled(false);
    flag = ClaimFlag::kClaimed;
    SaveGame::Save(TYPE_SAVE::MISION);
    const float amount = static_cast<float>(amountReward);
    // Captures the kind and amount by value and nothing of the popup, so the grant does not depend
    // on the popup.
    const auto grant = [typeReward, amount] {
        // Relies on the numeric order of the reward kinds: a new kind numbered below the silver
        // key would be paid too.
        if (typeReward <= kLastPaidKind) GrantReward(typeReward, amount);
    };
    FlyReward(typeReward, button->node().Position(), PendingGrants::Hold(grant));
}

void PopUpMision::CheckWarningTabDaily() {
    ComponentExtension::SetActive(warningTabDaily.Get(), SaveGame::dataMision.CheckIsRewardDailyYet());
}

void PopUpMision::CheckWarningTabWekkly() {
    ComponentExtension::SetActive(warningTabWeekly.Get(), SaveGame::dataMision.CheckIsRewardWekklyYet());
}

void PopUpMision::Update() {
    if (isUpdateTimeRefesh && txtTimeRefeshDaily)
        txtTimeRefeshDaily->SetText(CountdownText(GameInit::timeRefesh));
}

}  // namespace cog
