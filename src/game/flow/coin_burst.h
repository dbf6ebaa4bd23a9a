/// Coins that burst from a point in the world and fly to the battle screen's coin counter. They move on
/// engine time, so a paused battle still lets them land.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Animator;

struct CoinFlight {
    /// The coins keep their scale when it is 0.
    float startScale = 0;
    /// The half-widths of the box around the start in which each coin scatters; `depth` is its z.
    Vec2 scatter;
    float depth = 0;
    /// Hops out rather than sliding.
    bool hop = false;
    /// Seconds from the burst until the flight, and of the flight.
    Vec2 delay;
    Vec2 flight;
    /// Grows to full size only once the flight starts; `grows` off keeps the size.
    bool grows = true;
    bool growsLate = false;
    bool clearsTrail = true;
    bool sounds = true;
};

/// `numberCoin` coins; `credit` runs when coin number 0 lands, which need not be the first to arrive. `bump`
/// plays "on" at every landing.
void CoinBurst(Vec3 position, Action credit, float numberCoin, const CoinFlight& flight, Ref<Node> counter,
               Ref<Animator> bump);

}  // namespace cog
