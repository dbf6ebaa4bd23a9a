/// Components that place or size nodes. They run before every hit test and at the end of every frame, the
/// deepest first.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Text;

class Layout : public Component {
public:
    virtual void Arrange() = 0;
    static void ArrangeAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int depth_ = 0;
};

/// Places the active children in sibling order, at their own sizes, from the left and from the top.
class LayoutGroup : public Layout {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;

    Vec2 spacing;
    /// Left, top, right, bottom.
    std::array<float, 4> padding{};
    /// Where the lot stands in the node, and each child in its line: fractions from the bottom left.
    Vec2 align{0.5f};
    /// Gives the node the width, or the height, of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    virtual int ChildrenInALine() const = 0;
    /// Before the children are measured.
    virtual void Size(Node& /*member*/) const {}

private:
    Vec2 LineSize(std::span<Node* const> line) const;

    std::vector<Node*> members_;
};

class RowLayout final : public LayoutGroup {
    int ChildrenInALine() const override { return std::max(node().ChildCount(), 1); }
};

class ColumnLayout final : public LayoutGroup {
    int ChildrenInALine() const override { return 1; }
};

class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    int columns = 1;
    /// The size that every child takes, on each axis where it is above 0.
    Vec2 cellSize{};

private:
    void Size(Node& member) const override;
    int ChildrenInALine() const override { return std::max(columns, 1); }
};

/// Keeps its node out of the parent's layout.
class LayoutIgnore final : public Component {};

/// Sizes the node to a text, plus padding.
class SizeFitter final : public Layout {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;

    bool fitWidth = true;
    bool fitHeight = false;

private:
    Ref<Text> text_;
    Vec2 padding_;
    std::string measured_;
    float measuredAtWidth_ = -1;
};

/// Anchors its node to the part of the screen that notches leave free.
class SafeArea final : public Layout {
public:
    void Arrange() override;
};

}  // namespace cog
