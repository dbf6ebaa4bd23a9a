/// The framework's scene switch: the cover dips the screen to a loading picture, a small scene in between
/// lifts it and loads the scene asked for in the background.
#pragma once

#include <memory>
#include <string>

#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

class CanvasGroup;

namespace ManagerScene {

inline constexpr const char* SceneLoadScene = "SceneLoadScene";
inline constexpr const char* SceneSplash = "SceneSplash";
inline constexpr const char* SceneGame = "SceneGame";
inline constexpr const char* SceneGameTown = "SceneGameTown";
inline constexpr const char* SceneGameScifiCity = "SceneGameScifiCity";
inline constexpr const char* SceneGameScifiWorld = "SceneGameScifiWorld";

/// What the scene in between loads.
inline std::string nextScene = SceneGame;

/// Resets the framework, so that nothing of the old scene fires during the switch, then switches behind
/// the cover: about 2 s pass before the scene in between opens.
void LoadScene(std::string name);

}  // namespace ManagerScene

/// The loading cover. The first one made is the one in use, and it must outlive the switch: put it on a
/// node kept across scenes. Its fader blocks touches from the start of a show to the end of the next hide.
class ManagerLoading final : public Component {
public:
    static inline Ref<ManagerLoading> Instance;
    static constexpr const char* kTimerKey = "LOADING";

    void Describe(Fields& fields) override;

    /// Covers the screen and shows the picture, then runs the action; `time` is each fade's length. With
    /// no cover the action runs at once. A new show or hide drops the action of one under way.
    static void ShowLoadScene(Callback<> act, float time);
    /// Hides the picture behind a dip of the fader and uncovers the screen.
    static void HideLoadScene(float time);

    bool IsShow() const;
    bool IsShowDone() const;
    float Opacity() const;

    Ref<CanvasGroup> canvasLoadScene;
    Ref<Node> imgLoadScene;
    Ref<Node> LoadConnect;
    std::unique_ptr<ManagerTimer> managerTimer;

private:
    /// The fader is opaque from 5/7 of a rising pass and for the first 2/7 of a falling one.
    static constexpr float kFadeSpeed = 1.4f;

    void OnCreate() override;
    void SetBlocking(bool blocking);
    void SetPicture(bool shown);
    void SetOpacity(float opacity);
    /// One fade of `time`; the next step runs when it ends.
    void Pass(bool rising, float time, Action then);
};

/// The scene in between: it lifts the cover and loads the next scene.
class SceneLoadScene final : public Component {
public:
    static constexpr float kHideTime = 0.3f;

private:
    void OnStart() override;
};

/// Plays the cover's whole dip and back at every press, with no scene change.
class SceneSplash final : public Component {
    void Update() override;
};

}  // namespace cog
