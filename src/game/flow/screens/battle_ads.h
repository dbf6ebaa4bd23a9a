/// The two ways the battle's screens ask for ads.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/object.h"

namespace cog {

/// From this chapter on, leaving a result or the settings may show an interstitial.
constexpr int kInterFromChapter = 3;

/// Runs `onReward` only when the ad was watched to the end, and not after `owner` is gone.
void ShowRewarded(Object& owner, std::string_view placement, std::function<void()> onReward);
/// The interstitial that `ShowInterFrom` may show is coming: its pictures are made ahead.
void WarmInter();
/// Asks for an interstitial when the highest chapter reached is `fromChapter` or later. It returns at once
/// and nothing waits for it.
void ShowInterFrom(int fromChapter, std::string_view placement);

}  // namespace cog
