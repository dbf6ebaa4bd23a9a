/// The home scene's controller: it hides the banner, starts the hub and its pools, schedules the rating
/// prompt, and pays any grant still owed when the scene goes away or the app leaves.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class PanelHomeManager;

class HomeManager final : public Component {
public:
    /// The rating prompt waits this long after entry.
    static constexpr float kRateUsDelay = 1.5f;
    static constexpr double kHoursBetweenPrompts = 24;

    static inline Ref<HomeManager> ins;

    void Describe(Fields& fields) override;

    void Init();
    void ShowRateUs();

    Ref<PanelHomeManager> panelHomeManager;
    /// Brought in when the scene is opened on its own, as a developer does, without the start scene.
    Ref<Node> curtain;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    /// Loads the tables and the profile when no start scene has.
    void OpenOnItsOwn();
};

}  // namespace cog
