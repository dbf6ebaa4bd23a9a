/// Lets a finger or the wheel slide `content` about inside this node, with inertia and elastic ends.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace cog {

class ScrollView : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging_ = false; }
    void OnWheel(float notches) override;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return isDragging_; }

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Pixels a second.
    Vec2 velocity;

protected:
    /// Adds the clip, and something to catch touches, where the node lacks them.
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The anchored positions between which the content fills the view.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 Overshoot(Vec2 position) const;
    Vec2 LocalPoint(Vec2 screen) const;

    bool isDragging_ = false;
    /// From the finger to the content.
    Vec2 grip_;
    Vec2 lastPosition_;
};

}  // namespace cog
