/*
 * Checks the equipment tab and the merge popup against the saved gear group. GearTest plants owned
 * gears, opens the tab and presses its buttons to upgrade and equip; MergeTest builds on it and
 * fills the merge slots by gear id. Currency, blueprints, worn slots and owned gears are shared
 * static profile data, so tests set them before the scene is entered. Several tests reload the
 * profile to confirm that the change was saved.
 */
#include <fmt/core.h>

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/data/stat_game.h"
#include "game/home/equipment/panel_gear.h"
#include "game/home/home_fixture.h"
#include "game/home/merge/popup_merge_item.h"

namespace cog {
namespace {

using Varn::SaveGame;

// Zero-based index into both listNumberPrint and listGearEqiup. The StatGear kinds count from one,
// which is why other lines take 1 off them.
constexpr int kGun = 0;
/// Gears of one kind follow each other by rarity: kind 1 at rarities 1 and 2.
constexpr int kCommonGun = 1;
constexpr int kUncommonGun = 2;
constexpr int kLegendaryGun = 5;
// Six blocks of five rarities come before it, which gives definition 31.
constexpr int kCommonGlasses = 6 * 5 + 1;

class GearTest : public HomeTest {
protected:
    /// Owned gears of these definitions, with ids 0, 1, ...
    static void Own(std::initializer_list<int> definitions) {
        // This appends, so the ids begin at 0 only when the list was empty beforehand.
        for (const int definition : definitions) Gear().listGearCollect.emplace_back(definition);
        SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    }

    void OpenTab() {
        Enter(kChapter);
        driver->Press("TabBar/Row/Equipment");
        Wait(0.5f);
    }

    static int Level(int id) { return Gear().GetGearById(id)->level; }
    static const StatGear& Row(int definition) { return Tables().GetStatGearById(definition); }

    static constexpr int kChapter = 8;
};

TEST_F(GearTest, AnUpgradeTakesBlueprintsAndCoinsOrOffersGemsForWhatIsShort) {
    const StatGear& row = Row(kCommonGun);
    const int need = row.baseBlueprint;
    const float price = row.baseChip;
    struct Case {
        const char* what;
        int prints;
        float coins;
        float gems;
        int printsLeft;
        float coinsLeft;
        float gemsLeft;
    };
    // Short of blueprints, the offer is for ten coins a blueprint needed, and keeps the blueprints it had.
    const float printGems = std::floor(static_cast<float>(need) * 10 / 5);
    // Being one coin short still costs gems for the whole price, at five coins a gem and with a
    // floor of one. A price of 100 gives 20 gems; a price of 4 would floor to 0 and is raised to
    // 1.
    const float coinGems = std::max(std::floor(price / 5), 1.f);
    // The gems given match the offer exactly, so a balance of 0 proves what was charged. When
    // blueprints are short, the gems replace the coins as well: both need - 1 blueprints and the
    // full price stay. When coins are short, the blueprints are spent and the price - 1 coins
    // stay.
    for (const Case& c : {Case{"enough", need, price, 0, 0, 0, 0},
                          Case{"blueprints short", need - 1, price, printGems, need - 1, price, 0},
                          Case{"coins short", need, price - 1, coinGems, 0, price - 1, 0}}) {
        SCOPED_TRACE(c.what);
        // The gear group outlives an iteration; without the reset the next gear would not get id 0
        // and the old level would remain.
        Gear() = {};
        Gear().listNumberPrint[kGun] = c.prints;
        Currency().SetCoin(c.coins);
        Currency().SetGem(c.gems);
        Own({kCommonGun});
        OpenTab();
        driver->Press("List/Gear0");
        Wait(0.4f);
        driver->Press("Upgrade/Buy");
        Wait(0.4f);
        // A gem amount above zero also marks the cases in which the offer stands in the way of the
        // upgrade.
        if (c.gems > 0) {
            driver->Press("NotEnough/Frame/Content/Buy");
            Wait(0.4f);
        }
        EXPECT_EQ(Level(0), 2);
        EXPECT_EQ(Gear().listNumberPrint[kGun], c.printsLeft);
        EXPECT_EQ(Currency().Coin(), c.coinsLeft);
        EXPECT_EQ(Currency().Gem(), c.gemsLeft);
        EXPECT_TRUE(Driver::Shows("LV 2"));
        LoadProfile();
        EXPECT_EQ(Level(0), 2);
        EXPECT_EQ(Currency().Gem(), c.gemsLeft);
    }
}

TEST_F(GearTest, DecliningTheOfferOrLackingItsGemsChangesNothing) {
    Currency().SetGem(0);
    Own({kCommonGun});
    OpenTab();
    driver->Press("List/Gear0");
    Wait(0.4f);
    driver->Press("Upgrade/Buy");
    Wait(0.4f);
    // The missing gems are announced as soon as the offer opens, before the player answers it.
    EXPECT_TRUE(Driver::Shows("Not enough gems"));
    driver->Press("NoThanks");
    Wait(0.4f);
    EXPECT_EQ(Level(0), 1);
    EXPECT_EQ(Currency().Gem(), 0);
}

TEST_F(GearTest, EquippingFillsTheSlotAndReplacesWhatWasWorn) {
    Own({kCommonGlasses, kCommonGlasses + 1});
    // Slots hold gear ids, not definitions. Gear 0 is worn here, so the list shows just gear 1,
    // and after the swap just gear 0.
    Gear().listGearEqiup[StatGear::kGlasses - 1] = 0;
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    OpenTab();
    const PanelGear& tab = *UIHome::GearTab();
    // Fatal on purpose: the next line indexes the list.
    ASSERT_EQ(tab.listGear.size(), 1u);
    EXPECT_EQ(tab.listGear[0]->gearId, 1);
    driver->Press("List/Gear0");
    Wait(0.4f);
    EXPECT_TRUE(Driver::Shows("EQUIP"));
    driver->Press("Equip");
    Wait(0.4f);
    EXPECT_EQ(Gear().listGearEqiup[StatGear::kGlasses - 1], 1);
    ASSERT_EQ(tab.listGear.size(), 1u);
    EXPECT_EQ(tab.listGear[0]->gearId, 0);
    // The cast cuts the fraction, so a bonus of 0.155 reads as +15%.
    EXPECT_EQ(tab.txtMaxHealth->GetText(),
              fmt::format("+{}%", static_cast<int>(StatGame::MaxHealth() * 100)));
}

TEST_F(GearTest, TheStatChangeRoundsHalvesToEven) {
    struct Case {
        float val;
        const char* text;
    };
    // 2.5 is the case that tells the rounding modes apart: half to even gives 2, half up would
    // give 3. The minus comes from the number itself, while zero takes a plus.
    for (const Case& c : {Case{2.5f, "+2%"}, Case{3.5f, "+4%"}, Case{-1.2f, "-1%"}, Case{0, "+0%"}}) {
        const Ref<UIChangeStat> toast = Add<UIChangeStat>();
        // The toast is built by hand, without the home scene, so it needs its text before Init
        // writes to it.
        toast->txtVal = Add<Text>();
        toast->Init(UIChangeStat::kDamage, c.val);
        EXPECT_EQ(toast->txtVal->GetText(), c.text);
    }
}

class MergeTest : public GearTest {
protected:
    void OpenMerge() {
        OpenTab();
        driver->Press("Prints/Merge");
        Wait(0.4f);
    }

