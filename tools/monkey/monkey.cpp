#include "monkey/monkey.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>
#include <ostream>

#include "autoplay/board_view.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

constexpr std::string_view kBattleScene = "SigmaScene";
constexpr std::string_view kHomeScene = "homeGame";
constexpr std::string_view kHomePlay = "UIHome/Strip/Main/Content/Play";
constexpr std::string_view kBattleSettings = "UIGamePlay/Top/Settings";
constexpr std::string_view kBattleResume = "UIGamePlay/Settings/Frame/Content/Buttons/Resume";
constexpr std::string_view kShopBattle = "ShopStrip/Canvas/Strip/Battle";
constexpr std::string_view kShopStrip = "ShopStrip/";
constexpr std::string_view kHomeTab = "UIHome/TabBar/Row/Battle";

/// How often the way back to the home screen or a battle is tried, in steps.
constexpr int kReturnEvery = 120;
/// Nothing to press for this long, in frames, and the way back is tried at once.
constexpr std::int64_t kBlankFrames = 60 * 30;
/// The way back may take this many taps and this many frames: long enough to play out a battle that cannot be
/// left, and its first lesson, whose waves run with nothing to press.
constexpr int kReturnTaps = 80;
constexpr int kReturnFrames = 60 * 60 * 12;
/// Long enough for a screen to settle after a tap.
constexpr int kSettleFrames = 30;

/// What leads on to the next battle, or out of its end, which a tap at random would seldom find among the
/// home screen's many controls.
constexpr std::array kWaysOn = {"PLAY", "Battle", "Claim", "Continue", "Tap to start", "Home"};

/// Labels and path endings that close, go back or go home, the likeliest way out first.
constexpr std::array kWaysOut = {
    "/Close",   "Close", "Back", "/Back",        "No thanks", "No, thanks", "OK",
    "Continue", "Claim", "Home", "Tap to start", "Agree",     "Give up",
};

/// How the monkey picks its next step: a weight for each move.
enum class Move {
    TapControl,
    PlayOn,
    TapAnywhere,
    DoubleTap,
    Drag,
    Idle,
    LeaveAndReturn,
    JumpClock,
    ScriptService
};
constexpr std::array<std::pair<Move, int>, 9> kMoves = {{
    {Move::TapControl, 38},
    {Move::PlayOn, 6},
    {Move::TapAnywhere, 8},
    {Move::DoubleTap, 8},
    {Move::Drag, 14},
    {Move::Idle, 14},
    {Move::LeaveAndReturn, 3},
    {Move::JumpClock, 3},
    {Move::ScriptService, 6},
}};

/// Wall-clock jumps in seconds: a few hours, a day and a bit, a week, a month, both ways.
constexpr std::array<double, 10> kClockJumps = {
    3 * 3600, 25 * 3600, 2 * 86400,  7 * 86400 + 60, 31 * 86400,
    -3600,    -86400,    -2 * 86400, -8 * 86400,     86400 - 30,
};

/// What each outside service may be told, as the playtest's `service` command takes it.
constexpr std::array kServiceScripts = {
    "rewarded manual",
    "rewarded reward",
    "rewarded close",
    "rewarded fail",
    "rewarded none",
    "interstitial manual",
    "interstitial close",
    "interstitial fail",
    "interstitial none",
    "store manual",
    "store buy",
    "store cancel",
    "store stall",
    "remote fail",
    "remote stall",
    R"(remote {"cf_active_inter_ad": true, "cf_inter_level_show": 1, "cf_inter_time_auto_ingame": 5})",
    R"(remote {"cf_inter_time_delay_inter": -1, "cf_level_show_rate": 0, "cf_enable_aoa_active": true})",
};

bool PathEndsIn(const ScreenItem& item, std::string_view end) {
    return ("/" + item.path).ends_with(end.starts_with('/') ? end : "/" + std::string(end));
}

const ScreenItem* FindPath(const std::vector<ScreenItem>& controls, std::string_view path) {
    for (const ScreenItem& control : controls) {
        if (control.path == path) return &control;
    }
    return nullptr;
}

/// The control that most likely leads out of what is open.
const ScreenItem* WayOut(const std::vector<ScreenItem>& controls) {
    for (const std::string_view way : kWaysOut) {
        for (const ScreenItem& control : controls) {
            if (way.starts_with('/') ? PathEndsIn(control, way) : control.text == way) return &control;
        }
    }
    return FindPath(controls, kHomeTab);
}

