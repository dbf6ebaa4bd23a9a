/// The battle's pool of every reusable object: units, bullets, effects, floating numbers and coins.
/// Each getter answers a hidden copy that the caller places and shows.
#pragma once

#include "game/combat/pool_manager.h"

namespace cog::Varn {

class Pool final : public PoolManager {
public:
    void Describe(Fields& fields) override;

    static inline Ref<Pool> ins;
    static constexpr std::size_t kMostNumbersShown = 128;

    /// Warms every pool for a battle.
    void Init();

    Ref<Node> GetEnemy(int id);
    /// Asks ahead for the figure of that enemy, as a hidden copy shows it, so that the first of its kind to
    /// come does not stall its frame.
    void WarmEnemy(int id) const;
    Ref<Node> GetAlly(int id);
    Ref<Node> GetBullet(int id);
    Ref<Node> GetItemSpawnGear(int id);
    /// Counted from 0.
    Ref<Node> GetBuleltEnemy(int id);
    /// `more` hidden copies of that enemy shot on top of those made; an id outside the list is logged.
    void GrowEnemyShots(int id, std::size_t more);
    Ref<Node> GetVfxSpawnUnit(int faction);
    Ref<Node> GetWeapon() { return getPollObject(weapon); }
    Ref<Node> GetCoin() { return getPollObject(coin); }
    Ref<Node> GetAOE() { return getPollObject(AOE); }
    Ref<Node> GetAimPoint() { return getPollObject(aimPoint); }
    Ref<Node> GetFakeTarget() { return getPollObject(fakeTarget); }
    Ref<Node> GetVfxSomkeDie() { return getPollObject(vfxSomkeDie); }
    Ref<Node> GetVfxHit() { return getPollObject(vfxHit); }
    Ref<Node> GetVfxMerge() { return getPollObject(vfxMerge); }
    Ref<Node> GetVfxMergeMax() { return getPollObject(vfxMergeMax); }
    Ref<Node> GetVfxPoison() { return getPollObject(vfxPoison); }
    Ref<Node> GetVfxBuffHp() { return getPollObject(vfxBuffHp); }
    Ref<Node> GetVfxBuffStrong() { return getPollObject(vfxBuffStrong); }
    Ref<Node> GetVfxLight() { return getPollObject(vfxLight); }
    Ref<Node> GetVfxBoom() { return getPollObject(vfxBoom); }
    Ref<Node> GetVfxHitBlood() { return getPollObject(vfxHitBlood); }
    Ref<Node> GetVfxGearFly() { return getPollObject(vfxGearFly); }
    Ref<Node> GetVfxIce() { return getPollObject(iceVfxTemplate); }
    Ref<Node> GetVfxStun() { return getPollObject(stunVfxTemplate); }
    Ref<Node> GetVfxThunder() { return getPollObject(thunderVfxTemplate); }
    Ref<Node> GetVfxLighting() { return getPollObject(lighitngVfxTemplate); }
    /// Floating numbers: at most `kMostNumbersShown` of each kind are up at once; past that, a new one takes
    /// the place of an old one, since a crowd's numbers would only pile up unread and slow the fight.
    Ref<Node> GetTxtDamage() { return TakeCapped(txtDamage, kMostNumbersShown); }
    Ref<Node> GetTxtDamageCrit() { return TakeCapped(txtDamageCrit, kMostNumbersShown); }
    Ref<Node> GetTxtHealth() { return TakeCapped(txtHealth, kMostNumbersShown); }
    Ref<Node> GetIconSkill() { return getPollObject(iconSkillTemplate); }

    std::vector<Ref<Node>> listEnemy, listAlly, listBullet, listBulletEnemy, listGearSpawnItemTemplate;
    Ref<Node> weapon, coin, AOE, aimPoint, fakeTarget;
    Ref<Node> vfxSomkeDie, vfxHit, vfxMerge, vfxMergeMax, vfxPoison, vfxBuffHp, vfxBuffStrong, vfxLight,
        vfxBoom, vfxHitBlood, vfxGearFly, iceVfxTemplate, stunVfxTemplate, thunderVfxTemplate,
        lighitngVfxTemplate, spawnVfxEnemy, spawnVfxAlly;
    Ref<Node> txtDamage, txtDamageCrit, txtHealth, iconSkillTemplate;
    Ref<Node> spawnEnemy, spawnBullet, spawnBg, spawnWeapon, spawnVfx, spawnCoin, SpawnIconSkill;

private:
    void OnCreate() override;
    /// An id outside its list is logged and answers none, here and in `FromList`, which answers a copy.
    static Ref<Node> TemplateIn(const std::vector<Ref<Node>>& list, int index, std::string_view what);
    Ref<Node> FromList(const std::vector<Ref<Node>>& list, int index, std::string_view what);
};

}  // namespace cog::Varn
