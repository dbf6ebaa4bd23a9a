#include <algorithm>
#include <nlohmann/json.hpp>

#include "autoplay/autoplayer.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

constexpr float kAfterPress = 0.6f;
/// A claim flies its rewards to their counters before they count.
constexpr float kAfterClaim = 1.2f;
/// A stage chest whose reward is ready to take.
constexpr int kClaimable = 1;

/// The side buttons of the main tab whose popups pay what has been earned, with the path of each popup.
/// The gifts are left out: each of them is paid for with an ad.
constexpr std::pair<std::string_view, std::string_view> kClaimPopups[] = {
    {"Main/Content/Left/CheckIn", "UIHome/CheckIn/"},
    {"Main/Content/Left/Missions", "UIHome/Missions/"},
    {"Main/Content/Right/Collection", "UIHome/Collection/"},
};

/// What a popup marks as ready to take: a claim caption, the day of the check-in, or a red dot.
constexpr std::string_view kClaimWords[] = {"Claim", "TODAY"};

const ScreenItem* Ending(const std::vector<ScreenItem>& controls, std::string_view end) {
    for (const ScreenItem& control : controls) {
        if (control.path.ends_with(end)) return &control;
    }
    return nullptr;
}

/// The red dots that show now, by their paths.
std::vector<std::string> RedDots(Playtest& playtest) {
    std::vector<std::string> dots;
    const Json images = playtest.Run("find Image");
    for (const Json& image : images.value("objects", Json::array())) {
        const std::string path = image["path"].get<std::string>();
        if (image["active"].get<bool>() && path.ends_with("/Dot")) dots.push_back(path);
    }
    return dots;
}

bool Shown(const std::vector<std::string>& dots, std::string_view owner) {
    return std::ranges::any_of(
        dots, [&](const std::string& dot) { return dot.ends_with(std::string(owner) + "/Dot"); });
}

bool IsOnTab(std::string_view mark) { return mark.find("/Tabs/") != std::string_view::npos; }

/// How many leading path steps two paths share.
int SharedSteps(std::string_view a, std::string_view b) {
    int steps = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        if (a[i] == '/') ++steps;
    }
    return steps;
}

/// A mark sits on its control or inside it, at most two steps down: "Row/Button/Claim/Label" marks
/// "Row/Button".
const ScreenItem* Marked(const std::vector<ScreenItem>& controls, std::string_view popup,
                         const std::string& mark) {
    constexpr int kDepth = 2;
    const ScreenItem* nearest = nullptr;
    int shared = static_cast<int>(std::ranges::count(mark, '/')) - kDepth - 1;
    for (const ScreenItem& control : controls) {
        if (!control.path.starts_with(popup) || control.path.ends_with("/Close")) continue;
        const int steps = SharedSteps(control.path + "/", mark);
        if (steps <= shared) continue;
        shared = steps;
        nearest = &control;
    }
    return nearest;
}

}  // namespace

/// The three chests of each stage pay for reaching its waves. The player looks back through the earlier
/// stages while the back button shows a red dot, then walks forward again to the newest, which Play plays.
bool Autoplayer::ClaimStageChests(const std::vector<ScreenItem>& controls) {
    if (!Ending(controls, "Main/Content/Play")) {
        if (GoToTab(controls, "Battle")) return true;
        errandsFinished_.emplace_back("stages");
        return false;
    }
    const Json chests = playtest_.Run("find UIRewardLevelPiece");
    for (const Json& chest : chests.value("objects", Json::array())) {
        if (!chest["active"].get<bool>() || chest["fields"]["state"] != kClaimable) continue;
        const ScreenItem* button = Ending(controls, chest["path"].get<std::string>());
        if (!button) continue;
        Tap(*button);
        ++tally_.rewardsClaimed;
        Wait(kAfterClaim);
        return true;
    }
    const std::vector<std::string> dots = RedDots(playtest_);
    if (!stagesForward_ && Shown(dots, "Card/Prev") && Press(controls, "Main/Content/Card/Prev")) return true;
    stagesForward_ = true;
    if (Press(controls, "Main/Content/Card/Next")) return true;
    errandsFinished_.emplace_back("stages");
    return false;
}

/// Opens the next side popup that shows a red dot; `AnswerClaimPopup` takes what it holds.
bool Autoplayer::OpenClaimPopup(const std::vector<ScreenItem>& controls) {
    if (!Ending(controls, "Main/Content/Play")) {
        if (GoToTab(controls, "Battle")) return true;
        errandsFinished_.emplace_back("claims");
        return false;
    }
    const std::vector<std::string> dots = RedDots(playtest_);
    for (const auto& [button, popup] : kClaimPopups) {
        if (std::ranges::count(claimPopupsOpened_, popup) > 0 || !Shown(dots, button)) continue;
        const ScreenItem* control = Ending(controls, button);
        if (!control) continue;
        claimPopupsOpened_.emplace_back(popup);
        claimPopup_ = popup;
        Tap(*control);
        return true;
    }
    errandsFinished_.emplace_back("claims");
    return false;
}

/// In a claim popup, presses each thing that it marks as ready once, on the control nearest to the mark,
/// and closes the popup when there is nothing left.
bool Autoplayer::AnswerClaimPopup(const std::vector<ScreenItem>& controls) {
    if (claimPopup_.empty()) return false;
    const auto inPopup = [this](const std::string& path) { return path.starts_with(claimPopup_); };
    if (std::ranges::none_of(controls, [&](const ScreenItem& control) { return inPopup(control.path); })) {
        claimPopup_.clear();
        return false;
    }
    std::vector<std::string> marks;
    for (const ScreenItem& text : Driver::Texts()) {
        if (inPopup(text.path) && std::ranges::count(kClaimWords, text.text) > 0) marks.push_back(text.path);
    }
    for (std::string& dot : RedDots(playtest_)) {
        if (inPopup(dot)) marks.push_back(std::move(dot));
    }
    // What the page shows is taken before a dotted tab turns the page.
    std::ranges::stable_partition(marks, [](const std::string& mark) { return !IsOnTab(mark); });
    for (const std::string& mark : marks) {
        if (std::ranges::count(claimsTried_, mark) > 0) continue;
        claimsTried_.push_back(mark);
        const ScreenItem* marked = Marked(controls, claimPopup_, mark);
        if (!marked) continue;
        Tap(*marked);
        // A dot on a tab only leads to what it marks.
        if (!IsOnTab(mark)) ++tally_.rewardsClaimed;
        Wait(kAfterClaim);
        return true;
    }
    if (const ScreenItem* close = Ending(controls, claimPopup_ + "Frame/Close")) Tap(*close);
    claimPopup_.clear();
    Wait(kAfterPress);
    return true;
}

}  // namespace cog
