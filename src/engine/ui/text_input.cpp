/*
 * Typed characters are appended to the text, and a change passes through SetText, which redraws
 * the label and raises the event. Focus comes from a press and ends in Update.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(TextInput);

namespace {

std::string WithoutLastCharacter(const std::string& text) {
    std::size_t end = text.size();
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so the two bytes of
    // "é" go together. Empty text stays empty.
    while (end > 0 && (static_cast<unsigned char>(text[--end]) & 0xc0) == 0x80) {
    }
    return text.substr(0, end);
}

}  // namespace

void TextInput::Describe(Fields& fields) {
    fields.Required("label", label_)("text", text_)("placeholder", placeholder_);
}

void TextInput::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged(text_);
}

void TextInput::OnPointerDown(const PointerEvent&) {
    hasFocus_ = true;
    pressedInFrame_ = Time::Frame();
    Show();
}

void TextInput::Update() {
    if (!hasFocus_) return;
    if (!Input::TypedText().empty()) SetText(text_ + Input::TypedText());
    if (Input::KeyPressed("backspace")) SetText(WithoutLastCharacter(text_));
    // Presses are dispatched before updates, so the press that gave the focus is still reported
    // here. Without the frame check it would take the focus away at once.
    const bool pressedElsewhere = Input::PointerPressed() && pressedInFrame_ != Time::Frame();
    if (!pressedElsewhere && !Input::KeyPressed("return")) return;
    hasFocus_ = false;
    Show();
    onEndEdit(text_);
}

void TextInput::Show() {
    label_->SetText(hasFocus_ ? text_ + "|" : text_);
    if (placeholder_) placeholder_->SetActive(text_.empty() && !hasFocus_);
}

}  // namespace cog
