/// The talents tab: one Upgrade button spends coins, a short roll flashes talent cells, and the talent that
/// the schedule chose gains a level.
#pragma once

#include <vector>

#include "game/data/tables/home_rows.h"
#include "game/home/panel_home_manager.h"
#include "game/home/reward_grants.h"

namespace cog {

class Animator;
class Image;
class JustButton;
class ScrollView;
class Text;

/// One talent.
class UISkillPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const StatSkill& row);
    void OnScale();
    /// Plays the level's arrival; the raise itself is `RaiseTalent`, paid through the roll's ticket.
    void OnUpgeade(PendingGrants::Ticket raise);
    /// "+6%" for 0.02 a level at level 3, "+15" for 5 a level.
    static std::string ValueText(const StatSkill& row, int level);

    Ref<Image> icon;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<Text> txtval;
    Ref<Node> posSpawnIconSkill;
    StatSkill stat;
    Ref<Animator> animator;
    Ref<Node> Main;
    Ref<Node> imgLock;

private:
    void OnCreate() override;
};

class PanelSkill final : public HorizontalPanelElement {
public:
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kScrollOther = 500;
    /// Upgrades after this step repeat the last sixteen of the schedule, and cost 10 coins more each.
    static constexpr int kLastStep = 32;
    static constexpr int kPricedSteps = 16;
    static constexpr float kPriceRise = 10;
    static constexpr int kIcons = 5;

    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;
    void LoadInit();
    void UpdataTextPrice();
    void Upgrade();
    void ScrollToItemSmooth(int rarity);
    void SpawnIconSkill(Vec3 from, int count, int talent);

    /// The cells that a roll flashes: one to three of the first group, two to four of the second, one or
    /// two of the third.
    static std::vector<int> RollList();
    /// The talent that the schedule's current step raises, or -1 when every candidate is at its maximum.
    static int ChooseTalent();
    /// Moves the schedule on by one step, and sets the next price.
    static void AdvanceSchedule();
    /// Adds a level and saves.
    static void RaiseTalent(int talent);

    std::vector<Ref<UISkillPiece>> listUISkillPiece;
    float waitForSeconds = kFlashSeconds;
    Ref<JustButton> btnUpgrade;
    Ref<Text> txtPrice;
    Ref<ScrollView> scrollRect;
    Ref<Node> contentPanel;
    float scrollDuration = 0.5f;

private:
    void OnCreate() override;
    /// A roll that the tab's hiding cuts short still raises its talent.
    void OnDisable() override;

    /// What the press does apart from paying: the roll is then due.
    void Roll();
    Routine UpgradeCor(std::vector<int> cells, int chosen);
    Routine Scroll(float to);
    void ShowButton();
    Ref<Node> RollingMark() const;

    PendingGrants::Ticket mRaise = 0;
};

}  // namespace cog
