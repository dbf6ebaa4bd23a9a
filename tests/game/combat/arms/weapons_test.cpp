/*
 * Arms the hero with one more weapon per case and checks when it fires, whom it aims at and how
 * much it deals. Arm takes the weapon from the pool, activates it and starts it with Init; from
 * then on it runs by itself until StopShoot. Loops over several guns therefore stop each gun and
 * clear its enemy before the next begins.
 */
#include <gtest/gtest.h>

#include "arms_fixture.h"
#include "core/manager_event.h"

namespace cog {
namespace {

class WeaponsTest : public ArmsTest {
protected:
    /// A second weapon for the hero, as the pool hands it out.
    Ref<IWeapon> Arm(const StatWeapon& row) {
        const Ref<Node> object = Varn::Pool::ins->GetWeapon();
        object->SetActive(true);
        const Ref<IWeapon> weapon = object->GetComponent<IWeapon>();
        weapon->Init(hero, row, 0);
        return weapon;
    }

    // Starts from a copy of the first shipped gun, so the fields not set here keep workable
    // values.
    static StatWeapon Gun(int attack, float period, float damage = 5) {
        StatWeapon row = Tables().listStatGearGun.front();
        row.Type_Attack = attack;
        row.Firerate = period;
        row.Damage = damage;
        return row;
    }

    // Built before a test's body runs, since Arm passes the hero to Init as the weapon's owner.
    Ref<Varn::Player> hero = Hero();
};

TEST_F(WeaponsTest, EveryShippedGunHurtsTheEnemy) {
    for (const StatWeapon& row : Tables().listStatGearGun) {
        if (row.Rarity_Item != 1) continue;
        const Ref<IEnemy> enemy = Enemy(4, 1000);
        const Ref<IWeapon> weapon = Arm(row);
        // One full period, plus time for the fire delay and the flight.
        Wait(row.GetFireRate() + 1.5f);
        EXPECT_LT(enemy->hp, 1000) << row.name;
        weapon->StopShoot();
        enemy->SetActive(false);
        EnemyManager::ins->listEnemy.clear();
    }
}

TEST_F(WeaponsTest, AGunFasterThanItsFireDelayStillFiresEveryPeriod) {
    for (const int attack : {StatWeapon::kSingle, StatWeapon::kBurst}) {
        const Ref<IEnemy> enemy = Enemy(3, 1000);
        const Ref<IWeapon> weapon = Arm(Gun(attack, 0.1f));
        Wait(2);
        const float shots = (1000 - enemy->hp) / 5;
        // Two seconds hold 20 periods of 0.1. The bounds of 12 and 25 leave room for the delay
        // before the first hit and for shots still in the air.
        EXPECT_GE(shots, attack == StatWeapon::kBurst ? 25 : 12) << attack;
        weapon->StopShoot();
        enemy->SetActive(false);
        EnemyManager::ins->listEnemy.clear();
    }
}

TEST_F(WeaponsTest, AGunWithoutAPeriodOrAKnownAttackFiresNothing) {
    const Ref<IEnemy> enemy = Enemy(3);
    const Ref<IWeapon> still = Arm(Gun(StatWeapon::kSingle, 0));
    // An unknown attack still runs its period and looks for a target, and only the firing is left
    // out. With a period of zero not even the search takes place.
    const Ref<IWeapon> unknown = Arm(Gun(7, 0.5f));
    Wait(0.55f);
    EXPECT_EQ(unknown->Target(), &enemy->node()) << "it still finds a target";
    Wait(2);
    EXPECT_EQ(enemy->hp, 100);
    EXPECT_EQ(still->Target(), nullptr);
}

TEST_F(WeaponsTest, TheAttackSpeedBuffRestartsEveryPeriod) {
    const Ref<IWeapon> weapon = Arm(Gun(StatWeapon::kSingle, 2));
    Wait(1);
    // The reset comes at 1 second, so a whole period of 2 ends at 3. The check at 2.9 finds no
    // hit, though the old count would have run out at 2; by 3.9 one shot has landed.
    ManagerEvent::RaiseEvent(EventCMD::RESET_CD_ALLY);
    const Ref<IEnemy> enemy = Enemy(3);
    Wait(1.9f);
    EXPECT_EQ(enemy->hp, 100) << "the next shot waits a whole period";
    Wait(1);
    EXPECT_EQ(enemy->hp, 95);
    EXPECT_GT(weapon->Row().Firerate, 0);
}

TEST_F(WeaponsTest, AChainLinksTheHeroToTheThreeEnemiesNearestIt) {
    // The farthest enemy is listed first, so links taken in list order would fail. The period of 5
    // leaves time for one volley only: 100 - 8 = 92.
    const Ref<IEnemy> far = Enemy(6);
    const Ref<IEnemy> nearest = Enemy(1);
    const Ref<IEnemy> second = Enemy(2);
    const Ref<IEnemy> third = Enemy(3);
    Arm(Gun(StatWeapon::kChain, 5, 8));
    Wait(0.5f);
    for (const Ref<IEnemy>& linked : {nearest, second, third}) EXPECT_EQ(linked->hp, 92);
    EXPECT_EQ(far->hp, 100);
}

TEST_F(WeaponsTest, ATargetRuleOfYouAimsAtTheHero) {
    // A damage of 0, since the shot is aimed at the hero. The enemy is there to show that the rule
    // passes it over.
    StatWeapon row = Gun(StatWeapon::kSingle, 1, 0);
    row.Type_Target = 5;
    const Ref<IWeapon> weapon = Arm(row);
    Enemy(3);
    Wait(1.1f);
    EXPECT_EQ(weapon->Target(), &hero->node());
}

}  // namespace
}  // namespace cog
