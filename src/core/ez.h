/// Game time, the framework's log, and small helpers for random picks and texts.
/// Those that act on nodes are in ez_nodes.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/manager_game.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/frame_time.h"

namespace cog::Ez {

/// The step of all battle motion and battle timers: 0 while paused.
inline float TimeMod() { return Time::Delta() * ManagerGame::TIME_SCALE(); }
inline float FixedTimeMod() { return Time::kFixedDelta * ManagerGame::TIME_SCALE(); }
float TimeModeSpeedBullet();

/// Silent unless `CoreGame::DEV`.
void Log(std::string_view line);
/// Whether `Log` writes: a line built in a crowd's every hit is worth building only then.
bool IsLogging();
void LogError(std::string_view line);

inline float GetDistance(Vec2 a, Vec2 b) { return Distance(a, b); }
inline float GetDistance3D(Vec3 a, Vec3 b) { return Distance3D(a, b); }

inline int Random(int from, int to) { return cog::Random::Range(from, to); }
inline float Random(float from, float to) { return cog::Random::Range(from, to); }
inline float Randomize(float value, float from, float to) { return value * Random(from, to); }
inline int Randomize(int value, float from, float to) {
    return static_cast<int>(static_cast<float>(value) * Random(from, to));
}

/// A default value when the list is empty.
template <class List>
typename List::value_type GetRandom(const List& list) {
    return list.empty() ? typename List::value_type{} : list[Random(0, static_cast<int>(list.size()))];
}

/// An index drawn by weight; 0 when no weight is positive.
int GetRandomWithRatio(const std::vector<float>& weights);
/// At least `count` shuffled indices, each as often as its weight says. It uses up the weights.
std::vector<int> GetRandomListFair(std::vector<float>& weights, int count);

/// Zero-padded: 5 and 3 give "005".
std::string ToString(int value, int digits);
/// True when every character is a single byte.
bool IsUnicode(std::string_view text);
/// "1,234"; `KM` shortens above 10,000 ("12.3K") and `change` adds the sign.
std::string ConvertMoney(double value, bool KM, bool change);
/// None when what is left without separators and signs is no integer.
std::optional<int> GetMoneyValue(std::string_view text);
std::string StringShorten(std::string_view value, int length);
/// "62:05", with hours "01:02:05", with days "1D 01:01:01".
std::string ConvertTime(std::int64_t seconds, bool hours, bool days);

/// Channels from 0 to 255; the alpha is taken as it is.
inline Color GetColor(float r, float g, float b, float alpha) { return {r / 255, g / 255, b / 255, alpha}; }
/// The position in an ascending list, or -1.
int EzBinarySearch(const std::vector<int>& list, int id);

}  // namespace cog::Ez
