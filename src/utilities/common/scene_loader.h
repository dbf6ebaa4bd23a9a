/// Background scene loads with held activation, a reported progress and an optional least load time;
/// frame-rate counting and a timed benchmark; a two-picture progress bar; and small developer tools for
/// texts, memory and the safe area.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace cog {

namespace SceneLoader {

/// With a least load time the progress runs from -0.2 to 0.8 while loading and on to 1 in the time
/// left. Already loaded and `additive`: progress 1 and completion at once, and no operation. With
/// `autoActive` off the caller lets the scene activate through the operation.
std::shared_ptr<SceneLoad> LoadScene(std::string_view name, bool additive, bool autoActive,
                                     Callback<float> onProgress, Callback<> onCompleted, float fixedLoadTime);
/// At once, and only when the scene is not loaded yet.
void LoadScene(std::string_view name, bool additive);
/// A scene that is not loaded reports progress 1 and completes at once, with no operation.
std::shared_ptr<SceneLoad> UnloadScene(std::string_view name, Callback<float> onProgress,
                                       Callback<> onCompleted);

}  // namespace SceneLoader

class FPSCounter {
public:
    /// Once a frame.
    void Update(float frameTime);

    int fps = 0;
    float mTimeEslap = 0;
    int mCountFrame = 0;
    /// Free for the owner.
    int id = 0;
    /// True in the call that measured a new `fps`.
    bool updated = false;
};

/// One in the whole game; a later one destroys its own object.
class Benchmark final : public Component {
public:
    static Benchmark& Instance();

    /// What was counted before carries on: a second run after a first starts without its delay.
    void StartBenchmark(float duration, Callback<int, int, int> onFinished, float delayStart);

    int fps = 0;
    int minFps = 0;
    int maxFps = 0;

private:
    void OnStart() override;
    void Update() override;

    static inline Ref<Benchmark> mInstance;

    Callback<int, int, int> mOnFinishedBenchmark;
    float mElapsedTime = 0;
    int mCountFrame = 0;
    float mDelayStart = 0;
    float mBenchmarkDuration = 0;
    float mDelayWait = 0;
};

/// A background picture with the value picture below it, filled by its width.
class CustomProgressBar {
public:
    void Describe(Fields& fields) { fields("background", sprProgressBar); }

    float fillAmount();
    /// Held to 0..1.
    void SetFillAmount(float value);
    void SetActive(bool value);
    Color bgColor() const;
    void SetBgColor(Color color);
    Color valueColor();
    void SetValueColor(Color color);
    Node* node() const;

    Ref<SpriteRenderer> sprProgressBar;

private:
    /// The first picture among the children of the background, found on first use.
    SpriteRenderer* Value();

    Ref<SpriteRenderer> _sprProgressBarValue;
};

/// The base of the events that a type-keyed dispatcher hands on; it carries nothing itself.
class BaseEvent {
public:
    virtual ~BaseEvent() = default;
};

namespace MiscHelper {
/// The first number in the text, and the text with every copy of that number taken out. A text with no
/// number gives an empty number and the whole text.
void SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart);
/// Leaves out the empty texts.
std::string JoinString(std::string_view separator, const std::vector<std::string>& texts);
void Reverse(std::string& text);
/// Logs the memory report before and after handing unused memory back to the system.
void CollectGC();
/// Five lines, each starting with a line break, in whole mebibytes.
std::string LogMemoryUsages(bool printLog);
/// The screen, its safe area and two offsets from it, as the safe-area reports write them.
std::string SafeAreaText(Vec2 screen, Rect safe, Vec2 offsetTop, Vec2 offsetBottom);
/// Through the utilities' log front.
void LogScreenSafeArea();
}  // namespace MiscHelper

}  // namespace cog
