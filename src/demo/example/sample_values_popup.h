/// A popup of the framework's own host that lists the sample's first main group, value by value, and can
/// draw new values, start its two timers or write it all to the log.
#pragma once

#include "core/extras/manager_popup.h"

namespace cog {

class EasyButton;
class Text;

class SampleValuesPopup final : public Popup {
public:
    static constexpr int kTimerSeconds = 60;

    void Describe(Fields& fields) override;

    /// Also binds its own two buttons.
    void Init() override;
    void Refresh();

    Ref<Text> txtValues;
    Ref<EasyButton> btnRandomize;
    Ref<EasyButton> btnTimers;
    Ref<EasyButton> btnLog;

private:
    /// The timers count down while it is open.
    void Update() override { Refresh(); }
};

/// Opens the popup through the host, then sets it up and fills it.
class SampleValuesOpener final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", button); }

    Ref<EasyButton> button;

private:
    void OnStart() override;
};

}  // namespace cog