std::string_view NameOf(Goal goal) {
    switch (goal) {
        case Goal::HomeOrBattle: return "the home screen or a battle";
        case Goal::Home: return "the home screen";
        case Goal::Battle: return "a battle";
    }
    return "";
}

double Number(const Json& record, const char* key) {
    const auto value = record.find(key);
    return value != record.end() && value->is_number() ? value->get<double>() : 0;
}

}  // namespace

Monkey::Monkey(Playtest& playtest, MonkeyOptions options, std::ostream& trace)
    : playtest_(playtest), options_(options), trace_(trace), random_(options.seed) {}

void Monkey::Prepare() {
    for (const auto& [key, json] : ProfileSaves(options_.profile)) {
        const Json answer = playtest_.Run(fmt::format("put {} {}", key, json));
        if (!answer["ok"].get<bool>()) throw std::runtime_error("the profile's " + key + " was refused");
    }
    // The services start in a state of the seed's choosing too: the remote values are read only at the start.
    for (int i = 0; i < 3; ++i) ScriptService();
    tally_.serviceScripts = 0;
}

std::string Monkey::TallyText() const {
    return fmt::format(
        "{} frames in {} steps: {} taps, {} double taps, {} drags, {} waits, {} times away, {} clock "
        "jumps, {} service scripts; {} battles and {} visits home entered; the way back tried {} times ({} "
        "taps); the slowest frame took {:.1f} ms",
        tally_.frames, tally_.steps, tally_.taps, tally_.doubleTaps, tally_.drags, tally_.waits,
        tally_.absences, tally_.clockJumps, tally_.serviceScripts, tally_.battles, tally_.homeVisits,
        tally_.returns, tally_.returnTaps, tally_.slowestFrameMs);
}

/// Frames run, those in the background aside; the driver's account of their costs is emptied as it goes.
std::int64_t Monkey::FramesPlayed() {
    const FrameCosts costs = playtest_.driver.TakeCosts();
    if (!costs.milliseconds.empty()) {
        tally_.frames += static_cast<std::int64_t>(costs.milliseconds.size());
        tally_.slowestFrameMs = std::max(tally_.slowestFrameMs, static_cast<float>(costs.Percentile(1)));
    }
    return tally_.frames;
}

bool Monkey::Run() {
    errorsBefore_ = Log::ErrorCount();
    while (FramesPlayed() < options_.frames && (options_.lastStep == 0 || tally_.steps < options_.lastStep)) {
        ++tally_.steps;
        if (options_.beforeStep) options_.beforeStep(tally_.steps);
        Act();
        std::optional<std::string> fault = Check();
        if (!fault && ReturnIsDue()) fault = Reach(Goal::HomeOrBattle);
        if (!fault) fault = Check();
        if (fault) return Fail(*fault);
    }
    // Wherever the play has left the player, the home screen and then a battle are still a few taps away.
    Note("closing the run");
    std::optional<std::string> fault = Reach(Goal::Home);
    if (!fault) fault = Reach(Goal::Battle);
    if (fault) return Fail("at the end of the run, " + *fault);
    return true;
}

bool Monkey::Fail(const std::string& fault) {
    failure_ = fmt::format("step {} (frame {}) in {}: {}", tally_.steps, FramesPlayed(), scene_, fault);
    if (!options_.failureShot.empty()) playtest_.driver.Shot(options_.failureShot);
    return false;
}

void Monkey::Act() {
    NoteScene();
    const std::vector<ScreenItem> controls = Driver::Controls();
    int total = 0;
    for (const auto& [move, weight] : kMoves) total += weight;
    int pick = Between(0, total - 1);
    Move chosen = Move::Idle;
    for (const auto& [move, weight] : kMoves) {
        if (pick < weight) {
            chosen = move;
            break;
        }
        pick -= weight;
    }
    switch (chosen) {
        case Move::TapControl: return controls.empty() ? TapAnywhere() : TapControl(controls);
        case Move::PlayOn: return PlayOn(controls);
        case Move::TapAnywhere: return TapAnywhere();
        case Move::DoubleTap: return DoubleTap(controls);
        case Move::Drag: return DragSomething(controls);
        case Move::Idle: return Idle();
        case Move::LeaveAndReturn: return LeaveAndReturn();
        case Move::JumpClock: return JumpClock();
        case Move::ScriptService: return ScriptService();
    }
}

