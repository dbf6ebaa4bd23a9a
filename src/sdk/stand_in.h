/// What the local stand-ins of the outside services share: answers on a later frame, the scripts that say
/// how they answer, and the full-screen views (ads, forms, the store sheet) that the game draws for them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "sdk/services_sdk.h"

namespace cog {

/// How a stand-in ad answers a show. `Manual` waits for its view to be pressed; `None` has no ad to load.
enum class AdScript { Manual, Reward, Close, Fail, None };
/// `Stall` never answers.
enum class StoreScript { Manual, Buy, Cancel, Stall };
/// A fetch of remote values fails, never answers, or brings `remoteValues`.
enum class RemoteScript { Fail, Stall, Values };
/// How the second network's consent module answers. `Ask` shows its form once per install.
enum class ConsentScript { Ask, Agree, Refuse, UpdateError, FormError };

struct StandInScripts {
    AdScript rewarded = AdScript::Manual;
    AdScript interstitial = AdScript::Manual;
    StoreScript store = StoreScript::Manual;
    RemoteScript remote = RemoteScript::Fail;
    ConsentScript consent = ConsentScript::Ask;
    /// For `RemoteScript::Values`.
    std::map<std::string, RemoteConfigSdk::Value> remoteValues;
};

enum class StandInView { Rewarded, Interstitial, AppOpen, Consent, Store };

/// A full-screen view that the game shows for a stand-in until it is answered.
struct StandInScreen {
    StandInView view = StandInView::Rewarded;
    /// The placement, the product, or the form's question.
    std::string title;
    /// The price text of a store sheet.
    std::string detail;
    /// Engine-independent seconds left before a rewarded ad pays; it runs on while time stands still.
    float countdown = 0;
    /// Runs once, when the countdown reaches 0.
    std::function<void()> onCountdownEnd;
    /// Runs once with the answer: finished, bought or agreed is true.
    std::function<void(bool)> onAnswer;
};

/// Which stand-in banners are on screen.
struct StandInBanners {
    bool bottom = false;
    bool collapsible = false;
    bool mediumRectangle = false;
};

namespace StandIns {

StandInScripts& Scripts();
StandInBanners& Banners();
/// True when the app comes back to the foreground, also from a full-screen ad, the store sheet or the
/// review prompt, as on a phone; false when it leaves. Window minimising and restoring raise it too.
Event<bool>& AppState();

/// Runs `answer` `frames` frames later, at least one, so never inside the call that asks. Main thread only:
/// a stand-in answers on the main thread, as the real services are told to.
void Later(std::function<void()> answer, int frames = 1);
/// Runs what is due. `StandInHost` calls it every frame.
void Pump();
/// Makes the host when there is none. Main thread only.
void EnsureHost();

/// The open view, or none. Only one is open at a time; a full-screen ad asked for over it fails to show.
const StandInScreen* Current();
void Open(StandInScreen screen);
/// Closes the open view and answers it.
void Answer(bool yes);
/// Whether a full-screen view is open, or closed so lately that the answers it raised are still being
/// delivered. Touches do not reach the game then.
bool IsCovering();
/// Keeps the game covered for that many more frames.
void HoldCover(int frames);

/// Forgets pending answers and views; the scripts return to their defaults.
void Reset();

}  // namespace StandIns

/// Pumps the stand-ins' answers, and counts the open view down. It lives across scenes.
class StandInHost final : public Component {
private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace cog
