/*
 * Plays the game by polling. Run asks Verdict whether to stop, then lets Look make one step: it
 * reads the controls on the screen, closes what outside services show, and hands the rest to the
 * code for the current scene. Steps act through the playtest's driver and leave their results in
 * members, chiefly battles_, targetWon_ and lastProgress_, which Verdict reads on the next turn.
 * Controls are read again after touches inside a shop, because a drop can change what is on the
 * screen. A battle's result must be recorded before its popup is answered with Home.
 */
#include "autoplay/autoplayer.h"

#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "playtest/memory_use.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

// Look compares these with the current scene's name; in a scene with another name the player only
// waits, and the stuck limit ends the run if that lasts.
constexpr std::string_view kBattleScene = "SigmaScene";
constexpr std::string_view kHomeScene = "homeGame";
/// How often the player looks at the screen while nothing asks for it.
constexpr float kGlance = 0.25f;
/// Long enough for a drop to settle: the board recomputes its rates 0.15 s after it.
constexpr float kAfterDrop = 0.4f;
/// Moves in one shop, which a stuck drag would otherwise repeat for ever.
constexpr int kMovesPerShop = 20;
/// A reroll costs more each time: two in one shop is as far as a careful player goes.
constexpr int kRerollsPerShop = 2;

/// Answers to the battle's popups, most wanted first. Every one declines an ad.
constexpr std::string_view kBattleAnswers[] = {"Claim",    "Give up",   "Home",
                                               "Continue", "No thanks", "Tap to start"};

// The first control whose path ends this way wins, in the order of the list. The pointer leads
// into the caller's vector, so it must not outlive it; a temporary list will do only for a test
// against null.
const ScreenItem* FindControl(const std::vector<ScreenItem>& controls, std::string_view pathEnd) {
    for (const ScreenItem& control : controls) {
        if (control.path.ends_with(pathEnd)) return &control;
    }
    return nullptr;
}

// The whole text must match, so "Claim" does not find a button reading "Claim all". The pointer
// leads into the caller's vector, as with FindControl.
const ScreenItem* Labelled(const std::vector<ScreenItem>& controls, std::string_view label) {
    for (const ScreenItem& control : controls) {
        if (control.text == label) return &control;
    }
    return nullptr;
}

}  // namespace

// The playtest and the stream are held by reference and must outlive the player. Only the low 32
// bits of the seed reach the generator, so seeds 1 and 4294967297 make the same choices.
Autoplayer::Autoplayer(Playtest& playtest, AutoplayOptions options, std::ostream& out)
    : playtest_(playtest), options_(options), out_(out), random_(static_cast<std::uint32_t>(options.seed)) {
    // Drawing is measured from the start or not at all, since BattleCosts relies on the figures
    // only when costs are asked for.
    playtest_.driver.MeasureDrawing(options_.costs);
}

std::string Autoplayer::TallyText() const {
    return fmt::format(
        "at home: {} rewards claimed, {} silver and {} gold chests opened, {} gear equipped, upgrades: {} "
        "gear, "
        "{} soldier, {} talent, {} hero",
        tally_.rewardsClaimed, tally_.silverChests, tally_.goldChests, tally_.gearEquipped,
        tally_.gearUpgrades, tally_.soldierUpgrades, tally_.talentUpgrades, tally_.heroUpgrades);
}

// Battle lengths and the stuck limit are differences between two of these readings, in seconds.
float Autoplayer::Now() const { return static_cast<float>(playtest_.driver.clock().sinceBoot); }

void Autoplayer::Wait(float seconds) { playtest_.driver.Wait(seconds); }

void Autoplayer::Tap(const ScreenItem& control) {
    if (options_.trace) {
        std::clog << fmt::format("{:8.1f} {} tap {} \"{}\"", Now(), scene_, control.path, control.text)
                  << std::endl;
    }
    playtest_.driver.Tap(control.rect.Center());
}

