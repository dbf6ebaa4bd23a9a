/*
 * Turns one press of the button into one talent level: coins are taken, a talent is chosen, the
 * schedule moves on, and a routine flashes cells, scrolls and shows the raised talent. The
 * schedule, the price and the levels live in SaveGame::dataStatSkillGroup, so the static steps
 * need no panel. The level is owed through the ticket in mRaise, which blocks another roll until
 * UpgradeCor or OnDisable takes it out and pays it. Positions in listUISkillPiece double as talent
 * ids, so the cells must stand in the order of the talent table.
 */
#include "game/home/panel_skill.h"

#include <fmt/core.h>

#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/pool_home.h"
#include "game/home/tutorial/tut_home.h"
#include "game/home/ui_home.h"
#include "services/config_ids_ads.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UISkillPiece);
COG_COMPONENT(PanelSkill);

namespace {

using Varn::SaveGame;

/// A group of cells and how many passes its part of a roll makes; both ranges include their ends.
struct RollGroup {
    int fewest, most;
    int firstCell, lastCell;
};
// The groups cover cells 0 to 13, and one roll makes 4 (1+2+1) to 9 (3+4+2) flashes. UpgradeCor
// looks cells up with at(), so listUISkillPiece needs at least fourteen entries.
constexpr RollGroup kRollGroups[] = {{1, 3, 0, 4}, {2, 4, 5, 10}, {1, 2, 11, 13}};
constexpr int kCommon = 1;

bool AnyBelowMax() { return !DataBuild::Instance().GetStatSkilAllRarityToRoll().empty(); }

}  // namespace

void UISkillPiece::Describe(Fields& fields) {
    fields("icon", icon)("txtName", txtName)("txtLevel", txtLevel)("txtval", txtval);
    fields("posSpawnIconSkill", posSpawnIconSkill)("animator", animator)("Main", Main)("imgLock", imgLock);
}

void UISkillPiece::OnCreate() {
    if (!animator) animator = GetComponent<Animator>();
}

std::string UISkillPiece::ValueText(const StatSkill& row, int level) {
    const float levels = static_cast<float>(level);
    // Increases below 1 are fractions and read as percentages; from exactly 1 they are flat
    // amounts, so 1 a level at level 3 gives "+3".
    if (row.Increase < 1) return "+" + NumberText(row.Increase * 100 * levels) + "%";
    return "+" + NumberText(row.Increase * levels);
}

void UISkillPiece::Init(const StatSkill& row) {
    // Kept even for a locked talent, which returns early below: UpgradeCor reads its rarity and
    // OnUpgeade passes it back in when the first level arrives.
    stat = row;
    const int level = SaveGame::dataStatSkillGroup.levelStatSkill.at(row.id);
    ComponentExtension::SetActive(Main.Get(), level > 0);
    ComponentExtension::SetActive(imgLock.Get(), level <= 0);
    if (level <= 0) return;
    const auto& icons = DataBuild::Instance().sOSprite.listSpriteIconSkill;
    if (icon && row.id < static_cast<int>(icons.size())) icon->sprite = icons[row.id];
    if (txtName) txtName->SetText(row.Name);
    if (txtval) txtval->SetText(ValueText(row, level));
    if (txtLevel) txtLevel->SetText(fmt::format("LV.{}", level));
}

void UISkillPiece::OnScale() {
    if (animator) animator->Play("scale");
}

void UISkillPiece::OnUpgeade(PendingGrants::Ticket raise) {
    if (animator) animator->Play("upgrade");
    // Paying comes before Init, which reads the level from the save; the other way round the cell
    // would show the old level, or stay locked after its first raise.
    PendingGrants::Pay(raise);
    Init(stat);
}

void PanelSkill::Describe(Fields& fields) {
    HorizontalPanelElement::Describe(fields);
    fields("listUISkillPiece", listUISkillPiece)("btnUpgrade", btnUpgrade)("txtPrice", txtPrice);
    fields("scrollRect", scrollRect)("contentPanel", contentPanel)("scrollDuration", scrollDuration);
}

void PanelSkill::OnCreate() {
    HorizontalPanelElement::OnCreate();
    if (btnUpgrade) btnUpgrade->onClick.Add(this, [this] { Upgrade(); });
}

void PanelSkill::Init() { HorizontalPanelElement::Init(); }

