/*
 * Stores the player's consent answer, hides the popup, then starts the ads if their controller
 * exists.
 */
#include "services/popup_gdpr.h"

#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "services/ads_controller.h"

namespace cog {

void PopupGDPR::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("btnAgree", btnAgree).Required("btnNoAgree", btnNoAgree);
}

void PopupGDPR::SetUp() {
    // A repeated SetUp would otherwise add second handlers, and one click would answer twice.
    if (std::exchange(bound_, true)) return;
    btnAgree->onClick.Add(this, [this] { OnClickAgree(); });
    btnNoAgree->onClick.Add(this, [this] { OnClikNoAgree(); });
}

void PopupGDPR::OnClickAgree() { Answer(1); }
void PopupGDPR::OnClikNoAgree() { Answer(2); }

void PopupGDPR::Answer(int value) {
    // Stored before InitStart, so the ads start with the answer in place.
    Storage::Prefs().Set(kConsentKey, value);
    SetActive(false);
    if (AdsController::instance) AdsController::instance->InitStart();
}

COG_COMPONENT(PopupGDPR);

}  // namespace cog
