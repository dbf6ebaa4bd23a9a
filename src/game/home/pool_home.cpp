/*
 * Fills the home scene's object pools from the template nodes and publishes the instance through
 * ins, which callers such as PanelSkill test before use.
 */
#include "game/home/pool_home.h"

namespace cog {

COG_COMPONENT(PoolHome);

namespace {
// Enough for one raise, which sends PanelSkill::kIcons, also five, flying together.
constexpr int kTalentIcons = 5;
}

void PoolHome::Describe(Fields& fields) {
    fields("iconSkill", iconSkill)("uiGear", uiGear)("uiPrint", uiPrint)("iconPrint", iconPrint);
    fields("iconChip", iconChip)("iconGem", iconGem)("iconKey", iconKey)("uiChangeStat", uiChangeStat);
    fields("uiNoti", uiNoti)("SpawnIconSkill", SpawnIconSkill)("SpawnGear", SpawnGear)("spawnPrint",
                                                                                       spawnPrint);
    fields("spawnChip", spawnChip);
}

void PoolHome::OnCreate() {
    PoolManager::OnCreate();
    ins = this;
}

void PoolHome::Init() {
    const auto setUp = [this](const Ref<Node>& poolTemplate, int amount, const Ref<Node>& parent) {
        // A template left unset gets no pool.
        if (poolTemplate) SetUpInit(poolTemplate, amount, parent);
    };
    setUp(iconSkill, kTalentIcons, SpawnIconSkill);
    setUp(uiGear, 1, SpawnGear);
    setUp(uiPrint, 1, spawnPrint);
    // These six templates share one parent, while the three above have their own.
    for (const Ref<Node>& icon : {iconPrint, iconChip, iconGem, iconKey, uiChangeStat, uiNoti}) {
        setUp(icon, 1, spawnChip);
    }
}

}  // namespace cog
