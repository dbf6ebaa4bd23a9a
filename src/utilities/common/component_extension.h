/// Small operations on components, and on lists of them that serve as simple pools.
#pragma once

#include <fmt/core.h>

#include "engine/scene/component.h"

namespace cog {

class Image;

namespace ComponentExtension {

/// Shows or hides the target's node. A missing target is no failure: it only goes to the developer log.
void SetActive(Component* target, bool value);
void SetActive(Node* target, bool value);

inline void SetParent(Component& target, Node* parent) { target.node().SetParent(parent); }
inline bool IsTemplate(const Node& target) { return target.IsTemplate(); }
inline int SceneObjectId(const Component& component) { return component.node().InstanceId(); }

/// These size the image in the proportions of its picture, and answer the size.
Vec2 SketchByWidth(Image& image, float preferredWidth, bool limitToNative);
Vec2 SketchByHeight(Image& image, float preferredHeight, bool limitToNative);
Vec2 SetNativeSize(Image& image, Vec2 maxSize);

template <class T>
std::vector<T> Add(std::vector<T> array, T item) {
    array.push_back(std::move(item));
    return array;
}

/// Parents before children, and at most one from each node.
template <class T>
std::vector<Ref<T>> FindComponentsInChildren(const Node& root) {
    std::vector<Ref<T>> found = root.GetComponentsInChildren<T>();
    std::erase_if(found, [](const Ref<T>& item) { return item->template GetComponent<T>() != item; });
    return found;
}

template <class T>
void Free(const std::vector<Ref<T>>& list) {
    for (const Ref<T>& item : list) SetActive(item.Get(), false);
}

/// The first hidden item, left hidden, or else a new copy of item 0.
template <class T>
Ref<T> Obtain(std::vector<Ref<T>>& list, Node* parent,
              const std::optional<std::string>& name = std::nullopt) {
    auto item = std::ranges::find_if(list, [](const Ref<T>& held) { return !held->node().IsActive(); });
    if (item == list.end()) {
        const Ref<T> copy = Instantiate(list.at(0), parent);
        copy->node().SetName(name.value_or(fmt::format("{0}_{1}", list[0]->node().Name(), list.size() + 1)));
        item = list.insert(list.end(), copy);
    }
    const Ref<T> obtained = *item;
    obtained->node().SetParent(parent);
    obtained->node().SetLocalPosition(Vec3{});
    return obtained;
}

/// Appends hidden copies.
template <class T>
void Prepare(std::vector<Ref<T>>& list, Ref<T> original, Node* parent, int count,
             const std::string& name = "") {
    for (int i = 0; i < count; ++i) {
        const Ref<T> copy = Instantiate(original, parent);
        SetActive(copy.Get(), false);
        if (!name.empty()) copy->node().SetName(name);
        list.push_back(copy);
    }
}

}  // namespace ComponentExtension

/// Positions here are anchored positions, in the parent's space.
namespace TransformExtension {

inline void SetX(Node& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
inline Vec2 TopRight(const Node& rect) { return rect.AnchoredPosition() + rect.LocalRect().max; }
inline Vec2 BotLeft(const Node& rect) { return rect.AnchoredPosition() + rect.LocalRect().min; }
inline Rect Bounds(const Node& rect) { return {BotLeft(rect), TopRight(rect)}; }
inline Vec2 Center(const Node& rect) { return Bounds(rect).Center(); }

/// Where the content has to go to bring the item to its reference point.
inline Vec2 CovertAnchoredPosFromChildToParent(const Node& item, const Node& content) {
    return (content.Pivot() - item.AnchorMax()) * content.Size() - item.AnchoredPosition();
}

}  // namespace TransformExtension

namespace MiscExtension {

/// Calls the action unless it is empty.
template <class Callable, class... Args>
void Raise(const Callable& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
}

}  // namespace MiscExtension

namespace StringBuilderExtension {

/// Also gives up the storage.
inline std::string& Clear(std::string& builder) {
    std::string().swap(builder);
    return builder;
}

}  // namespace StringBuilderExtension
}  // namespace cog
