/// One line of typed text. A tap gives it the keyboard; Return or a tap elsewhere takes it away.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace cog {

class Text;

class TextInput final : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void OnPointerDown(const PointerEvent&) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { hasFocus_ = false; }
    void Update() override;
    void Show();

    std::string text_;
    Ref<Text> label_;
    /// Shown while it is empty.
    Ref<Node> placeholder_;
    bool hasFocus_ = false;
    std::int64_t pressedInFrame_ = -1;
};

}  // namespace cog
