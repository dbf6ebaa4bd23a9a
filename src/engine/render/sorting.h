/// The order in which the world is drawn: by layer, then order, then from a larger z to a smaller, then as
/// the tree has it.
#pragma once

#include "engine/render/drawable.h"

namespace cog {

/// Sorts the drawables on and below its node among themselves, and takes one place for them all, so that two
/// units that overlap never interleave. Its alpha fades them all.
class SortingGroup final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    bool DrawsChildren() const override { return IsEnabled(); }

    /// Of two members with one layer and order, the one lower on the screen is in front, whatever their z.
    bool sortByY = false;
};

/// Draws every loaded scene and the kept nodes.
void DrawScenes(DrawList& list);

}  // namespace cog
