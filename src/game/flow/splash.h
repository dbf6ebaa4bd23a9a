/// The splash: it loads the first real scene behind its progress bar and hands over behind the curtain
/// once the first ads are ready, or after a cap.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cog {

class Image;
struct SceneLoad;

class SplashScene final : public Component {
public:
    /// Seconds counted after the load is nearly done, before handing over.
    static constexpr float kSettle = 2;
    /// Hands over this long after the start whatever the ads do.
    static constexpr float kCap = 10;
    /// The curtain's closing.
    static constexpr float kOutro = 1.5f;

    void Describe(Fields& fields) override;

    /// Stops waiting for the ads.
    void Load() { isOutOfLoading = true; }

    /// The scene that a profile opens on.
    static const char* FirstScene();

    float count = 0;
    std::shared_ptr<SceneLoad> asyncOperation;
    bool isLoadOutro = false;
    bool isOutOfLoading = false;

private:
    void OnStart() override;

    Routine Cap();
    Routine Loader();
    Routine LoadOutro();
    /// Waits for the ads and then gives up waiting; nothing starts it.
    Routine WaitForAds();
};

/// The splash's progress bar: full a second after the start.
class UISplash final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> slide;
    float a = 0;
    bool isLoad = true;

private:
    void OnStart() override;
    void Update() override;
};

}  // namespace cog
