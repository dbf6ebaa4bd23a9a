/*
 * Draws small scenes, many of them written inline as JSON, and checks the pixels, draw calls,
 * textures and frames that result. The fixture's offscreen renderer draws the live scene whole and
 * makes its rasters at once, so it serves as the reference. Tests of work made ahead and of
 * partial redraws run a second Renderer on a device of their own and compare its last frame with
 * the fixture's. Both renderers read the same global scene and screen size, so nothing may change
 * between the two frames compared. Small GraphicsDevice subclasses record what a renderer asks of
 * its device.
 */
#include "engine/render/renderer.h"

#include <fmt/core.h>

#include <functional>
#include <set>

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/prefetch.h"
#include "engine/render/puppet.h"
#include "engine/render/world/lines.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace cog {
namespace {

// Written the way At() returns colours, so that a test can compare the two directly to show that
// nothing was drawn at a point.
constexpr std::string_view kBackground = "3F405B";

/// Draws two pixels to the world's ten, and reads colours back by world position.
class RendererTest : public EngineTest {
protected:
    // 216 by 384 is a fifth of the 1080 by 1920 used further down, and gives 20 pixels to a world
    // unit. The flag's 200 picture pixels make 2 units: at the origin its red corner covers -1 to
    // -0.5 across and 0.5 to 1 up, and the rest is blue.
    RendererTest() {
        Screen::SetSize({216, 384});
        WriteAsset("art/flag.svg", R"(<svg width="200" height="200" data-slice="50 50 50 50">
            <rect width="200" height="200" fill="#00f"/><rect width="50" height="50" fill="#f00"/></svg>)");
    }

    void Draw() { frame = offscreen.Capture(); }

