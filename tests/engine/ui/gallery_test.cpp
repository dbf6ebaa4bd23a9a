/*
 * Runs one scene of widgets at several screen sizes and drives it with simulated taps, drags, keys
 * and wheel turns. Open restarts the engine with a chosen size and a fixed seed, and Play adds a
 * set sequence of input before taking a picture, so that two runs can be compared pixel by pixel.
 * The other tests open the scene at one size and read the widgets' state after each input.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/platform/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// tests/assets/scenes/Gallery.json holds every widget, every way to draw and the model character.
class GalleryTest : public EngineTest {
protected:
    /// A tall screen has a notch at the top, which the title keeps clear of.
    void Open(Vec2 size) {
        // Size and seed are set before Restart so that the new run starts with them; the fixed
        // seed is needed for two pictures to match.
        options.screenSize = size;
        options.seed = 7;
        Restart();
        // 1080x2400 has a ratio of about 2.2 and gets a safe area 2310 high, while 1080x1920 (1.8)
        // and 1440x1920 (1.3) keep the whole screen.
        if (size.y / size.x > 2) Screen::SetSafeArea({{}, {size.x, size.y - kNotch}});
        LoadScene("Gallery");
    }

    static constexpr float kNotch = 90;

    /// Types into the field and lets the particles and the figures run for a while.
    Bitmap Play(Vec2 size) {
        Open(size);
        driver->Press("Name");
        driver->Type("Ada");
        // A tap near the screen's edge, away from the field, ends the typing before the picture is
        // taken.
        driver->Tap({540, 2});
        Wait(0.7f);
        return OffscreenRenderer().Capture();
    }

    template <class T>
    static Ref<T> At(std::string_view path) {
        // The path must name a node of the loaded scene, because the result is used without a
        // check.
        return Scenes::FindNode(path)->GetComponent<T>();
    }
};

bool Overlap(const ScreenItem& a, const ScreenItem& b) { return !a.rect.Intersection(b.rect).IsEmpty(); }

TEST_F(GalleryTest, LooksTheSameTwiceInEveryShapeOfScreen) {
    for (const Vec2& size : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}}) {
        const std::string name = fmt::format("gallery-{}x{}", size.x, size.y);
        const Bitmap first = Play(size);
        // Left beside the test for a person to look at.
        WritePng(first, name + ".png");
        // The second Play restarts everything, so the checks below look at the state that this
        // second run left.
        EXPECT_TRUE(first.pixels == Play(size).pixels) << name;

        const Rect screen{{}, size};
        const std::vector<ScreenItem> texts = Driver::Texts();
        EXPECT_GE(texts.size(), 20u) << name;
        for (const ScreenItem& text : texts) {
            EXPECT_FALSE(text.overflows) << name << ": " << text.path;
            // The intersection equals the text's own rect only if the text lies wholly on the
            // screen.
            EXPECT_EQ(text.rect.Intersection(screen), text.rect) << name << ": " << text.path;
            for (const ScreenItem& other : texts) {
                // Comparing addresses within the vector takes each pair once and never a text with
                // itself. A pair is skipped when its later text belongs to the scroll list.
                if (&other >= &text || text.path.starts_with("Canvas/Widgets/Lists/Scroll")) continue;
                EXPECT_FALSE(Overlap(text, other)) << name << ": " << text.path << " and " << other.path;
            }
        }
        EXPECT_EQ(At<TextInput>("Canvas/Widgets/Entry/Name")->GetText(), "Ada");
        const Rect ribbon = Scenes::FindNode("Canvas/Safe/Ribbon")->WorldRect();
        // Measured from the top of the screen: 12 pixels normally, and 90 + 12 = 102 on the
        // 2400-pixel screen with its notch.
        EXPECT_NEAR(Driver::ScreenPoint({0, ribbon.max.y}).y, size.y > 2000 ? kNotch + 12 : 12, 1) << name;
        EXPECT_EQ(Driver::Controls().size(), 8u) << name;
    }
}

TEST_F(GalleryTest, WidgetsAnswerTheFinger) {
    Open({1080, 1920});
    int clicks = 0;
    const Ref<Button> play = At<Button>("Canvas/Widgets/Buttons/Play");
    play->onClick.Add(play, [&] { ++clicks; });
    driver->Press("Play");
    EXPECT_FALSE(Driver::CanPress("Locked"));

    driver->Press("Week");
    EXPECT_TRUE(At<Toggle>("Canvas/Widgets/Choices/Tabs/Week")->IsOn());
    EXPECT_FALSE(At<Toggle>("Canvas/Widgets/Choices/Tabs/Day")->IsOn());
    EXPECT_FALSE(Scenes::FindNode("Canvas/Widgets/Choices/Tabs/Day/On")->IsActive());
    // Pressing the chosen tab again must leave it on, unlike the lone Music toggle below, which a
    // press turns off.
    driver->Press("Week");
    EXPECT_TRUE(At<Toggle>("Canvas/Widgets/Choices/Tabs/Week")->IsOn());
    driver->Press("Music");
    EXPECT_FALSE(At<Toggle>("Canvas/Widgets/Choices/Music")->IsOn());

    // A drag up shows later rows, a fling goes on after the finger has left, and the end holds it.
    const Ref<ScrollView> scroll = At<ScrollView>("Canvas/Widgets/Lists/Scroll");
    // The normalized position falls as later rows come into view and reaches 0 at the end of the
    // list.
    const float before = scroll->NormalizedPosition().y;
    EXPECT_FALSE(Driver::Shows("Mission 6"));
    driver->Drag({250, 1500}, {250, 1300});
    const float released = scroll->NormalizedPosition().y;
    Wait(0.3f);
    EXPECT_LT(released, before);
    EXPECT_LT(scroll->NormalizedPosition().y, released);
    EXPECT_TRUE(Driver::Shows("Mission 6"));
    // Turns the wheel well past what is left of the list; after the wait the position must rest at
    // 0 and not beyond it.
    for (int i = 0; i < 8; ++i) {
        Input::QueueWheel(-3);
        Step();
    }
    Wait(1);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 0.001f);
    EXPECT_TRUE(Driver::Shows("Mission 7"));
    // Still one: neither the drag nor the later presses may have counted as a click on Play.
    EXPECT_EQ(clicks, 1);
}

TEST_F(GalleryTest, TheFieldTakesTypingUntilReturnOrATapElsewhere) {
    Open({1080, 1920});
    const Ref<TextInput> field = At<TextInput>("Canvas/Widgets/Entry/Name");
    std::vector<std::string> ended;
    field->onEndEdit.Add(field, [&](const std::string& text) { ended.push_back(text); });
    // The field has not been pressed yet, so this text must be dropped and the hint "Your name"
    // stay.
    driver->Type("Zoë");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(Driver::Shows("Your name"));

    driver->Press("Name");
    EXPECT_FALSE(Driver::Shows("Your name"));
    driver->Type("Zoë");
    // "ë" takes more than one byte in UTF-8, and backspace must remove it whole: "Zoë" becomes
    // "Zo", then "Zoe!".
    driver->PressKey("backspace");
    driver->Type("e!");
    driver->PressKey("return");
    driver->Type("?");
    EXPECT_EQ(field->GetText(), "Zoe!");
    EXPECT_TRUE(Driver::Shows("Zoe!"));
    EXPECT_FALSE(Driver::Shows("|"));

    driver->Press("Name");
    driver->PressKey("backspace");
    driver->Tap({540, 2});
    driver->Type("x");
    // Return and the tap elsewhere each report once, with the text at that moment; the "?" and "x"
    // typed afterwards reach neither.
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoe!", "Zoe"}));
}

}  // namespace
}  // namespace cog
