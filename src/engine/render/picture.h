/// What a `Sprite` points at: a picture's drawing, and the skeleton that its parts hang on.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas/svg_document.h"

namespace cog {

struct Bone {
    std::string name;
    /// Always earlier in the list; the root has none.
    int parent = -1;
    /// Pixels from the pivot, y up.
    Vec2 joint;
};

struct Picture {
    /// Throws when the text is malformed or its bones do not form a tree.
    Picture(std::string name, const std::string& svg);

    /// -1 when there is no such bone.
    int FindBone(std::string_view boneName) const;
    /// From the file's pixels, counted from the top left, to pixels from the pivot, y up.
    Vec2 FromPivot(Vec2 filePoint) const { return (filePoint - document.Pivot()) * Vec2(1, -1); }

    std::string name;
    SvgDocument document;
    /// The root first.
    std::vector<Bone> bones;
    /// The bone that each of the document's parts moves with.
    std::vector<int> boneOfPart;

private:
    int AddBone(const std::string& boneName, std::size_t depth);
};

}  // namespace cog
