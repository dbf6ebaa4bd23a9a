#include <algorithm>

#include "autoplay/autoplayer.h"
#include "engine/base/text.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

constexpr float kAfterPress = 0.6f;
/// A talent roll spins before it settles.
constexpr float kAfterRoll = 2.5f;
/// Presses of one visit home before the player goes to battle whatever is left to do.
constexpr int kErrandsPerVisit = 160;
/// Soldiers, talents, the hero and the equipped gear.
constexpr int kUpgradeKinds = 4;

/// Answers to the home popups, most wanted first; a close button comes after them all.
constexpr std::string_view kHomeAnswers[] = {"Open", "EQUIP", "Claim", "Later", "OK", "Continue"};

/// Words of the controls that show an ad or take real money, which this player never presses.
constexpr std::string_view kPaidWords[] = {"Watch", "Ads", "Double", "x2", "$", "Pack", "Purchase"};

bool IsPaid(const ScreenItem& control) {
    return std::ranges::any_of(kPaidWords, [&](std::string_view word) {
        return control.text.find(word) != std::string::npos || control.path.find(word) != std::string::npos;
    });
}

const ScreenItem* Ending(const std::vector<ScreenItem>& controls, std::string_view end) {
    for (const ScreenItem& control : controls) {
        if (control.path.ends_with(end)) return &control;
    }
    return nullptr;
}

/// A price as the counters and buttons show it: "450", "1.2K", "3M".
std::optional<float> Amount(std::string_view text) {
    text = Trim(text);
    float scale = 1;
    for (const auto& [suffix, factor] : {std::pair{'K', 1e3f}, std::pair{'M', 1e6f}}) {
        if (!text.ends_with(suffix)) continue;
        scale = factor;
        text.remove_suffix(1);
    }
    const auto number = ParseNumber<float>(std::string(text));
    if (!number) return std::nullopt;
    return *number * scale;
}

/// A figure that the screen shows, by the end of its text's path.
float Shown(std::string_view pathEnd) {
    for (const ScreenItem& text : Driver::Texts()) {
        if (text.path.ends_with(pathEnd)) return Amount(text.text).value_or(0);
    }
    return 0;
}

float Coins() { return Shown("Top/Coins/Amount"); }
float Gems() { return Shown("Top/Gems/Amount"); }

/// "16/3": what is held of something, and what a purchase takes.
std::optional<std::pair<float, float>> HeldAndNeeded(std::string_view pathEnd) {
    for (const ScreenItem& text : Driver::Texts()) {
        if (!text.path.ends_with(pathEnd)) continue;
        const std::string_view shown = text.text;
        const std::size_t slash = shown.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::optional<float> held = Amount(shown.substr(0, slash));
        const std::optional<float> needed = Amount(shown.substr(slash + 1));
        if (!held || !needed) return std::nullopt;
        return std::pair{*held, *needed};
    }
    return std::nullopt;
}

}  // namespace

void Autoplayer::LookAtHome(const std::vector<ScreenItem>& controls) {
    // The tab bar is out of reach while a popup or a lesson holds the screen.
    if (!Ending(controls, "TabBar/Row/Battle")) {
        const bool thoughtful = options_.policy == Policy::Thoughtful;
        if (thoughtful &&
            (AnswerHeroLevelUp(controls) || AnswerGearCard(controls) || AnswerClaimPopup(controls))) {
            return;
        }
        if (!AnswerHomePopup(controls)) Wait(kAfterPress);
        return;
    }
    if (options_.policy == Policy::Thoughtful && errandsDone_ < kErrandsPerVisit && RunErrand(controls)) {
        ++errandsDone_;
        Wait(kAfterPress);
        return;
    }
    if (!Ending(controls, "Content/Play")) {
        GoToTab(controls, "Battle");
        return;
    }
    // Play plays the stage shown, which must be the newest one.
    if (Press(controls, "Main/Content/Card/Next")) {
        Wait(kAfterPress);
        return;
    }
    Tap(*Ending(controls, "Content/Play"));
    Progress();
    Wait(kAfterPress);
    if (options_.oneVisitHome) visitEnded_ = true;
}

bool Autoplayer::AnswerHomePopup(const std::vector<ScreenItem>& controls) {
    std::vector<const ScreenItem*> free;
    for (const ScreenItem& control : controls) {
        if (!IsPaid(control)) free.push_back(&control);
    }
    const auto tap = [this](const ScreenItem& control) {
        Tap(control);
        Wait(kAfterPress);
        return true;
    };
    for (const std::string_view answer : kHomeAnswers) {
        for (const ScreenItem* control : free) {
            if (control->text == answer) return tap(*control);
        }
    }
    for (const ScreenItem* control : free) {
        if (control->path.ends_with("/Close")) return tap(*control);
    }
    // A lesson lifts the one control that it asks for above its dim layer.
    if (free.size() == 1) return tap(*free.front());
    return false;
}

