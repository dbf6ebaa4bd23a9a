#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/install_paths.h"
#include "engine/platform/bitmap.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace cog {
namespace {

namespace fs = std::filesystem;

/// One picture of a sheet: its name under assets/art/, the size and pivot that its root gives it, and for a
/// figure dressed in skins, the ones it wears.
struct Entry {
    std::string sprite;
    float width = 0;
    float height = 0;
    Vec2 pivot;
    std::vector<std::string> skins;
};

/// A figure whose parts show only with a skin is drawn once for each character, wearing the other kinds of
/// skin in turn, since bare it would show next to nothing.
std::vector<Entry> Dressed(const Entry& bare, const std::string& svg) {
    std::map<std::string, std::vector<std::string>> kinds;
    const std::regex skin(R"(data-skin="(([a-z]+)/[^"]+)\")");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), skin); it != std::sregex_iterator(); ++it) {
        std::vector<std::string>& names = kinds[(*it)[2]];
        if (std::ranges::find(names, (*it)[1]) == names.end()) names.push_back((*it)[1]);
    }
    const auto characters = kinds.find("character");
    if (characters == kinds.end()) return {bare};
    std::vector<Entry> dressed;
    for (std::size_t i = 0; i < characters->second.size(); ++i) {
        Entry entry = bare;
        for (const auto& [kind, names] : kinds)
            entry.skins.push_back(kind == "character" ? names[i] : names[i % names.size()]);
        dressed.push_back(entry);
    }
    return dressed;
}

/// Every folder of assets/art/ that holds pictures, with its pictures in name order.
std::map<std::string, std::vector<Entry>> ArtFolders() {
    const fs::path root = fs::path(InstallPaths::Source()) / "assets" / "art";
    const std::regex width(R"(<svg[^>]*\swidth="([0-9.]+))"), height(R"(<svg[^>]*\sheight="([0-9.]+))");
    const std::regex pivot(R"(<svg[^>]*\sdata-pivot="([0-9.]+) ([0-9.]+))");
    std::map<std::string, std::vector<Entry>> folders;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(root)) {
        if (file.path().extension() != ".svg") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        std::smatch w, h, p;
        const bool sized = std::regex_search(svg, w, width) && std::regex_search(svg, h, height);
        Entry entry{fs::relative(file.path(), root).replace_extension().generic_string()};
        entry.width = sized ? std::stof(w[1]) : 128;
        entry.height = sized ? std::stof(h[1]) : 128;
        entry.pivot = std::regex_search(svg, p, pivot) ? Vec2{std::stof(p[1]), std::stof(p[2])}
                                                       : Vec2{entry.width / 2, entry.height / 2};
        std::vector<Entry>& list = folders[fs::path(entry.sprite).parent_path().generic_string()];
        std::ranges::copy(Dressed(entry, svg), std::back_inserter(list));
    }
    for (auto& [folder, entries] : folders) std::ranges::stable_sort(entries, {}, &Entry::sprite);
    return folders;
}

/// Lays a folder out as a labelled grid on the house slate. Pictures are shown at the size they are drawn
/// at in the game, and only the ones larger than a cell are shrunk to fit it.
class ArtSheetTest : public EngineTest {
protected:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kMaxCell = 320;
    static constexpr float kPad = 14;
    static constexpr float kLabel = 44;
    static constexpr float kHeader = 90;
    /// The house's deep slate, which most pictures are seen on.
    static constexpr std::string_view kSlate = "#3f405b";

    struct Cell {
        Entry entry;
        /// Screen pixels, counted from the top left.
        PixelRect picture;
    };

