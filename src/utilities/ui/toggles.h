/// A sliding on/off switch, a tab toggle, a group whose highlight follows its chosen toggle, and a progress
/// bar.
#pragma once

#include "engine/base/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace cog {

/// Slides its knob between two places, and shows what goes with each state.
class CustomToggleSlider : public Toggle {
public:
    void Describe(Fields& fields) override;
    void Refresh();
    /// Listens to the toggle's own changes while it is enabled.
    void OnValueChanged(bool isOn);

    Ref<Node> toggleTransform;
    Vec2 onPosition{};
    Vec2 offPosition{};
    bool enableOnOffContent = false;
    Ref<Node> onObject;
    Ref<Node> offObject;
    bool enableOnOffColor = false;
    Color onColor = colors::kWhite;
    Color offColor = colors::kWhite;

protected:
    void OnEnable() override;
    void OnDisable() override { onValueChanged.Remove(this); }
};

/// A tab: its on and off looks, of which one shows.
class CustomToggleTab final : public CustomToggleSlider {};

/// Moves `dynamicBackground` onto the toggle that comes on.
class CustomToggleGroup final : public ToggleGroup {
public:
    void Describe(Fields& fields) override;

    /// The highlight takes the target's place and size at once; the duration is not used.
    void SetTarget(const Node& pTarget, float pTweenDuration);

    Ref<Node> dynamicBackground;

private:
    void OnToggleOn(Toggle& toggle) override { SetTarget(toggle.node(), 0); }
};

/// Shows `Value` against `Max` by how much of its fill is drawn.
class ProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    float Max() const { return max_; }
    void SetMax(float max);
    float Value() const { return value_; }
    void SetValue(float value);

    Ref<Image> fill;

private:
    void OnStart() override { Show(); }
    void Show();

    float max_ = 1;
    float value_ = 0;
};

}  // namespace cog
