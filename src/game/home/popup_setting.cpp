/*
 * Wires the two page buttons and has each setting switch initialise itself when the popup is set
 * up.
 */
#include "game/home/popup_setting.h"

#include "game/flow/screens/setting_piece.h"
#include "game/home/home_links.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopUpSetting);

void PopUpSetting::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnTerm", btnTerm)("btnPolicy", btnPolicy)("listSetting", listSetting);
}

void PopUpSetting::OnCreate() {
    PanelController::OnCreate();
    if (btnTerm) btnTerm->onClick.Add(this, [this] { ShowTerm(); });
    if (btnPolicy) btnPolicy->onClick.Add(this, [this] { ShowPolicy(); });
}

void PopUpSetting::Init() {
    PanelController::Init();
    for (const Ref<SettingPiece>& piece : listSetting) {
        // Empty slots in the list are skipped, so a switch can be left out of the scene.
        if (piece) piece->Init();
    }
}

// Both addresses are looked up in HomeLinks at the press, not stored when the popup is made.
void PopUpSetting::ShowTerm() { OpenPage("terms of service", HomeLinks::Get().Page(HomeLinks::kTermsFile)); }
void PopUpSetting::ShowPolicy() { OpenPage("privacy", HomeLinks::Get().Page(HomeLinks::kPrivacyFile)); }

}  // namespace cog
