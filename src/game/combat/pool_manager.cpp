#include "game/combat/pool_manager.h"

#include <fmt/core.h>

namespace cog {

COG_COMPONENT(PoolManager);

void PoolManager::OnCreate() { ins = this; }

Ref<Node> PoolManager::MakeCopy(const Pell::Pool& pool) {
    const Ref<Node> copy = Instantiate(pool.poolTemplate, pool.parentSpawn.Get());
    copy->SetActive(false);
    return copy;
}

void PoolManager::SetUpInit(const Ref<Node>& poolTemplate, int amount, const Ref<Node>& parentSpawn) {
    auto pool = std::make_unique<Pell::Pool>(Pell::Pool{poolTemplate, {}, parentSpawn});
    for (int i = 0; i < amount; ++i) {
        const Ref<Node> copy = MakeCopy(*pool);
        copy->SetName(fmt::format("{}{}", copy->Name(), i));
        pool->listPoolObject.push_back(copy);
    }
    listPool.push_back(std::move(pool));
}

Ref<Node> PoolManager::getPollObject(const Ref<Node>& poolTemplate) {
    if (!poolTemplate) return nullptr;
    const auto found =
        std::ranges::find_if(listPool, [&](const auto& pool) { return pool->poolTemplate == poolTemplate; });
    if (found == listPool.end()) return nullptr;
    Pell::Pool& pool = **found;
    for (const Ref<Node>& copy : pool.listPoolObject) {
        if (copy && !copy->IsActiveInScene()) return copy;
    }
    const Ref<Node> copy = MakeCopy(pool);
    pool.listPoolObject.push_back(copy);
    return copy;
}

std::size_t PoolManager::CountOf(const Ref<Node>& poolTemplate) const {
    for (const auto& pool : listPool) {
        if (pool->poolTemplate == poolTemplate) return pool->listPoolObject.size();
    }
    return 0;
}

}  // namespace cog
