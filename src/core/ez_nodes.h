/// The helpers of `Ez` that act on nodes and components.
#pragma once

#include "engine/scene/component.h"

namespace cog {
class Image;
}

namespace cog::Ez {

/// Lets one helper take a node or a component.
struct Subject {
    Subject(Node* target) : node(target) {}
    Subject(Component* target) : node(target ? &target->node() : nullptr) {}
    template <class T>
    Subject(const Ref<T>& target) : Subject(target.Get()) {}

    Ref<Node> node;
};

void PosX(Subject subject, float x);
void PosY(Subject subject, float y);
void PosZ(Subject subject, float z);
void LposX(Subject subject, float x);
void LposY(Subject subject, float y);
/// These two answer zero for a missing object.
Vec3 Pos(Subject subject);
Vec2 Lpos(Subject subject);
void Lpos(Subject subject, Vec2 position);
/// These three make the depth equal to the height.
void Pos(Subject subject, Vec3 position);
void Pos2D(Subject subject, Vec3 position);
void Lpos2D(Subject subject, Vec2 position);

/// These turn about the vertical axis, by at most `turnRate` degrees, towards a heading plus `offset`
/// degrees.
void RotateToY(Node& me, Vec3 target, float offset, float turnRate);
void RotateToY(Node& me, Vec3 from, Vec3 to, float offset, float turnRate);
void RotateToZ(Node& me, const Node& target, float offset, float turnRate);

/// The picture's own size, with each side capped.
void SetNativeSize(Image& image, float maxWidth, float maxHeight);

/// The nodes that a figure hangs on.
struct SkinnedMesh {
    Ref<Node> rootBone;
    std::vector<Ref<Node>> bones;
};

/// Moves the mesh onto the active nodes of the same names under `root`; a bone without a match becomes empty.
void UpdateRootBone(SkinnedMesh& mesh, Node& root);

/// Shows, under `papa` or else beside the first element, the first hidden element that `fits`, or a new copy
/// of `original`.
template <class T, class Test>
Ref<T> Reuse(std::vector<Ref<T>>& list, Ref<T> original, Node* papa, Test fits) {
    if (!papa) papa = list.front()->node().Parent();
    const auto free = std::ranges::find_if(
        list, [&](const Ref<T>& item) { return !item->node().IsActive() && fits(*item); });
    const Ref<T> item = free != list.end() ? *free : list.emplace_back(Instantiate(original, papa));
    item->node().SetParent(papa);
    item->SetActive(true);
    return item;
}

/// A hidden element, or a new copy of element `index`; none for an empty list.
template <class T>
Ref<T> GetClone(std::vector<Ref<T>>& list, int index = 0, Node* papa = nullptr) {
    if (list.empty()) return nullptr;
    return Reuse(list, list.at(index), papa, [](const T&) { return true; });
}

/// The same among the elements with that `ID`. Templates are copied, never shown.
template <class T>
Ref<T> GetCloneByID(std::vector<Ref<T>>& list, int id, Node* papa = nullptr) {
    if (list.empty()) return nullptr;
    const auto match = std::ranges::find_if(list, [id](const Ref<T>& item) { return item->ID == id; });
    return Reuse(list, match != list.end() ? *match : list.front(), papa,
                 [id](const T& item) { return item.ID == id && !item.node().IsTemplate(); });
}

template <class T>
void Refresh(const std::vector<Ref<T>>& list) {
    for (const Ref<T>& item : list) item->SetActive(false);
}

}  // namespace cog::Ez
