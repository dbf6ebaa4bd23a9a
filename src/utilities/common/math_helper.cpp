#include "utilities/common/math_helper.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/random.h"

namespace cog {
namespace {

constexpr float kDegToRadian = 0.017453292f;
constexpr float kRadianToDeg = 57.29578f;
constexpr int kHexDigitsWithAlpha = 8;
constexpr int kHexDigits = 6;

double PowerOfTen(int decimals) { return std::pow(10.0, decimals); }

int HexPair(std::string_view hex, std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = hex[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) throw std::invalid_argument("not a hexadecimal colour");
        value = value * 16 + digit;
    }
    return value;
}

std::uint32_t ChannelBits(float channel) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::nearbyint(channel * 255.0)));
}

template <class Weight>
int PickIndex(std::span<const Weight> weights, Weight draw) {
    Weight running = 0;
    int lastPositive = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        running += weights[i];
        lastPositive = static_cast<int>(i);
        if (draw < running) return lastPositive;
    }
    return lastPositive;
}

template <class Weight>
Weight PositiveTotal(std::span<const Weight> weights) {
    Weight total = 0;
    for (const Weight weight : weights) total += weight > 0 ? weight : 0;
    return total;
}

}  // namespace

namespace MathHelper {

float Round(float value, int decimals) {
    const double scale = PowerOfTen(decimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

Vec3 DirOfYAngle(float degrees) {
    const float angle = degrees * kDegToRadian;
    return {std::sin(angle), 0, std::cos(angle)};
}

}  // namespace MathHelper

namespace MathExtension {

Vec3 Round(Vec3 vector, int decimals) {
    return {MathHelper::Round(vector.x, decimals), MathHelper::Round(vector.y, decimals),
            MathHelper::Round(vector.z, decimals)};
}

int Sign(int value) { return (value > 0) - (value < 0); }
float Sign(float value) { return static_cast<float>((value > 0) - (value < 0)); }

float ToPositiveAngle(float angle) {
    if (!std::isfinite(angle)) return angle;
    while (angle < 0) angle += 360;
    return angle;
}

Vec3 ToPositiveAngle(Vec3 angles) {
    return {ToPositiveAngle(angles.x), ToPositiveAngle(angles.y), ToPositiveAngle(angles.z)};
}

float DistanceTo(Vec3 from, Vec3 to) { return Distance3D(from, to); }
float DistanceTo(const Node& node, Vec3 point) { return Distance3D(node.Position(), point); }
float DistanceTo(const Node& node, const Component& other) {
    return Distance3D(node.Position(), other.node().Position());
}

std::string ToBinary(int value, int bits) {
    std::string text;
    for (int position = bits; position >= 1; --position) {
        if (position == 8 || position == 16 || position == 24) text += ' ';
        const bool set = position <= 32 && (static_cast<std::uint32_t>(value) >> (position - 1) & 1u);
        text += set ? '1' : '0';
    }
    return text;
}

}  // namespace MathExtension

namespace Randomize {

int GetRandomIndexOfChances(std::span<const float> weights) {
    return PickIndex(weights, Random::Range(0.f, PositiveTotal(weights)));
}

int GetRandomIndexOfChances(std::span<const int> weights) {
    return PickIndex(weights, Random::Range(0, PositiveTotal(weights)));
}

}  // namespace Randomize

namespace ColorHelper {

Color HexToColor(std::string_view text) {
    std::string hex;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') continue;
        if (text.substr(i, 2) == "0x") {
            ++i;
            continue;
        }
        hex += text[i];
    }
    if (hex.size() < kHexDigits) throw std::invalid_argument("a hexadecimal colour has six digits");
    constexpr float kByte = 255;
    const int alpha = hex.size() == kHexDigitsWithAlpha ? HexPair(hex, 6) : 255;
    return {HexPair(hex, 0) / kByte, HexPair(hex, 2) / kByte, HexPair(hex, 4) / kByte, alpha / kByte};
}

std::string ToHex(Color color) {
    std::string text;
    for (const float channel : {color.r, color.g, color.b}) {
        text += fmt::format("{:02X}", static_cast<int>(std::nearbyint(Clamp01(channel) * 255)));
    }
    return text;
}

int ColorToInt(Color color) {
    const std::uint32_t bits = ChannelBits(color.r) << 24 | ChannelBits(color.g) << 16 |
                               ChannelBits(color.b) << 8 | ChannelBits(color.a);
    return static_cast<int>(bits);
}

Color IntToColor(int value) {
    constexpr float kStep = 0.003921569f;
    const auto bits = static_cast<std::uint32_t>(value);
    return {(bits >> 24) * kStep, (bits >> 16 & 255) * kStep, (bits >> 8 & 255) * kStep,
            (bits & 255) * kStep};
}

const Color ElectricBlue = HexToColor("#7DF9FF");
const Color ElectricGreen = HexToColor("#00FF00");
const Color ElectricIndigo = HexToColor("#6F00FF");
const Color ElectricLime = HexToColor("#CCFF00");
const Color ElectricPurple = HexToColor("#BF00FF");
const Color ElectricViolet = HexToColor("#8F00FF");
const Color CGBlue = HexToColor("#007AA5");
const Color CGRed = HexToColor("#E03C31");
const Color DarkBlueGray = HexToColor("#666699");
const Color DarkBrown = HexToColor("#654321");
const Color DarkByzantium = HexToColor("#5D3954");
const Color DarkCornflowerBlue = HexToColor("#26428B");
const Color DarkCyan = HexToColor("#008B8B");
const Color DarkElectricBlue = HexToColor("#536878");
const Color DarkGoldenrod = HexToColor("#B8860B");
const Color DarkGreen = HexToColor("#013220");
const Color DarkGreenX11 = HexToColor("#006400");
const Color DarkJungleGreen = HexToColor("#1A2421");
const Color DarkKhaki = HexToColor("#BDB76B");
const Color DarkLava = HexToColor("#483C32");
const Color DarkLiver = HexToColor("#534B4F");
const Color DarkLiverHorses = HexToColor("#543D37");
const Color DarkMagenta = HexToColor("#8B008B");
const Color DarkMossGreen = HexToColor("#4A5D23");
const Color DarkOliveGreen = HexToColor("#556B2F");
const Color DarkOrange = HexToColor("#FF8C00");
const Color DarkOrchid = HexToColor("#9932CC");
const Color DarkPastelGreen = HexToColor("#03C03C");
const Color DarkPurple = HexToColor("#301934");
const Color DarkRed = HexToColor("#8B0000");
const Color DarkSalmon = HexToColor("#E9967A");
const Color DarkSeaGreen = HexToColor("#8FBC8F");
const Color DarkSienna = HexToColor("#3C1414");
const Color DarkSkyBlue = HexToColor("#8CBED6");
const Color DarkSlateBlue = HexToColor("#483D8B");
const Color DarkSlateGray = HexToColor("#2F4F4F");
const Color DarkSpringGreen = HexToColor("#177245");

}  // namespace ColorHelper

namespace Utilities::Common::Obsolate::QMathUtils {

float SinRad(float radians) { return std::sin(radians); }
float CosRad(float radians) { return std::cos(radians); }
float SinDeg(float degrees) { return std::sin(DegToRad(degrees)); }
float CosDeg(float degrees) { return std::cos(DegToRad(degrees)); }
float TanDeg(float degrees) { return std::tan(DegToRad(degrees)); }
float DegToRad(float degrees) { return degrees * kDegToRadian; }
float TadToDeg(float radians) { return radians * kRadianToDeg; }
float AngleDeg(Vec2 from, Vec2 to) { return AtanDeg(to.y - from.y, to.x - from.x); }
float AtanDeg(float dy, float dx) { return TadToDeg(std::atan2(dy, dx)); }
float AtanRad(float dy, float dx) { return std::atan2(dy, dx); }

bool IsPointInsideEllipse(Vec2 point, Vec2 centre, Vec2 size) {
    return IsPointInsideEllipse(point, centre, size.x, size.y);
}

bool IsPointInsideEllipse(Vec2 point, Vec2 centre, float width, float height) {
    if (width <= 0 || height <= 0) return false;
    const Vec2 d = point - centre;
    return d.x * d.x / (width * width) + d.y * d.y / (height * height) < 1;
}

bool Approximately(Vec3 a, Vec3 b) {
    const auto near = [](float x, float y) {
        constexpr float kTiny = std::numeric_limits<float>::denorm_min() * 8;
        return std::abs(y - x) < std::max(1e-6f * std::max(std::abs(x), std::abs(y)), kTiny);
    };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

bool lineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    const float d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    const float uA = ((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / d;
    const float uB = ((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / d;
    return uA >= 0 && uA <= 1 && uB >= 0 && uB <= 1;
}

namespace {

struct Side {
    Vec2 from, to;
};

/// Top, left, bottom, right.
std::array<Side, 4> SidesOf(const Rect& r) {
    const Vec2 topLeft{r.min.x, r.max.y}, topRight = r.max, bottomLeft = r.min, bottomRight{r.max.x, r.min.y};
    return {{{topLeft, topRight}, {topLeft, bottomLeft}, {bottomLeft, bottomRight}, {bottomRight, topRight}}};
}

bool InUnit(float t) { return t >= 0 && t <= 1; }

}  // namespace

bool CheckLineIntersect(Vec2 start, Vec2 end, const Rect& rectangle) {
    for (const Side& side : SidesOf(rectangle)) {
        if (lineLine(start.x, start.y, end.x, end.y, side.from.x, side.from.y, side.to.x, side.to.y))
            return true;
    }
    return false;
}

int intersectEllipseLine(Vec2 centre, float rx, float ry, Vec2 a1, Vec2 a2) {
    const Vec2 d = a2 - a1;
    const Vec2 q = a1 - centre;
    const float rx2 = rx * rx, ry2 = ry * ry;
    const float a = d.x * d.x / rx2 + d.y * d.y / ry2;
    const float b = d.x * q.x / rx2 + d.y * q.y / ry2;
    const float c = q.x * q.x / rx2 + q.y * q.y / ry2 - 1;
    const float disc = b * b - a * c;
    if (disc < 0) return 0;
    if (disc == 0) return InUnit(-b / a) ? 2 : 0;
    const float root = std::sqrt(disc);
    const float t1 = (-b - root) / a, t2 = (-b + root) / a;
    if (InUnit(t1) || InUnit(t2)) return 2;
    if ((t1 < 0 && t2 < 0) || (t1 > 1 && t2 > 1)) return 0;
    return 1;
}

bool intersectEllipseRectangle(Vec2 centre, float rx, float ry, const Rect& rectangle) {
    for (const Side& side : SidesOf(rectangle)) {
        if (intersectEllipseLine(centre, rx, ry, side.from, side.to) == 2) return true;
    }
    return false;
}

bool rectInsideEllipse(Vec2 centre, float rx, float ry, const Rect& rectangle) {
    for (const Side& side : SidesOf(rectangle)) {
        if (intersectEllipseLine(centre, rx, ry, side.from, side.to) != 1) return false;
    }
    return true;
}

bool inAngle(Vec2 from, Vec2 to, float fromDeg, float toDeg) {
    const float a = AngleDeg(from, to);
    return (fromDeg <= a && a <= toDeg) || (fromDeg <= a + 360 && a + 360 <= toDeg);
}

bool intersectOrOverlapEllipseRectangle(Vec2 centre, float rx, float ry, const Rect& rectangle,
                                        float fromAngle, float toAngle, bool rightSide, bool /*drawBox*/) {
    constexpr float kFullTurn = 360;
    if (!rightSide) {
        fromAngle += 180;
        toAngle += 180;
    }
    if (toAngle - fromAngle != kFullTurn) {
        if (rightSide ? !(centre.x < rectangle.max.x) : !(centre.x > rectangle.min.x)) return false;
        const Vec2 corners[] = {{rectangle.min.x, rectangle.max.y},
                                rectangle.max,
                                rectangle.min,
                                {rectangle.max.x, rectangle.min.y}};
        bool seen = false;
        for (const Vec2& corner : corners) seen = seen || inAngle(centre, corner, fromAngle, toAngle);
        if (!seen) return false;
    }
    for (const Side& side : SidesOf(rectangle)) {
        if (intersectEllipseLine(centre, rx, ry, side.from, side.to) != 0) return true;
    }
    return false;
}

float Sum(std::span<const float> values) {
    float total = 0;
    for (const float value : values) total += value;
    return total;
}

}  // namespace Utilities::Common::Obsolate::QMathUtils

namespace Utilities::Common {

const float BigNumberAlpha::MAX_READ_VALUE = 999999999999.f;

BigNumberAlpha::BigNumberAlpha(float value, int power) : readableValue(value), pow(power) { Normalise(); }

void BigNumberAlpha::Normalise() {
    // An infinite or undefined mantissa cannot be brought into range.
    if (!std::isfinite(readableValue)) return;
    float magnitude = std::abs(readableValue);
    while (magnitude > MAX_READ_VALUE) {
        magnitude /= 10;
        readableValue /= 10;
        ++pow;
    }
    while (magnitude < MAX_READ_VALUE / 10 && pow > 0) {
        magnitude *= 10;
        readableValue *= 10;
        --pow;
    }
    if (pow < 0) {
        readableValue *= static_cast<float>(std::pow(10.0, pow));
        pow = 0;
    }
    if (readableValue == 0) pow = 0;
    valueLength =
        readableValue == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(readableValue)))) + 1;
}

}  // namespace Utilities::Common
}  // namespace cog