std::optional<std::string> Monkey::Check() {
    FramesPlayed();
    if (playtest_.driver.HasAborted()) return "the game stopped on malformed data";
    if (Log::ErrorCount() > errorsBefore_) return "an error was logged";
    const Json currency = playtest_.Run("saved DataCurrency")["value"];
    const Json gear = playtest_.Run("saved DataGear")["value"];
    const std::array<std::pair<const char*, double>, 3> saved = {{{"coins", Number(currency, "coin")},
                                                                  {"gems", Number(currency, "gem")},
                                                                  {"keys", Number(gear, "numberKeySilver")}}};
    for (const auto& [name, amount] : saved) {
        // NaN fails the test too.
        if (!(amount >= 0)) return fmt::format("the saved {} are {}", name, amount);
    }
    if (Scenes::CurrentName() == kBattleScene) {
        const Json battle = playtest_.Run("battle");
        const double coins = Number(battle, "COIN");
        if (!(coins >= 0)) return fmt::format("the battle's coins are {}", coins);
    }
    return std::nullopt;
}

bool Monkey::ReturnIsDue() {
    if (!Driver::Controls().empty()) {
        blankSince_.reset();
    } else if (!blankSince_) {
        blankSince_ = FramesPlayed();
    }
    const bool longBlank = blankSince_ && FramesPlayed() - *blankSince_ > kBlankFrames;
    return ++stepsSinceReturn_ >= kReturnEvery || longBlank;
}

/// Presses what closes, goes back or goes home until the goal shows, waiting while nothing can be pressed.
/// On the way home from a battle the settings are opened, as they hold the way out; while they do not (the
/// first chapter keeps a new player in its battle), the battle is played on until it ends. On the way to a
/// battle the home screen's Play is pressed. When nothing of the kind is offered, a lesson may be asking for
/// one control or one drag: that one, or any control, is pressed instead.
std::optional<std::string> Monkey::Reach(Goal goal) {
    ++tally_.returns;
    stepsSinceReturn_ = 0;
    blankSince_.reset();
    homeHidden_ = false;
    Note(fmt::format("trying the way to {}", NameOf(goal)));
    int taps = 0;
    for (int frames = 0; taps < kReturnTaps && frames < kReturnFrames;) {
        if (HasReached(goal)) return std::nullopt;
        const std::vector<ScreenItem> controls = Driver::Controls();
        const bool dragged = FollowLesson(controls);
        const ScreenItem* pressed = dragged ? nullptr : WayTowards(goal, controls);
        if (pressed) {
            Note(fmt::format("on the way: tap {} \"{}\"", pressed->path, pressed->text));
            playtest_.driver.Tap(pressed->rect.Center());
        }
        if (dragged || pressed) {
            ++taps;
            ++tally_.returnTaps;
        }
        frames += kSettleFrames;
        Wait(kSettleFrames);
        if (const std::optional<std::string> fault = Check()) return fault;
    }
    std::string shown;
    for (const ScreenItem& control : Driver::Controls()) shown += " " + control.path;
    return fmt::format("{} could not be reached in {} taps and {} s; the controls were:{}", NameOf(goal),
                       taps, kReturnFrames / 60, shown.empty() ? " none" : shown);
}

/// The board's lesson lets nothing be pressed but asks for a drag: it is the only way on.
bool Monkey::FollowLesson(const std::vector<ScreenItem>& controls) {
    if (scene_ != kBattleScene) return false;
    const std::optional<BoardDrag> drag = LessonDrag(playtest_, controls);
    if (!drag) return false;
    Note(fmt::format("the lesson's drag {:.0f} {:.0f} to {:.0f} {:.0f}", drag->from.x, drag->from.y,
                     drag->to.x, drag->to.y));
    playtest_.driver.Drag(drag->from, drag->to);
    return true;
}