/// One press towards spending the winnings; false when there is nothing left worth doing. The rewards, the
/// chests and the gear come first, as they cost no coins; the upgrades then take turns, one purchase each, so
/// that the coins are shared out among them.
bool Autoplayer::RunErrand(const std::vector<ScreenItem>& controls) {
    using Errand = bool (Autoplayer::*)(const std::vector<ScreenItem>&);
    constexpr std::pair<std::string_view, Errand> kFree[] = {{"stages", &Autoplayer::ClaimStageChests},
                                                             {"claims", &Autoplayer::OpenClaimPopup},
                                                             {"chest", &Autoplayer::OpenChest},
                                                             {"gear", &Autoplayer::EquipGear}};
    constexpr std::pair<std::string_view, Errand> kUpgrades[] = {{"unit", &Autoplayer::UpgradeUnit},
                                                                 {"talent", &Autoplayer::UpgradeTalent},
                                                                 {"hero", &Autoplayer::UpgradeHero},
                                                                 {"gearup", &Autoplayer::UpgradeGear}};
    for (const auto& [name, errand] : kFree) {
        if (!IsFinished(name) && (this->*errand)(controls)) return true;
    }
    for (int i = 0; i < kUpgradeKinds; ++i) {
        const auto& [name, errand] = kUpgrades[(upgradeTurn_ + i) % kUpgradeKinds];
        if (IsFinished(name)) continue;
        const int purchases = purchases_;
        const bool acted = (this->*errand)(controls);
        if (purchases_ > purchases) upgradeTurn_ = (upgradeTurn_ + i + 1) % kUpgradeKinds;
        if (acted) return true;
    }
    return false;
}

bool Autoplayer::IsFinished(std::string_view errand) const {
    return std::ranges::count(errandsFinished_, errand) > 0;
}

bool Autoplayer::GoToTab(const std::vector<ScreenItem>& controls, std::string_view tab) {
    const ScreenItem* button = Ending(controls, "TabBar/Row/" + std::string(tab));
    if (!button) return false;
    Tap(*button);
    Wait(kAfterPress);
    return true;
}

bool Autoplayer::OpenChest(const std::vector<ScreenItem>& controls) {
    const ScreenItem* buy = Ending(controls, "Chests/Silver/Buy");
    if (!buy) {
        const bool onTab = Ending(controls, "Shop/Content/Scroll/List/DailyHead/Refresh");
        if (!onTab && GoToTab(controls, "Shop")) return true;
        errandsFinished_.emplace_back("chest");
        return false;
    }
    // The button shows the keys in hand as "x3", and a price in gems once they are spent. Gems go to gold
    // chests, whose gear is rarer.
    const bool byKey = buy->text.starts_with('x');
    if (byKey && Amount(std::string_view(buy->text).substr(1)).value_or(0) >= 1) {
        Tap(*buy);
        ++tally_.silverChests;
        return true;
    }
    const ScreenItem* gold = Ending(controls, "Chests/Gold/Buy");
    if (gold && Amount(gold->text).value_or(Gems() + 1) <= Gems()) {
        Tap(*gold);
        ++tally_.goldChests;
        return true;
    }
    errandsFinished_.emplace_back("chest");
    return false;
}

/// Opens the card of an equipped gear; `AnswerGearCard` pays in it. The slots take turns.
bool Autoplayer::UpgradeGear(const std::vector<ScreenItem>& controls) {
    const bool onTab = Ending(controls, "Equipment/Content/Prints/Merge");
    if (!onTab && GoToTab(controls, "Equipment")) return true;
    std::vector<const ScreenItem*> slots;
    for (const ScreenItem& control : controls) {
        if (control.path.find("Equipment/Content/Hero/") != std::string::npos &&
            control.path.ends_with("Slot/Gear"))
            slots.push_back(&control);
    }
    if (slots.empty() || gearSlotsRefused_ >= static_cast<int>(slots.size())) {
        errandsFinished_.emplace_back("gearup");
        return false;
    }
    Tap(*slots[gearSlot_ % slots.size()]);
    gearCardFor_ = GearCardFor::Upgrade;
    return true;
}

/// A gear's card opened by an errand. For an upgrade: it takes coins and blueprints of the gear's kind, and
/// is taken only when both are in hand, as a shortfall would ask for gems.
bool Autoplayer::AnswerGearCard(const std::vector<ScreenItem>& controls) {
    const ScreenItem* close = Ending(controls, "GearCard/Frame/Close");
    if (!close) return false;
    switch (std::exchange(gearCardFor_, GearCardFor::Nothing)) {
        case GearCardFor::Nothing: return false;
        case GearCardFor::Worn: return ReadWornGear(controls);
        case GearCardFor::Owned: AnswerOwnedGearCard(controls); return true;
        case GearCardFor::Upgrade: break;
    }
    const ScreenItem* buy = Ending(controls, "GearCard/Frame/Content/Upgrade/Buy");
    const auto prints = HeldAndNeeded("GearCard/Frame/Content/Upgrade/Prints/Count");
    const bool affordable = buy && prints && prints->first >= prints->second &&
                            Amount(buy->text).value_or(Coins() + 1) <= Coins();
    ++gearSlot_;
    if (affordable) {
        Tap(*buy);
        Bought(&HomeTally::gearUpgrades);
        upgradeTurn_ = (upgradeTurn_ + 1) % kUpgradeKinds;
        gearSlotsRefused_ = 0;
        // The card stays open after an upgrade; it is closed at the next look.
        Wait(kAfterPress);
        return true;
    }
    ++gearSlotsRefused_;
    Tap(*close);
    Wait(kAfterPress);
    return true;
}

