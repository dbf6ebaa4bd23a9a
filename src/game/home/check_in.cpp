/*
 * Runs the check-in week, its milestone chests and the daily gifts on top of the records in
 * SaveGame. Each popup's ShowInit reads the record and hands every cell its state; a click then
 * goes to the cell's Claim, which checks that state, changes and saves the record, and refreshes
 * the popup and the home screen's warning dots. Icons fly only after the record has moved on, so a
 * repeated click finds nothing left to claim. The cells keep copies of their state, so ShowInit
 * has to run again after the record changes elsewhere.
 */
#include "game/home/check_in.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/save_game.h"
#include "game/flow/game_init.h"
#include "game/home/panel_makeup.h"
#include "game/home/ui_home.h"
#include "services/ads_controller.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UICheckInPiece);
COG_COMPONENT(UIRewardCheckInPiece);
COG_COMPONENT(PopUpCheckIn);
COG_COMPONENT(UIGiftPiece);
COG_COMPONENT(PopUpGift);

namespace {

using Varn::SaveGame;

constexpr const char* kGiftPlacement = "Get Gift";

// Does nothing while the home screen or its makeup panel is absent, which matters because a gift
// can be paid after the scene has changed.
void RefreshDots() {
    if (!UIHome::ins || !UIHome::ins->panelMakeup) return;
    UIHome::ins->panelMakeup->CheckWarningCheckIn();
    UIHome::ins->panelMakeup->CheckWarningGift();
}

/// Where the icons of reward `i` start: its own point when the cell has one, else the cell.
Vec3 StartOf(const std::vector<Ref<Node>>& points, std::size_t i, const Node& cell) {
    return i < points.size() && points[i] ? points[i]->Position() : cell.Position();
}

}  // namespace

// Drops the fraction and shows a negative time as 00:00:00. 18243 seconds give 18243 / 3600 = 5,
// 304 % 60 = 4 and 18243 % 60 = 3, so "05:04:03". Hours are not wrapped at 24.
std::string CountdownText(double seconds) {
    const auto left = static_cast<long long>(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void UICheckInPiece::Describe(Fields& fields) {
    fields("btn", btn)("ListReward", ListReward)("listPos", listPos)("bgClaim", bgClaim)("txtDay", txtDay);
    fields("bgToday", bgToday).State("canReward", canReward).State("id", id);
}

void UICheckInPiece::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { Claim(); });
}

// Days count from 0 here and from 1 on the label. With dayInWeek 2 and today's check-in still
// open, cells 0 and 1 show the claimed mark, cell 2 reads "TODAY" without it, and cell 3 reads
// "DAY 4". Once canCheckIn is false, today's cell carries the mark too.
void UICheckInPiece::Init(int pId) {
    id = pId;
    const DataCheckIn& checkIn = SaveGame::dataCheckIn;
    canReward = id == checkIn.dayInWeek;
    ComponentExtension::SetActive(bgClaim.Get(), canReward ? !checkIn.canCheckIn : id < checkIn.dayInWeek);
    if (txtDay) txtDay->SetText(canReward ? std::string("TODAY") : fmt::format("DAY {}", id + 1));
    ComponentExtension::SetActive(bgToday.Get(), canReward);
}

void UICheckInPiece::Claim() {
    DataCheckIn& checkIn = SaveGame::dataCheckIn;
    if (!checkIn.canCheckIn || !canReward) return;
    checkIn.canCheckIn = false;
    checkIn.AddDay();
    SaveGame::Save(TYPE_SAVE::CHECK_IN);
    ComponentExtension::SetActive(bgClaim.Get(), true);
    // The slider reads dayCurrent from the record, so it is refreshed after AddDay.
    if (const Ref<PopUpCheckIn> popup = node().GetComponentInParent<PopUpCheckIn>()) popup->AddSLiderDay();
    RefreshDots();
    for (std::size_t i = 0; i < ListReward.size(); ++i)
        PayWithIcons(ListReward[i], StartOf(listPos, i, node()));
}

