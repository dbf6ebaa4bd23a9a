/*
 * Shows the player's collected weapons and enemies and the staged challenges, and pays gems for
 * entries that are ready. Opening the popup selects the weapons tab; each tab click rebuilds that
 * tab's cells from SaveGame::dataCollection and the rows of DataBuild, matched by index. A click
 * on a cell goes the other way: it checks the state, writes the new one to the same record, saves,
 * pays, and then refreshes the tab's warning and the home dot. Both warnings are refreshed after
 * the write, since they are to reflect the claim just made.
 */
#include "game/home/collection/popup_collection.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/reward_grants.h"
#include "game/home/shop/popup_kit.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UICollectionPiece);
COG_COMPONENT(UIChallangePiece);
COG_COMPONENT(PopUpCollection);

namespace {

using HomeKit::At;
using HomeKit::Display;
using Varn::SaveGame;

constexpr float kShapeScales[] = {0.8f, 0.6f, 0.6f, 0.4f, 0.6f, 0.6f, 0.4f, 0.4f};
constexpr float kOtherShapeScale = 0.6f;
constexpr int kLastStage = DataCollection::kChallengeStages - 1;

// The home tab may be absent, in which case there is no dot to refresh.
void RefreshCollectionDot() {
    if (const Ref<PanelMakeup> tab = HomeKit::MainTab()) tab->CheckWarningChallenge();
}

// Stages count from 0, and one past the last uses the last target, so a finished challenge still
// has a number to show. A missing entry gives 0.
float Target(const StatChallenge& row, int stage) {
    const int* target = At(row.val, std::min(stage, kLastStage));
    return target ? static_cast<float>(*target) : 0;
}

}  // namespace

// Shapes count from 1: shape 1 gives 0.8, shape 4 gives 0.4. Anything outside the table, such as
// the 0 passed for a weapon without a row, gives 0.6.
float UICollectionPiece::ScaleOfShape(int shape) {
    return shape >= 1 && shape <= static_cast<int>(std::size(kShapeScales)) ? kShapeScales[shape - 1]
                                                                            : kOtherShapeScale;
}

void UICollectionPiece::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("btn", btn)("bgLock", bgLock)("bgQuestion", bgQuestion);
    fields.State("id", id).State("state", state).State("type", type);
}

void UICollectionPiece::OnCreate() {
    // Falls back to the button on the first child when none is set in the fields.
    if (!btn && node().Child(0)) btn = node().Child(0)->GetComponent<JustButton>();
    if (btn) btn->onClick.Add(this, [this] { Click(); });
}

// One of three pictures shows at a time: the question mark for an entry not earned, bgLock for one
// ready to be claimed, and the icon once claimed. When no picture exists for the id, the icon
// keeps the sprite it had. Only weapons are scaled, by their shape.
void UICollectionPiece::Init(int pType, int pId, int pState, int idShape) {
    type = pType;
    id = pId;
    state = pState;
    Display(bgQuestion.Get(), state == ClaimFlag::kNotEarned);
    Display(bgLock.Get(), state == ClaimFlag::kClaimable);
    Display(imgIcon.Get(), state == ClaimFlag::kClaimed);
    const SOSprite& pictures = DataBuild::Instance().sOSprite;
    if (!imgIcon) return;
    if (type == kWeapon) {
        if (const Sprite* picture = At(pictures.listSpriteGearItem, id)) imgIcon->sprite = *picture;
        imgIcon->node().SetLocalScale(Vec3(ScaleOfShape(idShape), ScaleOfShape(idShape), 0));
    } else if (const Sprite* picture = At(pictures.listSprEnemy, id)) {
        imgIcon->sprite = *picture;
    }
}

void UICollectionPiece::Click() {
    if (state != ClaimFlag::kClaimable) return;
    DataCollection& collection = SaveGame::dataCollection;
    std::vector<int>& entries = type == kWeapon ? collection.listDataWeapon : collection.listDataEnemy;
    // The saved entry is checked as well as the cell's own state, which is just a copy from the
    // last Init. This also keeps the index inside the list before it is written.
    if (id < 0 || id >= static_cast<int>(entries.size()) || entries[id] != ClaimFlag::kClaimable) return;
    // The entry is marked and saved before the gems are paid, so another click cannot pay again.
    entries[id] = ClaimFlag::kClaimed;
    SaveGame::Save(TYPE_SAVE::COLLECTION);
    state = ClaimFlag::kClaimed;
    if (const Ref<PopUpCollection> popup = node().GetComponentInParent<PopUpCollection>()) {
        type == kWeapon ? popup->CheckWarningTabWeapon() : popup->CheckWarningTabEnemy();
    }
    Display(bgLock.Get(), false);
    Display(imgIcon.Get(), true);
    PayWithIcons({RewardId::kGem, kGems}, node().Position());
    RefreshCollectionDot();
}

