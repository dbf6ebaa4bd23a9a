/// A popup of the framework's own host that lists the sample's first main group, value by value, and can
/// draw new values or write them to the log.
#pragma once

#include "core/extras/manager_popup.h"

namespace cog {

class EasyButton;
class Text;

class SampleValuesPopup final : public Popup {
public:
    void Describe(Fields& fields) override;

    /// Also binds its own two buttons.
    void Init() override;
    void Refresh();

    Ref<Text> txtValues;
    Ref<EasyButton> btnRandomize;
    Ref<EasyButton> btnLog;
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
