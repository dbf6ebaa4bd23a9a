/*
 * Turns pointer events into a pressed look and a click action. The handlers swap the sprite, shift
 * the Down part and set scaleFlow, which Update follows: -1 shrinks, 1 grows, 0 rests. The resting
 * height and scale are taken once in OnCreate, and every later change is measured from them.
 */
#include "core/extras/easy_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(EasyButton);

void EasyButton::Describe(Fields& fields) {
    PointerHandler::Describe(fields);
    fields("img", img)("normalSprite", normalSprite)("pressedSprite", pressedSprite)("disableSprite",
                                                                                     disableSprite);
    fields("txt", txt)("Down", Down)("DownPixel", DownPixel)("Sound", Sound)("enableScaleFX", enableScaleFX);
    fields("enableSpriteFX", enableSpriteFX)("scaleRatio", scaleRatio)("disable", disable);
    fields.State("posY", posY).State("scaleBase", scaleBase).State("scaleFlow", scaleFlow);
}

void EasyButton::OnCreate() {
    PointerHandler::OnCreate();
    if (Down) posY = Down->LocalPosition().y;
    // Only x is kept, and it is restored to both x and y, so the button is expected to be scaled
    // evenly.
    scaleBase = node().LocalScale().x;
}

void EasyButton::OnDisable() {
    if (scaleFlow == -1) Release();
    // Snaps back to rest at once. Release may just have asked for growth, so scaleFlow is cleared
    // after it.
    node().SetLocalScale({scaleBase, scaleBase, 1});
    scaleFlow = 0;
}

void EasyButton::OnPointerDown(const PointerEvent& event) {
    if (event.pointerId != kPrimary || disable) return;
    if (enableSpriteFX && pressedSprite) ShowSprite(pressedSprite);
    // Measured from the resting height, not the present one, so repeated presses do not sink it
    // further.
    SetDownY(posY - static_cast<float>(DownPixel));
    scaleFlow = -1;
}

void EasyButton::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != kPrimary || disable) return;
    Release();
}

void EasyButton::OnPointerExit(const PointerEvent&) {
    if (scaleFlow == -1) Release();
}

void EasyButton::OnPointerClick(const PointerEvent& event) {
    if (event.pointerId != kPrimary || disable) return;
    // act takes precedence; actO, which is handed o, runs only when act is empty.
    if (act) {
        act();
    } else if (actO) {
        actO(o);
    }
}

void EasyButton::Release() {
    if (enableSpriteFX && normalSprite) ShowSprite(normalSprite);
    SetDownY(posY);
    scaleFlow = 1;
}

void EasyButton::Update() {
    if (!enableScaleFX || scaleFlow == 0) return;
    const Vec3 scale = node().LocalScale();
    const float step = static_cast<float>(scaleFlow) * kScaleStep;
    const Vec3 next{scale.x + step, scale.y + step, scale.z};
    // A step past the limit lands exactly on it and ends the motion: with a base of 1 and a ratio
    // of 0.9, the shrinking stops at 0.9. The step is fixed per update and does not depend on the
    // frame's length.
    if (scaleFlow < 0 && next.x < scaleBase * scaleRatio) {
        node().SetLocalScale({scaleBase * scaleRatio, scaleBase * scaleRatio, scale.z});
        scaleFlow = 0;
    } else if (scaleFlow > 0 && next.x > scaleBase) {
        node().SetLocalScale({scaleBase, scaleBase, 1});
        scaleFlow = 0;
    } else {
        node().SetLocalScale(next);
    }
}

void EasyButton::SetDisable(bool value) {
    // Without a disableSprite the picture stays as it is both ways; the flag below is set
    // regardless.
    if (img && enableSpriteFX && disableSprite) ShowSprite(value ? disableSprite : normalSprite);
    disable = value;
}

std::string EasyButton::Text() const { return txt ? txt->GetText() : std::string(); }

void EasyButton::SetText(std::string_view text) {
    if (txt) txt->SetText(text);
}

void EasyButton::SetNativeSize() {
    if (img) img->SetNativeSize();
}

void EasyButton::ShowSprite(const Sprite& sprite) {
    if (img) img->sprite = sprite;
}

void EasyButton::SetDownY(float y) {
    // The Down part is optional; without it a press shows only in sprite and scale.
    if (!Down) return;
    const Vec3 place = Down->LocalPosition();
    Down->SetLocalPosition(Vec3{place.x, y, place.z});
}

}  // namespace cog
