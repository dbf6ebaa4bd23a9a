/// Reusable copies of one template: spawning shows a free copy (making one when none is free) and
/// releasing hides it again, so that objects come and go without being created and destroyed.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "utilities/common/component_extension.h"

namespace cog {

template <std::derived_from<Component> T>
class CustomPool {
public:
    using Item = Ref<T>;

    /// Without a parent the pool makes a holder "Pool_{name}" for the copies that spawns create; the
    /// prepared copies then lie at the top of the scene. A template taken from the loaded scene is
    /// tucked away under the parent, hidden, and is never handed out itself.
    CustomPool(Item templateItem, int initialCount, Node* parent = nullptr, std::string name = "",
               bool autoRelocate = false)
        : mTemplate(templateItem), mParent(parent), mName(std::move(name)), mAutoRelocate(autoRelocate) {
        const bool builtIn = templateItem && !ComponentExtension::IsTemplate(templateItem->node());
        Build(initialCount, parent, builtIn, templateItem ? templateItem->node().Name() : "");
    }

    /// The template is the T of the given node, none when it has no T. A built-in node is tucked away as
    /// in the first form.
    CustomPool(const Ref<Node>& templateObject, int initialCount, Node* parent, bool builtIn,
               std::string name = "", bool autoRelocate = false)
        : mTemplate(templateObject ? templateObject->GetComponent<T>() : nullptr),
          mParent(parent),
          mName(std::move(name)),
          mAutoRelocate(autoRelocate) {
        Build(initialCount, parent, builtIn && templateObject, templateObject ? templateObject->Name() : "",
              templateObject);
    }

    /// Called with every item that a spawn hands out, after it is shown.
    std::function<void(Item)> onSpawn;

    Item Template() const { return mTemplate; }
    Ref<Node> Parent() const { return mParent; }
    Ref<Node> parent() const { return mParent; }
    const std::string& Name() const { return mName; }
    bool pushToLastSibling() const { return mPushToLastSibling; }
    void setPushToLastSibling(bool value) { mPushToLastSibling = value; }
    int limitNumber() const { return mLimitNumber; }
    void setLimitNumber(int value) { mLimitNumber = value; }
    /// Oldest first.
    const std::vector<Item>& ActiveList() const { return mActiveList; }
    /// The last one is handed out first.
    const std::vector<Item>& InactiveList() const { return mInactiveList; }

    void SetParent(Node* parent) { mParent = parent; }
    void SetName(std::string name) { mName = std::move(name); }

    /// Tops the free items up to `count`.
    void Prepare(int count) {
        const int missing = count - static_cast<int>(mInactiveList.size());
        if (missing <= 0 || !mTemplate) return;
        ComponentExtension::Prepare(mInactiveList, mTemplate, mParent.Get(), missing,
                                    mTemplate->node().Name());
    }

    Item Spawn() { return Spawn(Vec3{}, false); }
    Item Spawn(const Node& point) { return Spawn(point.Position(), true); }
    Item Spawn(Vec3 position, bool isWorldPosition) {
        bool reused = false;
        return Spawn(position, isWorldPosition, reused);
    }

    /// `reused` tells whether a free item was handed out rather than a new copy. None when the pool has no
    /// template and nothing free.
    Item Spawn(Vec3 position, bool isWorldPosition, bool& reused) {
        reused = true;
        while (true) {
            RecycleOldestAtLimit();
            const std::size_t free = mInactiveList.size();
            if (free == 0 && mAutoRelocate) RelocateInactive();
            if (free > 0) return HandOut(position, isWorldPosition);
            reused = false;
            if (!mTemplate) return nullptr;
            const Item copy = Instantiate(mTemplate, mParent.Get());
            copy->node().SetName(mName);
            mInactiveList.push_back(copy);
        }
    }

    /// Adopts each, the last first.
    void AddOutsiders(const std::vector<Item>& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) AddOutsider(*item);
    }

    /// Files an item made elsewhere by its own visibility, which it keeps, and moves it under the parent.
    void AddOutsider(Item item) {
        if (!item || Contains(mInactiveList, item) || Contains(mActiveList, item)) return;
        (item->node().IsActive() ? mActiveList : mInactiveList).push_back(item);
        item->node().SetParent(mParent.Get());
    }

    /// Hides a handed-out item for reuse; anything else is ignored.
    void Release(const Item& item) {
        const auto found =
            std::ranges::find_if(mActiveList, [&](const Item& held) { return Same(held, item); });
        if (found != mActiveList.end()) Active(item, false, static_cast<int>(found - mActiveList.begin()));
    }

    void Release(const Node& object) {
        const auto found = std::ranges::find_if(mActiveList, [&](const Item& held) {
            return held && held->node().InstanceId() == object.InstanceId();
        });
        if (found != mActiveList.end()) Active(*found, false, static_cast<int>(found - mActiveList.begin()));
    }

    void ReleaseAll() {
        for (const Item& item : mActiveList) {
            mInactiveList.push_back(item);
            ComponentExtension::SetActive(item.Get(), false);
        }
        mActiveList.clear();
    }

