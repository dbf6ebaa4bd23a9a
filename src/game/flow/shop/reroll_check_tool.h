/// A designer's preview of the shop offers that the reroll tables give a wave, roll after roll, and two small
/// components that scenes may carry: a moving shine and an object that a tap switches off.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cog {

class Collider;
class Image;
class JustButton;
class Text;
class TextInput;
struct StatWeapon;

/// One previewed slot.
class SlotTollRerollPiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void Reset();
    void Init(const StatWeapon& statWeapon, bool isAds);

    Ref<Text> txtId;
    Ref<Text> txtName;
    Ref<Image> img;
};

class ToolCheckReroll final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Reloads the reroll tables from their files, so that edits show at once, and starts counting afresh.
    void Reset();
    void Roll();

    Ref<JustButton> btnReset;
    Ref<JustButton> btnRoll;
    std::vector<Ref<SlotTollRerollPiece>> listRoll;
    /// The wave.
    Ref<TextInput> input;
    Ref<Text> txtRollTime;
    int rollCurrent = 0;

private:
    void OnStart() override;
    void ShowRollTime();
};

/// Slides a shine across its image; an animation or the editor sets `val`.
class ShineEfx final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> img;
    float val = 0;

private:
    void OnCreate() override;
    void Update() override;
    Ref<Image> image_;
};

/// A clickable object that switches itself off.
class ShopGame final : public Component {
public:
    void Init();
    void Onclick();

private:
    void OnCreate() override;
    Ref<Collider> collider2D;
};

}  // namespace cog
