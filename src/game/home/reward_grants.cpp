/*
 * Pays rewards into the saved currency and gear, at once or after a delay. Hold puts a grant on a
 * process-wide list under a ticket, and Pay removes and runs it, so several callers may present
 * the same ticket and only the first has an effect. FlyReward ties that payment to icons on the
 * home screen, and PayAll settles whatever is still owed.
 */
#include "game/home/reward_grants.h"

#include <algorithm>
#include <vector>

#include "engine/base/process_state.h"
#include "game/data/save_game.h"
#include "game/home/reward_records.h"
#include "game/home/shop/daily_offers.h"
#include "game/home/shop/panel_shop.h"
#include "game/home/ui_home.h"

namespace cog {

namespace {

using Varn::SaveGame;

struct Pending {
    PendingGrants::Ticket ticket;
    std::function<void()> grant;
};

std::vector<Pending>& Owed() {
    static std::vector<Pending> owed;
    return owed;
}

PendingGrants::Ticket& LastTicket() {
    static PendingGrants::Ticket last = 0;
    return last;
}

COG_PROCESS_RESET([] {
    // The list and the counter are reset together, so numbering restarts only when no earlier
    // grant is left to match.
    Owed().clear();
    LastTicket() = 0;
});

void AddGear(int statGearRow) {
    DataGearGroup& gear = SaveGame::dataGearGroup;
    // Gear is stored by a number one above its row: row 4 is saved as 5.
    gear.listGearCollect.emplace_back(statGearRow + 1);
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
}

}  // namespace

void GrantReward(int rewardId, float amount) {
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    DataGearGroup& gear = SaveGame::dataGearGroup;
    const int whole = static_cast<int>(amount);
    switch (rewardId) {
        case RewardId::kCoin:
            currency.SetCoin(currency.Coin() + amount);
            return SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
        case RewardId::kGem:
            currency.SetGem(currency.Gem() + amount);
            return SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
        case RewardId::kSilverKey:
            gear.numberKeySilver += whole;
            SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
            return PanelShop::OnKeysChanged();
        default:
            if (rewardId < RewardId::kFirstBlueprint || rewardId > RewardId::kLastBlueprint) return;
            gear.listNumberPrint.at(rewardId - RewardId::kFirstBlueprint) += whole;
            return SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    }
}

int RewardOfDailyOffer(int offerId) {
    if (offerId == kOfferGems) return RewardId::kGem;
    if (offerId == kOfferCoins) return RewardId::kCoin;
    if (offerId == kOfferKeys) return RewardId::kSilverKey;
    // Single offers 2 to 5 and bundles 10 to 13 both map to rewards 4 to 7: offer 3 and offer 11
    // each give 5.
    if (offerId >= kFirstBlueprintOffer && offerId <= kLastBlueprintOffer) return offerId + 2;
    if (offerId >= kFirstBlueprintBundle && offerId <= kLastBlueprintBundle) return offerId - 6;
    return 0;
}

void GrantDailyOffer(int offerId, float amount) {
    // A result of 0 falls through to gear; amount then plays no part, as one piece is added.
    if (const int reward = RewardOfDailyOffer(offerId)) return GrantReward(reward, amount);
    const bool common = offerId >= kFirstCommonGearOffer && offerId <= kLastCommonGearOffer;
    AddGear(common ? SaveGame::dataShop.idGearDailyShop1 : SaveGame::dataShop.idGearDailyShop2);
}

PendingGrants::Ticket PendingGrants::Hold(std::function<void()> grant) {
    // Counting up before use makes the first ticket 1, so 0 is never handed out.
    const Ticket ticket = ++LastTicket();
    Owed().push_back({ticket, std::move(grant)});
    return ticket;
}

bool PendingGrants::Pay(Ticket ticket) {
    auto& owed = Owed();
    const auto found = std::ranges::find(owed, ticket, &Pending::ticket);
    if (found == owed.end()) return false;
    // Out of the list before it runs, so that a grant which pays others cannot pay itself twice.
    const std::function<void()> grant = std::move(found->grant);
    owed.erase(found);
    grant();
    return true;
}

// Looks at the front anew each turn, since a running grant may add or pay others and change the
// list.
void PendingGrants::PayAll() {
    while (!Owed().empty()) Pay(Owed().front().ticket);
}

std::size_t PendingGrants::Count() { return Owed().size(); }

PendingGrants::Ticket HoldReward(const StarRewardPiece& reward) {
    return PendingGrants::Hold([id = reward.id, val = reward.val] { GrantReward(id, val); });
}

void FlyReward(int rewardId, Vec3 from, PendingGrants::Ticket ticket, int icons) {
    // A reward with nothing to fly owes nothing worth waiting for.
    if (!UIHome::ins || !UIHome::IsIconReward(rewardId)) {
        PendingGrants::Pay(ticket);
        return;
    }
    // Owned by the process and holding only the ticket, so the callback does not depend on the
    // caller that launched the icons.
    UIHome::ins->SpawnIconReward(rewardId, from, {Owner::Process(), [ticket] { PendingGrants::Pay(ticket); }},
                                 icons);
}

void PayWithIcons(const StarRewardPiece& reward, Vec3 from, int icons) {
    FlyReward(reward.id, from, HoldReward(reward), icons);
}

}  // namespace cog
