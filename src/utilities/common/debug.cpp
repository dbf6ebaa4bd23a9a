/*
 * Formats log lines and passes them to the engine log while the developer profile has logging on.
 * The log overloads all end in `WriteIfOn`, the one gate before `cog::Log::Write`; several test
 * `IsOn` earlier too, which saves building text nobody will see. The two file writers share
 * `WriteInDataFolder`, which reports a failed write straight to the engine log, whatever the
 * switch says.
 */
#include "utilities/common/debug.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/frame_time.h"
#include "utilities/common/dev_setting.h"

namespace cog::Debug {
namespace {

using cog::Log::Level;

void WriteIfOn(Level level, std::string_view line) {
    if (IsOn()) cog::Log::Write(level, line);
}

std::string HexOf(Color color) {
    // Alpha counts too, so opaque black (0, 0, 0, 1) sums to 1 and keeps its own colour.
    const bool isUnset =
        color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
    return (isUnset ? colors::kYellow : color).ToHex();
}

void WriteInDataFolder(std::string_view text, const std::string& fileName, std::ios::openmode mode) {
    // `filename()` drops any folders, so "a/b.txt" lands as b.txt directly in the data folder.
    const auto path =
        std::filesystem::path(Assets::DataFolder()) / std::filesystem::path(fileName).filename();
    // The flush makes a failed write show here, while the stream can still be tested.
    if (!(std::ofstream(path, mode) << text << std::flush)) cog::Log::Error("cannot write {}", path.string());
}

}  // namespace

bool IsOn() { return DevSetting::Instance().enableLog(); }

void Log(std::string_view message) { WriteIfOn(Level::Info, message); }
void LogWarning(std::string_view message) { WriteIfOn(Level::Warning, message); }
void LogError(std::string_view message) { WriteIfOn(Level::Error, message); }
void LogException(const std::exception& failure) { WriteIfOn(Level::Error, failure.what()); }

void Log(std::string_view message, Color color) {
    if (IsOn()) Log(fmt::format("<color=\"#{1}\">{0}</color>", message, HexOf(color)));
}

void Log(std::string_view title, std::string_view message, Color color) {
    if (IsOn()) Log(fmt::format("<b><color=\"#{2}\">{0}</color></b> {1}", title, message, HexOf(color)));
}

void LogNull(std::initializer_list<const void*> objects) {
    if (!IsOn()) return;
    std::string line;
    int position = 0;
    for (const void* object : objects) {
        line += fmt::format("{}{} is {}NULL", position > 0 ? ", " : "", position, object ? "NOT " : "");
        ++position;
    }
    Log(line);
}

void LogJsonText(const std::type_info& type, std::string_view json, Color color) {
    // A record that yields an empty object gets no line at all.
    if (json != "{}") Log(fmt::format("<color=\"#{2}\">{0}</color>{1}", TypeName(type), json, HexOf(color)));
}

void LogToFile(std::string_view context, std::string_view fileName, bool) {
    if (!IsOn()) return;
    WriteInDataFolder(fmt::format("{:.2f} \t {} \t {}\n", Time::SinceStartup(), Time::Frame(), context),
                      std::string(fileName), std::ios::app);
}

void WriteFile(std::string_view content, std::string_view fileName) {
    // The suffix is added even after another one: "run.log" becomes run.log.txt, replacing an
    // earlier file of that name.
    WriteInDataFolder(content, std::string(fileName) + ".txt", std::ios::trunc);
}

}  // namespace cog::Debug