void UIRewardCheckInPiece::Describe(Fields& fields) {
    fields("chestOpen", chestOpen)("skeletonAnimation", skeletonAnimation)("btn", btn)("rewardPiece",
                                                                                       rewardPiece);
    fields("id", id)("txtDay", txtDay)("btnClaim", btnClaim).State("state", state);
}

void UIRewardCheckInPiece::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { Claim(); });
}

// Sets the look from one of three states: closed chest with the day text, closed chest with the
// claim button, or open chest alone. It does not set id, which comes from the fields and must
// equal this chest's index in the popup's listReward, because Claim writes the flag back at that
// index.
void UIRewardCheckInPiece::Init(int pState) {
    state = pState;
    const bool claimed = state >= ClaimFlag::kClaimed;
    ComponentExtension::SetActive(skeletonAnimation.Get(), !claimed);
    ComponentExtension::SetActive(chestOpen.Get(), claimed);
    ComponentExtension::SetActive(txtDay.Get(), state == ClaimFlag::kNotEarned);
    ComponentExtension::SetActive(btnClaim.Get(), state == ClaimFlag::kClaimable);
}

void UIRewardCheckInPiece::Claim() {
    if (state != ClaimFlag::kClaimable) return;
    // Set before anything else happens, so a second click during the opening animation stops at
    // the check above.
    state = ClaimFlag::kClaimed;
    if (skeletonAnimation) skeletonAnimation->Play("open");
    std::vector<PendingGrants::Ticket> tickets;
    // One ticket per reward, in the order of rewardPiece, since OpenChest pairs them by index. The
    // delayed call holds its own copy of the list.
    for (const StarRewardPiece& reward : rewardPiece) tickets.push_back(HoldReward(reward));
    CallLater("OpenChest", kOpenSeconds, [this, tickets] { OpenChest(tickets); });
    SaveGame::dataCheckIn.reward.at(id) = ClaimFlag::kClaimed;
    SaveGame::Save(TYPE_SAVE::CHECK_IN);
    ComponentExtension::SetActive(btnClaim.Get(), false);
    RefreshDots();
}

// Runs kOpenSeconds after the claim, swapping the animated chest for the open one, and sends each
// reward off with the ticket taken for it in Claim.
void UIRewardCheckInPiece::OpenChest(std::vector<PendingGrants::Ticket> tickets) {
    ComponentExtension::SetActive(skeletonAnimation.Get(), false);
    ComponentExtension::SetActive(chestOpen.Get(), true);
    for (std::size_t i = 0; i < rewardPiece.size() && i < tickets.size(); ++i) {
        FlyReward(rewardPiece[i].id, node().Position(), tickets[i]);
    }
}

void PopUpCheckIn::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("listUICheckIn", listUICheckIn)("imgSlider", imgSlider)("listReward", listReward);
    fields("listValSlider", listValSlider);
}

void PopUpCheckIn::ShowInit() {
    for (std::size_t i = 0; i < listUICheckIn.size(); ++i) {
        if (listUICheckIn[i]) listUICheckIn[i]->Init(static_cast<int>(i));
    }
    const std::vector<int>& flags = SaveGame::dataCheckIn.reward;
    // Stops at the shorter of the two lists, so a chest without a saved flag keeps the look it
    // has.
    for (std::size_t i = 0; i < listReward.size() && i < flags.size(); ++i) {
        if (listReward[i]) listReward[i]->Init(flags[i]);
    }
    AddSLiderDay();
}

// Entry n - 1 holds the fill for n days. With values {0.1, 0.4, 1}, 2 days give 0.4 and 5 days
// give 1. Zero days must return early, as 0 - 1 would wrap round to a huge index.
float PopUpCheckIn::FillFor(const std::vector<float>& values, int days) {
    if (days <= 0 || values.empty()) return 0;
    return values[std::min<std::size_t>(days, values.size()) - 1];
}

