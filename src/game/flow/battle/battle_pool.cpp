/*
 * Keeps the battle's templates and hands out copies of them through the pooling of `PoolManager`.
 * `Init` first makes copies under the `spawn...` parents, so that the getters find some ready once
 * the fight runs. Units, bullets and gear items are picked from a list by id, and their getters
 * share one range check in `TemplateIn`. Other objects have a template member of their own.
 */
#include "game/flow/battle/battle_pool.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "engine/base/log.h"
#include "engine/render/puppet.h"

namespace cog::Varn {

COG_COMPONENT(Pool);

namespace {
// Half of `kMostNumbersShown`, so a very crowded fight may still go past what was set aside.
constexpr std::size_t kBusyNumbers = 64;
constexpr std::size_t kBusySparks = 16;
}  // namespace

void Pool::Describe(Fields& fields) {
    // The order within these lists carries meaning: an id is turned straight into a position, so
    // moving an entry changes what that id brings up.
    fields("listEnemy", listEnemy)("listAlly", listAlly)("listBullet", listBullet)(
        "listBulletEnemy", listBulletEnemy)("listGearSpawnItemTemplate", listGearSpawnItemTemplate);
    fields("weapon", weapon)("coin", coin)("AOE", AOE)("aimPoint", aimPoint)("fakeTarget", fakeTarget);
    fields("vfxSomkeDie", vfxSomkeDie)("vfxHit", vfxHit)("vfxMerge", vfxMerge)("vfxMergeMax", vfxMergeMax)(
        "vfxPoison", vfxPoison)("vfxBuffHp", vfxBuffHp)("vfxBuffStrong", vfxBuffStrong)("vfxLight", vfxLight)(
        "vfxBoom", vfxBoom)("vfxHitBlood", vfxHitBlood)("vfxGearFly", vfxGearFly)(
        "iceVfxTemplate", iceVfxTemplate)("stunVfxTemplate", stunVfxTemplate)(
        "thunderVfxTemplate", thunderVfxTemplate)("lighitngVfxTemplate", lighitngVfxTemplate)(
        "spawnVfxEnemy", spawnVfxEnemy)("spawnVfxAlly", spawnVfxAlly);
    fields("txtDamage", txtDamage)("txtDamageCrit", txtDamageCrit)("txtHealth", txtHealth)(
        "iconSkillTemplate", iconSkillTemplate);
    fields("spawnEnemy", spawnEnemy)("spawnBullet", spawnBullet)("spawnBg", spawnBg)(
        "spawnWeapon", spawnWeapon)("spawnVfx", spawnVfx)("spawnCoin", spawnCoin)("SpawnIconSkill",
                                                                                  SpawnIconSkill);
}

// Code elsewhere reaches the pool through `ins`; `CoinBurst`, for one, pays at once without
// showing coins while it is unset.
void Pool::OnCreate() { ins = this; }

void Pool::Init() {
    // A template left unset is passed over, so a scene need not fill them all.
    const auto warm = [this](const Ref<Node>& what, int amount, const Ref<Node>& parent) {
        if (what) SetUpInit(what, amount, parent);
    };
    // One copy for each entry. An unset entry is skipped but keeps its place, so the ids after it
    // still fit.
    const auto warmAll = [&](const std::vector<Ref<Node>>& list, const Ref<Node>& parent) {
        for (const Ref<Node>& what : list) warm(what, 1, parent);
    };
    warmAll(listEnemy, spawnEnemy);
    // Allies share the parent of the enemies.
    warmAll(listAlly, spawnEnemy);
    warmAll(listBullet, spawnBullet);
    warm(weapon, 2, spawnWeapon);
    warm(vfxSomkeDie, 2, spawnVfx);
    warm(coin, 5, spawnCoin);
    warm(vfxHit, 2, spawnVfx);
    for (const Ref<Node>& what : {vfxMerge, vfxPoison}) warm(what, 1, spawnVfx);
    warm(AOE, 1, spawnBullet);
    for (const Ref<Node>& what : {vfxBuffHp, vfxBuffStrong, vfxLight, txtDamage, txtHealth, txtDamageCrit})
        warm(what, 1, spawnVfx);
    warm(iconSkillTemplate, 5, SpawnIconSkill);
    for (const Ref<Node>& what : {vfxMergeMax, iceVfxTemplate, stunVfxTemplate, thunderVfxTemplate,
                                  lighitngVfxTemplate, aimPoint, vfxHitBlood})
        warm(what, 1, spawnVfx);
    warmAll(listBulletEnemy, spawnBullet);
    // These copies are made without a parent.
    warmAll(listGearSpawnItemTemplate, nullptr);
    for (const Ref<Node>& what : {spawnVfxEnemy, spawnVfxAlly}) warm(what, 1, spawnVfx);
    warm(fakeTarget, 1, &node());
    for (const Ref<Node>& what : {vfxBoom, vfxGearFly}) warm(what, 1, spawnVfx);
    // What a busy wave shows most at once, made now rather than in the middle of the fight.
    Reserve(txtDamage, kBusyNumbers);
    // Critical and healing numbers get no such reserve and start with the single copy made above.
    Reserve(vfxHit, kBusySparks);
}

Ref<Node> Pool::TemplateIn(const std::vector<Ref<Node>>& list, int index, std::string_view what) {
    // The size is cast to int so that a negative index compares as negative. With ids counted from
    // 1, id 0 arrives as -1, and in a list of 5, id 6 arrives as 5; both are refused.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error("No {} template at {}", what, index);
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

Ref<Node> Pool::FromList(const std::vector<Ref<Node>>& list, int index, std::string_view what) {
    return getPollObject(TemplateIn(list, index, what));
}

// Ids count from 1, so enemy 3 is entry 2 of the list.
Ref<Node> Pool::GetEnemy(int id) { return FromList(listEnemy, id - 1, "enemy"); }
void Pool::WarmEnemy(int id) const {
    const Ref<Node> copy = FindHidden(TemplateIn(listEnemy, id - 1, "enemy"));
    // No copy is made for this: with none hidden, nothing is warmed ahead.
    if (!copy) return;
    for (const Ref<Puppet>& figure : copy->GetComponentsInChildren<Puppet>()) figure->Warm();
}

Ref<Node> Pool::GetAlly(int id) { return FromList(listAlly, id - 1, "ally"); }
Ref<Node> Pool::GetBullet(int id) { return FromList(listBullet, id - 1, "bullet"); }
// The id is the position itself, with no 1 taken off as for the other lists.
Ref<Node> Pool::GetBuleltEnemy(int id) { return FromList(listBulletEnemy, id, "enemy bullet"); }

// Counts from 0 like `GetBuleltEnemy`, so one id means the same shot in both.
void Pool::GrowEnemyShots(int id, std::size_t more) {
    Grow(TemplateIn(listBulletEnemy, id, "enemy bullet"), more);
}

Ref<Node> Pool::GetItemSpawnGear(int id) {
    Ez::Log(fmt::format("idddd{}", id));
    return FromList(listGearSpawnItemTemplate, id - 1, "item attack");
}

// Faction 0 is the allies' side; every other value gets the enemy effect.
Ref<Node> Pool::GetVfxSpawnUnit(int faction) {
    return getPollObject(faction != 0 ? spawnVfxEnemy : spawnVfxAlly);
}

}  // namespace cog::Varn