void Autoplayer::Drag(Vec2 from, Vec2 to) {
    if (options_.trace) {
        std::clog << fmt::format("{:8.1f} {} drag {:.0f} {:.0f} to {:.0f} {:.0f}", Now(), scene_, from.x,
                                 from.y, to.x, to.y)
                  << std::endl;
    }
    playtest_.driver.Drag(from, to);
}

// The finger travels in twelve equal steps instead of one jump: a slide over 240 pixels moves it
// 20 at a time. The last step lands on the target itself, as 12 / 12 is 1.
void Autoplayer::Slide(Vec2 from, Vec2 to) {
    constexpr int kMoves = 12;
    constexpr float kHold = 0.5f;
    if (options_.trace) {
        std::clog << fmt::format("{:8.1f} {} slide {:.0f} {:.0f} to {:.0f} {:.0f}", Now(), scene_, from.x,
                                 from.y, to.x, to.y)
                  << std::endl;
    }
    Driver& driver = playtest_.driver;
    driver.Down(from);
    for (int i = 1; i <= kMoves; ++i) driver.Move(Lerp(from, to, static_cast<float>(i) / kMoves));
    // Held still, the list's speed dies away before the finger lifts, and it does not coast on.
    driver.Wait(kHold);
    driver.Up();
}

// Taps the first match and does not wait afterwards; callers add the pause that suits the control.
// False means that nothing was touched.
bool Autoplayer::Press(const std::vector<ScreenItem>& controls, std::string_view pathEnd) {
    const ScreenItem* control = FindControl(controls, pathEnd);
    if (!control) return false;
    Tap(*control);
    return true;
}

AutoplayEnd Autoplayer::Run() {
    // Errors logged before the run are not held against it; only a count above this one ends it.
    errorsBefore_ = Log::ErrorCount();
    // Starts the stuck limit now. Without it the time since boot would count as time without
    // progress.
    Progress();
    while (true) {
        // Judged before each look, so that a recorded result can end the run before another touch
        // is made.
        if (const std::optional<AutoplayEnd> end = Verdict()) return *end;
        Look();
    }
}

// The order of the checks decides which reason is given when several hold: a logged error comes
// before all the others, and being stuck comes last. Empty means play on.
std::optional<AutoplayEnd> Autoplayer::Verdict() {
    if (Log::ErrorCount() > errorsBefore_) {
        reason_ = "an error was logged; the log says which";
        return AutoplayEnd::ErrorLogged;
    }
    if (visitEnded_) {
        reason_ = "the visit home ended at Play";
        return AutoplayEnd::LeftHome;
    }
    // A limit on battles replaces the chapter goal: with battles at 3, neither winning the target
    // chapter nor losing three times in one chapter ends the run early.
    const bool countsBattles = options_.battles > 0;
    if (countsBattles && static_cast<int>(battles_.size()) >= options_.battles) {
        reason_ = fmt::format("{} battles played", battles_.size());
        return AutoplayEnd::BattlesPlayed;
    }
    if (targetWon_ && !countsBattles) {
        reason_ = fmt::format("chapter {} won after {} battles", options_.chapters, battles_.size());
        return AutoplayEnd::Won;
    }
    // Only a fresh loss can bring the count to its limit, so nothing is counted after a win. The
    // check for an empty list must stay ahead of back().
    if (!countsBattles && !battles_.empty() && !battles_.back().won) {
        const int chapter = battles_.back().chapter;
        // Counts the losses in this chapter over the whole run, not just those in a row: lost,
        // won, lost in chapter 4 makes two.
        const auto losses = std::ranges::count_if(battles_, [chapter](const BattleRecord& battle) {
            return battle.chapter == chapter && !battle.won;
        });
        if (losses >= options_.lossesAllowed) {
            reason_ = fmt::format("chapter {} lost {} times", chapter, losses);
            return AutoplayEnd::TooManyLosses;
        }
    }
    // Scene changes, new waves, results, lesson drags and presses of Battle move lastProgress_ on.
    // Other taps and rerolls do not, so tapping in circles still ends here.
    if (Now() - lastProgress_ > options_.stuckAfter) {
        reason_ = DescribeStuck();
        return AutoplayEnd::Stuck;
    }
    return std::nullopt;
}

