/*
 * Passes the battle screens' ad requests on to the ad services, and drops a request when the
 * service has no instance.
 */
#include "game/flow/screens/battle_ads.h"

#include "game/data/save_game.h"
#include "services/ads_controller.h"
#include "services/stand_in_screens.h"

namespace cog {

// `onReward` is moved into the callback, which is tied to `owner`. Without a controller it is
// dropped, and the caller is not told.
void ShowRewarded(Object& owner, std::string_view placement, std::function<void()> onReward) {
    if (!AdsController::instance) return;
    AdsController::instance->ShowRewardedVideo({&owner,
                                                [onReward = std::move(onReward)](bool rewarded) {
                                                    if (rewarded) onReward();
                                                }},
                                               {}, placement);
}

void WarmInter() {
    if (StandInScreens::instance) StandInScreens::instance->WarmInterstitial();
}

void ShowInterFrom(int fromChapter, std::string_view placement) {
    if (Varn::SaveGame::dataInGame.ChapterCurrent < fromChapter || !AdsController::instance) return;
    AdsController::instance->ShowInterAd({}, placement, false);
}

}  // namespace cog