    std::vector<Cell> Open(const std::string& folder, const std::vector<Entry>& entries) {
        float largest = 0;
        for (const Entry& entry : entries) largest = std::max({largest, entry.width, entry.height});
        const float inner = std::clamp(largest, 96.f, kMaxCell);
        const float cellWidth = inner + 2 * kPad, cellHeight = inner + kLabel + 2 * kPad;
        const int columns = std::max(1, static_cast<int>((kScreenWidth - kPad) / cellWidth));
        const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
        const float height = std::max(1920.f, kHeader + rows * cellHeight + kPad);
        const float left = (kScreenWidth - columns * cellWidth) / 2;

        nlohmann::json grid = nlohmann::json::array(), figures = nlohmann::json::array();
        std::vector<Cell> cells;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            const float shrink = std::min(1.f, inner / std::max(entry.width, entry.height));
            const float w = entry.width * shrink, h = entry.height * shrink;
            const float x = left + static_cast<float>(i % columns) * cellWidth;
            const float y = kHeader + static_cast<float>(i / columns) * cellHeight;
            const float px = x + (cellWidth - w) / 2, py = y + kPad + (inner - h) / 2;
            cells.push_back(
                {entry,
                 {static_cast<int>(px), static_cast<int>(py), static_cast<int>(w), static_cast<int>(h)}});
            std::string label = fs::path(entry.sprite).filename().string();
            nlohmann::json cell = {{"name", fmt::format("Cell{}", i)},
                                   {"anchor", "top-left"},
                                   {"pivot", {0, 1}},
                                   {"position", {x, -y}},
                                   {"size", {cellWidth, cellHeight}},
                                   {"children", nlohmann::json::array()}};
            if (entry.skins.empty()) {
                cell["children"].push_back({{"name", "Picture"},
                                            {"anchor", "top-left"},
                                            {"pivot", {0, 1}},
                                            {"position", {px - x, -(py - y)}},
                                            {"size", {w, h}},
                                            {"Image", {{"sprite", entry.sprite}, {"stretch", true}}}});
            } else {
                // Figures are drawn in the world, where a unit is 100 pixels of this screen.
                const Vec2 at{px + entry.pivot.x * shrink - kScreenWidth / 2,
                              height / 2 - (py + entry.pivot.y * shrink)};
                figures.push_back({{"name", fmt::format("Figure{}", i)},
                                   {"position", {at.x / 100, at.y / 100}},
                                   {"scale", shrink},
                                   {"Puppet", {{"figure", entry.sprite}, {"skins", entry.skins}}}});
                const auto character = std::ranges::find_if(
                    entry.skins, [](const std::string& name) { return name.starts_with("character/"); });
                label = fs::path(*character).filename().string();
            }
            if (shrink < 1) label += " (shrunk)";
            cell["children"].push_back({{"name", "Label"},
                                        {"anchor", "bottom"},
                                        {"pivot", {0.5, 0}},
                                        {"position", {0, kPad / 2}},
                                        {"size", {cellWidth - 8, kLabel}},
                                        {"Text", {{"text", label}, {"fontSize", 22}}}});
            grid.push_back(cell);
        }
        const nlohmann::json scene = nlohmann::json::array(
            {{{"name", "Camera"}, {"Camera", {{"size", height / 200}, {"background", kSlate}}}},
             {{"name", "Figures"}, {"children", figures}},
             {{"name", "Canvas"},
              {"Canvas", {{"matchWidthOrHeight", 0}}},
              {"children",
               {{{"name", "Title"},
                 {"anchor", "top"},
                 {"pivot", {0.5, 1}},
                 {"position", {0, -16}},
                 {"size", {1000, 64}},
                 {"Text", {{"text", fmt::format("{} ({})", folder, entries.size())}, {"fontSize", 48}}}},
                {{"name", "Grid"}, {"margin", 0}, {"children", grid}}}}}});
        options.screenSize = {kScreenWidth, height};
        Restart();
        LoadSceneText(scene.dump());
        Step();
        return cells;
    }

    static std::vector<Pixel> Crop(const Bitmap& bitmap, const PixelRect& rect) {
        std::vector<Pixel> out;
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x) out.push_back(bitmap.At(x, y));
        return out;
    }
};

// One sheet a folder, left beside the test for a person to look at. Each picture must draw something
// at its size, and no two pictures of a folder may look the same: each thing has its own picture.
TEST_F(ArtSheetTest, EveryPictureDrawsAndDiffersFromItsNeighbours) {
    const std::map<std::string, std::vector<Entry>> folders = ArtFolders();
    ASSERT_GE(folders.size(), 10u);
    for (const auto& [folder, entries] : folders) {
        const std::vector<Cell> cells = Open(folder, entries);
        const Bitmap sheet = OffscreenRenderer().Capture();
        std::string file = folder;
        std::ranges::replace(file, '/', '_');
        WritePng(sheet, "art-" + file + ".png");

        const Pixel slate = sheet.At(2, sheet.height - 2);
        std::vector<std::vector<Pixel>> seen;
        for (const Cell& cell : cells) {
            const std::vector<Pixel> pixels = Crop(sheet, cell.picture);
            EXPECT_TRUE(std::ranges::any_of(pixels, [&](const Pixel& p) { return p != slate; }))
                << cell.entry.sprite;
            for (std::size_t j = 0; j < seen.size(); ++j) {
                if (cells[j].picture.width <= 2 || cells[j].picture.height <= 2) continue;
                EXPECT_NE(seen[j], pixels) << cell.entry.sprite << " looks like " << cells[j].entry.sprite;
            }
            seen.push_back(pixels);
        }
    }
}

}  // namespace
}  // namespace cog