std::string Autoplayer::DescribeStuck() {
    std::string controls;
    // Read anew, because the controls that Look saw belong to the step before.
    for (const ScreenItem& control : Driver::Controls()) controls += " " + control.path;
    std::string text = fmt::format("stuck in {} for {:.0f} s; the controls were:{}", scene_,
                                   options_.stuckAfter, controls.empty() ? " none" : controls);
    // The battle is queried only in its own scene, where its state and its raiders can explain the
    // wait.
    if (scene_ == kBattleScene) text += "; the battle: " + JsonText(playtest_.Run("battle")) + RaidersLeft();
    if (!options_.stuckShot.empty()) {
        playtest_.driver.Shot(options_.stuckShot);
        text += "; the screen is in " + options_.stuckShot;
    }
    return text;
}

/// What holds up a wave: the raiders on the field, and how many the wave still counts on.
std::string Autoplayer::RaidersLeft() {
    constexpr int kRaiders = 1;
    std::string list;
    for (const std::string_view kind : {"EnemyNormal", "BossWolf"}) {
        const Json units = playtest_.Run("find " + std::string(kind));
        // An answer without a list of objects counts as none, so a failed query shortens the text
        // instead of ending the run. The loop over managers below does the same.
        for (const Json& unit : units.value("objects", Json::array())) {
            const Json& fields = unit["fields"];
            // Inactive units are left out but dead ones that are still active are listed and
            // marked, since they can be what the wave is waiting for.
            if (fields["faction"] != kRaiders || !unit["active"].get<bool>()) continue;
            list += fmt::format("; {} at {} with {}/{} hit points{}", unit["path"].get<std::string>(),
                                JsonText(unit["at"]), JsonText(fields["hp"]), JsonText(fields["hpMax"]),
                                fields["isDie"].get<bool>() ? ", dead" : "");
        }
    }
    if (list.empty()) list = "; no raider is on the field";
    const Json managers = playtest_.Run("find EnemyManager");
    for (const Json& manager : managers.value("objects", Json::array())) {
        // Given beside the list so that the two can be compared: a count of 2 with no raider on
        // the field points at the count, not at the fight.
        list +=
            fmt::format("; the wave still counts on {} raiders", JsonText(manager["fields"]["numberEnemy"]));
    }
    return list;
}

// One step of play. A change of scene first clears what was remembered about the last one, then
// the controls are read and at most one handler acts on them.
void Autoplayer::Look() {
    const std::string& scene = Scenes::CurrentName();
    if (scene != scene_) {
        scene_ = scene;
        Progress();
        battleStart_ = Now();
        // Taken whether reported or not, so that a long run does not pile up the costs of its frames.
        const FrameCosts costs = playtest_.driver.TakeCosts();
        // The loads are noted here because TakeCosts has just taken them; BattleCosts will get
        // only what comes after.
        if (options_.costs) NoteLoads(costs.switches);
        // From here down is memory that holds for one battle or one visit home. What must last the
        // whole run, such as battles_, roster_, tally_ and gearSlotOfName_, is left alone.
        resultRecorded_ = false;
        wave_ = 0;
        errandsDone_ = 0;
        gearSlotsRead_.clear();
        gearWorn_.clear();
        gearGrid_.reset();
        errandsFinished_.clear();
        heroLevelUpWanted_ = false;
        gearSlotsRefused_ = 0;
        gearCardFor_ = GearCardFor::Nothing;
        stagesForward_ = false;
        claimPopup_.clear();
        claimPopupsOpened_.clear();
        claimsTried_.clear();
    }
    const std::vector<ScreenItem> controls = Driver::Controls();
    // Asked before the scene's own handler, so that a service's screen is dealt with before
    // anything belonging to the battle or the home.
    if (AnswerOutsideServices(controls)) return;
    if (scene == kBattleScene) return LookAtBattle(controls);
    if (scene == kHomeScene) return LookAtHome(controls);
    Wait(kGlance);
}

