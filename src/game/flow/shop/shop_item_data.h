/// One offer of the gear shop strip, and the kinds and colours that the strip and the board share.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/fields.h"

namespace cog {

struct GearVisual {
    enum class ItemType { UNIT, UNIT_SPECIAL, ITEM, SUPPORT, AXE };

    /// A support gear's inner colour and ring colour, by the whole part of log2 of its level.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> gearColors{{
        {"228bc4", "0bb9ec"},
        {"953865", "e73950"},
        {"6758d7", "a371ea"},
        {"d68742", "fed628"},
    }};

    /// 1 gives 0, 2 and 3 give 1, 4 to 7 give 2, 8 and above 3.
    static int ColorIndexOfLevel(int level);
};

constexpr auto EnumNames(GearVisual::ItemType) {
    return std::array{"UNIT", "UNIT_SPECIAL", "ITEM", "SUPPORT", "AXE"};
}

struct ShopItemData {
    GearVisual::ItemType itemType = GearVisual::ItemType::UNIT;
    /// A unit's row of "StatAlly", or an item's id, from 1.
    int id = 0;
    /// In battle coins; 0 is free.
    int price = 0;
    int level = 0;
    float baseFill = 0;
    bool isAxe = false;
    float itemRadius = 0;
    bool isAdItem = false;
    /// A frozen gear that stands on the board from the start, and that an ad sets free.
    bool isFreezedAd = false;
    /// Which of the motor's eight surrounding knots the frozen gear takes, clockwise from straight above.
    int freezedPos = 0;

    void Describe(Fields& fields);
    bool operator==(const ShopItemData&) const = default;
};

}  // namespace cog
