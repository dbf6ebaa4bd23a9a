/*
 * Builds a figure's skeleton from its SVG: the constructor walks the parts, and `AddBone` adds the
 * bone that each one moves with, ancestors first, so that a parent's index is below its child's.
 */
#include "engine/render/picture.h"

#include <stdexcept>

namespace cog {

Picture::Picture(std::string pictureName, const std::string& svg)
    : name(std::move(pictureName)), document(svg), bones{Bone{"root"}} {
    for (const SvgPart& part : document.Parts()) {
        boneOfPart.push_back(AddBone(part.ridesOn.empty() ? part.id : part.ridesOn, 0));
    }
}

int Picture::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int Picture::AddBone(const std::string& boneName, std::size_t depth) {
    if (boneName.empty()) return 0;
    if (const int known = FindBone(boneName); known >= 0) return known;

    const auto parts = document.Parts();
    const auto part = std::ranges::find(parts, boneName, &SvgPart::id);
    if (part == parts.end()) throw std::runtime_error("there is no bone \"" + boneName + "\"");
    // A chain without a loop is no longer than the list of parts. With two parts that name each
    // other as parent, depths 0, 1 and 2 pass and depth 3 throws.
    if (depth > parts.size()) throw std::runtime_error("the bone \"" + boneName + "\" hangs on itself");
    const int parent = AddBone(part->parent, depth + 1);
    bones.push_back({boneName, parent, part->joint ? FromPivot(*part->joint) : bones[parent].joint});
    return static_cast<int>(bones.size()) - 1;
}

}  // namespace cog
