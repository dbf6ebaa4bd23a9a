#include "monkey/profiles.h"

#include <fmt/format.h>

namespace cog {
namespace {

/// Every lesson done and both first-time offers seen, with `chapter` the highest one unlocked. The stage
/// chests of the chapters below it are taken, and the first of its own is waiting.
std::string Progress(int chapter) {
    std::string chests;
    for (int below = 1; below < chapter; ++below) chests += R"({"listIsReward": [2, 2, 2]}, )";
    chests += R"({"listIsReward": [1, 0, 0]})";
    return fmt::format(R"({{"tut": 13, "tutHp": 2, "ChapterCurrent": {0}, "ChapterSelect": {0},
                           "isShowGearItemFirstTime": 2, "isShowUnitSpecialFirstTime": 2,
                           "listStateRewardLevel": [{1}]}})",
                       chapter, chests);
}

constexpr int kMidChapter = 8;
constexpr int kRichChapter = 4;

}  // namespace

std::optional<Profile> ProfileNamed(std::string_view name) {
    for (const Profile profile : {Profile::New, Profile::Mid, Profile::Rich}) {
        if (NameOf(profile) == name) return profile;
    }
    return std::nullopt;
}

std::string_view NameOf(Profile profile) {
    switch (profile) {
        case Profile::New: return "new";
        case Profile::Mid: return "mid";
        case Profile::Rich: return "rich";
    }
    return "new";
}

std::vector<std::pair<std::string, std::string>> ProfileSaves(Profile profile) {
    switch (profile) {
        case Profile::New: return {};
        case Profile::Mid:
            return {
                {"DataInGame", Progress(kMidChapter)},
                {"DataCurrency", R"({"gem": 120, "coin": 1800})"},
                // A gun, goggles, a hat and a coat on, and a spare gun; blueprints for a few upgrades.
                {"DataGear", R"({"listGearCollect": [{"id": 0, "idGearDef": 7, "level": 4},
                                                      {"id": 1, "idGearDef": 31, "level": 3},
                                                      {"id": 2, "idGearDef": 49, "level": 2},
                                                      {"id": 3, "idGearDef": 79, "level": 1},
                                                      {"id": 4, "idGearDef": 1, "level": 6}],
                                  "listGearEqiup": [0, 1, 2, 3], "listNumberPrint": [14, 6, 9, 3],
                                  "numberKeySilver": 2, "OpenChestTimeSilver": 5, "OpenChestTimeGold": 2})"},
                {"DataCharacter", R"({"idCharacterEquip": 3,
                                       "listCharacterUnlock": [{"id": 0, "level": 7}, {"id": 3, "level": 4}],
                                       "listLevelUnit": [4, 3, 2, 0]})"},
            };
        case Profile::Rich:
            return {
                {"DataInGame", Progress(kRichChapter)},
                {"DataCurrency", R"({"gem": 500000, "coin": 20000000})"},
                {"DataGear", R"({"listNumberPrint": [900, 900, 900, 900], "numberKeySilver": 400})"},
            };
    }
    return {};
}

}  // namespace cog
