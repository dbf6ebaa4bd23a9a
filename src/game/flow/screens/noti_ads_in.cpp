#include "game/flow/screens/noti_ads_in.h"

#include <cmath>

#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(NotiAdsIn);
COG_COMPONENT(TextRunning);

void NotiAdsIn::Describe(Fields& fields) { fields("txt", txt).State("mTimeLeft", mTimeLeft); }

void NotiAdsIn::Show(float duration, Callback<> action) {
    mAction = std::move(action);
    mTimeLeft = duration;
    mShown = -1;
    SetActive(true);
    ShowSeconds();
}

void NotiAdsIn::Update() {
    mTimeLeft -= Time::UnscaledDelta();
    if (mTimeLeft > 0) return ShowSeconds();
    mTimeLeft = 0;
    ShowSeconds();
    SetActive(false);
    mAction.Take()();
}

void NotiAdsIn::ShowSeconds() {
    const int seconds = static_cast<int>(std::ceil(mTimeLeft));
    if (seconds == mShown || !txt) return;
    mShown = seconds;
    txt->SetText(std::to_string(seconds) + "s");
}

void TextRunning::Describe(Fields& fields) { fields("txt", mTxt); }

Text& TextRunning::Txt() {
    if (!mTxt) mTxt = node().GetComponentInChildren<Text>();
    return *mTxt;
}

}  // namespace cog