/// The control to press next on the way, or none to wait.
const ScreenItem* Monkey::WayTowards(Goal goal, const std::vector<ScreenItem>& controls) {
    if (goal == Goal::Battle && AtHome()) return FindPath(controls, kHomePlay);
    if (const ScreenItem* way = WayOut(controls)) return way;
    if (goal == Goal::Home && scene_ == kBattleScene) {
        if (const ScreenItem* resume = FindPath(controls, kBattleResume)) {
            homeHidden_ = true;
            return resume;
        }
        const ScreenItem* settings = FindPath(controls, kBattleSettings);
        if (!homeHidden_ && settings) return settings;
        // Once the settings are known to offer no way home, the battle is played on and each wave waited out.
        if (const ScreenItem* battle = homeHidden_ ? FindPath(controls, kShopBattle) : nullptr) return battle;
        if (homeHidden_ && settings) return nullptr;
    }
    if (controls.empty()) return nullptr;
    return controls.size() == 1 ? &controls.front() : &AnyOf(controls);
}

bool Monkey::HasReached(Goal goal) {
    switch (goal) {
        case Goal::HomeOrBattle: return AtHome() || InBattle();
        case Goal::Home: return AtHome();
        case Goal::Battle: return InBattle();
    }
    return false;
}

/// The home screen with nothing over it.
bool Monkey::AtHome() {
    NoteScene();
    return scene_ == kHomeScene && FindPath(Driver::Controls(), kHomePlay) != nullptr;
}

/// A battle that is not over, whether a wave runs or the shop is open, with nothing over it.
bool Monkey::InBattle() {
    NoteScene();
    if (scene_ != kBattleScene) return false;
    const Json battle = playtest_.Run("battle");
    if (battle.value("isWin", false) || battle.value("isLose", false)) return false;
    return std::ranges::any_of(Driver::Controls(), [](const ScreenItem& control) {
        return control.path == kBattleSettings || control.path.starts_with(kShopStrip);
    });
}

void Monkey::TapControl(const std::vector<ScreenItem>& controls) {
    const ScreenItem& control = AnyOf(controls);
    Note(fmt::format("tap {} \"{}\"", control.path, control.text));
    ++tally_.taps;
    playtest_.driver.Tap(PointIn(control));
    Wait(Between(0, kSettleFrames));
}

void Monkey::PlayOn(const std::vector<ScreenItem>& controls) {
    if (FollowLesson(controls)) {
        ++tally_.drags;
        return Wait(kSettleFrames);
    }
    std::vector<ScreenItem> ways;
    for (const ScreenItem& control : controls) {
        if (std::ranges::count(kWaysOn, control.text) > 0) ways.push_back(control);
    }
    if (ways.empty()) return controls.empty() ? TapAnywhere() : TapControl(controls);
    TapControl(ways);
}

void Monkey::TapAnywhere() {
    const Vec2 at = AnyPoint();
    Note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
    ++tally_.taps;
    playtest_.driver.Tap(at);
    Wait(Between(0, kSettleFrames));
}

void Monkey::DoubleTap(const std::vector<ScreenItem>& controls) {
    constexpr float kOnControl = 0.75f;
    const bool onControl = !controls.empty() && Chance() < kOnControl;
    const Vec2 at = onControl ? PointIn(AnyOf(controls)) : AnyPoint();
    const int gap = Between(0, 6);
    Note(fmt::format("double tap {:.0f} {:.0f}, {} frames apart", at.x, at.y, gap));
    ++tally_.doubleTaps;
    playtest_.driver.Tap(at);
    Wait(gap);
    playtest_.driver.Tap(at);
    Wait(Between(0, kSettleFrames));
}

void Monkey::DragSomething(const std::vector<ScreenItem>& controls) {
    ++tally_.drags;
    constexpr float kOnBoard = 0.6f;
    if (Chance() < kOnBoard && DragOnBoard(controls)) return;
    constexpr float kFromControl = 0.6f;
    const Vec2 from = !controls.empty() && Chance() < kFromControl ? PointIn(AnyOf(controls)) : AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    playtest_.driver.Drag(from, to);
    Wait(Between(0, kSettleFrames));
}