Ref<Node> PanelSkill::RollingMark() const {
    // The mark is found by position as the button's last child, so a child added after it would be
    // toggled in its place.
    return btnUpgrade ? btnUpgrade->node().Child(btnUpgrade->node().ChildCount() - 1) : nullptr;
}

void PanelSkill::ShowButton() {
    if (btnUpgrade) btnUpgrade->SetEnable(AnyBelowMax());
    ComponentExtension::SetActive(RollingMark().Get(), false);
}

void PanelSkill::Show() {
    HorizontalPanelElement::Show();
    ShowButton();
    LoadInit();
}

void PanelSkill::LoadInit() {
    UpdataTextPrice();
    const auto& talents = DataBuild::Instance().listStatSkill;
    // Stops at the shorter list, so spare cells or spare talents are left alone.
    for (std::size_t k = 0; k < listUISkillPiece.size() && k < talents.size(); ++k) {
        if (listUISkillPiece[k]) listUISkillPiece[k]->Init(talents[k]);
    }
}

void PanelSkill::UpdataTextPrice() {
    if (txtPrice) txtPrice->SetText(NumberText(SaveGame::dataStatSkillGroup.PriceUpgradeCurrent));
}

std::vector<int> PanelSkill::RollList() {
    std::vector<int> cells;
    for (const RollGroup& group : kRollGroups) {
        // The limit is drawn again before every pass, so long runs are rarer: in the first group a
        // second pass needs a draw of 2 or 3 and a third needs a 3, which makes three passes 2/3 x
        // 1/3, or 2 in 9. A cell may come up more than once.
        for (int i = 0; i < Random::Range(group.fewest, group.most + 1); ++i) {
            cells.push_back(Random::Range(group.firstCell, group.lastCell + 1));
        }
    }
    return cells;
}

int PanelSkill::ChooseTalent() {
    const DataBuild& tables = DataBuild::Instance();
    const int step = SaveGame::dataStatSkillGroup.clickCurrent;
    // Steps count from 1 and rows from 0. Two or more entries in the row mean that the first is
    // the talent itself; a single entry is a rarity to draw from.
    const std::vector<int>& derk = tables.listStatUpgradeSkill.at(step - 1).Derk;
    if (derk.size() >= 2) return derk[0];
    DataBuild::Rows<StatSkill> candidates = tables.GetStatSkilByRarityToRoll(derk.at(0));
    // When the wanted rarity has nothing left to raise, the draw widens to all rarities, so a paid
    // step still yields a level.
    if (candidates.empty()) candidates = tables.GetStatSkilAllRarityToRoll();
    if (candidates.empty()) return -1;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))]->id;
}

void PanelSkill::AdvanceSchedule() {
    DataStatSkillGroup& skills = SaveGame::dataStatSkillGroup;
    const int step = skills.clickCurrent;
    // Steps 17 to 32 form the loop: after 32 comes (32 - 16 + 1) % 16 + 16 = 17.
    skills.clickCurrent =
        step < kLastStep ? step + 1 : (step - kPricedSteps + 1) % kPricedSteps + kPricedSteps;
    // Up to step 16 the price is read from the table. Later steps add to the price before, so step
    // 17 costs 10 more than step 16, and the price keeps climbing when the steps wrap from 32 to
    // 17.
    if (skills.clickCurrent <= kPricedSteps) {
        skills.PriceUpgradeCurrent =
            DataBuild::Instance().listStatUpgradeSkill.at(skills.clickCurrent - 1).Cost;
    } else {
        skills.PriceUpgradeCurrent += kPriceRise;
    }
}

void PanelSkill::RaiseTalent(int talent) {
    SaveGame::dataStatSkillGroup.levelStatSkill.at(talent) += 1;
    SaveGame::Save(TYPE_SAVE::SKILL_GOUP);
}

void PanelSkill::Upgrade() {
    // This draw only tests that something can be raised; Roll makes the draw that counts.
    if (mRaise || ChooseTalent() < 0) return;
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    const float price = SaveGame::dataStatSkillGroup.PriceUpgradeCurrent;
    if (currency.Coin() < price) {
        // Roll is handed over as the popup's callback, so on this path no coins are deducted here.
        if (UIHome::ins) UIHome::ins->ShowPopUpNotEnough(1, {this, [this] { Roll(); }}, price);
        return;
    }
    currency.SetCoin(currency.Coin() - price);
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    Roll();
}

