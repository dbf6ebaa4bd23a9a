/// The framework's keyboard mover, and a sample chat panel built from its buttons.
#pragma once

#include <array>
#include <vector>

#include "core/extras/easy_button.h"

namespace cog {

class Text;
class TextInput;

/// Moves its node with six held keys, in units a second of game time: W and S along z, A and D along x,
/// Q and E along y.
class EasyKeyboardController final : public Component {
public:
    void Describe(Fields& fields) override { fields("value", value); }

    static constexpr std::array<const char*, 6> kKeys{"w", "s", "a", "d", "q", "e"};

    std::array<bool, kKeys.size()> arrMove{};
    float value = 1;

private:
    void Update() override;
};

class PanelChat final : public Component {
public:
    void Describe(Fields& fields) override;

    static constexpr const char* kGreeting = "System: welcome to the workshop chat!";
    static constexpr const char* kMine = "Me: ";

    void OnClickShow();
    void OnClickHide();
    /// Return sends too. Text of white space alone sends nothing.
    void OnClickSend();

    Ref<EasyButton> btnShow;
    Ref<EasyButton> btnHide;
    Ref<EasyButton> btnSend;
    Ref<Node> offChat;
    Ref<Node> onChat;
    Ref<Text> txtCurrent;
    /// The first is the template of every line.
    std::vector<Ref<Text>> listChat;
    Ref<TextInput> inChat;
    Ref<Node> rectTransform;

private:
    void OnCreate() override;
    void Update() override;
    Routine RebuildNextFrame();
    /// The first hidden line, or a new copy of the template.
    Ref<Text> FreeLine();
};

}  // namespace cog
