// The thoughtful player's choice of what its hero wears: it reads the card of each worn gear, then the card
// of each owned gear it has not judged yet, scrolling the owned grid as it goes, and wears the better of two
// gears of one slot. Which slot a gear's name goes in is learnt from the slots it is seen in.
#include <algorithm>
#include <array>
#include <cmath>

#include "autoplay/autoplayer.h"
#include "engine/base/text.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

constexpr float kAfterPress = 0.6f;
/// A list slid past its end springs back within this.
constexpr float kAfterSlide = 0.6f;
/// A slide moves the owned grid up by this share of a row, so that where a row went is never in doubt.
constexpr float kSlideShareOfRow = 0.8f;
/// Slides towards the top go no further than this at a time, to stay on the screen, and no shorter than
/// this, which is surely a drag and never a press of the cell under the finger.
constexpr float kLongestSlide = 500;
constexpr float kShortestSlide = 200;

constexpr std::string_view kSlotsAt = "Equipment/Content/Hero/";
constexpr std::string_view kWornCell = "Slot/Gear";
constexpr std::string_view kOwnedCell = "Equipment/Content/Owned/Scroll/List/Gear";
constexpr std::string_view kCard = "GearCard/Frame/Content/";
/// The card's words for rarity, commonest first.
constexpr std::array<std::string_view, 5> kRarities = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};

const ScreenItem* Ending(const std::vector<ScreenItem>& controls, std::string_view end) {
    for (const ScreenItem& control : controls) {
        if (control.path.ends_with(end)) return &control;
    }
    return nullptr;
}

std::string CardText(std::string_view field) {
    const std::string end = std::string(kCard) + std::string(field);
    for (const ScreenItem& text : Driver::Texts()) {
        if (text.path.ends_with(end)) return text.text;
    }
    return {};
}

/// The card shows its bonus as "+13%".
GearSeen ReadCard() {
    GearSeen seen;
    seen.name = CardText("Top/Name");
    const std::string rarity = CardText("Top/Rarity");
    const auto rank = std::ranges::find(kRarities, rarity);
    seen.rarity = rank == kRarities.end() ? 0 : static_cast<int>(rank - kRarities.begin());
    std::string bonus = CardText("Stat/Value");
    if (bonus.ends_with('%')) bonus.pop_back();
    seen.bonus = ParseNumber<float>(bonus).value_or(0);
    return seen;
}

/// "Equipment/Content/Hero/GunSlot/Gear" is the gun slot's worn gear.
std::string SlotOf(const ScreenItem& cell) {
    const std::size_t from = cell.path.find(kSlotsAt);
    if (from == std::string::npos || !cell.path.ends_with(kWornCell)) return {};
    const std::size_t start = from + kSlotsAt.size();
    return cell.path.substr(start, cell.path.size() - std::string_view("/Gear").size() - start);
}

std::vector<const ScreenItem*> VisibleOwned(const std::vector<ScreenItem>& controls) {
    std::vector<const ScreenItem*> cells;
    for (const ScreenItem& control : controls) {
        const std::size_t at = control.path.find(kOwnedCell);
        // The cells are "Gear", or "Gear0" for the pool's first.
        if (at != std::string::npos && control.path.size() <= at + kOwnedCell.size() + 1)
            cells.push_back(&control);
    }
    std::ranges::sort(cells, [](const ScreenItem* a, const ScreenItem* b) {
        const float ay = std::round(a->rect.min.y);
        const float by = std::round(b->rect.min.y);
        return ay != by ? ay < by : a->rect.min.x < b->rect.min.x;
    });
    return cells;
}

/// The grid's first row and column, and the steps between rows and between columns, from a grid at its top.
GearGrid GridOf(const std::vector<const ScreenItem*>& cells) {
    GearGrid grid;
    grid.firstRow = cells.front()->rect.min.y;
    grid.firstColumn = cells.front()->rect.min.x;
    for (const ScreenItem* cell : cells) {
        const float down = cell->rect.min.y - grid.firstRow;
        if (down > 1 && grid.rowPitch == 0) grid.rowPitch = down;
        if (down > 1) break;
        const float across = cell->rect.min.x - grid.firstColumn;
        if (across > 1 && grid.columnPitch == 0) grid.columnPitch = across;
    }
    grid.columns = static_cast<int>(std::ranges::count_if(
        cells, [&](const ScreenItem* cell) { return std::abs(cell->rect.min.y - grid.firstRow) <= 1; }));
    return grid;
}

}  // namespace

bool Autoplayer::EquipGear(const std::vector<ScreenItem>& controls) {
    const bool onTab = Ending(controls, "Equipment/Content/Prints/Merge");
    if (!onTab && GoToTab(controls, "Equipment")) return true;
    for (const ScreenItem& control : controls) {
        const std::string slot = SlotOf(control);
        if (slot.empty() || std::ranges::count(gearSlotsRead_, slot) > 0) continue;
        gearSlotsRead_.push_back(slot);
        gearCardSlot_ = slot;
        gearCardFor_ = GearCardFor::Worn;
        Tap(control);
        Wait(kAfterPress);
        return true;
    }
    if (!gearGrid_) {
        SlideOwnedGearToTop(controls);
        const std::vector<ScreenItem> now = Driver::Controls();
        const std::vector<const ScreenItem*> cells = VisibleOwned(now);
        if (cells.empty()) {
            gearJudged_ = 0;
            errandsFinished_.emplace_back("gear");
            return false;
        }
        gearGrid_ = GridOf(cells);
        return true;
    }
    const auto cells = OwnedGearCells(controls);
    const auto next = std::ranges::find(cells, gearJudged_, &std::pair<int, const ScreenItem*>::first);
    if (next != cells.end()) {
        gearCardFor_ = GearCardFor::Owned;
        Tap(*next->second);
        Wait(kAfterPress);
        return true;
    }
    const bool further = !cells.empty() && cells.back().first < gearJudged_;
    if (further && SlideOwnedGearOn(controls)) return true;
    // The list ends before the gear to judge next only when gears left it otherwise than by being worn.
    if (cells.empty() || cells.back().first < gearJudged_ - 1) gearJudged_ = 0;
    errandsFinished_.emplace_back("gear");
    return false;
}