void UIChallangePiece::Describe(Fields& fields) {
    fields("txtName", txtName)("txtReward", txtReward)("listStar", listStar)("btn", btn)("bgClaim", bgClaim);
    fields("slider", slider)("txtValSlider", txtValSlider);
    fields.State("id", id).State("levelCurrent", levelCurrent).State("valCurrent", valCurrent);
}

void UIChallangePiece::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { Click(); });
}

// Keeps the value and level as they were when the tab was built; progress made later shows after
// the next Init.
void UIChallangePiece::Init(int pId, float value, int level, const StatChallenge& row) {
    id = pId;
    valCurrent = value;
    levelCurrent = level;
    stat = row;
    if (txtName) txtName->SetText(stat.name);
    ShowStage();
}

void UIChallangePiece::ShowStage() {
    // levelCurrent counts finished stages, so it is also the index of the stage in progress. When
    // all are done it equals kChallengeStages, and the last stage stays on show.
    const int shown = std::min(levelCurrent, kLastStage);
    if (const int* reward = At(stat.valReward, shown); txtReward && reward)
        txtReward->SetText(fmt::format("+ {}", *reward));
    Display(bgClaim.Get(), CanComplete());
    for (int i = 0; i < static_cast<int>(listStar.size()); ++i) Display(listStar[i].Get(), i < levelCurrent);
    const float target = Target(stat, shown);
    // With a value of 20 and a target of 50 the bar fills to 0.4; past the target it stays full. A
    // target of 0 gives an empty bar instead of a division by zero.
    if (slider) slider->fillAmount = target > 0 ? std::min(valCurrent / target, 1.f) : 0;
    if (txtValSlider) {
        // The value is capped at the last stage's target and not at the current one. With targets
        // 50 and then 100 as the last, a value of 70 on the first stage reads "70/50", while 130
        // on the last reads "100/100".
        const float last = Target(stat, kLastStage);
        const std::string value =
            valCurrent > last ? std::to_string(static_cast<int>(last)) : NumberText(valCurrent);
        txtValSlider->SetText(fmt::format("{}/{}", value, NumberText(target)));
    }
}

// The level is tested first because Target repeats the last stage's number; without that test a
// finished challenge would stay claimable for ever.
bool UIChallangePiece::CanComplete() const {
    return levelCurrent < DataCollection::kChallengeStages && valCurrent >= Target(stat, levelCurrent);
}

// Each click completes a single stage. If the value already reaches the next target too, ShowStage
// leaves the claim mark on and another click takes that stage.
void UIChallangePiece::Click() {
    if (!CanComplete()) return;
    DataCollection& collection = SaveGame::dataCollection;
    if (id < 0 || id >= static_cast<int>(collection.listChallangeLevel.size())) return;
    // Read before the level goes up, since afterwards the same index would give the next stage's
    // reward.
    const int* reward = At(stat.valReward, levelCurrent);
    ++levelCurrent;
    collection.listChallangeLevel[id] = levelCurrent;
    SaveGame::Save(TYPE_SAVE::COLLECTION);
    if (reward)
        PayWithIcons({RewardId::kGem, static_cast<float>(*reward)},
                     txtReward ? txtReward->node().Position() : node().Position());
    ShowStage();
    RefreshCollectionDot();
    if (const Ref<PopUpCollection> popup = node().GetComponentInParent<PopUpCollection>())
        popup->CheckWarningTabChallange();
}

void PopUpCollection::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("listUICollectionWeapon", listUICollectionWeapon)("listUICollectionEnemy", listUICollectionEnemy);
    fields("listUIChallenge", listUIChallenge)("weaponMain", weaponMain)("enemyMain", enemyMain);
    fields("challangeMain", challangeMain)("listBtn", listBtn)("warningTabWeapon", warningTabWeapon);
    fields("warningTabEnemy", warningTabEnemy)("warningTabChallenge", warningTabChallenge);
}

