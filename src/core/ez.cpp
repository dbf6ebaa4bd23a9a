/*
 * Collects stateless helpers for logging, weighted random picks and the formatting of numbers,
 * money, text and time. Both log functions write nothing unless CoreGame::DEV is set. ConvertMoney
 * settles range and sign first and leaves the digits to Grouped or Abbreviated, while
 * GetRandomListFair builds on GetRandomWithRatio.
 */
#include "core/ez.h"

#include <limits>
#include <numeric>

#include "core/core_game.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace cog::Ez {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the others
// counts characters.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

std::string Grouped(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    // Works from the right: 1234567 becomes 1234,567 and then 1,234,567. Expects no minus sign;
    // ConvertMoney passes absolute amounts.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string Abbreviated(std::int64_t amount) {
    const auto [unit, letter] = amount >= 1'000'000'000 ? std::pair{1'000'000'000, 'B'}
                                : amount >= 1'000'000   ? std::pair{1'000'000, 'M'}
                                                        : std::pair{1000, 'K'};
    // Cuts off instead of rounding: 12,345 gives 12.3K and 19,999 gives 19.9K.
    return fmt::format("{}.{}{}", Grouped(amount / unit), amount % unit / (unit / 10), letter);
}

}  // namespace

float TimeModeSpeedBullet() { return TimeMod() > 1 ? 1.5f : ManagerGame::TIME_SCALE(); }

void Log(std::string_view line) {
    if (IsLogging()) cog::Log::Write(cog::Log::Level::Info, line);
}

bool IsLogging() { return CoreGame::DEV; }

void LogError(std::string_view line) {
    if (CoreGame::DEV) cog::Log::Write(cog::Log::Level::Error, line);
}

int GetRandomWithRatio(const std::vector<float>& weights) {
    const float draw = Random(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    int lastPositive = 0;
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        sum += weights[i];
        // Strictly greater, so a zero weight is not picked even by a draw of 0. Weights 1, 0, 3
        // and a draw of 2 give sums 1, 1, 4 and index 2.
        if (sum > draw) return i;
        if (weights[i] > 0) lastPositive = i;
    }
    // Reached when rounding leaves the draw at or above the sum; with no positive weight the
    // answer is 0.
    return lastPositive;
}

std::vector<int> GetRandomListFair(std::vector<float>& weights, int count) {
    std::vector<int> pool;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Whole parts are guaranteed picks: 2.5 puts its index in twice and leaves 0.5 for the
        // draws below. They all go in, so the result may exceed `count`, and the caller's weights
        // are changed.
        for (; weights[i] >= 1; weights[i] -= 1) pool.push_back(i);
    }
    while (!weights.empty() && std::ssize(pool) < count) {
        const int index = GetRandomWithRatio(weights);
        weights[index] = std::max(weights[index] - 1, 0.f);
        pool.push_back(index);
    }
    std::vector<int> shuffled;
    while (!pool.empty()) {
        const auto taken = pool.begin() + Random(0, static_cast<int>(pool.size()));
        shuffled.push_back(*taken);
        pool.erase(taken);
    }
    return shuffled;
}

std::string ToString(int value, int digits) {
    // The added power of ten supplies the zeros and its leading 1 is cut off: 7 with 3 digits
    // gives 1007, then "007". The value must lie from 0 to below that power.
    return fmt::format("{:.0f}", std::pow(10.0, digits) + value).substr(1);
}

// True when no byte continues a character, so plain ASCII and empty text pass and "é" does not.
bool IsUnicode(std::string_view text) { return std::ranges::all_of(text, StartsCharacter); }

std::string ConvertMoney(double value, bool KM, bool change) {
    constexpr int kLargestInFull = 10'000;
    constexpr double kLimit = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined; NaN counts as 0.
    const auto whole = std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
    const std::string sign = !change ? "" : whole < 0 ? "-" : "+";
    const std::int64_t amount = std::abs(whole);
    return sign + (KM && amount > kLargestInFull ? Abbreviated(amount) : Grouped(amount));
}

std::optional<int> GetMoneyValue(std::string_view text) {
    std::string digits(text);
    // Signs go along with the separators, so "-1,250" is read as 1250.
    std::erase_if(digits, [](char c) { return std::string_view("., +-").find(c) != std::string_view::npos; });
    return ParseNumber<int>(digits);
}

std::string StringShorten(std::string_view value, int length) {
    if (std::ranges::count_if(value, StartsCharacter) <= length) return std::string(value);
    int seen = 0;
    // Stops at the first byte of character number `length`, so no character is split: "abcdef"
    // with 4 gives "abc...".
    const auto cut =
        std::ranges::find_if(value, [&](char byte) { return StartsCharacter(byte) && ++seen >= length; });
    return std::string(value.begin(), cut) + "...";
}

std::string ConvertTime(std::int64_t seconds, bool hours, bool days) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    // 93,784 seconds give "1D 02:03:04" here, "26:03:04" with hours alone and "1563:04" with
    // neither.
    if (days) return fmt::format("{}D {:02}:{:02}:{:02}", s / 86'400, s / 3600 % 24, s / 60 % 60, s % 60);
    if (hours) return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

int EzBinarySearch(const std::vector<int>& list, int id) {
    // The list must be sorted in ascending order; among equal ids the first index is returned.
    const auto found = std::ranges::lower_bound(list, id);
    return found != list.end() && *found == id ? static_cast<int>(found - list.begin()) : -1;
}

}  // namespace cog::Ez
