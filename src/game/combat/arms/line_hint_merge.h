/// A dashed hint line with an arrow head, drawn from one node to another while it is shown.
#pragma once

#include "engine/render/drawable.h"

namespace cog {

class LineHintMerge final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    void Init(Ref<Node> a, Ref<Node> b);
    /// The dashes, two points each, running from `pointB` back toward `pointA`.
    const std::vector<Vec2>& Points() const { return points; }
    /// Lays the dashes and the arrow head afresh.
    void UpdateLine();

    Ref<Node> pointA;
    Ref<Node> pointB;
    float dashLength = 0.2f;
    float gapLength = 0.1f;
    float lineWidth = 0.05f;
    /// Sits on `pointB`, pointing away from `pointA`; may be none.
    Ref<Node> triangle;

private:
    void OnCreate() override;
    void LateUpdate() override;

    std::vector<Vec2> points;
    Vec2 lastA_;
    Vec2 lastB_;
};

}  // namespace cog
