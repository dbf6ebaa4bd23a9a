/*
 * Turns clicks into events and keeps a group to one lit toggle. A click on a toggle goes through
 * `SetOn`, which stores the value, lets `ShowValue` update the mark and the group, and raises
 * `onValueChanged` last.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

namespace cog {

COG_COMPONENT(Button);
COG_COMPONENT(Toggle);
COG_COMPONENT(ToggleGroup);

void Button::Describe(Fields& fields) {
    fields("interactable", interactable)("targetGraphic", targetGraphic_);
}

Ref<Graphic> Button::TargetGraphic() const {
    return targetGraphic_ ? targetGraphic_ : GetComponent<Graphic>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

void Toggle::Describe(Fields& fields) {
    fields("isOn", isOn_)("interactable", interactable)("mark", mark_)("group", group);
}

void Toggle::OnCreate() {
    PointerHandler::OnCreate();
    ShowValue();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn_, on) == on) return;
    ShowValue();
    onValueChanged(on);
}

void Toggle::ShowValue() {
    if (mark_) mark_->SetActive(isOn_);
    if (!isOn_ || !group) return;
    // Records this toggle before switching the former one off; that one's `ShowValue` then returns
    // early, being off, and leaves the record alone.
    const Ref<Toggle> previous = std::exchange(group->current_, this);
    if (previous && previous != this) previous->SetOn(false);
    if (previous != this) group->OnToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable && !(isOn_ && group && !group->allowSwitchOff)) SetOn(!isOn_);
}

}  // namespace cog
