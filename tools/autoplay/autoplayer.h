/// A simulated player: it plays the whole game from a data folder's profile by touch alone, finding what to
/// press among the controls on the screen and what to drag among the scene's nodes, and writes one line for
/// every battle it plays.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "autoplay/shop_policy.h"
#include "engine/base/math.h"
#include "playtest/driver.h"

namespace cog {

class Playtest;
struct ScreenItem;

struct AutoplayOptions {
    Policy policy = Policy::Thoughtful;
    /// Plays until this chapter is won.
    int chapters = 1;
    /// Seeds the player's own choices; the game's random source takes its seed from the engine's options.
    std::uint64_t seed = 1;
    /// Seconds of play with no new scene, wave or battle before the player gives up as stuck.
    float stuckAfter = 600;
    /// Losses in one chapter before the player gives up.
    int lossesAllowed = 10;
    /// A picture of the screen goes into this file when the player is stuck, unless it is empty.
    std::string stuckShot;
    /// Every touch goes to the log stream as well.
    bool trace = false;
    /// Stops as soon as a visit home ends at the Play button, for looking at what one visit does.
    bool oneVisitHome = false;
    /// Stops after this many battles, won or lost, whatever the chapter; 0 plays to the chapter.
    int battles = 0;
    /// Each battle's line tells what its frames cost, and the run ends with the scene loads and the memory.
    bool costs = false;
};

/// One battle as the player lived it.
struct BattleRecord {
    int chapter = 0;
    /// The first try of a chapter is 1.
    int attempt = 0;
    bool won = false;
    int wavesCleared = 0;
    int waveTotal = 0;
    int baseHp = 0;
    /// From the battle scene's opening to the result, at speed 1.
    float seconds = 0;
};

enum class AutoplayEnd { Won, ErrorLogged, Stuck, TooManyLosses, LeftHome, BattlesPlayed };

/// What a gear's card shows that tells two gears of one slot apart: the rarer is the better, and of two
/// equally rare the one with the larger bonus.
struct GearSeen {
    std::string name;
    /// 0 for the commonest.
    int rarity = 0;
    /// The percent that the card's stat line adds.
    float bonus = 0;

    bool IsBetterThan(const GearSeen& worn) const {
        return rarity != worn.rarity ? rarity > worn.rarity : bonus > worn.bonus;
    }
};

/// Why a gear's card was opened.
enum class GearCardFor { Nothing, Upgrade, Worn, Owned };

/// Where the cells of the gears owned lie in their scrolled grid, as seen with the grid at its top.
struct GearGrid {
    float firstRow = 0;
    float firstColumn = 0;
    float rowPitch = 0;
    float columnPitch = 0;
    int columns = 1;
};

/// What the player took and bought at home over the whole run.
struct HomeTally {
    int silverChests = 0;
    int goldChests = 0;
    int gearEquipped = 0;
    int gearUpgrades = 0;
    int soldierUpgrades = 0;
    int talentUpgrades = 0;
    int heroUpgrades = 0;
    /// Stage chests, missions, check-in days and collection rewards taken.
    int rewardsClaimed = 0;
};

class Autoplayer {
public:
    /// Each battle's line goes to `out` as it ends.
    Autoplayer(Playtest& playtest, AutoplayOptions options, std::ostream& out);

    AutoplayEnd Run();

    const std::vector<BattleRecord>& Battles() const { return battles_; }
    const HomeTally& Tally() const { return tally_; }
    /// The tally as one line for a person.
    std::string TallyText() const;
    /// Why the run ended, for a person.
    const std::string& Reason() const { return reason_; }
    /// With `costs`: the slowest load of each scene and the most memory held, as one line.
    std::string CostsText() const;

private:
    float Now() const;
    void Wait(float seconds);
    void Progress() { lastProgress_ = Now(); }
    void Tap(const ScreenItem& control);
    void Drag(Vec2 from, Vec2 to);
    bool Press(const std::vector<ScreenItem>& controls, std::string_view pathEnd);

    std::optional<AutoplayEnd> Verdict();
    std::string DescribeStuck();
    void Look();
    std::string RaidersLeft();
    bool AnswerOutsideServices(const std::vector<ScreenItem>& controls);

    void LookAtBattle(const std::vector<ScreenItem>& controls);
    void RecordResult();
    /// The frames of the battle just ended, for its line.
    std::string BattleCosts();
    void NoteLoads(const std::vector<SceneSwitch>& switches);
    bool AnswerBattlePopup(const std::vector<ScreenItem>& controls);
    bool FollowBoardLesson(const std::vector<ScreenItem>& controls);
    void PlayShop();
    bool DecideShop();
    void TraceShop(const BoardView& view, float coins) const;
    /// New offers, when the policy wants them and the price is on the button.
    bool Reroll(const BoardView& view, float coins);

