/// A monkey at the screen: from a prepared profile it taps, double-taps and drags at random (mostly on the
/// controls that the screen reports), sends the app away and back, moves the wall clock by days either way
/// and makes the outside services fail, stall or close early. After every step it checks that nothing was
/// logged as an error, that no saved currency went below zero, and, now and then, that the player can still
/// get back to the home screen or a battle. At the end of the run the player must still reach the home
/// screen, and from it a battle, by touch.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "monkey/profiles.h"

namespace cog {

class Playtest;
struct ScreenItem;

/// Where the way back leads.
enum class Goal { HomeOrBattle, Home, Battle };

struct MonkeyOptions {
    /// Seeds the monkey's own choices; the game's random source takes its seed from the engine's options.
    std::uint64_t seed = 1;
    Profile profile = Profile::New;
    /// Frames to run; none runs while the app is in the background.
    std::int64_t frames = 60 * 60;
    /// Stops after this step even when frames are left; 0 for no such limit.
    int lastStep = 0;
    /// Every step goes to the trace stream.
    bool trace = false;
    /// Where a failed run draws the screen as it was left; none when empty.
    std::string failureShot;
    /// Called with each step's number before it is taken, so that a crash can say how to replay it.
    std::function<void(int step)> beforeStep;
};

/// What the monkey did over a run.
struct MonkeyTally {
    std::int64_t frames = 0;
    int steps = 0;
    int taps = 0;
    int doubleTaps = 0;
    int drags = 0;
    int waits = 0;
    int absences = 0;
    int clockJumps = 0;
    int serviceScripts = 0;
    /// Checks that the home screen or a battle could be reached, and the taps they took.
    int returns = 0;
    int returnTaps = 0;
    int battles = 0;
    int homeVisits = 0;
    float slowestFrameMs = 0;
};

class Monkey {
public:
    /// The trace, when asked for, goes to `trace`.
    Monkey(Playtest& playtest, MonkeyOptions options, std::ostream& trace);

    /// Writes the profile into the stores; call it before the first frame.
    void Prepare();
    /// True when the whole run passed every check; else `Failure` says what went wrong.
    bool Run();

    const std::string& Failure() const { return failure_; }
    const MonkeyTally& Tally() const { return tally_; }
    std::string TallyText() const;

private:
    std::int64_t FramesPlayed();
    void Act();
    std::optional<std::string> Check();
    bool Fail(const std::string& fault);
    bool ReturnIsDue();
    std::optional<std::string> Reach(Goal goal);
    bool FollowLesson(const std::vector<ScreenItem>& controls);
    const ScreenItem* WayTowards(Goal goal, const std::vector<ScreenItem>& controls);
    bool HasReached(Goal goal);
    bool AtHome();
    bool InBattle();

    void TapControl(const std::vector<ScreenItem>& controls);
    void PlayOn(const std::vector<ScreenItem>& controls);
    void TapAnywhere();
    void DoubleTap(const std::vector<ScreenItem>& controls);
    void DragSomething(const std::vector<ScreenItem>& controls);
    bool DragOnBoard(const std::vector<ScreenItem>& controls);
    void Idle();
    void LeaveAndReturn();
    void JumpClock();
    void ScriptService();

    Vec2 AnyPoint();
    Vec2 PointIn(const ScreenItem& item);
    const ScreenItem& AnyOf(const std::vector<ScreenItem>& items);
    int Between(int low, int high);
    float Chance();
    void Wait(int frames);
    void Note(const std::string& what);
    void NoteScene();

    Playtest& playtest_;
    MonkeyOptions options_;
    std::ostream& trace_;
    std::mt19937_64 random_;
    MonkeyTally tally_;
    std::string failure_;
    int errorsBefore_ = 0;
    std::string scene_;
    /// Steps since the last return, and the frame from which nothing on the screen could be pressed.
    int stepsSinceReturn_ = 0;
    std::optional<std::int64_t> blankSince_;
    /// On the way home, the battle's settings were seen to offer no way home.
    bool homeHidden_ = false;
};

}  // namespace cog
