/// Small numeric helpers: rounding to decimals, signs and angles, binary texts, weighted random picks,
/// shuffles, colour conversions with a named palette, older ellipse and segment tests, and a number
/// type for very large values.
#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace cog {

namespace MathHelper {
/// Halfway goes to the even neighbour.
float Round(float value, int decimals);
/// The horizontal direction at that angle about the vertical axis, 0 degrees along +z.
Vec3 DirOfYAngle(float degrees);
}  // namespace MathHelper

namespace MathExtension {
Vec3 Round(Vec3 vector, int decimals);
int Sign(int value);
float Sign(float value);
float ToPositiveAngle(float angle);
Vec3 ToPositiveAngle(Vec3 angles);
float DistanceTo(const Node& node, Vec3 point);
float DistanceTo(Vec3 from, Vec3 to);
float DistanceTo(const Node& node, const Component& other);
/// Most significant first, a blank before the digits of bits 8, 16 and 24.
std::string ToBinary(int value, int bits);
}  // namespace MathExtension

namespace Randomize {
/// The index of a positive weight, drawn in proportion to the weights; weights of 0 or less are never
/// picked. With no positive weight the answer is 0.
int GetRandomIndexOfChances(std::span<const float> weights);
int GetRandomIndexOfChances(std::span<const int> weights);

/// Each call draws from a generator of its own, seeded by the system.
template <class T>
void Shuffle(std::span<T> items) {
    std::mt19937 generator{std::random_device{}()};
    for (std::size_t n = items.size(); n > 1; --n) {
        const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
        std::swap(items[n - 1], items[k]);
    }
}
template <class T>
void Shuffle(std::vector<T>& items) {
    Shuffle(std::span<T>(items));
}
}  // namespace Randomize

/// The shuffles under the name that list code calls them by.
namespace RandomExtension {
using Randomize::Shuffle;
}  // namespace RandomExtension

namespace ColorHelper {
/// "#" and "0x" anywhere are ignored; alpha is read only from eight digits. Throws std::invalid_argument
/// for fewer than six hexadecimal digits.
Color HexToColor(std::string_view hex);
/// "RRGGBB", without alpha.
std::string ToHex(Color color);
/// Red in the top byte; channels are not clamped, so one outside 0..1 spills into its neighbour.
int ColorToInt(Color color);
Color IntToColor(int value);

extern const Color ElectricBlue, ElectricGreen, ElectricIndigo, ElectricLime, ElectricPurple, ElectricViolet,
    CGBlue, CGRed, DarkBlueGray, DarkBrown, DarkByzantium, DarkCornflowerBlue, DarkCyan, DarkElectricBlue,
    DarkGoldenrod, DarkGreen, DarkGreenX11, DarkJungleGreen, DarkKhaki, DarkLava, DarkLiver, DarkLiverHorses,
    DarkMagenta, DarkMossGreen, DarkOliveGreen, DarkOrange, DarkOrchid, DarkPastelGreen, DarkPurple, DarkRed,
    DarkSalmon, DarkSeaGreen, DarkSienna, DarkSkyBlue, DarkSlateBlue, DarkSlateGray, DarkSpringGreen;
}  // namespace ColorHelper

/// The older geometry helpers, kept for what was written against them. Angles are in degrees where
/// the name says so.
namespace Utilities::Common::Obsolate::QMathUtils {
float SinRad(float radians);
float CosRad(float radians);
float SinDeg(float degrees);
float CosDeg(float degrees);
float TanDeg(float degrees);
float DegToRad(float degrees);
float TadToDeg(float radians);
/// From -180 to 180.
float AngleDeg(Vec2 from, Vec2 to);
float AtanDeg(float dy, float dx);
float AtanRad(float dy, float dx);
/// The sizes are radii; a size of 0 or less holds nothing.
bool IsPointInsideEllipse(Vec2 point, Vec2 centre, Vec2 size);
bool IsPointInsideEllipse(Vec2 point, Vec2 centre, float width, float height);
bool Approximately(Vec3 a, Vec3 b);
bool lineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
bool CheckLineIntersect(Vec2 start, Vec2 end, const Rect& rectangle);
/// 0 outside, 1 inside, 2 crossing the outline.
int intersectEllipseLine(Vec2 centre, float rx, float ry, Vec2 a1, Vec2 a2);
bool intersectEllipseRectangle(Vec2 centre, float rx, float ry, const Rect& rectangle);
bool rectInsideEllipse(Vec2 centre, float rx, float ry, const Rect& rectangle);
bool inAngle(Vec2 from, Vec2 to, float fromDeg, float toDeg);
/// Whether the part of the ellipse between the two angles, on the given side, touches the rectangle.
bool intersectOrOverlapEllipseRectangle(Vec2 centre, float rx, float ry, const Rect& rectangle,
                                        float fromAngle, float toAngle, bool rightSide, bool drawBox);
float Sum(std::span<const float> values);
/// Drawing is left to the debug drawing.
inline void DrawEllipse(Vec2 /*centre*/, float /*rx*/, float /*ry*/) {}
}  // namespace Utilities::Common::Obsolate::QMathUtils

namespace Utilities::Common {

/// readableValue × 10^pow, with at most twelve integer digits in the mantissa and pow never negative.
class BigNumberAlpha {
public:
    static constexpr int MAX_READ_LENGTH = 12;
    static const float MAX_READ_VALUE;

    explicit BigNumberAlpha(float value, int power = 0);

    float readableValue;
    int pow;
    int valueLength = 1;

private:
    void Normalise();
};

inline BigNumberAlpha ToBigNumber(float value) { return BigNumberAlpha(value); }

}  // namespace Utilities::Common

/// The home screen's name for the same conversion; its big number is this one.
namespace BigNumberAlphaExtension {
using Utilities::Common::ToBigNumber;
}  // namespace BigNumberAlphaExtension

}  // namespace cog
