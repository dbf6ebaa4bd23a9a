#include "game/flow/screens/noti_ads_in.h"

#include <algorithm>
#include <cmath>

#include "core/ez.h"
#include "engine/ui/text.h"
#include "game/flow/screens/battle_ads.h"

namespace cog {

COG_COMPONENT(NotiAdsIn);
COG_COMPONENT(TextRunning);

namespace {
/// A run's length is `time` for each this many characters.
constexpr float kCharactersPerTime = 20;
/// The ad's pictures are asked for this long before it opens: within the frames that pictures asked for are
/// kept waiting for their first frame.
constexpr float kWarmAdSeconds = 0.5f;
}  // namespace

void NotiAdsIn::Describe(Fields& fields) {
    fields("txt", txt)
        .State("isCounting", isCounting)
        .State("timeRemaining", timeRemaining)
        .State("lastDisplayedSecond", lastDisplayedSecond);
}

void NotiAdsIn::Show(float seconds, Callback<> pAction) {
    action = std::move(pAction);
    timeRemaining = seconds;
    isCounting = true;
    ShowSeconds(static_cast<int>(std::ceil(seconds)));
    SetActive(true);
}

void NotiAdsIn::Update() {
    if (!isCounting) return;
    const bool wasFar = timeRemaining > kWarmAdSeconds;
    timeRemaining -= Time::UnscaledDelta();
    if (wasFar && timeRemaining <= kWarmAdSeconds) WarmInter();
    if (timeRemaining > 0) {
        const int seconds = static_cast<int>(std::ceil(timeRemaining));
        if (seconds != lastDisplayedSecond) ShowSeconds(seconds);
        return;
    }
    ShowSeconds(0);
    isCounting = false;
    action.Take()();
    SetActive(false);
}

void NotiAdsIn::ShowSeconds(int seconds) {
    lastDisplayedSecond = seconds;
    if (txt) txt->SetText(std::to_string(seconds) + "s");
}

void TextRunning::Describe(Fields& fields) {
    IdComponent::Describe(fields);
    fields("txt", txt).State("timer", timer).State("totalTime", totalTime);
}

Text& TextRunning::Txt() {
    if (!txt) txt = node().GetComponentInChildren<Text>();
    return *txt;
}

float TextRunning::CalTime(std::string_view text, float time) {
    return static_cast<float>(text.size()) * time / kCharactersPerTime;
}

float TextRunning::RunText(std::string_view text, float time) {
    strContent = std::string(text);
    strTemp = std::string(strContent.size(), ' ');
    Txt().SetText(strTemp);
    timer = 0;
    totalTime = CalTime(text, time);
    return totalTime;
}

void TextRunning::Update() {
    if (timer < 0) return;
    timer += Ez::TimeMod();
    const auto length = static_cast<float>(strContent.size());
    // An empty text or a zero duration is written whole at once.
    const float shown = totalTime > 0 ? std::floor(timer / totalTime * length) : length;
    const auto count = static_cast<std::size_t>(std::clamp(shown + 1, 0.0f, length));
    // The shown part only grows, so the label changes only when another character is due.
    if (strTemp.compare(0, count, strContent, 0, count) != 0) {
        strTemp.replace(0, count, strContent, 0, count);
        Txt().SetText(strTemp);
    }
    if (shown < length) return;
    timer = -1;
    actDone();
}

}  // namespace cog
