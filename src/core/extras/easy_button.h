/// A pointer button of the framework: it swaps its picture, pushes a child down and shrinks while pressed.
#pragma once

#include <any>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/pointer_handler.h"

namespace cog {

class Image;
class Text;

class EasyButton : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void OnClick(Callback<> action) { act = std::move(action); }
    /// Used only while no plain action is set.
    void OnClick(Callback<std::any> action, std::any argument) {
        actO = std::move(action);
        o = std::move(argument);
    }

    bool Disable() const { return disable; }
    void SetDisable(bool value);
    /// Empty without a label.
    std::string Text() const;
    void SetText(std::string_view text);
    void SetNativeSize();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<Image> img;
    Sprite normalSprite;
    Sprite pressedSprite;
    Sprite disableSprite;
    Ref<cog::Text> txt;
    float posY = 0;
    Ref<Node> Down;
    int DownPixel = 0;
    bool Sound = true;
    bool enableScaleFX = true;
    bool enableSpriteFX = false;
    Callback<> act;
    Callback<std::any> actO;
    std::any o;
    float scaleBase = 1;
    float scaleRatio = 0.95f;
    /// -1 shrinking, 1 growing back, 0 still.
    int scaleFlow = 0;
    bool disable = false;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    static constexpr int kPrimary = 0;
    static constexpr float kScaleStep = 0.02f;

    void Update() override;
    void Release();
    void ShowSprite(const Sprite& sprite);
    void SetDownY(float y);
};

}  // namespace cog
