/*
 * Opens every popup and overlay of the battle screen at several screen sizes, saves a picture of
 * each and checks its layout. Looks() lists what to open and where its texts lie; CheckEveryPopup
 * restarts the game at a size and goes through that list, closing everything between entries.
 * Texts must fit their boxes, stay on the screen and keep clear of each other and of foreign
 * buttons, and buttons must be large enough to touch.
 */
#include <fmt/core.h>

#include <functional>

#include "battle_screen.h"
#include "engine/platform/bitmap.h"
#include "engine/render/renderer.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/boss_bar.h"
#include "game/flow/screens/level_up.h"
#include "game/flow/screens/tutorial.h"
#include "playtest/driver.h"

namespace cog {
namespace {

struct Look {
    // Part of the picture's file name, so two looks of one popup need different names, as rules
    // and rules2 have.
    std::string name;
    /// Where its texts lie; empty for the screen alone.
    std::string root;
    // Receives the screen as an argument because the list outlives it: each restart creates a new
    // one.
    std::function<void(UIGamePlay&)> open;
};

class PopupLookTest : public BattleScreenTest {
protected:
    void Reopen(Vec2 size) {
        // The fixture's constructor has already opened the battle at the default size. The new
        // size is set before the restart, and profile and services must be back before the scene
        // is opened.
        options.screenSize = size;
        Restart();
        LoadProfile();
        StartServices();
        Open();
    }

    void CheckEveryPopup(Vec2 size);

    /// Each popup by its own way out, so that what it borrowed goes back.
    void CloseEverything() {
        // Goes through each popup's own Back from the top down. The limit of 10 keeps a popup that
        // will not close from hanging the test.
        for (int i = 0; i < 10 && screen->StackCount() > 0; ++i) screen->TopPanel()->Back();
        for (const char* overlay :
             {"BaseHint", "AdBreak", "Tutorial/TutText", "Tutorial/Hand", "Tutorial/HandDrag"}) {
            // These overlays are not on the popup stack, so emptying the stack leaves them up;
            // they are hidden directly.
            Scenes::FindNode(std::string("UIGamePlay/") + overlay)->SetActive(false);
        }
        // The banner is there only after the boss look, hence the check before it is destroyed.
        if (const Ref<Node> banner = Scenes::FindNode("UIGamePlay/BossBanner")) banner->Destroy();
        // The tutorial look hides the counters, and the next look needs them back.
        screen->ShowTop(true);
        Wait(0.3f);
    }

