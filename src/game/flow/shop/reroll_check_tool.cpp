/*
 * Previews shop rolls for a typed wave and shows each drawn weapon in a row of slots. Starting the
 * tool loads the data tables, clears the slots and hooks up the two buttons. Each roll raises a
 * counter, picks a reroll row from the wave and that counter, then turns the row's cells into
 * weapons for the slots. The shine and the switch-off object at the end work independently of the
 * preview.
 */
#include "game/flow/shop/reroll_check_tool.h"

#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(SlotTollRerollPiece);
COG_COMPONENT(ToolCheckReroll);
COG_COMPONENT(ShineEfx);
COG_COMPONENT(ShopGame);

namespace {
constexpr std::size_t kTileField = 0;
constexpr std::size_t kLevelField = 1;
constexpr std::size_t kFieldsWithoutAd = 2;
}  // namespace

void SlotTollRerollPiece::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("txtId", txtId)("txtName", txtName)("img", img);
}

void SlotTollRerollPiece::Reset() {
    if (txtId) txtId->SetText("");
    if (txtName) txtName->SetText("");
    if (img) img->sprite = {};
}

void SlotTollRerollPiece::Init(const StatWeapon& statWeapon, bool isAds) {
    if (txtId) {
        // Builds a label in the order rarity, level, ad mark: rarity 2 at level 3 gives "2_3", or
        // "2_3_ADS" for an ad offer.
        txtId->SetText(std::to_string(statWeapon.Rarity_Item) + "_" + std::to_string(statWeapon.Level) +
                       (isAds ? "_ADS" : ""));
    }
    if (txtName) txtName->SetText(statWeapon.name);
    if (!img) return;
    const std::vector<SoItemPiece>& items = DataBuild::Instance().sOSprite.listSOItem;
    // Ids and levels count from 1, the lists from 0, so id 3 at level 2 reads
    // items[2].listSprite[1]. An id or level of 0 wraps to a huge unsigned value, which the bounds
    // check below rejects, leaving the picture as it was.
    const auto item = static_cast<std::size_t>(statWeapon.id_Item - 1);
    const auto level = static_cast<std::size_t>(statWeapon.Level - 1);
    if (item >= items.size() || level >= items[item].listSprite.size()) return;
    img->sprite = items[item].listSprite[level];
    img->SetNativeSize();
}

void ToolCheckReroll::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("btnReset", btnReset)("btnRoll", btnRoll)("listRoll", listRoll)("input", input)("txtRollTime",
                                                                                           txtRollTime);
    fields.State("rollCurrent", rollCurrent);
}

void ToolCheckReroll::OnStart() {
    DataBuild::Instance().Init();
    Reset();
    if (btnReset) btnReset->onClick.Add(this, [this] { Reset(); });
    if (btnRoll) btnRoll->onClick.Add(this, [this] { Roll(); });
}

void ToolCheckReroll::ShowRollTime() {
    if (txtRollTime) txtRollTime->SetText("Roll Time: " + std::to_string(rollCurrent));
}

void ToolCheckReroll::Reset() {
    rollCurrent = 0;
    DataBuild::Instance().ResetToolReroll();
    for (const Ref<SlotTollRerollPiece>& slot : listRoll) {
        if (slot) slot->Reset();
    }
    ShowRollTime();
}

void ToolCheckReroll::Roll() {
    const std::string wave = input ? input->GetText() : std::string();
    // Leaves before the counter moves, so text that is not a whole number neither uses up a roll
    // nor clears the slots.
    if (!APILogic::CheckStringIsInt(wave)) return;
    // Raised before the lookup, so the first roll after a reset asks for roll 1, not 0.
    rollCurrent += 1;
    ShowRollTime();
    const DataBuild& tables = DataBuild::Instance();
    const DefReroll& row = tables.GetDefRerollById(
        APILogic::GetRandomIdRerollByWaveAndRolltime(*ParseNumber<int>(wave), rollCurrent));
    const std::array slots{&row.slot1, &row.slot2, &row.slot3, &row.slot4};
    for (std::size_t i = 0; i < listRoll.size(); ++i) {
        const Ref<SlotTollRerollPiece>& slot = listRoll[i];
        if (!slot) continue;
        // Cleared first because the paths below may skip Init, which would otherwise leave the
        // previous roll's weapon on show.
        slot->Reset();
        // Slots beyond the row's four cells get empty text and stay blank.
        const std::string text = i < slots.size() ? *slots[i] : std::string();
        if (text.empty()) continue;
        // A cell reads tile, level and an optional third part: "4_2" asks for tile 4 at level 2,
        // and any third part marks an ad, whatever its text.
        const std::vector<std::string> fields = Split(text, '_');
        const std::optional<int> tile = ParseNumber<int>(fields[kTileField]);
        const std::optional<int> level =
            fields.size() > kLevelField ? ParseNumber<int>(fields[kLevelField]) : std::nullopt;
        // A slot that names no weapon of the bag's tables stays empty.
        const StatWeapon* weapon =
            tile && level ? APILogic::GetRandomItemBuyTileAndLevel(*tile, *level) : nullptr;
        if (weapon) slot->Init(*weapon, fields.size() > kFieldsWithoutAd);
    }
}

void ShineEfx::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("img", img)("val", val);
}

void ShineEfx::OnCreate() { image_ = GetComponent<Image>(); }

void ShineEfx::Update() {
    // Applied on every update, so a change to val shows without a further call.
    if (image_) image_->uvOffset.x = val;
}

void ShopGame::OnCreate() { collider2D = GetComponent<Collider>(); }

void ShopGame::Init() {
    // Restores only the collider that Onclick disabled; it does not reactivate the object.
    if (collider2D) collider2D->SetEnabled(true);
}

void ShopGame::Onclick() {
    if (collider2D) collider2D->SetEnabled(false);
    ComponentExtension::SetActive(this, false);
}

}  // namespace cog
