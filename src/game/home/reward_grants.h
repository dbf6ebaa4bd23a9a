/// Paying the player on the home screen. A feature saves its claim first and then flies icons; the amount is
/// held meanwhile and added when the first icon lands, or sooner when the home screen goes away or the app
/// leaves for the background or quits. So each claim pays exactly once, however quickly the player moves on.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/math.h"

namespace cog {

struct StarRewardPiece;

/// Adds one reward (a `RewardId`) and saves its group: coins and gems as given, keys and blueprints cut to
/// whole ones. Any other id does nothing.
void GrantReward(int rewardId, float amount);

/// Daily-shop offers. The reward whose icons an offer flies, or 0 for an offer of a gear, which has none.
int RewardOfDailyOffer(int offerId);
/// Pays an offer: a gear offer adds its gear and saves at once, any other grants its reward.
void GrantDailyOffer(int offerId, float amount);

/// Grants that are owed and not yet paid. They outlive every scene.
class PendingGrants {
public:
    using Ticket = std::uint64_t;

    static Ticket Hold(std::function<void()> grant);
    /// Pays once: false when the ticket was paid already, or never held.
    static bool Pay(Ticket ticket);
    /// In the order held.
    static void PayAll();
    static std::size_t Count();
};

/// Holds the reward's grant at once; the icons that `FlyReward` launches pay it when the first lands.
PendingGrants::Ticket HoldReward(const StarRewardPiece& reward);
/// Without a hub to fly to, or icons to fly, pays at once. `icons` other than 0 sets how many fly.
void FlyReward(int rewardId, Vec3 from, PendingGrants::Ticket ticket, int icons = 0);
/// Both at once, for a feature whose icons leave as soon as the claim is saved.
void PayWithIcons(const StarRewardPiece& reward, Vec3 from, int icons = 0);

}  // namespace cog