void PopUpCheckIn::AddSLiderDay() {
    if (imgSlider) imgSlider->fillAmount = FillFor(listValSlider, SaveGame::dataCheckIn.dayCurrent);
}

void UIGiftPiece::Describe(Fields& fields) {
    fields("btnClaim", btnClaim)("listGift", listGift)("listPos", listPos)("id", id)("popUpGift", popUpGift);
    fields("g1", g1)("g2", g2).State("isClaim", isClaim);
}

void UIGiftPiece::OnCreate() {
    if (!popUpGift) popUpGift = node().GetComponentInParent<PopUpGift>();
    if (btnClaim) btnClaim->onClick.Add(this, [this] { Claim(); });
}

// Despite its name, isClaimYet is true for a gift already claimed. With index 2, gifts 0 and 1
// show g2, gift 2 shows g1 and its button, and later gifts show g1 alone. The button's parent is
// switched, so whatever surrounds the button goes with it.
void UIGiftPiece::Init(int pId, bool pIsClaim, bool isClaimYet) {
    id = pId;
    isClaim = pIsClaim;
    if (btnClaim) ComponentExtension::SetActive(btnClaim->node().Parent().Get(), isClaim);
    if (!g1 || !g2) return;
    g1->SetActive(!isClaimYet);
    g2->SetActive(isClaimYet);
}

void UIGiftPiece::Claim() {
    if (!isClaim || !AdsController::instance) return;
    // Start points are worked out before the ad, because the nodes may be gone when the answer
    // comes.
    std::vector<Vec3> starts;
    for (std::size_t i = 0; i < listGift.size(); ++i) starts.push_back(StartOf(listPos, i, node()));
    // Captures copies and never `this`, as the cell may not outlive the ad. A first answer for
    // gift 3 moves the index to 4, so a second one no longer matches.
    const auto pay = [gift = id, rewards = listGift, starts, popup = popUpGift](bool rewarded) {
        // Only the gift that was on offer, and only once: the ad may answer twice, late, or not at all.
        if (!rewarded || SaveGame::dataGift.index != gift) return;
        if (popup) {
            popup->Claim();
        } else {
            SaveGame::dataGift.index += 1;
            SaveGame::Save(TYPE_SAVE::GIFT);
        }
        for (std::size_t i = 0; i < rewards.size(); ++i) PayWithIcons(rewards[i], starts[i]);
    };
    AdsController::instance->ShowRewardedVideo({Owner::Process(), pay}, {}, kGiftPlacement);
}

void PopUpGift::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("slider", slider)("listIconLock", listIconLock)("listUiGift", listUiGift)("txtTime", txtTime);
    fields("listValSlider", listValSlider);
}

void PopUpGift::ShowInit() {
    const int index = SaveGame::dataGift.index;
    for (std::size_t i = 0; i < listUiGift.size(); ++i) {
        const int gift = static_cast<int>(i);
        if (listUiGift[i]) listUiGift[i]->Init(gift, gift == index, gift < index);
        if (i < listIconLock.size() && listIconLock[i]) {
            ComponentExtension::SetActive(listIconLock[i]->Child(1).Get(), gift < index);
        }
    }
    // After the seventh gift index is 7, which is held to 6 and then to the end of the list. An
    // empty list is skipped because size() - 1 would wrap.
    if (slider && !listValSlider.empty()) {
        slider->fillAmount =
            listValSlider[std::min<std::size_t>(std::min(index, kGiftsADay - 1), listValSlider.size() - 1)];
    }
}

// Moves the record on before ShowInit, which reads it to open the next gift's button. It does not
// pay; the cell's callback does that afterwards.
void PopUpGift::Claim() {
    SaveGame::dataGift.index += 1;
    SaveGame::Save(TYPE_SAVE::GIFT);
    ShowInit();
    RefreshDots();
}

void PopUpGift::Update() {
    if (txtTime) txtTime->SetText(CountdownText(GameInit::timeRefesh));
}

}  // namespace cog
