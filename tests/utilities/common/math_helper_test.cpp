/*
 * Checks rounding, angles, weighted picks, colour packing, ellipse geometry and large-number
 * scaling against worked values. The tests need no engine fixture and call the helpers directly.
 * Only the weighted picks and the shuffle use random numbers, so that test seeds the shared
 * generator first and allows a tolerance on the counts.
 */
#include "utilities/common/math_helper.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/base/random.h"

namespace cog {
namespace {

namespace Q = Utilities::Common::Obsolate::QMathUtils;
using Utilities::Common::BigNumberAlpha;

TEST(MathHelper, RoundsHalfToEvenAndWritesBinary) {
    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to the even 12 and
    // 37.5 to the even 38.
    EXPECT_FLOAT_EQ(MathHelper::Round(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(MathHelper::Round(1.5f, 0), 2);
    EXPECT_FLOAT_EQ(MathHelper::Round(2.5f, 0), 2);
    EXPECT_FLOAT_EQ(MathHelper::Round(0.375f, 2), 0.38f);
    EXPECT_FLOAT_EQ(MathHelper::Round(-2.5f, 0), -2);
    EXPECT_EQ(MathExtension::ToBinary(5, 4), "0101");
    // Digits are grouped in eights from the right, so nine digits leave a single one in front.
    EXPECT_EQ(MathExtension::ToBinary(511, 9), "1 11111111");
    EXPECT_EQ(MathExtension::ToBinary(-1, 17), "1 11111111 11111111");
    EXPECT_EQ(MathExtension::Sign(-3), -1);
    EXPECT_EQ(MathExtension::Sign(0.f), 0);
    // -725 plus three full turns, 1080, is 355.
    EXPECT_FLOAT_EQ(MathExtension::ToPositiveAngle(-725.f), 355);
    // The angle is measured from the z axis towards x, so 90 degrees points along x.
    const Vec3 east = MathHelper::DirOfYAngle(90);
    EXPECT_NEAR(east.x, 1, 1e-6);
    EXPECT_NEAR(east.z, 0, 1e-6);
}

TEST(Randomize, PicksOnlyPositiveWeightsInProportion) {
    Random::Seed(7);
    const std::array<int, 3> onlyMiddle = {0, 5, 0};
    // A negative weight must count as zero rather than lower the total. Indexes 1 and 3 then share
    // the draws equally, about 1000 each out of 2000.
    const std::array<float, 4> negativeFirst = {-10.f, 1.f, 0.f, 1.f};
    const std::array<float, 2> none = {0.f, -1.f};
    std::array<int, 4> counts{};
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Randomize::GetRandomIndexOfChances(onlyMiddle), 1);
        ++counts[Randomize::GetRandomIndexOfChances(negativeFirst)];
        // With no positive weight at all, the answer falls back to index 0.
        EXPECT_EQ(Randomize::GetRandomIndexOfChances(none), 0);
    }
    EXPECT_EQ(counts[0] + counts[2], 0);
    EXPECT_NEAR(counts[1], 1000, 120);
    std::vector<int> items = {1, 2, 3, 4, 5, 6};
    RandomExtension::Shuffle(items);
    // Sorting undoes the shuffle, so the comparison proves that no item was lost or doubled,
    // whatever the order was.
    std::ranges::sort(items);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ColorHelper, ConvertsHexAndPackedIntegers) {
    const Color half = ColorHelper::HexToColor("#FF000080");
    EXPECT_EQ(half, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(ColorHelper::HexToColor("0x00FF00"), colors::kGreen);
    EXPECT_EQ(ColorHelper::ToHex(ColorHelper::DarkOrange), "FF8C00");
    // Alpha sits in the lowest byte: opaque black is 255, while white sets all 32 bits and reads
    // as -1 in a signed integer.
    EXPECT_EQ(ColorHelper::ColorToInt(colors::kWhite), -1);
    EXPECT_EQ(ColorHelper::IntToColor(-1), colors::kWhite);
    EXPECT_EQ(ColorHelper::ColorToInt(Color{0, 0, 0, 1}), 255);
    for (const char* rubbish : {"", "#12", "zz0000", "#12345g"}) {
        EXPECT_THROW(ColorHelper::HexToColor(rubbish), std::invalid_argument) << rubbish;
    }
}

TEST(QMathUtils, TellsSegmentsEllipsesAndAngles) {
    const Vec2 origin{0, 0};
    // A segment lying wholly inside never meets the outline, yet yields 1, not 0; one that passes
    // right through yields 2.
    EXPECT_EQ(Q::intersectEllipseLine(origin, 2, 1, {-0.5f, 0}, {0.5f, 0}), 1);
    EXPECT_EQ(Q::intersectEllipseLine(origin, 2, 1, {-5, 0}, {5, 0}), 2);
    EXPECT_EQ(Q::intersectEllipseLine(origin, 2, 1, {10, 10}, {12, 10}), 0);
    EXPECT_TRUE(Q::lineLine(0, 0, 2, 2, 0, 2, 2, 0));
    EXPECT_FALSE(Q::lineLine(0, 0, 1, 0, 0, 1, 1, 1));
    const Rect box{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    EXPECT_TRUE(Q::rectInsideEllipse(origin, 2, 2, box));
    // The box corners lie about 0.71 from the centre and its sides 0.5, so a radius of 0.6 cuts
    // the sides but does not enclose the corners.
    EXPECT_TRUE(Q::intersectEllipseRectangle(origin, 0.6f, 0.6f, box));
    EXPECT_TRUE(Q::CheckLineIntersect({-1, 0}, {1, 0}, box));
    EXPECT_TRUE(Q::IsPointInsideEllipse({1, 0}, origin, 2, 1));
    EXPECT_FALSE(Q::IsPointInsideEllipse({2, 0}, origin, 2, 1));
    EXPECT_FALSE(Q::IsPointInsideEllipse(origin, origin, 0, 1));
    EXPECT_FLOAT_EQ(Q::AngleDeg(origin, {0, -1}), -90);
    // Straight down is -90 degrees, which has to be taken as 270 to fall between 180 and 300.
    EXPECT_TRUE(Q::inAngle(origin, {0, -1}, 180, 300));
    const Rect right{{3, -1}, {4, 1}};
    // The outline reaches x = 3.5, between the sides at 3 and 4, and does so inside the sector
    // from -45 to 45. The same shapes fail with another sector, or with both flags off.
    EXPECT_TRUE(Q::intersectOrOverlapEllipseRectangle(origin, 3.5f, 1, right, -45, 45, true, false));
    EXPECT_FALSE(Q::intersectOrOverlapEllipseRectangle(origin, 3.5f, 1, right, 90, 135, true, false));
    EXPECT_FALSE(Q::intersectOrOverlapEllipseRectangle(origin, 3.5f, 1, right, -45, 45, false, false));
}

TEST(BigNumberAlpha, KeepsTwelveDigitsAndLeavesEndlessValuesAlone) {
    const BigNumberAlpha large(1.5e15f);
    // 1.5e15 has sixteen digits; dropping four leaves 1.5e11 with twelve, and pow keeps the 4. The
    // tolerance covers the coarse steps of a float at this size.
    EXPECT_NEAR(large.readableValue, 1.5e11f, 1e5f);
    EXPECT_EQ(large.pow, 4);
    EXPECT_EQ(large.valueLength, 12);
    const BigNumberAlpha small(12.5f, 3);
    // 12.5 times 10^3 fits within twelve digits, so the power is folded into the value and pow
    // becomes 0.
    EXPECT_FLOAT_EQ(small.readableValue, 12'500);
    EXPECT_EQ(small.pow, 0);
    const BigNumberAlpha fraction(5, -2);
    EXPECT_FLOAT_EQ(fraction.readableValue, 0.05f);
    EXPECT_EQ(BigNumberAlpha(0, 9).pow, 0);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Dividing infinity never makes it shorter, so it has to come back unchanged instead of being
    // scaled down.
    EXPECT_EQ(BigNumberAlpha(kInfinity).readableValue, kInfinity);
    EXPECT_EQ(BigNumberAlphaExtension::ToBigNumber(1.5e15f).pow, 4);
    EXPECT_TRUE(std::isnan(Utilities::Common::ToBigNumber(std::nanf("")).readableValue));
}

}  // namespace
}  // namespace cog
