/// The first-run consent popup: two answers, both of which start the ads; only the stored value differs.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Button;

class PopupGDPR final : public Component {
public:
    static constexpr const char* kConsentKey = "IronSource_Consent";

    void Describe(Fields& fields) override;

    /// Binds the two buttons; the front calls it when it shows the popup.
    void SetUp();
    void OnClickAgree();
    void OnClikNoAgree();

    Ref<Button> btnAgree;
    Ref<Button> btnNoAgree;

private:
    void Answer(int value);
    bool bound_ = false;
};

}  // namespace cog
