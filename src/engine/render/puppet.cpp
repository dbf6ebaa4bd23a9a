/*
 * Poses a figure's bones and draws its parts on them. `Draw` runs `onPose` first, so that what it
 * changes through `Pose` counts in the same frame, then turns the poses into world transforms from
 * the root down, and last draws the worn parts in the document's order. Poses and bones share
 * their indices, which is why a new figure drops the old pose.
 */
#include "engine/render/puppet.h"

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/prefetch.h"

namespace cog {

COG_COMPONENT(Puppet);

namespace {

struct PlacedBone {
    /// From the figure's pixels at rest to the world.
    Affine place;
    float alpha = 1;
};

PlacedBone PlaceBone(const PlacedBone& parent, const Bone& bone, const BonePose& pose) {
    // Turns and scales about the joint, not the pivot: with the joint at x = 10 and a scale of 2,
    // the origin becomes 10 - 20 = -10, and the point x = 10 stays where it was.
    Affine local = Affine::From(bone.joint + pose.offset, pose.angle, pose.scale);
    local.origin -= local.ApplyToVector(bone.joint);
    return {parent.place * local, parent.alpha * pose.alpha};
}

}  // namespace

void Puppet::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("figure", figure_)("skins", skins_)("silhouette", silhouette)("grey", grey)("flipX", flipX);
}

void Puppet::SetFigure(Sprite figure) {
    if (figure == figure_) return;
    figure_ = figure;
    pose_.clear();
}

void Puppet::SetSkins(std::vector<std::string> skins) { skins_ = std::move(skins); }

bool Puppet::Wears(const std::string& skin) const {
    return skin.empty() || std::ranges::find(skins_, skin) != skins_.end();
}

int Puppet::FindBone(std::string_view name) const {
    if (figure_) return figure_.picture()->FindBone(name);
    return name == "root" ? 0 : -1;
}

std::span<BonePose> Puppet::Pose() {
    // Entries added here are at rest. Without a figure one entry remains, for the root that
    // `FindBone` still finds.
    pose_.resize(figure_ ? figure_.picture()->bones.size() : 1);
    return pose_;
}

void Puppet::Warm() const {
    // The renderer warms the plain variant alone, which a grey or flat figure does not draw.
    if (!figure_ || grey || silhouette) return;
    // As it is drawn in the world, where a pixel of the picture is a hundredth of a unit.
    const Vec2 stretch = node().WorldScale() / kPixelsPerUnit;
    const std::span<const SvgPart> parts = figure_.picture()->document.Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (Wears(parts[i].skin)) Prefetch::InWorld(figure_, stretch, static_cast<int>(i));
    }
}

void Puppet::Draw(DrawList& list) {
    const float unit = list.pixelSize;
    const PlacedBone whole{node().World() * Affine{{flipX ? -unit : unit, 0}, {0, unit}}, color.a};
    // A pose can reach well outside the rest picture.
    const Rect rest = figure_.RectOfSize(figure_.Size());
    // The rest picture's own size is added on every side: one 100 wide is tested as 300 wide.
    if (!figure_ || !list.IsVisible(whole.place, {rest.min - rest.Size(), rest.max + rest.Size()})) return;
    if (onPose) onPose();

    const Picture& picture = *figure_.picture();
    const std::span<const BonePose> pose = Pose();
    static std::vector<PlacedBone> placed;
    placed.clear();
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Bone& bone = picture.bones[i];
        // A parent comes earlier in the list, so it is already placed here.
        placed.push_back(PlaceBone(bone.parent < 0 ? whole : placed[bone.parent], bone, pose[i]));
    }

    const float scale = list.ScreenScale(whole.place);
    const std::span<const SvgPart> parts = picture.document.Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!Wears(parts[i].skin)) continue;
        const PlacedBone& bone = placed[picture.boneOfPart[i]];
        const Paint paint{.color = color.WithAlpha(bone.alpha), .grey = grey, .silhouette = silhouette};
        list.DrawPart(figure_, static_cast<int>(i), bone.place, scale, paint);
    }
}

}  // namespace cog