    // Reads the frame kept by the last Draw(), so a change to the scene shows only after another
    // Draw(). The point is rounded down to the pixel that holds it, and alpha is left out of the
    // result.
    std::string At(Vec2 world) const {
        const Vec2 point = Driver::ScreenPoint(world);
        const Pixel pixel = frame.At(FloorToInt(point.x), FloorToInt(point.y));
        return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    OffscreenRenderer offscreen;
    Bitmap frame;
};

TEST_F(RendererTest, SpriteModes) {
    // One pixel tells whether a field worked. Additive blue over the background is 3F405B + 0000FF
    // = 3F40FF, the last channel stopping at FF. Grey turns pure blue into 1C, 28 of 255, as blue
    // weighs about 11 percent. A Value of 0.5 keeps the lower half. At 8 by 8 units the sliced
    // corner stays 0.5 units wide, so x = -2.75 is blue; plain stretching would make the corner 2
    // units wide and that point red.
    const struct {
        const char* fields;
        Vec2 point;
        std::string_view color;
    } cases[] = {
        {R"("order": 0)", {-0.75f, 0.75f}, "FF0000"},     {R"("flipX": true)", {0.75f, 0.75f}, "FF0000"},
        {R"("color": "#808080")", {0, 0}, "000080"},      {R"("grey": true)", {0, 0}, "1C1C1C"},
        {R"("silhouette": true)", {0, 0}, "FFFFFF"},      {R"("additive": true)", {0, 0}, "3F40FF"},
        {R"("Value": 0.5)", {-0.75f, -0.2f}, "0000FF"},   {R"("Value": 0.5)", {-0.75f, 0.2f}, kBackground},
        {R"("size": [8, 8])", {-3.75f, 3.75f}, "FF0000"}, {R"("size": [8, 8])", {-2.75f, 3.75f}, "0000FF"}};
    for (const auto& [fields, point, color] : cases) {
        LoadSceneText(
            fmt::format(R"([{{"name": "A", "SpriteRenderer": {{"sprite": "flag", {}}}}}])", fields));
        Draw();
        EXPECT_EQ(At(point), color) << fields;
    }
}

TEST_F(RendererTest, SortsByLayerOrderDepthAndTreeWithGroupsAsOne) {
    // The back one comes later in the tree and would win a tie, so the front one must win by a
    // stronger key. Layer beats order 9, order 1 beats lying 5 deeper, a depth of -1 beats 0, and
    // a SortingGroup keeps its order 9 to itself, so that order 1 outside beats the whole group.
    const std::pair<const char*, const char*> frontAndBack[] = {
        {R"("SpriteRenderer": {"size": 1, "layer": "ui"})",
         R"("SpriteRenderer": {"size": 1, "color": "#000000", "order": 9})"},
        {R"("position": [0, 0, 5], "SpriteRenderer": {"size": 1, "order": 1})",
         R"("SpriteRenderer": {"size": 1, "color": "#000000"})"},
        {R"("position": [0, 0, -1], "SpriteRenderer": {"size": 1})",
         R"("SpriteRenderer": {"size": 1, "color": "#000000"})"},
        {R"("SpriteRenderer": {"size": 1, "order": 1})",
         R"("SpriteRenderer": {"size": 1, "color": "#000000", "order": 9}, "SortingGroup": {})"}};
    for (const auto& [front, back] : frontAndBack) {
        LoadSceneText(fmt::format(R"([{{"name": "Front", {}}}, {{"name": "Back", {}}}])", front, back));
        Draw();
        EXPECT_EQ(At({0, 0}), "FFFFFF") << front;
    }
    // These forty differ only in their place in the tree, so the last one added, the green one,
    // must end on top. A sort that shuffled ties could leave a red one there.
    for (int i = 0; i < 40; ++i) {
        const Ref<SpriteRenderer> later = Add<SpriteRenderer>();
        later->size = {9, 9};
        later->color = i == 39 ? colors::kGreen : colors::kRed;
    }
    Draw();
    EXPECT_EQ(At({3, 3}), "00FF00");
}

TEST_F(RendererTest, APuppetTurnsPartsAboutTheirJointsAndShowsOnlyItsSkins) {
    // The pivot puts the node at the bottom middle, so picture point (x, y) lies at ((x - 200) /
    // 100, (400 - y) / 100) in the world. The hand names a parent that comes after it in the file,
    // so a parent cannot be expected to have been read before its child.
    WriteAsset("art/doll.svg", R"(<svg width="400" height="400" data-pivot="200 400">
        <g id="hand" data-parent="arm" data-joint="300 200"><rect x="300" y="170" width="90" height="60" fill="#f00"/></g>
        <g id="arm" data-joint="200 200"><rect x="200" y="170" width="100" height="60" fill="#00f"/></g>
        <g data-bone="root" data-skin="boots"><rect y="300" width="400" height="100" fill="#0f0"/></g></svg>)");
    const Ref<Puppet> doll = Add<Puppet>();
    doll->SetFigure(Sprite::Named("doll"));
    Draw();
    EXPECT_EQ(At({1.5f, 2}), "FF0000");
    // The boots cover this point, but they belong to a skin and none is set yet.
    EXPECT_EQ(At({0, 0.5f}), kBackground);

    doll->SetSkins({"boots"});
    // The arm turns about its joint at (0, 2) and carries the hand along: (1.5, 2) is 1.5 to the
    // right of the joint, and a quarter turn counterclockwise puts it 1.5 above, at (0, 3.5).
    doll->Pose()[doll->FindBone("arm")].angle = 90;
    Draw();
    EXPECT_EQ(At({1.5f, 2}), kBackground);
    EXPECT_EQ(At({0, 3.5f}), "FF0000");
    EXPECT_EQ(At({0, 0.5f}), "00FF00");
}

TEST_F(RendererTest, ATrailFollowsItsNodeAndRunsOut) {
    const Ref<TrailRenderer> trail = Add<TrailRenderer>();
    trail->width = 1;
    // A step runs after each move so that the trail sees every stop. The point checked, 1.5, lies
    // between the stops at 1 and 2, so it shows only if the trail joins them.
    for (int x = 0; x < 5; ++x) {
        trail->node().SetPosition(Vec2(x, 0));
        Step();
    }
    Draw();
    EXPECT_EQ(At({1.5f, 0}), "FFFFFF");
    Wait(trail->seconds + 0.1f);
    Draw();
    EXPECT_EQ(At({1.5f, 0}), kBackground);
}

TEST_F(RendererTest, ABurstStartsWhereTheEffectIsPlacedAfterBeingShown) {
    LoadSceneText(
        R"([{"name": "Puff", "active": false, "ParticleEmitter": {"sprite": "flag", "burst": 5, "speed": 0}}])");
    const Ref<ParticleEmitter> puff = Scenes::FindFirst<ParticleEmitter>();
    // Showing and moving both happen before the step. The burst must take its position no earlier
    // than that step, or the particles would start at the origin. With a speed of 0 they stay
    // where they started, so the pixel at (3, 3) tells where that was.
    puff->SetActive(true);
    puff->node().SetPosition(Vec2(3, 3));
    Step();
    Draw();
    EXPECT_EQ(puff->ParticleCount(), 5);
    EXPECT_EQ(At({3, 3}), "0000FF");
    Wait(1);
    EXPECT_FALSE(puff->IsPlaying());
}

TEST_F(RendererTest, EveryModeSharesOneDrawCallAndDrawsTheSameTwice) {
    Screen::SetSize({540, 960});
    LoadScene("Sprites");
    Wait(0.5f);
    // A single call means that no sprite in the scene needs a texture or a state of its own, which
    // would split the batch.
    EXPECT_EQ(offscreen.CountDrawCalls(), 1);
    Draw();
    // Capture() draws again with no step in between, so the picture must not depend on how often
    // the scene has been drawn.
    EXPECT_TRUE(frame.pixels == offscreen.Capture().pixels);
}

TEST_F(RendererTest, PicturesOfOneTextureDrawTogetherWhereNothingBetweenThemOverlapsThem) {
    // At the design's size a wall is large enough for a texture of its own, and a flag shares a page.
    Screen::SetSize({1080, 1920});
    WriteAsset("art/wall.svg",
               R"(<svg width="600" height="600"><rect width="600" height="600" fill="#fff"/></svg>)");
    // Doubled braces come out as single ones, and the arguments are numbered because the position
    // is used twice. A flag takes the order after its wall, so pairs made with 0 and 2 sort as
    // wall, flag, wall, flag.
    const auto wallAndFlag = [](Vec2 at, int order, const char* wallColor) {
        return fmt::format(
            R"({{"name": "Wall", "position": [{0}, {1}], "SpriteRenderer": {{"sprite": "wall", "size": 6, )"
            R"("order": {2}, "color": "{3}"}}}}, {{"name": "Flag", "position": [{0}, {1}], "SpriteRenderer": )"
            R"({{"sprite": "flag", "size": 1, "order": {4}}}}})",
            at.x, at.y, order, wallColor, order + 1);
    };
    const Vec2 first{-2.5f, 4};
    const struct {
        const char* layout;
        Vec2 second;
        int calls;
        // Where the second flag is, what shows at the first one.
        std::string_view atFirst;
    } cases[] = {{"apart: the second wall and flag join the first ones' batches", {2.5f, -4}, 2, "0000FF"},
                 {"stacked: the second wall covers the first flag", {-2.5f, 3}, 4, "00FF00"}};
    // Apart, the second wall can move ahead of the first flag into the first wall's batch, and the
    // flags then share one too: 2 calls. Stacked, the second wall spans 0 to 6 up and covers the
    // first flag at 3.5 to 4.5. Drawing that wall earlier would put the flag on top of it, so all
    // 4 calls remain.
    for (const auto& [layout, second, calls, atFirst] : cases) {
        LoadSceneText(
            fmt::format("[{}, {}]", wallAndFlag(first, 0, "#ff0000"), wallAndFlag(second, 2, "#00ff00")));
        EXPECT_EQ(offscreen.CountDrawCalls(), calls) << layout;
        Draw();
        EXPECT_EQ(At(first), atFirst) << layout;
        EXPECT_EQ(At(second), "0000FF") << layout;
        // This is (-5, 6.5): inside the first wall, which reaches up to 7, and above the second
        // one in both layouts, so the first wall's colour must still show.
        EXPECT_EQ(At(first + Vec2(-2.5f, 2.5f)), "FF0000") << layout;
    }
}

TEST_F(RendererTest, APartOfAFigureWhollyOffTheScreenNeitherDrawsNorKeepsTheFigureFromJoiningABatch) {
    // The wall has a texture of its own; the flag and the figure's parts share a page. The figure's far part
    // lies off the screen beyond the wall, so that the figure's parts together would span the wall.
    Screen::SetSize({1080, 1920});
    WriteAsset("art/wall.svg",
               R"(<svg width="600" height="600"><rect width="600" height="600" fill="#fff"/></svg>)");
    WriteAsset("art/reach.svg", R"(<svg width="2000" height="200" data-pivot="0 200">
        <g id="near" data-joint="100 100"><rect width="200" height="200" fill="#f00"/></g>
        <g id="far" data-joint="1900 100"><rect x="1800" width="200" height="200" fill="#0f0"/></g></svg>)");
    // The near part covers -4 to -2 across and the far one 14 to 16, while the screen ends at 5.4.
    // The wall starts at 2, so the near part alone is clear of it and can join the flag's batch,
    // although the wall sorts between them. Bounds around both parts would cross the wall and cost
    // a third call.
    LoadSceneText(R"([{"name": "Flag", "position": [-3, 6], "SpriteRenderer": {"sprite": "flag", "size": 1}},
        {"name": "Wall", "position": [5, 0], "SpriteRenderer": {"sprite": "wall", "size": 6, "order": 1,
         "color": "#ff00ff"}},
        {"name": "Reach", "position": [-4, -1], "Puppet": {"figure": "reach", "order": 2}}])");
    EXPECT_EQ(offscreen.CountDrawCalls(), 2);
    Draw();
    EXPECT_EQ(At({-3, -0.5f}), "FF0000");
    EXPECT_EQ(At({4, 0}), "FF00FF");
    EXPECT_EQ(At({-3, 6}), "0000FF");

    // Turned upright, a pole whose middle lies above the screen still reaches down into it.
    WriteAsset("art/pole.svg", R"(<svg width="2000" height="100" data-pivot="0 100">
        <g id="pole" data-joint="0 50"><rect width="2000" height="100" fill="#f00"/></g></svg>)");
    // The pole stands from 0 to 20 up, so its middle at 10 is just above the screen's edge at 9.6.
    // A check of the middle alone would drop it, though y = 2 is in plain view.
    LoadSceneText(R"([{"name": "Pole", "angle": 90, "Puppet": {"figure": "pole"}}])");
    Draw();
    EXPECT_EQ(At({-0.5f, 2}), "FF0000");
}

TEST_F(RendererTest, AFrameThatWaitsForAStepMadeAheadLooksAsIfItWereMadeInTheFrame) {
    LoadSceneText(
        R"([{"name": "Eye", "Camera": {}}, {"name": "Flag", "SpriteRenderer": {"sprite": "flag"}}])");
    const std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice();
    Renderer renderer(*device);
    renderer.MakeNewStepsAhead(true);
    renderer.Draw();
    // Three times the size needs a larger raster. The work stays pending for kFramesAhead frames,
    // and the frame after those must show the finished raster. The fixture's renderer, which makes
    // it at once, gives the picture to match.
    Scenes::FindNode("Flag")->SetLocalScale(3);
    for (int frame = 0; frame < Atlas::kFramesAhead; ++frame) {
        renderer.Draw();
        EXPECT_TRUE(renderer.HasWorkAhead()) << frame;
    }
    renderer.Draw();
    EXPECT_FALSE(renderer.HasWorkAhead());
    EXPECT_TRUE(device->ReadFrame().pixels == offscreen.Capture().pixels);
}

TEST_F(RendererTest, TheFrameThatSwitchesScenesIsTimedAsTheLoadAndNotAmongTheDrawLists) {
    driver->MeasureDrawing(true);
    Step();
    // Throws away the costs so far, so that the counts below begin with the load.
    driver->TakeCosts();
    WriteAsset("scenes/Flagged.json", R"([{"name": "Eye", "Camera": {}},
        {"name": "Flag", "SpriteRenderer": {"sprite": "flag"}}])");
    LoadScene("Flagged");
    Step(2);
    const FrameCosts costs = driver->TakeCosts();
    ASSERT_EQ(costs.switches.size(), 1u);
    EXPECT_EQ(costs.switches.front().scene, "Flagged");
    // Three frames ran: the switch and the two steps. The switch has its entry in switches and
    // none in the drawing lists, so those are one shorter here and their indexes do not line up
    // with milliseconds.
    EXPECT_EQ(costs.milliseconds.size(), 3u);
    EXPECT_EQ(costs.drawMilliseconds.size(), 2u);
    EXPECT_EQ(costs.drawCalls, (std::vector<int>{1, 1}));
    EXPECT_EQ(costs.mostDrawCalls, 1);
}

TEST_F(RendererTest, APictureAskedForAheadIsMadeForTheRendererThatMakesStepsAheadAndLooksTheSame) {
    WriteAsset("art/dot.svg", R"(<svg width="40" height="40"><circle cx="20" cy="20" r="18"/></svg>)");
    LoadSceneText(R"([{"name": "Eye", "Camera": {}}, {"name": "Dot", "SpriteRenderer": {"sprite": "dot"}},
        {"name": "Flag", "active": false, "SpriteRenderer": {"sprite": "flag"}}])");
    const std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice();
    Renderer renderer(*device);
    renderer.MakeNewStepsAhead(true);
    renderer.Draw();
    // The flag is still hidden, so only this request can cause its raster to be made.
    Prefetch::Picture(Sprite::Named("flag"));
    // A renderer that draws as ever leaves the request to the one that makes pictures ahead.
    Draw();
    renderer.Draw();
    EXPECT_TRUE(renderer.HasWorkAhead());
    Scenes::FindNode("Flag")->SetActive(true);
    // This is the first frame that shows the flag. Work still pending here would mean that it
    // needs a raster other than the one made ahead.
    renderer.Draw();
    EXPECT_FALSE(renderer.HasWorkAhead());
    EXPECT_TRUE(device->ReadFrame().pixels == offscreen.Capture().pixels);
}

TEST_F(RendererTest, AnImageWarmedAheadIsTheRasterThatItsFirstFrameAsksFor) {
    WriteAsset(
        "art/ring.svg",
        R"(<svg width="40" height="40"><circle cx="20" cy="20" r="16" fill="none" stroke="#0a0" stroke-width="4"/></svg>)");
    // Fitted into a wide box, stretched across one, and on a node scaled down.
    // The camera sees the world at a hundred pixels to a unit, as a battle does.
    LoadSceneText(R"([{"name": "Eye", "Camera": {"size": 9.6}}, {"name": "Canvas", "Canvas": {}, "children": [
        {"name": "Fitted", "active": false, "size": [400, 150], "Image": {"sprite": "ring"}},
        {"name": "Stretched", "active": false, "position": [0, 300], "size": [900, 100],
         "Image": {"sprite": "ring", "stretch": true}},
        {"name": "Scaled", "active": false, "position": [0, -300], "scale": 0.5, "size": [100, 100],
         "Image": {"sprite": "ring"}}]}])");
    const std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice();
    Renderer renderer(*device);
    renderer.MakeNewStepsAhead(true);
    renderer.Draw();
    for (const char* name : {"Fitted", "Stretched", "Scaled"}) {
        const Ref<Node> node = Scenes::FindNode(std::string("Canvas/") + name);
        // The node is hidden, so Warm() must find the raster's size without a frame to learn it
        // from. At a fifth of a pixel to a canvas unit, the ring takes 30 by 30 pixels in its box
        // of 80 by 30, 180 by 20 stretched, and 10 by 10 for 100 units at half scale.
        node->GetComponent<Image>()->Warm();
        renderer.Draw();
        EXPECT_TRUE(renderer.HasWorkAhead()) << name;
        // The node stays shown for the rest of the loop, so the last frame holds all three images
        // when it is compared.
        node->SetActive(true);
        // Had it been warmed at another step, it would stand in while that step is made ahead.
        renderer.Draw();
        EXPECT_FALSE(renderer.HasWorkAhead()) << name;
    }
    EXPECT_TRUE(device->ReadFrame().pixels == offscreen.Capture().pixels);
}

TEST_F(RendererTest, AFigureAndASpriteWarmedAheadAreTheRastersThatTheirFirstFrameAsksFor) {
    WriteAsset("art/walker.svg", R"(<svg width="400" height="400" data-pivot="200 400">
        <g id="arm" data-joint="200 200"><rect x="200" y="170" width="100" height="60" fill="#00f"/></g>
        <g data-bone="root" data-skin="boots"><rect y="300" width="400" height="100" fill="#0f0"/></g></svg>)");
    WriteAsset("art/plank.svg",
               R"(<svg width="40" height="40"><rect x="4" y="4" width="32" height="32"/></svg>)");
    const Ref<Puppet> doll = Add<Puppet>();
    doll->SetFigure(Sprite::Named("walker"));
    // The node's scale changes how many pixels the figure needs, so a Warm() that went by the
    // figure's own size would ask for the wrong raster. The bar is a like case: 3 by 1 units at
    // double scale make 6 by 2.
    doll->node().SetLocalScale(1.5f);
    const Ref<SpriteRenderer> bar = Add<SpriteRenderer>();
    bar->sprite = Sprite::Named("plank");
    bar->size = {3, 1};
    bar->node().SetLocalScale(2);
    bar->node().SetPosition(Vec2(0, -3));
    bar->node().SetActive(false);
    const std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice();
    Renderer renderer(*device);
    renderer.MakeNewStepsAhead(true);
    // The order matters. The node is hidden before this renderer ever draws it, so it has no
    // raster yet and the work that appears must come from warm(). The draw between warming and
    // showing lets the renderer take up the request.
    const auto warmThenShow = [&](Node& node, const std::function<void()>& warm) {
        node.SetActive(false);
        renderer.Draw();
        warm();
        renderer.Draw();
        EXPECT_TRUE(renderer.HasWorkAhead()) << node.Name();
        node.SetActive(true);
        // Had it been warmed at another step, it would stand in while that step is made ahead.
        renderer.Draw();
        EXPECT_FALSE(renderer.HasWorkAhead()) << node.Name();
    };
    warmThenShow(doll->node(), [&] { doll->Warm(); });
    warmThenShow(bar->node(), [&] { bar->Warm(); });
    EXPECT_TRUE(device->ReadFrame().pixels == offscreen.Capture().pixels);
}

TEST_F(RendererTest, TheAtlasRasterisesAGrowingPictureAFewTimesAndForgetsAnOldScene) {
    const std::unique_ptr<GraphicsDevice> device = CreateNullDevice();
    Renderer renderer(*device);
    const Ref<SpriteRenderer> flag = Add<SpriteRenderer>();
    flag->sprite = Sprite::Named("flag");
    // The flag passes through 115 sizes, and a raster for each would leave as many images. Holding
    // eight at most takes rasters that each serve a range of sizes.
    for (int percent = 1; percent <= 115; ++percent) {
        flag->node().SetLocalScale(static_cast<float>(percent) / 100);
        renderer.Draw();
    }
    EXPECT_LE(renderer.atlas().ImageCount(), 8);

    // With nothing left in the scene to use them, the very next draw must give up the pages
    // themselves and not just the images on them.
    LoadSceneText("[]");
    renderer.Draw();
    EXPECT_EQ(renderer.atlas().PageCount(), 0);
}

/// Counts the frames begun, and draws nothing. A freed texture's number is given again, as a device does.
class FrameCounter final : public GraphicsDevice {
public:
    // Gives out the lowest freed number before a new one, so a number alone cannot tell a new
    // texture from one destroyed earlier. Numbers start at 0, which is therefore a valid texture
    // here.
    TextureId CreateTexture(int, int) override {
        if (free_.empty()) return nextTexture_++;
        const TextureId texture = *free_.begin();
        free_.erase(free_.begin());
        return texture;
    }
    void DestroyTexture(TextureId texture) override { free_.insert(texture); }
    void Upload(TextureId, int, int, const Bitmap&) override {}
    void BeginFrame(int, int, Pixel) override { ++frames; }
    void Draw(TextureId, PixelRect, std::span<const Vertex>, std::span<const int>) override {}
    Bitmap ReadFrame() override { return {}; }

    int frames = 0;

private:
    TextureId nextTexture_ = 0;
    std::set<TextureId> free_;
};

TEST_F(RendererTest, AWindowIsDrawnAgainOnlyWhenItsFrameWouldLookDifferent) {
    constexpr std::string_view kFlag =
        R"([{"name": "Eye", "Camera": {}}, {"name": "Flag", "SpriteRenderer": {"sprite": "flag"}}])";
    LoadSceneText(kFlag);
    FrameCounter device;
    Renderer renderer(device);
    // Looked up on each use, since the first change loads the scene anew and a flag found before
    // it would belong to the old scene.
    const auto flag = [] { return Scenes::FindFirst<SpriteRenderer>(); };
    const auto drawn = [&] {
        Step();
        return renderer.DrawChanged();
    };
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());

    // The changes build on one another in this order. Each must cause exactly one frame: the first
    // drawn() after it draws, and the second finds nothing new. The move of 0.001 units is 0.02 of
    // a pixel at 20 pixels to a unit, so comparing positions in whole pixels would miss it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        // Before anything else changes: the new scene's rasters land where the old ones were, so only the
        // atlas knows that they are new.
        {"a new scene that looks the same", [&] { LoadSceneText(kFlag); }},
        {"a move by a fraction of a pixel", [&] { flag()->node().SetPosition(Vec2(0.001f, 0)); }},
        {"a colour", [&] { flag()->color = colors::kRed; }},
        {"the background", [&] { Camera::Main()->background = colors::kGreen; }},
        {"the screen's size",
         [] {
             Screen::SetSize({216, 400});
         }},
        {"the window uncovered", [&] { renderer.Repaint(); }},
    };
    // Starts at 1 for the frame drawn before the loop. Counting on the device checks that
    // DrawChanged() did what its result says.
    int expected = 1;
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(drawn()) << change;
        EXPECT_FALSE(drawn()) << change;
        EXPECT_EQ(device.frames, ++expected) << change;
    }
    renderer.Draw();
    EXPECT_EQ(device.frames, expected + 1) << "drawing on demand always draws";
}

/// Passes everything on to an off-screen device, and counts the frames that it draws in part.
class PartCounter final : public GraphicsDevice {
public:
    TextureId CreateTexture(int width, int height) override { return device->CreateTexture(width, height); }
    void DestroyTexture(TextureId texture) override { device->DestroyTexture(texture); }
    void Upload(TextureId texture, int x, int y, const Bitmap& bitmap) override {
        device->Upload(texture, x, y, bitmap);
    }
    void BeginFrame(int width, int height, Pixel background) override {
        device->BeginFrame(width, height, background);
    }
    // Only this call counts as a part; a whole frame goes through BeginFrame() and leaves the
    // number alone. One frame may call this more than once, with an area each time.
    void BeginFrameArea(int width, int height, Pixel background, PixelRect area) override {
        ++parts;
        device->BeginFrameArea(width, height, background, area);
    }
    void Draw(TextureId texture, PixelRect clip, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        device->Draw(texture, clip, vertices, indices);
    }
    Bitmap ReadFrame() override { return device->ReadFrame(); }

