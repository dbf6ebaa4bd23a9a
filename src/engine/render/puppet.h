/// A cut-out figure: the parts of one SVG on bones, with skins. An `Animator` on the same node poses it.
/// Under a canvas a pixel of the picture is one unit of the node; in the world it is a hundredth.
#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace cog {

/// How a bone differs from its rest pose.
struct BonePose {
    /// Pixels, y up.
    Vec2 offset;
    float angle = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

class Puppet final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    Sprite Figure() const { return figure_; }
    void SetFigure(Sprite figure);
    /// Parts that belong to a skin are drawn only while it is among these.
    void SetSkins(std::vector<std::string> skins);
    const std::vector<std::string>& Skins() const { return skins_; }

    /// -1 when the figure has no such bone. "root" is always bone 0.
    int FindBone(std::string_view name) const;
    /// One entry a bone.
    std::span<BonePose> Pose();
    /// Runs just before each drawing, so that a figure that nobody sees is never posed.
    Callback<> onPose;

    /// Asks ahead for the parts that it wears, at the size its node gives it now in the world, shown or not,
    /// so that the frame that first shows it need not rasterise them.
    void Warm() const;

    /// Draws the figure as a flat shape in `color`.
    bool silhouette = false;
    bool grey = false;
    bool flipX = false;

private:
    bool Wears(const std::string& skin) const;

    Sprite figure_;
    std::vector<std::string> skins_;
    std::vector<BonePose> pose_;
};

}  // namespace cog
