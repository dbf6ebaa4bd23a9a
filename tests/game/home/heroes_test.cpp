/*
 * Exercises the Heroes tab: unit kinds, heroes, and the level-up popup. The fixture sets the
 * balance, enters the home scene at a chapter where the tab is open, and offers helpers to reach a
 * hero or accept a gem offer. Tests press the buttons by path and compare the saved character
 * group, the currency and the challenge counters with the texts on screen. Where coins run out,
 * gems are charged at five coins a gem for the whole price, and the coins stay as they were.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/render/puppet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/flow/screens/not_enough.h"
#include "game/home/home_fixture.h"
#include "game/home/panel_character.h"
#include "game/home/popup_upgrade_hero.h"
#include "utilities/ui/just_button.h"

namespace cog {
namespace {

using Varn::SaveGame;

constexpr int kCorkGunner = 1;

class HeroesTest : public HomeTest {
protected:
    static DataCharacterGroup& Heroes() { return SaveGame::dataCharacterGroup; }
    static PanelCharacter& Tab() { return *UIHome::ins->panelCharacter; }
    static float Challenge(int id) { return SaveGame::dataCollection.listChallangeValue[id]; }

    // Chapter 6 lies past the stage at which this tab unlocks. Both balances are overwritten, so
    // leftovers from an earlier loop pass don't count.
    void OpenTab(float coins, float gems = 0) {
        Currency().SetCoin(coins);
        Currency().SetGem(gems);
        Enter(6);
        driver->Press("TabBar/Row/Heroes");
        Wait(0.5f);
    }

    // Call it right after a press that opens the gem offer: the first wait lets the offer come up,
    // the second lets the purchase go through.
    void PayInGems() {
        Wait(0.3f);
        driver->Press("Buy");
        Wait(0.3f);
    }

    // The tab opens on the unit kinds, so the view has to be switched before a hero cell can be
    // pressed.
    void OpenHero(int id) {
        driver->Press("Views/Heroes");
        driver->Press("Hero" + std::to_string(id));
    }
};

TEST_F(HeroesTest, AUnitKindIsBoughtThenUpgradedToItsLastLevel) {
    // 60, 80, 140, 240 and 400 coins.
    OpenTab(2000);
    const UIUnitPiece& cell = *Tab().listUIUnitPiece[kCorkGunner];
    // Level 0 stands for a kind not yet bought, which is why the button carries the buy sprite.
    EXPECT_EQ(cell.txtLevelFill->GetText(), "0/5");
    EXPECT_EQ(cell.txtPrice->GetText(), "60");
    EXPECT_EQ(cell.btnUpgrade->img()->sprite, cell.listSprBtnUpgrade[UIUnitPiece::kBuy]);
    // The first press buys the kind at level 1 and the other four upgrade it. The five prices add
    // up to 920, leaving 1080 of 2000 coins.
    for (int level = 1; level <= 5; ++level) driver->Press("Unit1/Upgrade");
    EXPECT_EQ(Heroes().listLevelUnit[kCorkGunner], 5);
    EXPECT_EQ(Currency().Coin(), 2000 - 920);
    EXPECT_EQ(cell.txtLevelFill->GetText(), "5/5");
    // At the last level there is nothing left to buy, so the button disappears.
    EXPECT_FALSE(Shown(&cell.btnUpgrade->node()));
    EXPECT_TRUE(Driver::Shows("Lv. 5/5"));
    EXPECT_TRUE(Driver::Shows("Cork Gunner"));
    EXPECT_TRUE(Driver::Shows("35"));
}

TEST_F(HeroesTest, TooFewCoinsForAUnitOfferTheWholePriceInGems) {
    OpenTab(50, 100);
    const UIUnitPiece& cell = *Tab().listUIUnitPiece[kCorkGunner];
    EXPECT_EQ(cell.btnUpgrade->img()->sprite, cell.listSprBtnUpgrade[UIUnitPiece::kTooDear]);
    driver->Press("Unit1/Upgrade");
    PayInGems();
    // The first level costs 60 coins, hence 60 / 5 = 12 gems. Charging for just the 10 missing
    // coins would have taken 2.
    EXPECT_EQ(Currency().Gem(), 100 - 12);
    EXPECT_EQ(Currency().Coin(), 50);
    EXPECT_EQ(Heroes().listLevelUnit[kCorkGunner], 1);
    EXPECT_EQ(cell.txtLevelFill->GetText(), "1/5");
}

TEST_F(HeroesTest, AHeroIsBoughtInItsOwnCurrencyAndEquipped) {
    // Marla costs 600 coins and Juniper 300 gems.
    OpenTab(300, 200);
    // Hero 3 is the one priced in gems. With 200 of the 300 needed, Buy shows a message and
    // changes nothing.
    OpenHero(3);
    driver->Press("Actions/Buy");
    Step(3);
    EXPECT_TRUE(Driver::Shows("Not enough gem"));
    EXPECT_FALSE(Heroes().CheckIdIsUnlock(3));
    EXPECT_EQ(Currency().Gem(), 200);

    driver->Press("Hero1");
    driver->Press("Actions/Buy");
    PayInGems();
    // Hero 1 costs 600 coins, so 600 / 5 = 120 gems; the 300 coins in hand are not used towards
    // it.
    EXPECT_EQ(Currency().Gem(), 200 - 120);
    EXPECT_EQ(Currency().Coin(), 300);
    EXPECT_TRUE(Heroes().CheckIdIsUnlock(1));
    // Buying also equips: the mark moves from hero 0 to hero 1, and the Equip button is disabled
    // for the hero already in use.
    EXPECT_EQ(Heroes().idCharacterEquip, 1);
    EXPECT_EQ(Challenge(ChallengeId::kHeroesBought), 1);
    EXPECT_TRUE(Shown(Tab().listUICharacterPiece[1]->iconEquip));
    EXPECT_FALSE(Shown(Tab().listUICharacterPiece[0]->iconEquip));
    EXPECT_FALSE(Shown(&Tab().btnBuy->node()));
    EXPECT_FALSE(Tab().btnEquip->Enabled());
}

TEST_F(HeroesTest, EachHeroIsPreviewedWearingTheEquippedGunAndGear) {
    constexpr int kCommonGun = 1;
    constexpr int kWorkGoggles = 31;
    Gear().listGearCollect.emplace_back(kCommonGun);
    Gear().listGearCollect.emplace_back(kWorkGoggles);
    // The slots refer to the gears by id: the gun was added first and is 0, the goggles second and
    // are 1.
    Gear().listGearEqiup[StatGear::kGun - 1] = 0;
    Gear().listGearEqiup[StatGear::kGlasses - 1] = 1;
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    OpenTab(0);
    OpenHero(kCorkGunner);
    const std::vector<std::string> worn{"weapons/weapon2", "glasses/glasses1"};
    // ElementsAre also fixes the order: the body first, then the gun, then the glasses. Hero 1 has
    // not been bought here, so the preview must work for a locked hero too.
    EXPECT_THAT(Tab().skeleton->Skins(), testing::ElementsAre("character/cat", worn[0], worn[1]));
    OpenHero(0);
    EXPECT_THAT(Tab().skeleton->Skins(), testing::ElementsAre("character/bunny", worn[0], worn[1]));
    driver->Press("Actions/Upgrade");
    Wait(0.5f);
    EXPECT_THAT(UIHome::ins->popupUpgradeHero->skeleton->Skins(),
                testing::ElementsAre("character/bunny", worn[0], worn[1]));
}

TEST_F(HeroesTest, EquippingMovesTheOneMark) {
    // Unlocked directly, because buying would equip the hero and leave nothing to press.
    Heroes().AddCharacterUnlock(4);
    OpenTab(0);
    OpenHero(4);
    EXPECT_TRUE(Tab().btnEquip->Enabled());
    driver->Press("Actions/Equip");
    EXPECT_EQ(Heroes().idCharacterEquip, 4);
    // Counting the marks over the whole list would reveal an old mark that was not cleared.
    const auto equipped = std::ranges::count_if(
        Tab().listUICharacterPiece, [](const Ref<UICharacterPiece>& cell) { return cell->isEquip; });
    EXPECT_EQ(equipped, 1);
}

TEST_F(HeroesTest, LevelingUpAllBuysWhatTheCoinsReach) {
    struct Case {
        float coins;
        int level;
        int levelAfter;
        float coinsAfter;
        float gemsAfter;
    };
    // With no level affordable, the offer asks 10 coins a level left: 290 coins, 58 gems.
    for (const Case& c : {Case{250, 3, 5, 50, 100}, Case{100, 3, 4, 0, 100}, Case{40, 3, 32, 40, 42}}) {
        SCOPED_TRACE(c.coins);
        Heroes().dataCharacter(0)->level = c.level;
        SaveGame::Save(TYPE_SAVE::CHARACTER_GROUP);
        // The counter keeps growing from case to case, so the check compares the difference with
        // the levels gained.
        const float levels = Challenge(ChallengeId::kTalentsAndHeroLevels);
        OpenTab(c.coins, 100);
        OpenHero(0);
        driver->Press("Actions/Upgrade");
        Wait(0.3f);
        driver->Press("Buttons/All");
        // Below the price of one level the press opens the gem offer instead of buying.
        if (c.coins < 100) PayInGems();
        EXPECT_EQ(Heroes().dataCharacter(0)->level, c.levelAfter);
        EXPECT_EQ(Currency().Coin(), c.coinsAfter);
        EXPECT_EQ(Currency().Gem(), c.gemsAfter);
        EXPECT_EQ(Challenge(ChallengeId::kTalentsAndHeroLevels) - levels, c.levelAfter - c.level);
    }
}

TEST_F(HeroesTest, ClosingTheLevelUpShowsTheNewLevelOnTheTab) {
    OpenTab(300);
    OpenHero(0);
    EXPECT_TRUE(Driver::Shows("Lv. 1/32"));
    driver->Press("Actions/Upgrade");
    Wait(0.3f);
    driver->Press("Buttons/One");
    EXPECT_EQ(Heroes().dataCharacter(0)->level, 2);
    EXPECT_EQ(Currency().Coin(), 200);
    // The popup writes \"Lv\" without a full stop and the tab writes \"Lv.\", so the two checks
    // can tell which of them was updated.
    EXPECT_TRUE(Driver::Shows("Lv 2/32"));
    driver->Press("UpgradeHero/Frame/Close");
    Wait(0.3f);
    EXPECT_TRUE(Driver::Shows("Lv. 2/32"));
}

TEST_F(HeroesTest, EachLevelShowsItsOwnPerkRowUnlockedWhileTheFiguresCountTheLevelsGained) {
    // Covers the first level, the first gain, a middle level and the last one.
    for (const int level : {1, 2, 5, 32}) {
        SCOPED_TRACE(level);
        Heroes().dataCharacter(0)->level = level;
        SaveGame::Save(TYPE_SAVE::CHARACTER_GROUP);
        OpenTab(0);
        OpenHero(0);
        driver->Press("Actions/Upgrade");
        Wait(0.3f);
        const PopupUpgradeHero& popup = *UIHome::ins->popupUpgradeHero;
        const auto& perks = DataBuild::Instance().listStatUpgradeHero;
        // The base figures at level 1, before a perk counts, are 0 damage and 100 health.
        float damage = 0;
        float health = 100;
        // Adds the rows below the current level's own. At level 5 rows 0 to 3 count, while five
        // rows are unlocked.
        for (int k = 0; k < level - 1; ++k) {
            (perks[k].typeUpgrade == StatUpgradeHero::kHealth ? health : damage) += perks[k].value;
        }
        int unlocked = 0;
        for (const auto& row : popup.listUi) unlocked += row->imgLock->IsActive() ? 0 : 1;
        // The row of level L opens at level L, though its figure counts only from the next level on.
        EXPECT_EQ(unlocked, level);
        EXPECT_FALSE(popup.listUi[level - 1]->imgLock->IsActive());
        EXPECT_EQ(popup.txtDamage->GetText(), NumberText(damage));
        EXPECT_EQ(popup.txtHp->GetText(), NumberText(health));
        // The figures computed from the profile must agree with those the popup displays.
        EXPECT_EQ(Heroes().GetDamageById(0), damage);
        EXPECT_EQ(Heroes().GetMaxHealthById(0), health);
    }
}

TEST_F(HeroesTest, APerkNamesTheFigureItAddsTo) {
    StatUpgradeHero perk;
    perk.value = 5;
    perk.typeUpgrade = StatUpgradeHero::kHealth;
    EXPECT_EQ(UIUpgradeHeroPiece::PerkText(perk), "Health +5");
    perk.typeUpgrade = StatUpgradeHero::kDamage;
    EXPECT_EQ(UIUpgradeHeroPiece::PerkText(perk), "Damage +5");
}

}  // namespace
}  // namespace cog