    // Kept for as long as the counter lives, because drawing one area anew relies on the rest of
    // the last frame still being there.
    std::unique_ptr<GraphicsDevice> device = CreateOffscreenDevice();
    int parts = 0;
};

TEST_F(RendererTest, AFrameDrawnAgainWhereItChangedLooksAsIfDrawnWhole) {
    // A flag drifts across two others and a second one fades, far apart; the third stands still.
    LoadSceneText(R"([{"name": "Eye", "Camera": {}},
        {"name": "Drifting", "position": [-3, 2], "SpriteRenderer": {"sprite": "flag", "order": 1}},
        {"name": "Still", "position": [-1, 2], "SpriteRenderer": {"sprite": "flag", "size": [2, 1]}},
        {"name": "Fading", "position": [2, -5], "SpriteRenderer": {"sprite": "flag"}}])");
    const Ref<Node> drifting = Scenes::FindNode("Drifting");
    const Ref<SpriteRenderer> fading = Scenes::FindNode("Fading")->GetComponent<SpriteRenderer>();
    PartCounter device;
    Renderer renderer(device);
    for (int frame = 0; frame < 12; ++frame) {
        // The flag moves 0.37 units a frame, 7.4 pixels, from -3 to 1.07, so it slides over the
        // still one and off again. The place it leaves needs redrawing as much as the place it
        // reaches, or old pixels would stay behind.
        drifting->SetPosition(Vec2(-3 + 0.37f * static_cast<float>(frame), 2));
        fading->color = colors::kWhite.WithAlpha(1 - 0.08f * static_cast<float>(frame));
        Step();
        renderer.DrawChanged();
    }
    // The first of the 12 frames has nothing to build on and is drawn whole. The other 11 each
    // change two places far apart, and each place must get an area of its own instead of one that
    // spans both, which makes at least 22.
    EXPECT_GE(device.parts, 11 * 2);
    // The device's picture has been built up through the partial redraws, so an area drawn too
    // small can show here as a difference from a frame drawn whole.
    EXPECT_TRUE(device.ReadFrame().pixels == offscreen.Capture().pixels);
}

/// Notes the largest texture made.
class TextureSizeNoter final : public GraphicsDevice {
public:
    // Keeps width times height, so two shapes of equal area look the same to the test.
    TextureId CreateTexture(int width, int height) override {
        largest = std::max(largest, width * height);
        return ++made_;
    }
    void DestroyTexture(TextureId) override {}
    void Upload(TextureId, int, int, const Bitmap&) override {}
    void BeginFrame(int, int, Pixel) override {}
    void Draw(TextureId, PixelRect, std::span<const Vertex>, std::span<const int>) override {}
    Bitmap ReadFrame() override { return {}; }

