/// Pools of hidden copies of templates. A caller takes a free copy, places and shows it; hiding returns it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace cog {

namespace Pell {

struct Pool {
    Ref<Node> poolTemplate;
    /// In the order made, shown or not. Copies are never taken out.
    std::vector<Ref<Node>> listPoolObject;
    /// None puts new copies at the top of the scene.
    Ref<Node> parentSpawn;
    /// A bit for each copy that is hidden, so that the lowest is found without looking at every copy.
    std::vector<std::uint64_t> hidden;
    /// The copy that a full capped pool hands out next.
    std::size_t nextReused = 0;
};

}  // namespace Pell

class PoolManager : public Component {
public:
    static inline Ref<PoolManager> ins;

    /// A new pool of `amount` hidden copies, named by their index. An earlier pool of the template wins.
    void SetUpInit(const Ref<Node>& poolTemplate, int amount, const Ref<Node>& parentSpawn);
    /// The first hidden copy, or a new hidden one when all are in use; none for a template without a pool.
    Ref<Node> getPollObject(const Ref<Node>& poolTemplate);
    /// More hidden copies, until the template's pool holds `amount`; nothing without a pool.
    void Reserve(const Ref<Node>& poolTemplate, std::size_t amount);
    /// `more` hidden copies on top of what the template's pool holds; nothing without a pool.
    void Grow(const Ref<Node>& poolTemplate, std::size_t more);
    /// The first hidden copy, or none when every copy is in use or the template has no pool.
    Ref<Node> FindHidden(const Ref<Node>& poolTemplate) const;
    /// As `getPollObject`, but a pool of `most` copies in use grows no further: it hands out its copies in
    /// turn, each hidden first, so that showing it starts it afresh.
    Ref<Node> TakeCapped(const Ref<Node>& poolTemplate, std::size_t most);
    /// The copies made so far by the template's pool; 0 without one.
    std::size_t CountOf(const Ref<Node>& poolTemplate) const;

    /// Addresses stay put while pools are added in the middle of a walk.
    std::vector<std::unique_ptr<Pell::Pool>> listPool;

protected:
    void OnCreate() override;

private:
    friend class PooledCopy;

    /// A new hidden copy, which tells the pool whenever it is shown or hidden.
    Ref<Node> MakeCopy(std::size_t poolIndex);
    void MarkHidden(std::size_t poolIndex, std::size_t copyIndex, bool isHidden);
    /// The template's place in `listPool`; its size when it has no pool.
    std::size_t IndexOf(const Ref<Node>& poolTemplate) const;
    static Ref<Node> LowestHidden(const Pell::Pool& pool);
};

}  // namespace cog
