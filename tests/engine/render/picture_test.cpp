/*
 * Writes SVG files as art assets, fetches them by bare name through Sprite::Named, and checks the
 * sprite that comes out. Finding, reading and converting a file are thus tested together. Broken
 * files must raise a DataError that names the path, and the shipped art must load, show something
 * and have parts with known bounds.
 */
#include "engine/render/picture.h"

#include "engine/assets/assets.h"
#include "engine/render/atlas/bitmap_filters.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using PictureTest = EngineTest;

TEST_F(PictureTest, ReadsSizePivotAndBorders) {
    WriteAsset("art/sign.svg", R"(<?xml version="1.0"?><!-- a <sign> -->
        <svg width="200" height='100' data-pivot="50 100" data-slice="1 2 3 4"><rect width="9" height="9"/></svg>)");
    const Sprite sign = Sprite::Named("sign");
    EXPECT_EQ(sign.Size(), Vec2(200, 100));
    // The file gives the pivot in pixels from the top left, the sprite as a fraction from the
    // bottom left: 50 / 200 = 0.25 across and 1 - 100 / 100 = 0 up.
    EXPECT_EQ(sign.Pivot(), Vec2(0.25f, 0));
    EXPECT_EQ(sign.Borders(), (std::array<float, 4>{1, 2, 3, 4}));
}

TEST_F(PictureTest, AMalformedFileIsAnErrorThatNamesIt) {
    const std::string open = R"(<svg width="9" height="9">)";
    // In order: an empty file, no size, an unclosed group, a mismatched closing tag, text, a joint
    // without an id, an unknown parent, and two parts that are each other's parent.
    for (const std::string& svg :
         {std::string(), std::string("<svg></svg>"), open + "<g>", open + "<g></a></svg>",
          open + "<g><text>a</text></g></svg>", open + R"(<g data-joint="1"/></svg>)",
          open + R"(<g id="a" data-parent="b"/></svg>)",
          open + R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/></svg>)"}) {
        WriteAsset("art/broken.svg", svg);
        try {
            Sprite::Named("broken");
            ADD_FAILURE() << "accepted " << svg;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find("art/broken.svg"), std::string::npos) << error.what();
        }
    }
}

TEST_F(PictureTest, EveryShippedPictureLoadsAndShowsSomething) {
    const std::vector<std::string> names = Assets::List("art", ".svg");
    // Without this, an empty list would let the loop pass having checked nothing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const SvgDocument& document = Sprite::Named(name).picture()->document;
        EXPECT_FALSE(VisibleBounds(RasteriseSvg(document.Compose(48, 48))).Empty()) << name;
        // Each part is rasterised only where its shapes reach, which takes shapes that the bounds can read.
        for (const SvgPart& part : document.Parts()) EXPECT_TRUE(part.bounds) << name << " " << part.id;
    }
}

}  // namespace
}  // namespace cog
