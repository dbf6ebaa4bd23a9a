/// The root of a screen. It covers the camera's view with a rectangle of at least 1080 x 1920, so that
/// everything under it has a world position, and draws its descendants in tree order.
#pragma once

#include "engine/render/drawable.h"

namespace cog {

/// What the canvas groups and clips above a drawable make of it.
struct UiState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRays = true;
    /// In the world.
    std::optional<Rect> clip;
};

class UiVisitor {
public:
    virtual void Visit(Drawable& drawable, const UiState& state) = 0;

protected:
    ~UiVisitor() = default;
};

/// A canvas inside another does nothing unless it has `overrideSorting`: then it comes after the rest of
/// the outer one, by `order`.
class Canvas final : public Drawable {
public:
    Canvas() { layer = SortingLayer::Ui; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    bool DrawsChildren() const override { return true; }

    /// An overlay lies above every sorting layer; otherwise the canvas takes its place among the world's.
    void SetOverlay(bool overlay);
    void SetSortingLayer(SortingLayer sortingLayer);

    /// Fits the outermost canvases to the camera's view.
    static void FitAll();
    /// Visits the enabled drawables of every canvas from back to front. The visitor must not change the tree.
    static void VisitAll(UiVisitor& visitor);

    bool overrideSorting = false;
    /// Which side of the 1080 x 1920 design fills the view: 0 the width, 1 the height, and between the two a
    /// blend. Below 0, the side that keeps the canvas at least that large.
    float matchWidthOrHeight = -1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fit();
    void Visit(UiVisitor& visitor);

    /// The layer to return to, while it is an overlay.
    std::optional<SortingLayer> cameraLayer_;
};

}  // namespace cog
