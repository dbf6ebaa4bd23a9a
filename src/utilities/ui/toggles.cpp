/*
 * Draws a toggle's state, a chosen tab or a value against its maximum. The slider repaints through
 * Refresh when it is enabled and at each change of value; the progress bar repaints through Show
 * at its start and from both setters. A scene reference that is not set leaves out just its own
 * part of the drawing.
 */
#include "utilities/ui/toggles.h"

#include <algorithm>

namespace cog {

COG_COMPONENT(CustomToggleSlider);
COG_COMPONENT(CustomToggleTab);
COG_COMPONENT(CustomToggleGroup);
COG_COMPONENT(ProgressBar);

void CustomToggleSlider::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields("toggleTransform", toggleTransform)("onPosition", onPosition)("offPosition", offPosition);
    fields("enableOnOffContent", enableOnOffContent)("onObject", onObject)("offObject", offObject);
    fields("enableOnOffColor", enableOnOffColor)("onColor", onColor)("offColor", offColor);
}

void CustomToggleSlider::OnEnable() {
    Toggle::OnEnable();
    Refresh();
    // Taking this object's listener off first keeps it to one, so a change does not refresh twice.
    onValueChanged.Remove(this);
    onValueChanged.Add(this, [this](bool isOn) { OnValueChanged(isOn); });
}

void CustomToggleSlider::OnValueChanged(bool) { Refresh(); }

void CustomToggleSlider::Refresh() {
    const bool on = IsOn();
    if (enableOnOffContent) {
        if (onObject) onObject->SetActive(on);
        if (offObject) offObject->SetActive(!on);
    }
    // The content objects are switched before this, so a toggle without a knob still swaps them.
    if (!toggleTransform) return;
    toggleTransform->SetAnchoredPosition(on ? onPosition : offPosition);
    if (!enableOnOffColor) return;
    if (const Ref<Image> knob = toggleTransform->GetComponent<Image>()) knob->color = on ? onColor : offColor;
}

void CustomToggleGroup::Describe(Fields& fields) {
    ToggleGroup::Describe(fields);
    fields("dynamicBackground", dynamicBackground);
}

void CustomToggleGroup::SetTarget(const Node& pTarget, float) {
    if (!dynamicBackground) return;
    dynamicBackground->SetAnchoredPosition(pTarget.AnchoredPosition());
    dynamicBackground->SetSize(pTarget.Size());
}

void ProgressBar::Describe(Fields& fields) { fields.Required("fill", fill)("max", max_)("value", value_); }

void ProgressBar::SetMax(float max) {
    max_ = max;
    Show();
}

void ProgressBar::SetValue(float value) {
    value_ = value;
    Show();
}

void ProgressBar::Show() {
    // A maximum of zero or less draws an empty bar instead of dividing by it; 5 against 4 gives
    // 1.25 and is held to 1.
    if (fill) fill->fillAmount = max_ > 0 ? std::clamp(value_ / max_, 0.f, 1.f) : 0;
}

}  // namespace cog