    void LookAtHome(const std::vector<ScreenItem>& controls);
    bool AnswerHomePopup(const std::vector<ScreenItem>& controls);
    bool RunErrand(const std::vector<ScreenItem>& controls);
    bool OpenChest(const std::vector<ScreenItem>& controls);
    bool EquipGear(const std::vector<ScreenItem>& controls);
    bool ReadWornGear(const std::vector<ScreenItem>& controls);
    /// The visible cells of the gears owned, each with its place in the whole list, in that order.
    std::vector<std::pair<int, const ScreenItem*>> OwnedGearCells(
        const std::vector<ScreenItem>& controls) const;
    void SlideOwnedGearToTop(const std::vector<ScreenItem>& controls);
    /// Slides the owned gears up by less than a row; false when the list is at its end.
    bool SlideOwnedGearOn(const std::vector<ScreenItem>& controls);
    void AnswerOwnedGearCard(const std::vector<ScreenItem>& controls);
    /// Drags and holds still before lifting, so that a list moves by the drag alone.
    void Slide(Vec2 from, Vec2 to);
    bool UpgradeGear(const std::vector<ScreenItem>& controls);
    bool AnswerGearCard(const std::vector<ScreenItem>& controls);
    bool ClaimStageChests(const std::vector<ScreenItem>& controls);
    bool OpenClaimPopup(const std::vector<ScreenItem>& controls);
    bool AnswerClaimPopup(const std::vector<ScreenItem>& controls);
    void Bought(int HomeTally::*count);
    bool UpgradeUnit(const std::vector<ScreenItem>& controls);
    void ReadRoster();
    bool UpgradeTalent(const std::vector<ScreenItem>& controls);
    bool UpgradeHero(const std::vector<ScreenItem>& controls);
    bool AnswerHeroLevelUp(const std::vector<ScreenItem>& controls);
    bool IsFinished(std::string_view errand) const;
    bool GoToTab(const std::vector<ScreenItem>& controls, std::string_view tab);

    Playtest& playtest_;
    AutoplayOptions options_;
    std::ostream& out_;
    std::mt19937 random_;
    std::vector<BattleRecord> battles_;
    std::string reason_;
    bool targetWon_ = false;
    bool visitEnded_ = false;

    std::string scene_;
    float lastProgress_ = 0;
    int errorsBefore_ = 0;

    /// The soldiers' levels as the Soldiers view showed them at the last visit home.
    Roster roster_;

    float battleStart_ = 0;
    /// With `costs`: each scene that was switched to, and its slowest switch and how many there were.
    std::vector<SceneSwitch> slowestLoads_;
    std::vector<int> loadCounts_;
    bool resultRecorded_ = false;
    int wave_ = 0;

    /// What this visit home has done so far; it ends at Play.
    int errandsDone_ = 0;
    std::vector<std::string> errandsFinished_;
    int upgradeTurn_ = 0;
    int purchases_ = 0;
    int rerollsThisShop_ = 0;
    bool heroLevelUpWanted_ = false;
    /// The equipped slot whose gear is upgraded next, and the slots in a row that could not be.
    int gearSlot_ = 0;
    int gearSlotsRefused_ = 0;
    GearCardFor gearCardFor_ = GearCardFor::Nothing;
    /// The slot whose worn gear's card is open, the slots read this visit and what each wears.
    std::string gearCardSlot_;
    std::vector<std::string> gearSlotsRead_;
    std::map<std::string, GearSeen> gearWorn_;
    /// The slot that each gear's name has been seen in, learnt as gears are worn.
    std::map<std::string, std::string> gearSlotOfName_;
    /// The leading owned gears found no better than what is worn. New gears join the list at its end, and a
    /// worn gear only gets better, so these need no second look until a swap reorders the list.
    int gearJudged_ = 0;
    /// The owned gears' grid, read with the list slid to its top this visit, and how far it is slid up now.
    std::optional<GearGrid> gearGrid_;
    float gearSlid_ = 0;
    /// Once the earlier stages' chests are taken, the stages are walked forward again to the newest.
    bool stagesForward_ = false;
    /// The claim popup open now, as its path with a trailing slash, the ones opened this visit, and what
    /// has been pressed in them.
    std::string claimPopup_;
    std::vector<std::string> claimPopupsOpened_;
    std::vector<std::string> claimsTried_;
    HomeTally tally_;
};

}  // namespace cog
