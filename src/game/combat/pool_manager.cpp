/*
 * Hands out hidden copies of template nodes and makes more when none is free. Each pool keeps one
 * bit per copy, set while the copy is hidden; a component on the copy updates it, so giving a copy
 * back means just deactivating it. Taking a copy doesn't mark it: it is handed over hidden, and
 * the caller must show it before asking again, or the same copy can be handed out twice.
 */
#include "game/combat/pool_manager.h"

#include <bit>

#include <fmt/core.h>

namespace cog {

/// Rides on each copy of a pool and reports when the copy comes into use or is given back.
class PooledCopy final : public Component {
public:
    Ref<PoolManager> owner;
    std::size_t poolIndex = 0;
    std::size_t copyIndex = 0;

private:
    void OnEnable() override { Report(false); }
    void OnDisable() override { Report(true); }
    void Report(bool isHidden) const {
        if (owner) owner->MarkHidden(poolIndex, copyIndex, isHidden);
    }
};

COG_COMPONENT(PoolManager);
COG_COMPONENT(PooledCopy);

namespace {
constexpr std::size_t kBits = 64;
}  // namespace

void PoolManager::OnCreate() { ins = this; }

Ref<Node> PoolManager::MakeCopy(std::size_t poolIndex) {
    Pell::Pool& pool = *listPool[poolIndex];
    const Ref<Node> copy = Instantiate(pool.poolTemplate, pool.parentSpawn.Get());
    copy->SetActive(false);
    const Ref<PooledCopy> tracker = copy->AddComponent<PooledCopy>();
    tracker->owner = this;
    tracker->poolIndex = poolIndex;
    // Read before the push_back, so it is the copy's place in the list. The tracker keeps both
    // indexes, so reordering either list or removing entries would make its reports hit the wrong
    // copy.
    tracker->copyIndex = pool.listPoolObject.size();
    pool.listPoolObject.push_back(copy);
    // The copy was hidden before it had a tracker, so its first mark is set by hand.
    MarkHidden(poolIndex, tracker->copyIndex, true);
    return copy;
}

void PoolManager::MarkHidden(std::size_t poolIndex, std::size_t copyIndex, bool isHidden) {
    if (poolIndex >= listPool.size()) return;
    std::vector<std::uint64_t>& hidden = listPool[poolIndex]->hidden;
    // Copy 130 is bit 2 of word 2, so 3 words are needed; added words start at 0, which means not
    // hidden.
    if (hidden.size() <= copyIndex / kBits) hidden.resize(copyIndex / kBits + 1);
    const std::uint64_t bit = std::uint64_t{1} << (copyIndex % kBits);
    if (isHidden)
        hidden[copyIndex / kBits] |= bit;
    else
        hidden[copyIndex / kBits] &= ~bit;
}

void PoolManager::SetUpInit(const Ref<Node>& poolTemplate, int amount, const Ref<Node>& parentSpawn) {
    listPool.push_back(std::make_unique<Pell::Pool>(Pell::Pool{poolTemplate, {}, parentSpawn, {}}));
    const std::size_t poolIndex = listPool.size() - 1;
    for (int i = 0; i < amount; ++i) {
        const Ref<Node> copy = MakeCopy(poolIndex);
        copy->SetName(fmt::format("{}{}", copy->Name(), i));
    }
}

std::size_t PoolManager::IndexOf(const Ref<Node>& poolTemplate) const {
    // The list's size stands for not found, and callers check for it before indexing.
    if (!poolTemplate) return listPool.size();
    const auto found =
        std::ranges::find_if(listPool, [&](const auto& pool) { return pool->poolTemplate == poolTemplate; });
    return static_cast<std::size_t>(found - listPool.begin());
}

Ref<Node> PoolManager::LowestHidden(const Pell::Pool& pool) {
    // The lowest copy marked hidden; every copy says when it is shown or hidden, its parent's doing included.
    for (std::size_t word = 0; word < pool.hidden.size(); ++word) {
        // `bits & (bits - 1)` drops the lowest set bit: 0b1100 gives index 2, then 0b1000 gives
        // index 3.
        for (std::uint64_t bits = pool.hidden[word]; bits != 0; bits &= bits - 1) {
            const std::size_t index = word * kBits + static_cast<std::size_t>(std::countr_zero(bits));
            const Ref<Node>& copy = pool.listPoolObject[index];
            // The bit only nominates a copy; one that is gone or turns out to be active is passed
            // over.
            if (copy && !copy->IsActiveInScene()) return copy;
        }
    }
    return nullptr;
}

Ref<Node> PoolManager::FindHidden(const Ref<Node>& poolTemplate) const {
    const std::size_t index = IndexOf(poolTemplate);
    return index < listPool.size() ? LowestHidden(*listPool[index]) : nullptr;
}

Ref<Node> PoolManager::getPollObject(const Ref<Node>& poolTemplate) {
    const std::size_t index = IndexOf(poolTemplate);
    if (index >= listPool.size()) return nullptr;
    if (Ref<Node> copy = LowestHidden(*listPool[index])) return copy;
    return MakeCopy(index);
}

void PoolManager::Reserve(const Ref<Node>& poolTemplate, std::size_t amount) {
    const std::size_t index = IndexOf(poolTemplate);
    // `amount` counts all copies, in use or not: with 5 made, asking for 8 adds 3 and asking for 4
    // adds none.
    if (index >= listPool.size()) return;
    while (listPool[index]->listPoolObject.size() < amount) MakeCopy(index);
}

void PoolManager::Grow(const Ref<Node>& poolTemplate, std::size_t more) {
    Reserve(poolTemplate, CountOf(poolTemplate) + more);
}

Ref<Node> PoolManager::TakeCapped(const Ref<Node>& poolTemplate, std::size_t most) {
    const std::size_t index = IndexOf(poolTemplate);
    if (index >= listPool.size()) return nullptr;
    Pell::Pool& pool = *listPool[index];
    if (Ref<Node> copy = LowestHidden(pool)) return copy;
    // One copy is allowed even when `most` is 0, so the list is never empty at the remainder
    // below.
    if (pool.listPoolObject.size() < std::max<std::size_t>(most, 1)) return MakeCopy(index);
    // At the cap, copies are reused in list order whether in use or not: with 3 copies, counts of
    // 3, 4 and 5 take copies 0, 1 and 2.
    const Ref<Node> copy = pool.listPoolObject[pool.nextReused++ % pool.listPoolObject.size()];
    // Hidden first, so that showing it again enables it anew, as with any other copy taken from
    // the pool.
    if (copy) copy->SetActive(false);
    return copy;
}

std::size_t PoolManager::CountOf(const Ref<Node>& poolTemplate) const {
    const std::size_t index = IndexOf(poolTemplate);
    return index < listPool.size() ? listPool[index]->listPoolObject.size() : 0;
}

}  // namespace cog