void PanelSkill::Roll() {
    // Checked again because the popup can call this later than the press. The talent must be
    // chosen before AdvanceSchedule, since ChooseTalent reads the current step.
    const int chosen = ChooseTalent();
    if (mRaise || chosen < 0) return;
    HomeTutorial::OnTalentUpgraded();
    ConfigIdsAds::LogEventUpgradeTalent();
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kTalentsAndHeroLevels, 1);
    if (btnUpgrade) btnUpgrade->SetEnable(false);
    ComponentExtension::SetActive(RollingMark().Get(), true);
    std::vector<int> cells = RollList();
    AdvanceSchedule();
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    SaveGame::Save(TYPE_SAVE::SKILL_GOUP);
    UpdataTextPrice();
    // The level is owed from here on, whatever becomes of the roll.
    mRaise = PendingGrants::Hold([chosen] { RaiseTalent(chosen); });
    StartRoutine(UpgradeCor(std::move(cells), chosen));
}

Routine PanelSkill::UpgradeCor(std::vector<int> cells, int chosen) {
    for (const int cell : cells) {
        if (listUISkillPiece.at(cell)) listUISkillPiece[cell]->OnScale();
        co_await Seconds{waitForSeconds};
    }
    const Ref<UISkillPiece> piece = listUISkillPiece.at(chosen);
    // An empty cell has no rarity to read and scrolls as a common one.
    ScrollToItemSmooth(piece ? piece->stat.Rare : kCommon);
    co_await Seconds{scrollDuration};
    // Cleared before paying, so that a later OnDisable finds no ticket and cannot pay the same
    // level twice.
    const PendingGrants::Ticket raise = std::exchange(mRaise, 0);
    if (piece) {
        piece->OnUpgeade(raise);
        const Vec3 from =
            piece->posSpawnIconSkill ? piece->posSpawnIconSkill->Position() : piece->node().Position();
        SpawnIconSkill(from, kIcons, chosen);
    } else {
        PendingGrants::Pay(raise);
    }
    ShowButton();
    ManagerAudio::PlaySound(ManagerAudio::Data().UnlockSkill);
}

void PanelSkill::OnDisable() {
    if (mRaise) PendingGrants::Pay(std::exchange(mRaise, 0));
}

void PanelSkill::ScrollToItemSmooth(int rarity) {
    StartRoutine(Scroll(rarity == kCommon ? 0 : kScrollOther));
}

Routine PanelSkill::Scroll(float to) {
    if (!contentPanel) co_return;
    if (scrollRect) scrollRect->velocity = {};
    const Vec2 from = contentPanel->AnchoredPosition();
    const Vec2 end{from.x, to};
    // Time is added before the position is set, and the clamp stops a long frame from
    // overshooting: 0.25 s into a 0.5 s scroll from 0 to 500 gives 250. A duration of zero skips
    // the loop, and with it the division, and lands on the end at once.
    for (float elapsed = 0; elapsed < scrollDuration; co_await NextFrame{}) {
        elapsed += Time::Delta();
        contentPanel->SetAnchoredPosition(from +
                                          (end - from) * std::clamp(elapsed / scrollDuration, 0.f, 1.f));
    }
    contentPanel->SetAnchoredPosition(end);
}

void PanelSkill::SpawnIconSkill(Vec3 from, int, int talent) {
    if (!PoolHome::ins || !UIHome::ins) return;
    const auto& icons = DataBuild::Instance().sOSprite.listSpriteIconSkill;
    const Ref<Animator> statButton = UIHome::ins->animatorBtnStat;
    // Only x and y are taken from the button; z is set to 0.
    const auto target = [statButton] {
        return statButton ? Vec3(Vec2(statButton->node().Position()), 0) : Vec3{};
    };
    for (int i = 0; i < kIcons; ++i) {
        const Ref<Node> icon = PoolHome::ins->GetIconSkill();
        if (!icon) return;
        const Ref<Image> picture = icon->Child(0) ? icon->Child(0)->GetComponent<Image>() : nullptr;
        if (picture && talent < static_cast<int>(icons.size())) picture->sprite = icons[talent];
        UIHome::Fly(icon, from, target, statButton, {});
    }
}

}  // namespace cog
