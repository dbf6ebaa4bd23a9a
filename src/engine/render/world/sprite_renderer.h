/// A picture in the world, with its pivot on the node.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace cog {

class SpriteRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// The upright box around the whole picture, in the world.
    Rect Bounds() const;
    /// Asks for the picture ahead, at the size that its node gives it now, shown or not, so that the frame
    /// that first shows it need not rasterise it.
    void Warm() const;

    Sprite sprite;
    /// In the node's units; zero means the picture's own. A picture with borders is nine-sliced, and no
    /// picture at all is a plain rectangle.
    Vec2 size;
    /// How much of the picture shows, from the bottom up. Data calls it "Value".
    float fill = 1;
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    bool additive = false;
    /// Draws the picture as a flat shape in `color`.
    bool silhouette = false;

private:
    Affine Place() const;
    Rect LocalRect(float pixelSize) const;
};

}  // namespace cog
