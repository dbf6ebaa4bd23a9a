/// A badge that counts whole seconds down to an ad break, and a typewriter label that others write through.
#pragma once

#include <string>
#include <string_view>

#include "core/id_component.h"
#include "engine/scene/component.h"

namespace cog {

class Text;

/// Counts on real time, so it runs on while the battle is paused.
class NotiAdsIn final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the badge; at 0 it runs the action once and hides itself.
    void Show(float seconds, Callback<> pAction);
    float TimeLeft() const { return timeRemaining; }

    Ref<Text> txt;
    bool isCounting = false;
    float timeRemaining = 0;
    int lastDisplayedSecond = -1;
    Callback<> action;

private:
    void Update() override;
    void ShowSeconds(int seconds);
};

/// A label that writes itself out a character at a time on game time, so a pause holds it.
class TextRunning final : public IdComponent {
public:
    void Describe(Fields& fields) override;
    /// The label on the same object, found on first use.
    Text& Txt();

    /// Starts writing `text` out and answers how long that takes: `time` for each 20 characters.
    float RunText(std::string_view text, float time);
    /// The same duration, without writing anything.
    static float CalTime(std::string_view text, float time);

    Callback<> actDone;
    std::string strContent;
    std::string strTemp;
    /// -1 while idle.
    float timer = -1;
    float totalTime = 0;

private:
    void Update() override;

    Ref<Text> txt;
};

}  // namespace cog
