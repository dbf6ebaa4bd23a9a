/*
 * Follows a scene switch from the button press through the dip to the picture and the scene in
 * between, up to the lift on the target. SwitchScene only passes the press on to
 * ManagerScene::LoadScene; the tests watch the one ManagerLoading instance and sample its opacity
 * and flags at chosen moments. The fixture writes the in-between scene but loads none, so each
 * test that needs a cover loads its own scene first.
 */
#include "core/extras/easy_button.h"
#include "core/extras/manager_scene.h"
#include "core/manager_game.h"
#include "support/engine_test.h"

namespace cog {

/// Switches to a scene through the cover when pressed.
class SwitchScene final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", button)("scene", scene); }

    Ref<EasyButton> button;
    std::string scene;

private:
    void OnCreate() override {
        button->OnClick({this, [this] { ManagerScene::LoadScene(scene); }});
    }
};

COG_COMPONENT(SwitchScene);

namespace {

/// Counts what reaches it after the switch began.
struct Leftover final : Component {
    void Heard() { ++heard; }
    int heard = 0;
};

class CoverTest : public EngineTest {
protected:
    CoverTest() {
        // A switch passes through SceneLoadScene, so the asset has to exist before one starts; a
        // camera and the loader component are enough.
        WriteAsset("scenes/SceneLoadScene.json",
                   R"([{"name": "Camera", "Camera": {}}, {"name": "Loader", "SceneLoadScene": {}}])");
    }

    // Usable only once a scene has brought the cover, as the pointer is not checked.
    static ManagerLoading& Cover() { return *ManagerLoading::Instance; }
    static bool PictureShown() { return Cover().imgLoadScene->IsActive(); }
};

TEST_F(CoverTest, TheSwitchDipsToThePictureAndLiftsItOnTheNewSceneWhateverTheGameSpeed) {
    LoadScene("CoverStart");
    EXPECT_EQ(Cover().Opacity(), 0);
    EXPECT_FALSE(Cover().IsShow());
    EXPECT_FALSE(PictureShown());
    EXPECT_FALSE(Cover().LoadConnect->IsActive());
    // Game time stands still for the whole switch, so the fades and waits of the cover must not
    // depend on it.
    ManagerGame::SetTimeScale(0);

    driver->Press("Switch scene");
    EXPECT_TRUE(Cover().IsShow());
    EXPECT_FALSE(driver->CanPress("Switch scene")) << "the fader blocks touches while it is clear";
    // For a pass of 1 s, 5/7 is about 0.714 s, which lies between the samples at 0.68 s and 0.74
    // s.
    Wait(0.68f);
    EXPECT_LT(Cover().Opacity(), 1);
    EXPECT_GT(Cover().Opacity(), 0.9f);
    Wait(0.06f);
    EXPECT_TRUE(Cover().IsShowDone()) << "opaque from 5/7 of the rising pass";
    Wait(0.3f);
    EXPECT_TRUE(PictureShown());
    // About 1 s after the press the picture is up while the old scene is still loaded behind it.
    EXPECT_TRUE(Scenes::IsLoaded("CoverStart"));
    Wait(0.5f);
    driver->Shot("loading-cover.png");
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::IsLoaded("SceneLoadScene"); }, 1.2f));
    EXPECT_FALSE(Cover().IsShowDone());
    EXPECT_TRUE(Cover().IsShow());

    // No more input is given: the scene in between moves on to the target by itself.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::IsLoaded("CoverTarget"); }, 1));
    ASSERT_TRUE(driver->WaitUntil([] { return !Cover().IsShow(); }, 1));
    EXPECT_EQ(Cover().Opacity(), 0);
    EXPECT_FALSE(PictureShown());
    EXPECT_TRUE(driver->Shows("The second scene"));
}

TEST_F(CoverTest, NothingOfTheOldSceneFiresDuringTheSwitch) {
    LoadScene("CoverStart");
    const Ref<Leftover> leftover = Add<Leftover>();
    // Keeps the listener alive through the switch, so that its silence shows the event and the
    // timer were dropped, and not merely that the object was gone.
    leftover->node().KeepAcrossScenes();
    ManagerEvent::RegEvent(EventCMD::WIN, {leftover.Get(), &Leftover::Heard});
    ManagerTimer timers;
    // The old scene is still loaded 1 s after a press, so a timer of 0.5 s would go off well
    // within the switch.
    timers.Set("late", 0.5f, [&] { leftover->Heard(); });

    driver->Press("Switch scene");
    ManagerEvent::RaiseEvent(EventCMD::WIN);
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::IsLoaded("CoverTarget"); }, 4));
    EXPECT_EQ(leftover->heard, 0);
}

TEST_F(CoverTest, AnUnknownSceneLeavesTheSceneInBetween) {
    LoadScene("CoverStart");
    ManagerScene::LoadScene("NoSuchScene");
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::IsLoaded("SceneLoadScene"); }, 3));
    // Leaves time for a move to another scene or a repeated error; the failure must be logged
    // exactly once.
    Wait(1);
    EXPECT_TRUE(Scenes::IsLoaded("SceneLoadScene"));
    EXPECT_EQ(LogCount("NoSuchScene"), 1);
}

TEST_F(CoverTest, ASecondPressOnTheSplashRestartsTheDipWithoutASwitch) {
    LoadScene("CoverSplash");
    driver->Tap({540, 960});
    Wait(1.5f);
    EXPECT_TRUE(PictureShown());
    driver->Tap({540, 960});
    EXPECT_FALSE(PictureShown()) << "the show starts again with the picture off";
    EXPECT_LT(Cover().Opacity(), 0.1f);

    // Show and hide, two passes of 1 s each.
    Wait(3.8f);
    // Counted from the first tap, the 4 s would end 2.5 s into this wait, so a cover still shown
    // after 3.8 s proves the restart.
    EXPECT_TRUE(Cover().IsShow());
    Wait(0.4f);
    EXPECT_FALSE(Cover().IsShow());
    EXPECT_EQ(Cover().Opacity(), 0);
    EXPECT_TRUE(Scenes::IsLoaded("CoverSplash"));
}

TEST_F(CoverTest, WithoutACoverTheActionRunsAtOnce) {
    int ran = 0;
    // No scene is loaded here, so there is no cover to wait for: the action runs within the call,
    // without a single frame, and the hide has to cope as well.
    ManagerLoading::ShowLoadScene({Owner::Process(), [&] { ++ran; }}, 1);
    ManagerLoading::HideLoadScene(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace cog
