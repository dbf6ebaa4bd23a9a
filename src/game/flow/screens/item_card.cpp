/*
 * Fills one reusable card with the figures of a weapon. ShowInit pauses the battle first and then
 * writes over what the card showed before, with the static helpers turning raw numbers into text.
 * Back closes the card and resumes the battle.
 */
#include "game/flow/screens/item_card.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/ui_game_play.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopUpInfoItem);

namespace {

constexpr int kMaxLevel = 3;

float ScaleOfShape(int shape) {
    switch (shape) {
        case 1: return 1.5f;
        case 4:
        case 7:
        case 8: return 0.7f;
        default: return 1;
    }
}

}  // namespace

void PopUpInfoItem::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("imgItem", imgItem)("listTextSpcial", listTextSpcial)("txtNameItem", txtNameItem)("txtTypeTarget",
                                                                                             txtTypeTarget);
    fields("txtDamage", txtDamage)("txtFirerate", txtFirerate)("btnExit", btnExit)("txtType", txtType);
    fields("imgRare", imgRare)("txtLevel", txtLevel);
}

void PopUpInfoItem::OnStart() {
    btnExit->onClick.Add(this, [this] { Back(); });
}

// Level 2 gives "Level2", and anything from 3 up gives "Level max".
std::string PopUpInfoItem::LevelText(int level) {
    return level >= kMaxLevel ? "Level max" : "Level" + std::to_string(level);
}

// `eValue` runs parallel to `Special_Attack` and must be at least as long, since `at` throws past
// its end. 0.25 reads as 25%, while 1 and 3 stay as they are. Text that does not parse counts as 0
// and shows as 0%.
std::string PopUpInfoItem::BuffValues(const StatWeapon& statWeapon) {
    std::string values;
    for (std::size_t j = 0; j < statWeapon.Special_Attack.size(); ++j) {
        const float v = APILogic::ConvertStringCommaToFloat(statWeapon.eValue.at(j)).value_or(0);
        values += v < 1 ? NumberText(v * 100) + "%  " : NumberText(v) + "  ";
    }
    return values;
}

// 0.125 becomes 12.5, which rounds to 12 and shows as 0.12s; 0.375 becomes 37.5, rounds to 38 and
// shows as 0.38s.
std::string PopUpInfoItem::FireRateText(float seconds) {
    return NumberText(std::nearbyint(seconds * 100) / 100) + "s";
}

void PopUpInfoItem::ShowInit(const StatWeapon& statWeapon) {
    GamePlayManager::PauseGame();
    const SOSprite& sprites = DataBuild::Instance().sOSprite;
    // Rarities count from 1. A rarity of 0 wraps round to a huge index, fails the range test and
    // leaves the colour alone.
    const auto rarity = static_cast<std::size_t>(statWeapon.Rarity_Item - 1);
    if (rarity < sprites.listColorBgRareItem.size()) imgRare->color = sprites.listColorBgRareItem[rarity];
    txtLevel->SetText(LevelText(statWeapon.Level));
    // The card is used again, so rows left from a weapon with more lines are hidden first. Lines
    // beyond the number of rows are not shown.
    for (const Ref<Node>& row : listTextSpcial) row->SetActive(false);
    for (std::size_t j = 0; j < statWeapon.Special.size() && j < listTextSpcial.size(); ++j) {
        Node& row = *listTextSpcial[j];
        row.SetActive(true);
        if (const Ref<Node> line = row.Child(0)) line->GetComponent<Text>()->SetText(statWeapon.Special[j]);
    }
    txtNameItem->SetText(statWeapon.name);
    txtTypeTarget->SetText(statWeapon.Des_Type_Target);
    if (statWeapon.Type_Item == StatWeapon::kHealsAlly) {
        txtDamage->SetText("");
        if (!statWeapon.Special_Attack.empty()) {
            txtType->SetText("Buff");
            txtDamage->SetText(BuffValues(statWeapon));
        }
    } else if (statWeapon.Type_Item == StatWeapon::kHurtsEnemy) {
        txtDamage->SetText(NumberText(statWeapon.Damage));
        txtType->SetText("Damage");
    }
    txtFirerate->SetText(FireRateText(statWeapon.GetFireRate()));
    // Item ids count from 1, and an id outside the list throws here.
    imgItem->sprite = sprites.listSpriteItem.at(static_cast<std::size_t>(statWeapon.id - 1));
    imgItem->node().SetLocalScale(ScaleOfShape(statWeapon.Shape));
    imgItem->SetNativeSize();
}

void PopUpInfoItem::Back() {
    if (!UIGamePlay::ins || !UIGamePlay::ins->IsOpen(this)) return;
    PanelController::Back();
    GamePlayManager::ResumeGame();
}

}  // namespace cog