/// The first run's question about ads, and the stand-in screens of the ads that the game shows unasked.
bool Autoplayer::AnswerOutsideServices(const std::vector<ScreenItem>& controls) {
    for (const ScreenItem& control : controls) {
        const bool service = control.path.starts_with("Services/");
        // The path must belong to the services as well; a Close button in the game's own popups is
        // not pressed here.
        if (service && (control.text == "Agree" || control.path.ends_with("/Close"))) {
            Tap(control);
            Wait(kGlance);
            return true;
        }
    }
    return false;
}

// The order matters. The result is recorded before popups are answered, since AnswerBattlePopup
// holds back Home until then, and popups and lessons come before the shop.
void Autoplayer::LookAtBattle(const std::vector<ScreenItem>& controls) {
    const Json battle = playtest_.Run("battle");
    // A new wave is progress. wave_ is 0 after a change of scene, so the first wave above 0 counts
    // as well.
    if (battle["waveCurrent"].get<int>() != wave_) {
        wave_ = battle["waveCurrent"].get<int>();
        Progress();
    }
    if (!resultRecorded_ && (battle["isWin"].get<bool>() || battle["isLose"].get<bool>())) RecordResult();
    if (AnswerBattlePopup(controls) || FollowBoardLesson(controls)) return;
    // The Battle button marks an open shop; without it a wave is running or the screen is
    // changing, and there is nothing to do but wait.
    if (FindControl(controls, "Strip/Battle")) return PlayShop();
    Wait(kGlance);
}

void Autoplayer::RecordResult() {
    // Win and lose flags can stay up over many looks; this lets only the first of them write a
    // record.
    resultRecorded_ = true;
    Progress();
    const Json battle = playtest_.Run("battle");
    BattleRecord record;
    record.chapter = battle["level"].get<int>();
    record.won = battle["isWin"].get<bool>();
    record.waveTotal = battle["waveTotal"].get<int>();
    // A lost battle ended inside its current wave, so that one is not cleared: defeat in wave 7 of
    // 10 gives 6, a win gives 10.
    record.wavesCleared = record.won ? record.waveTotal : battle["waveCurrent"].get<int>() - 1;
    // The battle may report something other than a number here, which is written as 0.
    record.baseHp = battle["baseHp"].is_number() ? battle["baseHp"].get<int>() : 0;
    record.seconds = Now() - battleStart_;
    // Counted before the record joins the list, or it would count itself: after two earlier
    // battles in the chapter this is try 3.
    record.attempt = 1 + static_cast<int>(std::ranges::count_if(battles_, [&](const BattleRecord& earlier) {
                         return earlier.chapter == record.chapter;
                     }));
    battles_.push_back(record);
    // Once set it stays set, so a later loss does not undo the win. Only the target chapter
    // counts, not one beyond it.
    targetWon_ = targetWon_ || (record.won && record.chapter == options_.chapters);
    out_ << fmt::format("chapter {:2}  try {:2}  {}  waves {:2}/{:2}  base {:2}  {:4.0f} s", record.chapter,
                        record.attempt, record.won ? "won " : "lost", record.wavesCleared, record.waveTotal,
                        record.baseHp, record.seconds)
         << (options_.costs ? BattleCosts() : "") << std::endl;
}

// Takes the costs gathered since the scene opened, as Look took the earlier ones at the switch.
// Taking them again for the same battle would give only the frames since.
std::string Autoplayer::BattleCosts() {
    const FrameCosts costs = playtest_.driver.TakeCosts();
    NoteLoads(costs.switches);
    const std::vector<float>& drawing = costs.drawMilliseconds;
    // With nothing drawn this is the end iterator, and both figures for the slowest draw become 0.
    const auto slowest = std::ranges::max_element(drawing);
    const float slowestDraw = slowest == drawing.end() ? 0 : *slowest;
    // Drawing times and call counts share their indices, so the position of the slowest time finds
    // its calls. This can differ from the busiest frame, which is the one with the most calls.
    const int slowestCalls = slowest == drawing.end() ? 0 : costs.drawCalls.at(slowest - drawing.begin());
    // At least 1, so that a battle without frames does not divide the allocations by zero.
    const double frames = std::max<double>(1, static_cast<double>(costs.milliseconds.size()));
    return fmt::format(
        "  frames {:.2f} ms p99 {:.2f}  draw list {:.2f} ms p99 {:.2f} at most {:.2f} ms {} calls  "
        "busiest frame {} calls  allocations {:.2f} a frame  resident {:.0f} MiB",
        costs.Mean(), costs.Percentile(0.99), MeanOf(drawing), PercentileOf(drawing, 0.99), slowestDraw,
        slowestCalls, costs.mostDrawCalls, static_cast<double>(costs.allocations) / frames,
        ResidentMebibytes());
}