/// Between waves: an offer or a piece onto any knot of the board, taken or free, or off the board.
bool Monkey::DragOnBoard(const std::vector<ScreenItem>& controls) {
    const bool shopOpen = std::ranges::any_of(controls, [](const ScreenItem& control) {
        return control.path.starts_with("ShopStrip/Canvas/Strip/");
    });
    if (scene_ != kBattleScene || !shopOpen) return false;
    const BoardView view = BoardView::Read(playtest_);
    std::vector<Vec2> sources;
    for (const Offer& offer : view.offers) sources.push_back(offer.at);
    for (const BoardPiece& piece : view.pieces) sources.push_back(piece.at);
    if (sources.empty() || view.knots.empty()) return false;
    const Vec2 from = sources[Between(0, static_cast<int>(sources.size()) - 1)];
    constexpr float kOffTheBoard = 0.1f;
    const Vec2 to = Chance() < kOffTheBoard
                        ? AnyPoint()
                        : DropPointFor(view.knots[Between(0, static_cast<int>(view.knots.size()) - 1)].at);
    Note(fmt::format("drag on the board {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    playtest_.driver.Drag(from, to);
    Wait(Between(kSettleFrames / 2, kSettleFrames));
    return true;
}

/// Mostly a glance; now and then, above all in a battle, long enough for a wave to run its course.
void Monkey::Idle() {
    const float longChance = scene_ == kBattleScene ? 0.3f : 0.03f;
    const int frames = Chance() < longChance ? Between(60 * 10, 60 * 90) : Between(10, 60 * 3);
    Note(fmt::format("wait {} frames", frames));
    ++tally_.waits;
    Wait(frames);
}

/// Away from a moment to half an hour (no frame runs meanwhile), sometimes across a jump of the clock, as a
/// player who puts the phone down until the next day.
void Monkey::LeaveAndReturn() {
    constexpr float kLongAway = 0.3f;
    const int frames = Chance() < kLongAway ? Between(60 * 60, 60 * 60 * 30) : Between(1, 60 * 10);
    Note(fmt::format("away for {} frames", frames));
    ++tally_.absences;
    playtest_.Run("background");
    Wait(frames / 2);
    constexpr float kAcrossAJump = 0.3f;
    if (Chance() < kAcrossAJump) JumpClock();
    Wait(frames - frames / 2);
    playtest_.Run("foreground");
    Wait(Between(0, kSettleFrames));
}

void Monkey::JumpClock() {
    const double seconds = kClockJumps[Between(0, static_cast<int>(kClockJumps.size()) - 1)];
    Note(fmt::format("clock {:+.0f} s", seconds));
    ++tally_.clockJumps;
    playtest_.Run(fmt::format("clock {}", seconds));
    Wait(Between(1, kSettleFrames));
}

void Monkey::ScriptService() {
    const char* script = kServiceScripts[Between(0, static_cast<int>(kServiceScripts.size()) - 1)];
    Note(fmt::format("service {}", script));
    ++tally_.serviceScripts;
    const Json answer = playtest_.Run(fmt::format("service {}", script));
    if (!answer["ok"].get<bool>())
        throw std::logic_error("the service script was refused: " + JsonText(answer));
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Screen::Size();
    return {static_cast<float>(Between(0, static_cast<int>(size.x) - 1)),
            static_cast<float>(Between(0, static_cast<int>(size.y) - 1))};
}

/// Near the middle, where a finger lands, but not always on it.
Vec2 Monkey::PointIn(const ScreenItem& item) {
    const Vec2 middle = item.rect.Center();
    const Vec2 reach = item.rect.Size() * 0.3f;
    return {middle.x + reach.x * (Chance() * 2 - 1), middle.y + reach.y * (Chance() * 2 - 1)};
}

const ScreenItem& Monkey::AnyOf(const std::vector<ScreenItem>& items) {
    return items[Between(0, static_cast<int>(items.size()) - 1)];
}

int Monkey::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
float Monkey::Chance() { return std::uniform_real_distribution<float>(0, 1)(random_); }
void Monkey::Wait(int frames) { playtest_.driver.Step(frames); }

void Monkey::Note(const std::string& what) {
    if (!options_.trace) return;
    trace_ << fmt::format("{:6} {:8} {} {}", tally_.steps, FramesPlayed(), scene_, what) << std::endl;
}

void Monkey::NoteScene() {
    const std::string& scene = Scenes::CurrentName();
    if (scene == scene_) return;
    scene_ = scene;
    if (scene_ == kBattleScene) ++tally_.battles;
    if (scene_ == kHomeScene) ++tally_.homeVisits;
}

}  // namespace cog
