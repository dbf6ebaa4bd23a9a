/// One pool for each template under a shared container node, remembering which template each copy came
/// from so that a copy can be released without naming it.
#pragma once

#include <map>
#include <memory>

#include "utilities/common/debug.h"
#include "utilities/common/pools/custom_pool.h"

namespace cog {

template <std::derived_from<Component> T>
class PoolsContainer {
public:
    using Item = Ref<T>;
    using Pool = CustomPool<T>;

    explicit PoolsContainer(Node* containerNode) : container(containerNode) {}

    /// Makes the container node under `parent`, at its origin and unturned.
    PoolsContainer(std::string containerName, int initialNumber, Node* parent = nullptr)
        : mInitialNumber(initialNumber) {
        const Ref<Node> made = Node::Create(std::move(containerName));
        made->SetParent(parent);
        made->SetLocalPosition(Vec3{});
        made->SetEuler(Vec3{});
        container = made;
    }

    /// The template's pool, made on first use with auto-relocation on.
    Pool& Get(const Item& templateItem) {
        const int id = ComponentExtension::SceneObjectId(*templateItem);
        auto found = poolDict.find(id);
        if (found == poolDict.end()) {
            found = poolDict
                        .emplace(id, std::make_unique<Pool>(templateItem, mInitialNumber, container.Get(), "",
                                                            true))
                        .first;
        }
        return *found->second;
    }

    Pool& Add(const Item& templateItem) {
        if (poolDict.contains(ComponentExtension::SceneObjectId(*templateItem))) {
            Debug::Log(templateItem->node().Name() + " has already existed!");
        }
        return Get(templateItem);
    }

    /// Registers a pool made elsewhere, or merges its items into the template's pool already held.
    void Add(std::unique_ptr<Pool> pool) {
        if (!pool || !pool->Template()) return;
        const int id = ComponentExtension::SceneObjectId(*pool->Template());
        const auto found = poolDict.find(id);
        if (found == poolDict.end()) {
            poolDict.emplace(id, std::move(pool));
            return;
        }
        found->second->Merge(*pool);
    }

    void CreatePool(const Item& templateItem, const std::vector<Item>& builtIns) {
        Get(templateItem).AddOutsiders(builtIns);
    }

    Item Spawn(const Item& templateItem) { return Spawn(templateItem, Vec3{}); }
    Item Spawn(const Item& templateItem, Vec3 position) {
        return Record(templateItem, Get(templateItem).Spawn(position, true));
    }
    Item Spawn(const Item& templateItem, const Node& point) {
        return Record(templateItem, Get(templateItem).Spawn(point));
    }

    /// Into the pool it came from; a copy the container never handed out is offered to every pool.
    void Release(const Item& item) {
        if (!item) return;
        const auto found = idOfAllClones.find(ComponentExtension::SceneObjectId(*item));
        if (found != idOfAllClones.end()) {
            Release(found->second, item);
        } else {
            ReleaseEverywhere(item);
        }
    }
    void Release(const Item& templateItem, const Item& item) {
        Release(ComponentExtension::SceneObjectId(*templateItem), item);
    }
    void Release(int templateId, const Item& item) {
        const auto found = poolDict.find(templateId);
        if (found != poolDict.end()) {
            found->second->Release(item);
        } else {
            ReleaseEverywhere(item);
        }
    }
    void Release(const Node& object) {
        for (auto& [id, pool] : poolDict) pool->Release(object);
    }

    void ReleaseAll() {
        for (auto& [id, pool] : poolDict) pool->ReleaseAll();
    }

    /// Pool by pool.
    std::vector<Item> GetActiveList() const {
        std::vector<Item> all;
        for (const auto& [id, pool] : poolDict)
            all.insert(all.end(), pool->ActiveList().begin(), pool->ActiveList().end());
        return all;
    }

    Item FindComponent(const Node* object) const {
        for (const auto& [id, pool] : poolDict) {
            if (const Item found = pool->FindComponent(object)) return found;
        }
        return nullptr;
    }

    /// Keyed by the template's node id.
    std::map<int, std::unique_ptr<Pool>> poolDict;
    Ref<Node> container;
    int mInitialNumber = 0;
    /// Every copy handed out, by node id, with its template's node id. Entries stay.
    std::map<int, int> idOfAllClones;

private:
    Item Record(const Item& templateItem, Item item) {
        if (item)
            idOfAllClones.try_emplace(ComponentExtension::SceneObjectId(*item),
                                      ComponentExtension::SceneObjectId(*templateItem));
        return item;
    }

    void ReleaseEverywhere(const Item& item) {
        for (auto& [id, pool] : poolDict) pool->Release(item);
    }
};

}  // namespace cog
