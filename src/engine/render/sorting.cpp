/*
 * Draws the scene tree from back to front. Collect walks nodes and appends entries for enabled
 * drawables; DrawCollected sorts that tail of the shared list, draws it and cuts it off. A sorting
 * group is one entry among its neighbours, and its Draw repeats both steps for its members above
 * the entries still being drawn.
 */
#include "engine/render/sorting.h"

#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scenes.h"

namespace cog {

COG_COMPONENT(SortingGroup);

namespace {

struct Entry {
    SortingLayer layer;
    int order;
    float depth;
    std::size_t sequence;
    Drawable* drawable;

    bool operator<(const Entry& other) const {
        // The depths are swapped, so that z 5 is drawn before z 2. The sequence settles ties,
        // since std::sort does not keep equal entries in order.
        return std::tie(layer, order, other.depth, sequence) <
               std::tie(other.layer, other.order, depth, other.sequence);
    }
};

/// Each group in progress has its members at the end; one list serves all, so a frame allocates nothing.
std::vector<Entry> entries;

void Collect(const Node& node, const SortingGroup* group) {
    const std::size_t first = entries.size();
    for (const auto& component : node.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable || drawable == group) continue;
        const bool drawsChildren = drawable->DrawsChildren();
        // Drops what earlier components of this node added: the drawable that draws the children
        // collects those itself, and they would appear twice.
        if (drawsChildren) entries.resize(first);
        if (drawable->IsEnabled()) {
            const Vec3 position = node.Position();
            const float depth = group && group->sortByY ? position.y : position.z;
            // A NaN depth would break the strict ordering that std::sort requires.
            entries.push_back(
                {drawable->layer, drawable->order, std::isnan(depth) ? 0 : depth, entries.size(), drawable});
        }
        if (drawsChildren) return;
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) Collect(*child, group);
    }
}

void DrawCollected(DrawList& list, std::size_t first) {
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
    const float opacity = list.opacity;
    // By index and with a fixed end, because a group's Draw appends to the list and may move its
    // storage.
    for (std::size_t i = first, end = entries.size(); i < end; ++i) {
        Drawable& drawable = *entries[i].drawable;
        // A canvas measures in pixels. A group comes through here again for each of its members.
        list.pixelSize = drawable.DrawsChildren() ? 1 : 1 / kPixelsPerUnit;
        Guarded(&drawable, [&] { drawable.Draw(list); });
        list.opacity = opacity;
    }
    entries.resize(first);
}

}  // namespace

void SortingGroup::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sortByY", sortByY);
}

void SortingGroup::Draw(DrawList& list) {
    const std::size_t first = entries.size();
    const float outerOpacity = list.opacity;
    const float outerPixelSize = list.pixelSize;
    list.opacity *= color.a;
    Collect(node(), this);
    DrawCollected(list, first);
    list.opacity = outerOpacity;
    list.pixelSize = outerPixelSize;
}

void DrawScenes(DrawList& list) {
    entries.clear();
    for (const auto& root : Scenes::Roots()) Collect(*root, nullptr);
    DrawCollected(list, 0);
}

}  // namespace cog
