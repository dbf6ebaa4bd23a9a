/// Small components of the board's scene: the developer spawn buttons, the tap that offers to set a frozen
/// gear free, a dotted arrow for hints, and a frame that shrinks onto a button.
#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"
#include "game/flow/gears/gear_base.h"

namespace cog {

class JustButton;

/// Developer buttons that put a bare piece at the anchor.
class GearUI final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<JustButton> btnSpawnGear;
    Ref<JustButton> btnSpawnItem;
    Ref<Node> anchor;

private:
    void OnStart() override;
    void Spawn(GearBase::Type type);
};

/// On the tap collider of a frozen gear: a tap, not a drag, offers an ad that sets the gear free.
class ClickOnlyObject final : public Component {
public:
    /// Screen pixels that a press may wander and still count as a tap.
    static constexpr float kTapSlop = 10;

    void Describe(Fields& fields) override;

    void Press(Vec2 screen);
    void Held(Vec2 screen);
    void Release();
    /// The popup's answers.
    void Get();
    void Decline();

    bool canClick = true;
    Ref<GearBase> attachGear;
    bool isDragged = false;
    Vec2 startPosition;

private:
    void Update() override;
    bool pressed_ = false;
};

/// A line of dots that run from one point to another, with an arrow head at the end.
class MovingDotsDynamic final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Vec2 start, Vec2 end);
    void ResetAndInitialize(Vec2 start, Vec2 end);
    void Clear();
    static float GetRotationFromTo(Vec2 start, Vec2 end);

    Ref<Node> dotTemplate;
    Ref<Node> arrowTemplate;
    int dotCount = 10;
    float speed = 2;
    Ref<Node> dotParent;
    std::vector<Ref<Node>> dots;
    std::vector<float> distances;
    Vec2 startPos;
    Vec2 endPos;
    Ref<Node> arrowInstance;
    bool initialized = false;

private:
    void Update() override;
};

/// A frame that closes in on a button to draw the eye to it.
class ShrinkEffect final : public Component {
public:
    static constexpr Vec2 kStartSize{550, 500};

    void Describe(Fields& fields) override;
    void PlayShrinkEffect(Node* target);

    Ref<Node> shrinkRectangle;
    Ref<Node> targetButton;
    float duration = 0.6f;
};

}  // namespace cog
