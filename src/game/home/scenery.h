/// The home screen's small motions: drifting and following clouds, scrolling and parallax backgrounds, a list
/// that scrolls only while dragged, and a text with an outline and a shadow copy.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/pointer_handler.h"

namespace cog {

class Button;
class Image;
class ScrollView;
class Text;

/// Keeps its place at an offset from a target.
class FollowCloud final : public Component {
public:
    void Describe(Fields& fields) override;

    float offsetX = 0;
    float offsetY = 0;
    Ref<Node> target;

private:
    void LateUpdate() override;
};

/// Drifts for ever between the main tab's two cloud bounds.
class MoveCloud final : public Component {
public:
    void Describe(Fields& fields) override;

    float moveDuration = 20;
    /// Toward the right bound next.
    bool left = true;
    float timeDelay = 0;

private:
    void OnStart() override;
    void Move();
};

/// A strip that repeats as the player's x passes its length, moving by a share of that x.
class BackgroundPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    float length = 0;
    float startpos = 0;
    Ref<Node> Player;
    float parallaxEffect = 0;
    int temp = 1;

private:
    void OnStart() override;
    void Update() override;
};

/// Slides its repeating picture upward.
class BgHome final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> rawImage;
    /// Pictures a second.
    float speed = 0;

private:
    void Update() override;
};

/// Moves layers with the camera, each by its own share.
class ParallaxBackground final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Node>> layers;
    std::vector<float> parallaxScales;
    float smoothing = 1;
    Vec3 previousCameraPosition;

private:
    void OnStart() override;
    void Update() override;
};

/// Slides its picture by a speed on both axes, from a second after it starts.
class BackGroundControl final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 speed;
    Vec2 _offset;
    Ref<Image> img;

private:
    void OnStart() override;
    void Update() override;
};

/// Keeps its button's first look.
class btnHoldEfx final : public Component {
public:
    void Describe(Fields& fields) override;

    void Change() {}
    void Init() {}

    Ref<Button> btn;
    Ref<Image> img;
    Sprite _spriteInit;

private:
    void OnCreate() override;
};

/// A vertical list that scrolls only while a finger drags it.
class ScrollMap final : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Glides to the item nearest the list's place, over `snapSpeed` seconds.
    void SnapToClosestItem();
    /// The item nearest a vertical place from 0 to 1, halves to the even one.
    static int ClosestItem(float place, int items);

    Ref<ScrollView> scrollRect;
    Ref<Node> contentPanel;
    float snapSpeed = 10;
    std::vector<Ref<Node>> items;
    bool isDragging = false;

private:
    void OnStart() override;
};

/// A label drawn twice more: a main copy over a shadow copy a little lower.
class TextEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void SetText(const std::string& text);

    Ref<Text> sourceText;
    Ref<Text> shadowLayer;
    Ref<Text> mainLayer;
    Color shadowColor{0.137f, 0.141f, 0.227f, 0.6f};
    float Dy = 1.5f;
};

}  // namespace cog