    /// Destroys the objects of every item, handed out or free.
    void DestroyAll() {
        for (std::vector<Item>* list : {&mActiveList, &mInactiveList}) {
            while (!list->empty()) {
                DestroyObject(list->back());
                list->pop_back();
            }
        }
    }

    void Destroy(const Item& item) {
        EraseFirst(mActiveList, item);
        EraseFirst(mInactiveList, item);
        DestroyObject(item);
    }

    Item FindFromActive(const Item& item) const { return FindEqual(mActiveList, item); }
    Item FindFromInactive(const Item& item) const { return FindEqual(mInactiveList, item); }

    /// The first handed-out, then the first free, item on that node.
    Item FindComponent(const Node* object) const {
        for (const std::vector<Item>* list : {&mActiveList, &mInactiveList}) {
            for (const Item& item : *list) {
                if (item && object && &item->node() == object) return item;
            }
        }
        return nullptr;
    }

    Item GetFromActive(int index) const {
        return index >= 0 && index < static_cast<int>(mActiveList.size()) ? mActiveList[index] : nullptr;
    }

    /// Takes back handed-out items whose nodes other code has hidden.
    void RelocateInactive() {
        for (int index = static_cast<int>(mActiveList.size()) - 1; index >= 0; --index) {
            const Item item = mActiveList[index];
            if (!item || !item->node().IsActive()) Active(item, false, index);
        }
    }

    /// Appends the other pool's items that this one lacks, handed out and free, without moving them.
    void Merge(const CustomPool& other) {
        for (const Item& item : other.mActiveList) {
            if (!Contains(mActiveList, item)) mActiveList.push_back(item);
        }
        for (const Item& item : other.mInactiveList) {
            if (!Contains(mInactiveList, item)) mInactiveList.push_back(item);
        }
    }

    /// The one move between the lists. An index of -1 removes by value.
    /// Takes the item by value: it may be an element of the list it leaves, which the erase shifts.
    void Active(Item item, bool value, int index) {
        std::vector<Item>& from = value ? mInactiveList : mActiveList;
        std::vector<Item>& to = value ? mActiveList : mInactiveList;
        to.push_back(item);
        if (index != -1 && index < static_cast<int>(from.size())) {
            from.erase(from.begin() + index);
        } else {
            EraseFirst(from, item);
        }
        ComponentExtension::SetActive(item.Get(), value);
    }

private:
    void Build(int initialCount, Node* parent, bool builtIn, std::string templateName,
               const Ref<Node>& templateObject = nullptr) {
        if (mName.empty()) mName = templateName;
        if (!parent) mParent = Node::Create(fmt::format("Pool_{0}", mName));
        if (mTemplate && initialCount > 0) {
            ComponentExtension::Prepare(mInactiveList, mTemplate, parent, initialCount, templateName);
        }
        const Ref<Node> original =
            templateObject ? templateObject : (mTemplate ? Ref<Node>(&mTemplate->node()) : nullptr);
        if (!builtIn || !original) return;
        original->SetParent(parent);
        original->SetAsLastSibling();
        original->SetActive(false);
    }

    void RecycleOldestAtLimit() {
        if (mLimitNumber <= 0 || static_cast<int>(mActiveList.size()) != mLimitNumber) return;
        // Left shown: it is the very item handed out next.
        mInactiveList.push_back(mActiveList.front());
        mActiveList.erase(mActiveList.begin());
    }

    Item HandOut(Vec3 position, bool isWorldPosition) {
        const int index = static_cast<int>(mInactiveList.size()) - 1;
        const Item item = mInactiveList[index];
        if (item) {
            if (isWorldPosition) {
                item->node().SetPosition(position);
            } else {
                item->node().SetLocalPosition(position);
            }
        }
        Active(item, true, index);
        if (onSpawn) onSpawn(item);
        if (mPushToLastSibling && item) item->node().SetAsLastSibling();
        return item;
    }

    static bool Same(const Item& a, const Item& b) { return a && b && a.Get() == b.Get(); }
    static bool Contains(const std::vector<Item>& list, const Item& item) {
        return std::ranges::any_of(list, [&](const Item& held) { return Same(held, item); });
    }
    static Item FindEqual(const std::vector<Item>& list, const Item& item) {
        const auto found =
            std::ranges::find_if(list, [&](const Item& held) { return held.Get() == item.Get(); });
        return found != list.end() ? *found : nullptr;
    }
    static void EraseFirst(std::vector<Item>& list, const Item& item) {
        const auto found =
            std::ranges::find_if(list, [&](const Item& held) { return held.Get() == item.Get(); });
        if (found != list.end()) list.erase(found);
    }
    static void DestroyObject(const Item& item) {
        if (item) item->node().Destroy();
    }

    Item mTemplate;
    Ref<Node> mParent;
    std::string mName;
    bool mPushToLastSibling = false;
    bool mAutoRelocate = false;
    int mLimitNumber = 0;
    std::vector<Item> mActiveList;
    std::vector<Item> mInactiveList;
};

}  // namespace cog
