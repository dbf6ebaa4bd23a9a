/// The framework's own popups, opened by class: each class's template is loaded by its class name on first
/// use, closed popups are reused as they were left, and one shade lies under the popup opened last.
#pragma once

#include <string>
#include <vector>

#include "core/extras/async_task.h"
#include "core/extras/easy_button.h"
#include "core/extras/manager_asset.h"
#include "core/manager_event.h"

namespace cog {

/// The base of a project's popups. The root of a popup's template carries it.
class Popup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Binds the close buttons, once; nothing calls it but the popup's own code or its opener.
    virtual void Init();
    /// Closes the popup and raises EVENT_POPUP_CLOSE with it.
    virtual void Hide();

    std::vector<Ref<EasyButton>> btnClose;
    bool init = false;
};

/// The key of a popup class's template: its name without namespaces. A class may specialise it.
template <class T>
struct PopupKey {
    static std::string Name() {
        std::string name = TypeName(typeid(T));
        const std::size_t colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
};

class ManagerPopup final : public Component {
public:
    /// The host made last.
    static inline Ref<ManagerPopup> Instance;

    void Describe(Fields& fields) override;

    /// The shown popup, or none when none could be made. EVENT_POPUP_SHOW goes out first, with the class.
    template <std::derived_from<Popup> T>
    static AsyncTask<Ref<T>> ShowPopup() {
        const AsyncTask<Ref<T>> shown;
        ManagerEvent::RaiseEvent(EventCMD::EVENT_POPUP_SHOW, Payload(&typeid(T)));
        const Ref<ManagerPopup> host = Instance;
        if (!host) {
            shown.Complete(nullptr);
            return shown;
        }
        if (const Ref<Popup> closed = host->FindClosed(
                [](const Popup& popup) { return dynamic_cast<const T*>(&popup) != nullptr; })) {
            host->Bring(closed);
            shown.Complete(closed.template As<T>());
            return shown;
        }
        ManagerAsset::LoadAssetAsync<T>(PopupKey<T>::Name())
            .Then({host, [host, shown](const Ref<T>& onTemplate) {
                       const Ref<T> made = onTemplate ? host->MakeFrom(onTemplate).template As<T>() : nullptr;
                       if (made) host->Bring(made);
                       shown.Complete(made);
                   }});
        return shown;
    }

    static bool IsShowing();
    /// After any popup closed: the shade goes behind every popup, and shows while one is open.
    void CheckPopup(const Payload& payload);

    Ref<Node> nShadow;
    std::vector<Ref<Popup>> listPopup;

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool AnyOpen() const;

    template <class Test>
    Ref<Popup> FindClosed(Test isWanted) const {
        for (const Ref<Popup>& popup : listPopup) {
            if (popup && !popup->node().IsActive() && isWanted(*popup)) return popup;
        }
        return nullptr;
    }
    /// A copy of the template's popup under the host, listed.
    Ref<Popup> MakeFrom(const Ref<Popup>& onTemplate);
    void Bring(const Ref<Popup>& popup);
};

}  // namespace cog
