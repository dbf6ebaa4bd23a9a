/// The plain controls: a button, a toggle and its group.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace cog {

class Graphic;

class Button : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const override { return interactable; }
    bool IsPressed() const { return isPressed_; }
    /// The graphic named in the data, or else the one on this node; may be none.
    Ref<Graphic> TargetGraphic() const;

    void OnPointerDown(const PointerEvent&) override { isPressed_ = interactable; }
    void OnPointerUp(const PointerEvent&) override { isPressed_ = false; }
    void OnPointerClick(const PointerEvent&) override;

    bool interactable = true;
    Event<> onClick;

protected:
    void OnDisable() override { isPressed_ = false; }

private:
    Ref<Graphic> targetGraphic_;
    bool isPressed_ = false;
};

/// At most one of the toggles that name it is on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override { fields("allowSwitchOff", allowSwitchOff); }

    /// Whether a press may switch the last one off.
    bool allowSwitchOff = false;

protected:
    /// The toggle is now the one that is on.
    virtual void OnToggleOn(class Toggle& /*toggle*/) {}

private:
    friend class Toggle;
    Ref<class Toggle> current_;
};

class Toggle : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool on);
    bool IsInteractable() const override { return interactable; }
    void OnPointerClick(const PointerEvent&) override;

    bool interactable = true;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    void ShowValue();

    bool isOn_ = false;
    /// Shown while it is on.
    Ref<Node> mark_;
};

}  // namespace cog
