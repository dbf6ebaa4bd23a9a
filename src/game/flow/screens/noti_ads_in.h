/// A badge that counts whole seconds down to an ad break, and a label that others write through.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Text;

/// Counts on real time, so it runs on while the battle is paused.
class NotiAdsIn final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the badge; at 0 it runs `action` once and hides itself.
    void Show(float duration, Callback<> action);
    float TimeLeft() const { return mTimeLeft; }

    Ref<Text> txt;

private:
    void Update() override;
    void ShowSeconds();

    Callback<> mAction;
    float mTimeLeft = 0;
    int mShown = -1;
};

/// The label of a text box, found on first use.
class TextRunning final : public Component {
public:
    void Describe(Fields& fields) override;
    Text& Txt();

private:
    Ref<Text> mTxt;
};

}  // namespace cog
