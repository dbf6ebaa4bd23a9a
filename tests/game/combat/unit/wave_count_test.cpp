#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/install_paths.h"
#include "game/combat/unit/move_die_kinds.h"

namespace cog {
namespace {

nlohmann::json ReadAsset(const std::string& name) {
    std::ifstream file(std::filesystem::path(InstallPaths::Source()) / "assets" / name);
    return nlohmann::json::parse(file);
}

/// How many kills a raider of this template is worth before its wave can end: each split piece and each
/// second life dies once more, and a wave waits for every one of them.
int KillsOf(const nlohmann::json& unit) {
    if (const auto split = unit.find("DieSplit"); split != unit.end())
        return 1 + split->value("numberSplit", DieSplit{}.numberSplit);
    if (unit.contains("Dierevive")) return 2;
    return 1;
}

// A wave ends when its count of raiders reaches zero, and each row's `count` is what it adds to that count.
// A count above what the raider's death can deliver would hold its wave for ever; one below would end the
// wave while pieces still walk.
TEST(WaveCount, EveryRaiderCountsTheKillsItsDeathDelivers) {
    const nlohmann::json pool = ReadAsset("templates/battle/pool.json")["Pool"]["listEnemy"];
    const nlohmann::json rows = ReadAsset("tables/StatEnemy.json");
    ASSERT_EQ(pool.size(), rows.size());
    for (const nlohmann::json& row : rows) {
        const int id = row["ID_ENEMY"];
        const std::string reference = pool.at(static_cast<std::size_t>(id - 1));
        const std::string name = reference.substr(reference.find('@') + 1);
        EXPECT_EQ(row["count"].get<int>(), KillsOf(ReadAsset(fmt::format("templates/{}.json", name))))
            << "enemy " << id << " (" << row["Name"].get<std::string>() << "), template " << name;
    }
}

}  // namespace
}  // namespace cog