    static PopUpMergeItem& Popup() { return *UIHome::ins->popUpMergeItem; }
    // Finds the cell by gear id, so a test doesn't depend on the order of the list. FAIL returns
    // from this helper alone; the calling test carries on.
    static void Pick(int gearId) {
        for (const Ref<UIGearMerge>& cell : Popup().listUiGear) {
            if (cell->gearId == gearId) return cell->Select();
        }
        FAIL() << "gear " << gearId << " is not listed";
    }
    static int Filled() {
        return static_cast<int>(std::ranges::count_if(Popup().listUiSelecting,
                                                      [](const auto& slot) { return slot->IsFilled(); }));
    }
};

TEST_F(MergeTest, ThreeEqualGearsBecomeOneOfTheNextRarityAndEmptyTheirSlot) {
    // Gears 0, 1 and 3 are equal and gear 2 is a rarity higher. Gear 3 is also worn, to show that
    // a merge may consume it.
    Own({kCommonGun, kCommonGun, kUncommonGun, kCommonGun});
    Gear().listGearEqiup[kGun] = 3;
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    OpenMerge();
    Pick(0);
    Pick(2);
    Pick(1);
    // Gear 2 was refused because it differs from gear 0, so two slots are filled and pressing
    // Merge leaves the four gears alone.
    EXPECT_EQ(Filled(), 2);
    driver->Press("Content/Merge");
    EXPECT_EQ(Gear().listGearCollect.size(), 4u);

    Pick(3);
    driver->Press("Content/Merge");
    // Three gears go and one comes: 4 - 3 + 1 = 2. The new gear is appended behind the untouched
    // gear 2, at level 1.
    ASSERT_EQ(Gear().listGearCollect.size(), 2u);
    EXPECT_EQ(Gear().listGearCollect[1].idGearDef, kUncommonGun);
    EXPECT_EQ(Gear().listGearCollect[1].level, 1);
    EXPECT_EQ(Gear().listGearEqiup[kGun], DataGearGroup::kEmptySlot);
    // One merge moves the challenge on by 3, the number of gears used up.
    EXPECT_EQ(SaveGame::dataCollection.listChallangeValue[ChallengeId::kGearMerges], 3);
    EXPECT_EQ(Filled(), 0);
    driver->Press("MergeItem/Frame/Close");
    Wait(0.4f);
    EXPECT_TRUE(Shown(UIHome::GearTab()->listSlotGear[kGun]));
    LoadProfile();
    EXPECT_EQ(Gear().listGearCollect.size(), 2u);
}

TEST_F(MergeTest, ASecondPressTakesAGearOutAndALegendaryNeverGoesIn) {
    Own({kCommonGun, kLegendaryGun, kCommonGlasses});
    OpenMerge();
    Pick(0);
    EXPECT_EQ(Filled(), 1);
    Pick(0);
    EXPECT_EQ(Filled(), 0);
    // The slots are empty at this point, so the refusal comes from the legendary rarity and not
    // from a mismatch with an earlier pick.
    Pick(1);
    EXPECT_EQ(Filled(), 0);
    EXPECT_FALSE(Shown(Popup().listUiGear[1]->imgSelect));

    Pick(0);
    // Pressing the filled slot takes the gear out just as a second press on its list cell does.
    Popup().listUiSelecting[0]->Select();
    EXPECT_EQ(Filled(), 0);
    Pick(0);
    // Changing the tab drops the selection and narrows the list to the one pair of glasses.
    driver->Press("Tabs/Glasses");
    EXPECT_EQ(Filled(), 0);
    EXPECT_EQ(Popup().listUiGear.size(), 1u);
}

}  // namespace
}  // namespace cog
