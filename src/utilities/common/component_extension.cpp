/*
 * Switches nodes on and off, and sizes pictures to one wanted side or to fit within a maximum.
 */
#include "utilities/common/component_extension.h"

#include <glm/common.hpp>

#include "engine/ui/image.h"
#include "utilities/common/debug.h"

namespace cog::ComponentExtension {

void SetActive(Component* target, bool value) { SetActive(target ? &target->node() : nullptr, value); }

void SetActive(Node* target, bool value) {
    if (!target) return Debug::LogError("SetActive: the target is missing or destroyed");
    target->SetActive(value);
}

namespace {

/// Scales the picture's own size so that one side (0 across, 1 up) becomes `preferred`.
Vec2 SketchBy(Image& image, int side, float preferred, bool limitToNative) {
    // Without a sprite the node keeps its size and the preferred length is returned for both
    // sides.
    if (!image.sprite) return Vec2(preferred);
    const Vec2 native = image.sprite.Size();
    const float ratio = preferred / native[side];
    // For a 200 by 100 picture, width 50 gives 50 by 25; width 400 with the limit leaves 200 by
    // 100.
    image.node().SetSize(limitToNative && ratio > 1 ? native : native * ratio);
    return image.node().Size();
}

}  // namespace

Vec2 SketchByWidth(Image& image, float preferredWidth, bool limitToNative) {
    return SketchBy(image, 0, preferredWidth, limitToNative);
}

Vec2 SketchByHeight(Image& image, float preferredHeight, bool limitToNative) {
    return SketchBy(image, 1, preferredHeight, limitToNative);
}

Vec2 SetNativeSize(Image& image, Vec2 maxSize) {
    const Vec2 native = image.sprite ? image.sprite.Size() : maxSize;
    // The tighter side decides: 200 by 100 within 100 by 80 gives 2 over 1.25, hence 100 by 50.
    const float excess =
        maxSize.x != 0 && maxSize.y != 0 ? std::max(native.x / maxSize.x, native.y / maxSize.y) : 0;
    image.node().SetSize(excess > 1 ? native / excess : glm::min(native, maxSize));
    return image.node().Size();
}

}  // namespace cog::ComponentExtension