// slowestLoads_ and loadCounts_ run in parallel and must grow together. Loads of one scene in 120,
// 90 and 150 ms end as 150 with a count of 3.
void Autoplayer::NoteLoads(const std::vector<SceneSwitch>& switches) {
    for (const SceneSwitch& load : switches) {
        const auto known = std::ranges::find(slowestLoads_, load.scene, &SceneSwitch::scene);
        if (known == slowestLoads_.end()) {
            slowestLoads_.push_back(load);
            loadCounts_.push_back(1);
            continue;
        }
        known->milliseconds = std::max(known->milliseconds, load.milliseconds);
        ++loadCounts_[static_cast<std::size_t>(known - slowestLoads_.begin())];
    }
}

std::string Autoplayer::CostsText() const {
    std::string text = "scene loads, the slowest of each:";
    for (std::size_t i = 0; i < slowestLoads_.size(); ++i) {
        text += fmt::format(" {} {:.1f} ms of {}", slowestLoads_[i].scene, slowestLoads_[i].milliseconds,
                            loadCounts_[i]);
    }
    return text + fmt::format("; most resident {:.0f} MiB", PeakResidentMebibytes());
}

// Makes at most one tap and reports whether it did, so that the next answer is chosen from a fresh
// list of controls. Cards go before the labelled answers.
bool Autoplayer::AnswerBattlePopup(const std::vector<ScreenItem>& controls) {
    std::vector<const ScreenItem*> cards;
    for (const ScreenItem& control : controls) {
        if (control.path.find("LevelUp/Cards/Card") != std::string::npos) cards.push_back(&control);
    }
    // An empty list must not reach the draw, where size() - 1 would wrap around. Both bounds of
    // the distribution are included: three cards give 0, 1 or 2.
    if (!cards.empty()) {
        // The careless player takes any card. The thoughtful one keeps to the first, so that two of its runs
        // differ only by the game's own chances.
        const std::size_t pick =
            options_.policy == Policy::Careless
                ? std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random_)
                : 0;
        Tap(*cards[pick]);
        Wait(kGlance);
        return true;
    }
    // The outer loop runs over the answers, so their order decides and not the order on the
    // screen: with Continue and Claim both shown, Claim is pressed.
    for (const std::string_view answer : kBattleAnswers) {
        // A defeat is left for home only once it has been written down.
        if (answer == "Home" && !resultRecorded_) continue;
        if (const ScreenItem* control = Labelled(controls, answer)) {
            Tap(*control);
            Wait(kGlance);
            return true;
        }
    }
    return false;
}

/// The first battle's lessons hide the Battle button and ask for one thing at a time.
bool Autoplayer::FollowBoardLesson(const std::vector<ScreenItem>& controls) {
    // With the Battle button there the shop is open as usual, and PlayShop takes over.
    if (FindControl(controls, "Strip/Battle")) return false;
    // A refresh button without the Battle button is taken as the lesson's request, so it is
    // pressed whatever the policy thinks of the price.
    if (Press(controls, "Strip/Refresh")) {
        Wait(1.5f);
        return true;
    }
    const std::optional<BoardDrag> drag = LessonDrag(playtest_, controls);
    if (!drag) return false;
    Drag(drag->from, drag->to);
    Wait(kAfterDrop);
    // A lesson can take several drags within one wave, so each counts as progress by itself.
    Progress();
    return true;
}