void Autoplayer::Bought(int HomeTally::*count) {
    ++(tally_.*count);
    ++purchases_;
}

/// Each soldier card shows its level; the cards are named after the soldier's id less one.
void Autoplayer::ReadRoster() {
    constexpr std::string_view kCard = "Soldiers/Unit";
    constexpr std::string_view kLevel = "/Level/Text";
    for (const ScreenItem& text : Driver::Texts()) {
        const std::size_t at = text.path.find(kCard);
        if (at == std::string::npos || !text.path.ends_with(kLevel)) continue;
        const std::size_t from = at + kCard.size();
        const auto index = ParseNumber<int>(text.path.substr(from, text.path.size() - kLevel.size() - from));
        const auto level = ParseNumber<int>(text.text);
        if (!index || !level || *index < 0) continue;
        const auto slot = static_cast<std::size_t>(*index);
        if (roster_.soldierLevels.size() <= slot) roster_.soldierLevels.resize(slot + 1);
        roster_.soldierLevels[slot] = *level;
    }
}

bool Autoplayer::UpgradeUnit(const std::vector<ScreenItem>& controls) {
    const ScreenItem* soldiers = Ending(controls, "Heroes/Content/Views/Soldiers");
    if (!soldiers) {
        // A tab that is still locked does not open: nothing to do there yet.
        if (!GoToTab(controls, "Heroes") || !Ending(Driver::Controls(), "Heroes/Content/Views/Soldiers")) {
            errandsFinished_.emplace_back("unit");
        }
        return true;
    }
    if (!Ending(controls, "Soldiers/Unit0")) {
        Tap(*soldiers);
        return true;
    }
    ReadRoster();
    const float coins = Coins();
    const ScreenItem* cheapest = nullptr;
    float lowest = coins + 1;
    for (const ScreenItem& control : controls) {
        // A soldier at level 0 is bought by the same button.
        if (control.path.find("Soldiers/Unit") == std::string::npos || !control.path.ends_with("/Upgrade")) {
            continue;
        }
        const float price = Amount(control.text).value_or(coins + 1);
        if (price > coins || price >= lowest) continue;
        lowest = price;
        cheapest = &control;
    }
    if (!cheapest) {
        errandsFinished_.emplace_back("unit");
        return false;
    }
    Tap(*cheapest);
    Bought(&HomeTally::soldierUpgrades);
    return true;
}

bool Autoplayer::UpgradeTalent(const std::vector<ScreenItem>& controls) {
    const ScreenItem* upgrade = Ending(controls, "Talents/Content/Upgrade");
    if (!upgrade) {
        if (!GoToTab(controls, "Talents") || !Ending(Driver::Controls(), "Talents/Content/Upgrade")) {
            errandsFinished_.emplace_back("talent");
        }
        return true;
    }
    if (Amount(upgrade->text).value_or(Coins() + 1) > Coins()) {
        errandsFinished_.emplace_back("talent");
        return false;
    }
    Tap(*upgrade);
    Bought(&HomeTally::talentUpgrades);
    Wait(kAfterRoll);
    return true;
}

/// Opens the hero's level-up; `AnswerHeroLevelUp` pays in it.
bool Autoplayer::UpgradeHero(const std::vector<ScreenItem>& controls) {
    const ScreenItem* heroes = Ending(controls, "Heroes/Content/Views/Heroes");
    if (!heroes) {
        if (!GoToTab(controls, "Heroes") || !Ending(Driver::Controls(), "Heroes/Content/Views/Heroes")) {
            errandsFinished_.emplace_back("hero");
        }
        return true;
    }
    const ScreenItem* levelUp = Ending(controls, "Heroes/Content/Actions/Upgrade");
    if (!levelUp) {
        Tap(*heroes);
        return true;
    }
    Tap(*levelUp);
    heroLevelUpWanted_ = true;
    return true;
}

bool Autoplayer::AnswerHeroLevelUp(const std::vector<ScreenItem>& controls) {
    const ScreenItem* one = Ending(controls, "UpgradeHero/Frame/Content/Buttons/One");
    const ScreenItem* close = Ending(controls, "UpgradeHero/Frame/Close");
    if (!one || !close) return false;
    // The popup stays open after a purchase, and is closed at the next look.
    const bool wanted = std::exchange(heroLevelUpWanted_, false);
    if (wanted && Amount(one->text).value_or(Coins() + 1) <= Coins()) {
        Tap(*one);
        Bought(&HomeTally::heroUpgrades);
        upgradeTurn_ = (upgradeTurn_ + 1) % kUpgradeKinds;
    } else {
        if (wanted) errandsFinished_.emplace_back("hero");
        Tap(*close);
    }
    Wait(kAfterPress);
    return true;
}

}  // namespace cog
