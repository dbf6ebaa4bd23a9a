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
constexpr int kErrandsPerVisit = 80;
/// Soldiers, talents and the hero.
constexpr int kUpgradeKinds = 3;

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

float Coins() {
    for (const ScreenItem& text : Driver::Texts()) {
        if (text.path.ends_with("Top/Coins/Amount")) return Amount(text.text).value_or(0);
    }
    return 0;
}

}  // namespace

void Autoplayer::LookAtHome(const std::vector<ScreenItem>& controls) {
    // The tab bar is out of reach while a popup or a lesson holds the screen.
    if (!Ending(controls, "TabBar/Row/Battle")) {
        if (options_.policy == Policy::Thoughtful && AnswerHeroLevelUp(controls)) return;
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
    Tap(*Ending(controls, "Content/Play"));
    Progress();
    Wait(kAfterPress);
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

/// One press towards spending the winnings; false when there is nothing left worth doing. The chests and
/// the gear come first, as they cost no coins; the upgrades then take turns, one purchase each, so that the
/// coins are shared out among them.
bool Autoplayer::RunErrand(const std::vector<ScreenItem>& controls) {
    using Errand = bool (Autoplayer::*)(const std::vector<ScreenItem>&);
    constexpr std::pair<std::string_view, Errand> kFree[] = {{"chest", &Autoplayer::OpenChest},
                                                             {"gear", &Autoplayer::EquipGear}};
    constexpr std::pair<std::string_view, Errand> kUpgrades[] = {{"unit", &Autoplayer::UpgradeUnit},
                                                                 {"talent", &Autoplayer::UpgradeTalent},
                                                                 {"hero", &Autoplayer::UpgradeHero}};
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
    // The button shows the keys in hand as "x3", and a price in gems once they are spent.
    const bool byKey = buy->text.starts_with('x');
    if (!byKey || Amount(std::string_view(buy->text).substr(1)).value_or(0) < 1) {
        errandsFinished_.emplace_back("chest");
        return false;
    }
    Tap(*buy);
    return true;
}

bool Autoplayer::EquipGear(const std::vector<ScreenItem>& controls) {
    const bool onTab = Ending(controls, "Equipment/Content/Prints/Merge");
    if (!onTab && GoToTab(controls, "Equipment")) return true;
    const ScreenItem* cell = Ending(controls, "Owned/Scroll/List/Gear" + std::to_string(gearCellsTried_));
    if (!cell) {
        errandsFinished_.emplace_back("gear");
        return false;
    }
    ++gearCellsTried_;
    Tap(*cell);
    return true;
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
    ++purchases_;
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
    ++purchases_;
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
        ++purchases_;
        upgradeTurn_ = (upgradeTurn_ + 1) % kUpgradeKinds;
    } else {
        if (wanted) errandsFinished_.emplace_back("hero");
        Tap(*close);
    }
    Wait(kAfterPress);
    return true;
}

}  // namespace cog