    int largest = 0;

private:
    TextureId made_ = 0;
};

TEST_F(RendererTest, ABackdropLargerThanTheScreenRasterisedOnlyWhereItShowsLooksTheSame) {
    WriteAsset("art/quarters.svg", R"(<svg width="4000" height="6000">
        <rect width="2000" height="3000" fill="#f00"/><rect x="2000" width="2000" height="3000" fill="#0f0"/>
        <rect y="3000" width="2000" height="3000" fill="#00f"/>
        <rect x="2000" y="3000" width="2000" height="3000" fill="#ff0"/></svg>)");
    // Takes the picture from the fixture's renderer and the texture size from a fresh one, whose
    // atlas holds nothing from the run before.
    const auto show = [&](bool onScreenOnly) {
        LoadSceneText(fmt::format(R"([{{"name": "Canvas", "Canvas": {{}}, "children": [
            {{"name": "Backdrop", "size": [4000, 6000], "position": [100, 150],
              "Image": {{"sprite": "quarters", "stretch": true, "onScreenOnly": {}}}}}]}}])",
                                  onScreenOnly));
        TextureSizeNoter device;
        Renderer(device).Draw();
        return std::pair(offscreen.Capture(), device.largest);
    };
    const auto [whole, wholeTexture] = show(false);
    const auto [part, partTexture] = show(true);
    // At a fifth of a pixel to a unit the whole backdrop is 4000 / 5 by 6000 / 5 pixels. The part
    // takes 193200 pixels instead of 960000, about a fifth. It is still larger than the 216 by 384
    // screen, so the raster reaches somewhat past what shows.
    EXPECT_EQ(wholeTexture, 800 * 1200);
    EXPECT_EQ(partTexture, 300 * 644);
    // Stops the test if the sizes differ, as the loop uses one index for both.
    ASSERT_EQ(part.pixels.size(), whole.pixels.size());
    // Counted one by one so that a failure reports how many pixels differ.
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += whole.pixels[i] != part.pixels[i];
    EXPECT_EQ(differing, 0);
    // The four colours meet on screen where the backdrop's middle is, 100 by 150 from the screen's (a fifth
    // of a pixel to a unit), each on its side: red at the top left, yellow at the bottom right.
    EXPECT_EQ(part.At(126, 160), (Pixel{255, 0, 0, 255}));
    // The backdrop's middle is at (108 + 20, 192 - 30) = (128, 162), since pixel rows count
    // downwards. The two points lie two pixels from it on opposite sides.
    EXPECT_EQ(part.At(130, 164), (Pixel{255, 255, 0, 255}));
}

// The screen's width stays between 3/7 and 3/4 of its height, and bars fill the rest evenly. 540 /
// 960 = 0.5625 fits as it is. A window of 1920 by 1000 is too wide: 750 are used, leaving (1920 -
// 750) / 2 = 585 on each side. One of 300 by 1000 is too tall: 300 * 7 / 3 = 700 are used, leaving
// 150 above and below.
TEST(WindowTest, AWindowOutsidePhoneProportionsGetsBars) {
    EXPECT_EQ(FitPhoneScreen(540, 960), (PixelRect{0, 0, 540, 960}));
    EXPECT_EQ(FitPhoneScreen(1920, 1000), (PixelRect{585, 0, 750, 1000}));
    EXPECT_EQ(FitPhoneScreen(300, 1000), (PixelRect{0, 150, 300, 700}));
}

}  // namespace
}  // namespace cog
