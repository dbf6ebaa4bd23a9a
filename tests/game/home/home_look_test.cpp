#include <fmt/format.h>

#include "engine/platform/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "game/home/home_fixture.h"

namespace cog {
namespace {

/// A new player just back from the first battle, and a player far into the game with something in every list.
class HomeLookTest : public HomeTest {
protected:
    static constexpr int kNewChapter = 2;
    static constexpr int kFullChapter = 12;

    struct Look {
        const char* name;
        std::vector<const char*> presses;
        /// A new player has nothing here to open.
        bool fullOnly = false;
    };

    static std::vector<Look> Looks() {
        return {{"main", {}},
                {"shop", {"TabBar/Row/Shop"}},
                {"equipment", {"TabBar/Row/Equipment"}},
                {"soldiers", {"TabBar/Row/Heroes"}},
                {"heroes", {"TabBar/Row/Heroes", "Views/Heroes"}, true},
                {"talents", {"TabBar/Row/Talents"}},
                {"settings", {"Top/Settings"}},
                {"stats", {"Top/Stats"}},
                {"booster", {"Top/Booster"}},
                {"checkin", {"Left/CheckIn"}},
                {"missions", {"Left/Missions"}},
                {"gifts", {"Right/Gift"}},
                {"collection", {"Right/Collection"}},
                {"chest", {"TabBar/Row/Shop", "Silver/Buy", "Open"}, true},
                {"gear", {"TabBar/Row/Equipment", "List/Gear0"}, true},
                {"merge", {"TabBar/Row/Equipment", "Prints/Merge"}},
                {"level-up", {"TabBar/Row/Heroes", "Views/Heroes", "Actions/Upgrade"}, true}};
    }

    static void PrepareFull() {
        Progress().ChapterSelect = kFullChapter;
        Progress().tut = 13;
        Progress().isRateUs = true;
        Currency().SetCoin(1234567);
        Currency().SetGem(12345);
        DataGearGroup& gear = Gear();
        gear.listGearCollect.clear();
        for (const int definition : {5, 10, 15, 35, 40, 52, 60, 70, 85, 3, 23, 47})
            gear.listGearCollect.emplace_back(definition);
        gear.listGearEqiup = {0, 3, 5, 7};
        gear.listNumberPrint = {120, 45, 9, 300};
        gear.numberKeySilver = 12;
        Varn::SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
        Varn::SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    }

    /// The rectangle of the nearest clipping ancestor, on the screen; the whole screen when there is none.
    static Rect ClipOf(const std::string& path, Rect screen) {
        for (Ref<Node> node = Scenes::FindNode(path); node; node = node->Parent()) {
            if (!node->GetComponent<ClipRect>()) continue;
            const Rect world = node->WorldRect();
            const Vec2 a = Driver::ScreenPoint(world.min);
            const Vec2 b = Driver::ScreenPoint(world.max);
            return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        }
        return screen;
    }

    // Pictures are left beside the test for a person to look at.
    void CheckEveryLook(Vec2 size) {
        options.screenSize = size;
        for (const bool full : {false, true}) {
            Restart();
            LoadProfile();
            // The rating prompt of the second chapter would stand in front of the tabs.
            Progress().isShowRateUsFirstTime = true;
            if (full) PrepareFull();
            // One renderer keeps its atlas from picture to picture.
            OffscreenRenderer renderer;
            for (const Look& look : Looks()) {
                if (look.fullOnly && !full) continue;
                const std::string name =
                    fmt::format("home-{}-{}-{}x{}", full ? "full" : "new", look.name, size.x, size.y);
                SCOPED_TRACE(name);
                Enter(full ? kFullChapter : kNewChapter);
                for (const char* press : look.presses) {
                    driver->Press(press);
                    Wait(0.8f);
                }
                WritePng(renderer.Capture(), name + ".png");
                CheckLook(size);
            }
        }
    }

    /// The screen or popup that a path lies in.
    static std::string_view Panel(std::string_view path) {
        const std::size_t first = path.find('/');
        return path.substr(0, path.find('/', first + 1));
    }

    /// Texts fit their boxes and the screen, and stay clear of each other within a screen or popup; controls
    /// lie wholly on the screen and inside the sides of their list.
    static void CheckLook(Vec2 size) {
        const Rect screen{{}, size};
        const std::vector<ScreenItem> texts = Driver::Texts();
        for (const ScreenItem& text : texts) {
            EXPECT_FALSE(text.overflows) << text.path;
            EXPECT_EQ(text.rect.Intersection(screen), text.rect) << text.path;
            for (const ScreenItem& other : texts) {
                if (&other <= &text || Panel(other.path) != Panel(text.path)) continue;
                EXPECT_TRUE(text.rect.Intersection(other.rect).IsEmpty())
                    << text.path << " overlaps " << other.path;
            }
        }
        for (const ScreenItem& control : Driver::Controls()) {
            EXPECT_EQ(control.rect.Intersection(screen), control.rect) << control.path;
            // Lists scroll up and down only: a control cut at a side can never be scrolled into view.
            const Rect clip = ClipOf(control.path, screen);
            EXPECT_GE(control.rect.min.x, clip.min.x - 1) << control.path;
            EXPECT_LE(control.rect.max.x, clip.max.x + 1) << control.path;
        }
    }
};

TEST_F(HomeLookTest, EveryTabAndPopupFitsTheNarrowestScreen) { CheckEveryLook({1080, 1920}); }
TEST_F(HomeLookTest, EveryTabAndPopupFitsATallScreen) { CheckEveryLook({1080, 2400}); }
TEST_F(HomeLookTest, EveryTabAndPopupFitsAWideScreen) { CheckEveryLook({1440, 1920}); }

}  // namespace
}  // namespace cog
