/*
 * Opens, closes and reuses popups under one host that also places a shared shade. Hiding a popup
 * raises an event, and the host answers it by checking its list for popups still open.
 */
#include "core/extras/manager_popup.h"

#include <algorithm>

namespace cog {

COG_COMPONENT(Popup);
COG_COMPONENT(ManagerPopup);

void Popup::Describe(Fields& fields) { fields("btnClose", btnClose).State("init", init); }

void Popup::Init() {
    if (init) return;
    init = true;
    for (const Ref<EasyButton>& button : btnClose) {
        // This replaces any plain action the button had. The call is virtual, so a derived popup's
        // own Hide runs.
        if (button) button->OnClick({this, [this] { Hide(); }});
    }
}

void Popup::Hide() {
    // Deactivated before the event goes out, because CheckPopup would otherwise still count this
    // popup as open and leave the shade up.
    node().SetActive(false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_POPUP_CLOSE, Payload(Ref<Popup>(this)));
}

void ManagerPopup::Describe(Fields& fields) { fields("nShadow", nShadow)("listPopup", listPopup); }

void ManagerPopup::OnCreate() {
    Instance = this;
    ManagerEvent::RegEvent(EventCMD::EVENT_POPUP_CLOSE, {this, &ManagerPopup::CheckPopup});
}

void ManagerPopup::OnDestroy() {
    ManagerEvent::RemoveEvent(EventCMD::EVENT_POPUP_CLOSE, {this, &ManagerPopup::CheckPopup});
}

bool ManagerPopup::IsShowing() { return Instance && Instance->AnyOpen(); }

bool ManagerPopup::AnyOpen() const {
    return std::ranges::any_of(listPopup,
                               [](const Ref<Popup>& popup) { return popup && popup->node().IsActive(); });
}

void ManagerPopup::CheckPopup(const Payload&) {
    if (!nShadow) return;
    nShadow->SetAsFirstSibling();
    nShadow->SetActive(AnyOpen());
}

Ref<Popup> ManagerPopup::MakeFrom(const Ref<Popup>& onTemplate) {
    const Ref<Popup> made = Instantiate(onTemplate, &node());
    // Listing the copy lets FindClosed reuse it and AnyOpen count it.
    listPopup.push_back(made);
    return made;
}

void ManagerPopup::Bring(const Ref<Popup>& popup) {
    popup->node().SetActive(true);
    if (nShadow) {
        nShadow->SetActive(true);
        // The shade goes last first and the popup after it, which leaves the shade directly
        // beneath; the reverse order would cover the popup.
        nShadow->SetAsLastSibling();
    }
    popup->node().SetAsLastSibling();
}

}  // namespace cog