void PopUpCollection::OnCreate() {
    PanelController::OnCreate();
    for (int i = 0; i < static_cast<int>(listBtn.size()); ++i) {
        // The index is captured by value and doubles as the tab number, so listBtn must follow the
        // order of the kTab constants.
        if (listBtn[i]) listBtn[i]->onClick.Add(this, [this, i] { Click(i); });
    }
}

// The three warnings are set here because Click changes only the highlight and the content.
void PopUpCollection::ShowInit() {
    Click(kTabWeapons);
    CheckWarningTabWeapon();
    CheckWarningTabEnemy();
    CheckWarningTabChallange();
}

// Rebuilds the chosen tab from the saved data even when it is already open.
void PopUpCollection::Click(int tab) {
    for (int i = 0; i < static_cast<int>(listBtn.size()); ++i) {
        if (listBtn[i]) Display(listBtn[i]->node().Child(kHighlight).Get(), i == tab);
    }
    if (tab == kTabWeapons) ShowWeapon();
    if (tab == kTabEnemies) ShowEnemy();
    if (tab == kTabChallenges) ShowChallange();
}

void PopUpCollection::ShowOnly(const Ref<Node>& content) {
    for (const Ref<Node>& each : {weaponMain, enemyMain, challangeMain}) Display(each.Get(), each == content);
}

void PopUpCollection::ShowWeapon() {
    ShowOnly(weaponMain);
    const auto& entries = SaveGame::dataCollection.listDataWeapon;
    const auto& rows = DataBuild::Instance().listStatItemGearSpawn;
    for (int i = 0; i < static_cast<int>(listUICollectionWeapon.size()); ++i) {
        // A cell without a saved entry is left untouched, while a missing weapon row only costs it
        // its shape.
        const int* entry = At(entries, i);
        const StatWeapon* row = At(rows, i);
        if (listUICollectionWeapon[i] && entry)
            listUICollectionWeapon[i]->Init(UICollectionPiece::kWeapon, i, *entry, row ? row->Shape : 0);
    }
}

void PopUpCollection::ShowEnemy() {
    ShowOnly(enemyMain);
    const auto& entries = SaveGame::dataCollection.listDataEnemy;
    for (int i = 0; i < static_cast<int>(listUICollectionEnemy.size()); ++i) {
        if (const int* entry = At(entries, i); listUICollectionEnemy[i] && entry)
            listUICollectionEnemy[i]->Init(UICollectionPiece::kEnemy, i, *entry, 0);
    }
}

void PopUpCollection::ShowChallange() {
    ShowOnly(challangeMain);
    const DataCollection& collection = SaveGame::dataCollection;
    const auto& rows = DataBuild::Instance().ListStatChallenges;
    std::vector<Ref<UIChallangePiece>> ready;
    for (int i = 0; i < static_cast<int>(listUIChallenge.size()); ++i) {
        const Ref<UIChallangePiece>& row = listUIChallenge[i];
        const StatChallenge* definition = At(rows, i);
        const float* value = At(collection.listChallangeValue, i);
        const int* level = At(collection.listChallangeLevel, i);
        // A row needs its definition, value and level; lacking one, it is skipped and keeps its
        // present look.
        if (!row || !definition || !value || !level) continue;
        // Nothing in the game counts this one, so its row would wait at 0 for ever.
        const bool counted = i != ChallengeId::kUnused;
        Display(row.Get(), counted);
        if (!counted) continue;
        row->Init(i, *value, *level, *definition);
        // Gathered first and moved after the loop, from last to first, because each move to index
        // 0 pushes the earlier ones down. For ready rows 1 and 4, row 4 goes to the front and then
        // row 1 ahead of it.
        if (row->CanComplete()) ready.push_back(row);
    }
    // The claimable rows lead, in row order.
    for (auto it = ready.rbegin(); it != ready.rend(); ++it) (*it)->node().SetSiblingIndex(0);
}

void PopUpCollection::CheckWarningTabWeapon() {
    Display(warningTabWeapon.Get(), SaveGame::dataCollection.CheckIsRewardWeapon());
}
void PopUpCollection::CheckWarningTabEnemy() {
    Display(warningTabEnemy.Get(), SaveGame::dataCollection.CheckIsRewardEnemy());
}
void PopUpCollection::CheckWarningTabChallange() {
    Display(warningTabChallenge.Get(), SaveGame::dataCollection.CheckIsRewardChallange());
}

// ShowInit runs at each opening, so the popup starts on the weapons tab with current data.
void UIHome::SHowPopUpCollection() { PushPanelToTop(popUpCollection)->ShowInit(); }

}  // namespace cog
