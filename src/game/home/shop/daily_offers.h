/// The daily shop's offers, by their id in its list: what each id sells.
#pragma once

namespace cog {

inline constexpr int kOfferGems = 0;
inline constexpr int kOfferCoins = 1;
inline constexpr int kFirstBlueprintOffer = 2;
inline constexpr int kLastBlueprintOffer = 5;
inline constexpr int kFirstCommonGearOffer = 6;
inline constexpr int kLastCommonGearOffer = 9;
inline constexpr int kFirstBlueprintBundle = 10;
inline constexpr int kLastBlueprintBundle = 13;
inline constexpr int kOfferKeys = 26;

}  // namespace cog
