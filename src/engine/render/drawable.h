/// The base of every component that shows something.
///
/// Below a node whose drawable `DrawsChildren` (a canvas), drawables are drawn by that one, in tree
/// order. All others are sorted by layer, order and z, and drawn by the renderer.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class DrawList;

/// From back to front.
enum class SortingLayer { Background, Default, Effects, Ui, Overlay };
constexpr auto EnumNames(SortingLayer) {
    return std::array{"background", "Default", "effects", "ui", "overlay"};
}

class Drawable : public Component {
public:
    void Describe(Fields& fields) override { fields("color", color)("layer", layer)("order", order); }

    virtual void Draw(DrawList& list) = 0;
    virtual bool DrawsChildren() const { return false; }

    Color color;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

}  // namespace cog
