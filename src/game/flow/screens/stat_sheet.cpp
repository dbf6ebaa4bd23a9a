/*
 * Fills a list of rows with the player's current stats when the sheet opens.
 * PopUpStatGame::ShowInit asks each row to read its own value, name and icon by id; nothing here
 * refreshes the rows while the sheet stays open.
 */
#include "game/flow/screens/stat_sheet.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/stat_game.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIStatSkillPiece);
COG_COMPONENT(PopUpStatGame);

void UIStatSkillPiece::Describe(Fields& fields) {
    fields("txtName", txtName)("txtVal", txtVal)("img", img)("id", id)("Main", Main)("Lock", Lock);
}

// The cast cuts toward zero: 0.25 shows as 25 and 0.125 as 12, while 2 free rerolls show as 2.
int UIStatSkillPiece::Shown(int statId, float value) {
    const float factor = statId == StatId::kFreeReroll ? 1 : 100;
    return static_cast<int>(value * factor);
}

void UIStatSkillPiece::Init() {
    ComponentExtension::SetActive(Main.Get(), true);
    ComponentExtension::SetActive(Lock.Get(), false);
    const DataBuild& data = DataBuild::Instance();
    // An id outside the StatId range reads as 0 here. The name and icon are looked up by the same
    // id, so it must be known to those lists too.
    const float value = id >= 0 && id < StatId::kCount ? StatGame::Get(id) : 0;
    txtVal->SetText(std::to_string(Shown(id, value)));
    txtName->SetText(data.GetStatSkillById(id).Name);
    img->sprite = data.sOSprite.listSpriteIconSkill.at(id);
    img->SetNativeSize();
}

void PopUpStatGame::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("list", list)("btnClose", btnClose);
}

void PopUpStatGame::OnStart() {
    btnClose->onClick.Add(this, [this] { Back(); });
}

void PopUpStatGame::ShowInit() {
    // The list must hold no unset row, as each one is used without a test.
    for (const Ref<UIStatSkillPiece>& row : list) row->Init();
}

}  // namespace cog
