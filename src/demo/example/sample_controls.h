/// Small pieces of the sample scene: a button that says what it did in a toast, one that opens the scene
/// again behind the loading cover, and a camera that always shows the scene's whole width.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cog {

class Button;

class PressToast final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> button;
    std::string message;
    float seconds = 1.5f;

private:
    void OnStart() override;
};

/// Writes what changed first: the data manager writes by itself only at pause and quit.
class ReopenScene final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", button); }

    Ref<Button> button;

private:
    void OnStart() override;
};

/// Shows at least `width` by `height` of the world, so that the world and the canvas, both centred, keep
/// their places on any shape of screen.
class WholeViewCamera final : public Component {
public:
    void Describe(Fields& fields) override { fields("width", width)("height", height); }

    float width = 10.8f;
    float height = 19.2f;

private:
    void LateUpdate() override;
};

}  // namespace cog