bool Autoplayer::ReadWornGear(const std::vector<ScreenItem>& controls) {
    const GearSeen seen = ReadCard();
    gearWorn_[gearCardSlot_] = seen;
    gearSlotOfName_[seen.name] = gearCardSlot_;
    Tap(*Ending(controls, "GearCard/Frame/Close"));
    Wait(kAfterPress);
    return true;
}

/// A gear of a slot seen before is worn when it is better than what the slot wears, or the slot is empty.
/// One of a name never seen worn is put on to learn its slot; the slots are then read again, and every owned
/// gear judged again, so that what it took the place of is worn again if that was the better.
void Autoplayer::AnswerOwnedGearCard(const std::vector<ScreenItem>& controls) {
    const GearSeen seen = ReadCard();
    const auto slot = gearSlotOfName_.find(seen.name);
    const ScreenItem* equip = Ending(controls, "GearCard/Frame/Content/Equip");
    bool wear = equip != nullptr;
    if (wear && slot != gearSlotOfName_.end()) {
        const auto worn = gearWorn_.find(slot->second);
        wear = worn == gearWorn_.end() || seen.IsBetterThan(worn->second);
    }
    if (!wear) {
        ++gearJudged_;
        Tap(*Ending(controls, "GearCard/Frame/Close"));
        Wait(kAfterPress);
        return;
    }
    Tap(*equip);
    ++tally_.gearEquipped;
    Wait(kAfterPress);
    // The list is made again without the gear put on and with the one taken off, so it is read from its top.
    // The gears before this one stay judged: the worn gear got better. The one in its place is judged next.
    gearGrid_.reset();
    if (slot != gearSlotOfName_.end()) {
        gearWorn_[slot->second] = seen;
        return;
    }
    gearSlotsRead_.clear();
    gearWorn_.clear();
    gearJudged_ = 0;
}

std::vector<std::pair<int, const ScreenItem*>> Autoplayer::OwnedGearCells(
    const std::vector<ScreenItem>& controls) const {
    std::vector<std::pair<int, const ScreenItem*>> placed;
    if (!gearGrid_) return placed;
    const GearGrid& grid = *gearGrid_;
    for (const ScreenItem* cell : VisibleOwned(controls)) {
        const int row = grid.rowPitch > 0
                            ? static_cast<int>(
                                  std::lround((cell->rect.min.y + gearSlid_ - grid.firstRow) / grid.rowPitch))
                            : 0;
        const int column =
            grid.columnPitch > 0
                ? static_cast<int>(std::lround((cell->rect.min.x - grid.firstColumn) / grid.columnPitch))
                : 0;
        placed.emplace_back(row * grid.columns + column, cell);
    }
    return placed;
}

void Autoplayer::SlideOwnedGearToTop(const std::vector<ScreenItem>& controls) {
    const std::vector<const ScreenItem*> cells = VisibleOwned(controls);
    if (cells.empty()) {
        gearSlid_ = 0;
        return;
    }
    const Vec2 from = cells.front()->rect.Center();
    // A row's worth beyond what it was slid, as the list may have been made again meanwhile; past the top it
    // springs back.
    float left = std::max(gearSlid_ + (gearGrid_ ? gearGrid_->rowPitch : 0), kShortestSlide);
    while (left > 0) {
        const float step = std::min(left, kLongestSlide);
        Slide(from, from + Vec2{0, step});
        left -= step;
    }
    Wait(kAfterSlide);
    gearSlid_ = 0;
}

bool Autoplayer::SlideOwnedGearOn(const std::vector<ScreenItem>& controls) {
    const std::vector<const ScreenItem*> before = VisibleOwned(controls);
    const GearGrid& grid = *gearGrid_;
    if (before.empty() || grid.rowPitch <= 0) return false;
    const Vec2 from = before.back()->rect.Center();
    Slide(from, from - Vec2{0, grid.rowPitch * kSlideShareOfRow});
    Wait(kAfterSlide);
    const std::vector<ScreenItem> now = Driver::Controls();
    const std::vector<const ScreenItem*> after = VisibleOwned(now);
    if (after.empty()) return false;
    // Less than a row: the first row now shown is the one before, or the next, moved up by what was slid.
    float moved = std::fmod(before.front()->rect.min.y - after.front()->rect.min.y, grid.rowPitch);
    if (moved < 0) moved += grid.rowPitch;
    if (moved > grid.rowPitch * kSlideShareOfRow + 1) moved = 0;
    gearSlid_ += moved;
    return moved >= 1;
}

}  // namespace cog