    static bool Overlap(const ScreenItem& a, const ScreenItem& b) {
        return !a.rect.Intersection(b.rect).IsEmpty();
    }
};

const std::vector<Look>& Looks() {
    static const std::vector<Look> looks = {
        {"hud", "UIGamePlay/Top", [](UIGamePlay&) {}},
        {"settings", "UIGamePlay/Settings", [](UIGamePlay& s) { s.ShowPopUpSetting(); }},
        {"stats", "UIGamePlay/StatSheet", [](UIGamePlay& s) { s.ShowPopUpStat(); }},
        {"rules", "UIGamePlay/Rules", [](UIGamePlay& s) { s.ShowPopUpTut(1, true); }},
        {"rules2", "UIGamePlay/Rules", [](UIGamePlay& s) { s.ShowPopUpTut(2, true); }},
        {"item", "UIGamePlay/ItemCard",
         [](UIGamePlay& s) { s.ShowPopUpInfoItem(DataBuild::Instance().GetItemGear(2, 2)); }},
        {"level_up", "UIGamePlay/LevelUp", [](UIGamePlay& s) { s.ShowPopUpBuffInGame(1); }},
        {"victory", "UIGamePlay/Victory", [](UIGamePlay& s) { s.ShowPopUpComplete(75, true); }},
        {"defeat", "UIGamePlay/Defeat",
         [](UIGamePlay& s) {
             // The defeat shows earned coins, which wave 4 provides.
             GamePlayManager::waveCurrent = 4;
             s.ShowPopUpLose();
         }},
        {"revive", "UIGamePlay/Revive", [](UIGamePlay& s) { s.ShowPopUpRevive(); }},
        {"not_enough", "UIGamePlay/NotEnough", [](UIGamePlay& s) { s.ShowPopNotEnough(0, {}, {}, 14); }},
        {"ad_item", "UIGamePlay/AdItem", [](UIGamePlay& s) { s.ShowPopUpAdsItem({}, {}); }},
        {"coin_ads", "UIGamePlay/CoinAds", [](UIGamePlay& s) { s.ShowPopUpCoinAds(30); }},
        {"boss", "UIGamePlay/BossBanner",
         [](UIGamePlay& s) {
             // Health bar and banner are up together, but the root selects only the banner's texts
             // for the checks.
             s.ShowPopupUiHpBoss();
             s.popUpUIHpBoss->UpdateHp(70, 100);
             s.ShowPopUpWarningBoss();
         }},
        {"base_hint", "UIGamePlay/BaseHint", [](UIGamePlay&) { EnvironmentManager::Instance->SHowTutHp(); }},
        {"ad_break", "UIGamePlay/AdBreak",
         [](UIGamePlay& s) {
             s.ShowNotiAdsIn(5, {});
             s.ShowButtonX2();
         }},
        {"tutorial", "UIGamePlay/Tutorial",
         [](UIGamePlay& s) {
             // The board's tutorial hides the counters while it speaks.
             s.ShowTop(false);
             TutGameplay::ins->ShowTutText("Drag the gear onto a knot beside the motor.", 2);
             TutGameplay::ins->HandDrag({1, -3, 0}, {-1, -1, 0});
             TutGameplay::ins->HandClick({2, 2, 0});
         }},
    };
    return looks;
}

// Pictures are left beside the test for a person to look at.
void PopupLookTest::CheckEveryPopup(Vec2 size) {
    const Rect shown{{}, size};
    Reopen(size);
    // One renderer keeps its atlas from picture to picture.
    OffscreenRenderer renderer;
    for (const Look& look : Looks()) {
        const std::string name = fmt::format("battle-{}-{}x{}", look.name, size.x, size.y);
        CloseEverything();
        look.open(*screen);
        // Gives opening animations time to end, so that the picture and the rectangles show the
        // popup at rest.
        Wait(0.9f);
        WritePng(renderer.Capture(), name + ".png");

        std::vector<ScreenItem> texts = Driver::Texts();
        std::erase_if(texts, [&](const ScreenItem& text) { return !text.path.starts_with(look.root); });
        // A wrong root would leave no texts, and every check below would then pass without looking
        // at anything.
        EXPECT_FALSE(texts.empty()) << name;
        for (const ScreenItem& text : texts) {
            EXPECT_FALSE(text.overflows) << name << ": " << text.path;
            // The part inside the screen equals the whole rectangle only if nothing sticks out.
            EXPECT_EQ(text.rect.Intersection(shown), text.rect) << name << ": " << text.path;
            for (const ScreenItem& other : texts) {
                // Comparing addresses within one vector skips the text itself and takes each pair
                // once: of three texts, a-b, a-c and b-c.
                if (&other <= &text) continue;
                EXPECT_FALSE(Overlap(text, other)) << name << ": " << text.path << " and " << other.path;
            }
        }
        // Controls are taken from the whole screen and not only from under the root, so a text
        // lying on a button of something beneath is found too.
        const std::vector<ScreenItem> controls = Driver::Controls();
        for (const ScreenItem& text : texts) {
            for (const ScreenItem& control : controls) {
                // A text below the control's own path is its label and is meant to lie on it.
                if (text.path.starts_with(control.path)) continue;
                EXPECT_FALSE(Overlap(text, control)) << name << ": " << text.path << " on " << control.path;
            }
        }
        for (const ScreenItem& control : controls) {
            // The shorter side counts, so a wide but flat button fails as well.
            EXPECT_GE(std::min(control.rect.Size().x, control.rect.Size().y), 96)
                << name << ": " << control.path;
        }
    }
}

TEST_F(PopupLookTest, EveryPopupFitsTheNarrowestScreen) { CheckEveryPopup({1080, 1920}); }
TEST_F(PopupLookTest, EveryPopupFitsATallScreen) { CheckEveryPopup({1080, 2400}); }
// As high as the first size but wider, 3:4 in place of 9:16.
TEST_F(PopupLookTest, EveryPopupFitsAWideScreen) { CheckEveryPopup({1440, 1920}); }

}  // namespace
}  // namespace cog