// Makes moves until DecideShop has none left or the limit is reached, then starts the wave. It
// leaves early when the Battle button disappears, so that the next look can answer whatever took
// its place.
void Autoplayer::PlayShop() {
    rerollsThisShop_ = 0;
    for (int move = 0; move < kMovesPerShop && DecideShop(); ++move) {
        const std::vector<ScreenItem> controls = Driver::Controls();
        // A drop that the battle answers with a question (a price in gems, an ad) is declined.
        if (const ScreenItem* decline = Labelled(controls, "No thanks")) {
            Tap(*decline);
            Wait(kAfterDrop);
        }
        // Read once more, because declining a question has just changed the screen.
        if (!FindControl(Driver::Controls(), "Strip/Battle")) return;
    }
    const std::vector<ScreenItem> controls = Driver::Controls();
    // Only a press that found the button counts as progress; a shop that cannot be left runs into
    // the stuck limit.
    if (Press(controls, "Strip/Battle")) Progress();
    Wait(kGlance);
}

// Makes one move or reroll and returns true, or returns false when nothing is worth doing. The
// board is read anew each time, since the last drop may have moved or merged pieces and changed
// the coins.
bool Autoplayer::DecideShop() {
    const BoardView view = BoardView::Read(playtest_);
    const float coins = playtest_.Run("battle")["COIN"].get<float>();
    if (options_.trace) TraceShop(view, coins);
    // An empty lane wants a soldier before anything else is bought, while the coins for one last.
    if (!HasSoldier(view) && Reroll(view, coins)) return true;
    const std::optional<BoardMove> move = NextMove(options_.policy, view, coins, random_, roster_);
    // With no move left, new offers are the last resort; when Reroll refuses too, the shop is
    // finished.
    if (!move) return Reroll(view, coins);
    Drag(move->from, move->to);
    Wait(kAfterDrop);
    return true;
}

namespace {
constexpr std::string_view KindName(PieceKind kind) {
    switch (kind) {
        case PieceKind::Unit: return "unit";
        case PieceKind::UnitSpecial: return "special";
        case PieceKind::Item: return "item";
        case PieceKind::Support: return "support";
        case PieceKind::Other: break;
    }
    return "other";
}
}  // namespace

/// What the shop shows, so that a trace tells why a move was made.
void Autoplayer::TraceShop(const BoardView& view, float coins) const {
    std::string text = fmt::format("{:8.1f} {} shop with {:.0f} coins; board:", Now(), scene_, coins);
    // A piece reads as kind, id and level: unit4-2 is the unit with id 4 at level 2. Offers add
    // their price and whether an ad pays for them.
    for (const BoardPiece& piece : view.pieces)
        text += fmt::format(" {}{}-{}", KindName(piece.kind), piece.id, piece.level);
    text += "; offers:";
    for (const Offer& offer : view.offers)
        text += fmt::format(" {}{}-{} for {}{}", KindName(offer.kind), offer.id, offer.level, offer.price,
                            offer.byAd ? " (ad)" : "");
    std::clog << text << std::endl;
}

// True only when the button was tapped. Refusals do not use up the shop's allowance.
bool Autoplayer::Reroll(const BoardView& view, float coins) {
    if (rerollsThisShop_ >= kRerollsPerShop) return false;
    const std::vector<ScreenItem> controls = Driver::Controls();
    const ScreenItem* refresh = FindControl(controls, "Strip/Refresh");
    if (!refresh) return false;
    int price = 0;
    const std::string& label = refresh->text;
    // The price is read from the digits that open the label: "15" gives 15, while an empty label
    // or one that starts with a word fails and the reroll is given up.
    if (std::from_chars(label.data(), label.data() + label.size(), price).ec != std::errc{} ||
        !WantsReroll(options_.policy, view, coins, price))
        return false;
    ++rerollsThisShop_;
    Tap(*refresh);
    Wait(kAfterDrop);
    return true;
}

}  // namespace cog
