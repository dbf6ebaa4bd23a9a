/// A base for animated figures that follow the game speed, which the frame pump hands to it every frame.
/// Playback itself is the engine's `Animator`; the operations for it here are deliberately empty.
#pragma once

#include "engine/scene/component.h"

namespace cog {

struct AnimData {
    AnimData() = default;
    AnimData(std::string animName, bool loops, bool again, int onTrack, float at)
        : name(std::move(animName)), loop(loops), playAgain(again), track(onTrack), atTime(at) {}

    std::string name;
    bool loop = false;
    bool playAgain = false;
    int track = 0;
    float atTime = 0;
};

class ManagerSpine : public Component {
public:
    static constexpr int kTracks = 5;

    void Describe(Fields& fields) override {
        fields("StandAlone", StandAlone).State("currentTimeScale", currentTimeScale);
    }

    float TimeScale() const { return currentTimeScale; }
    void SetTimeScale(float speed) { currentTimeScale = StandAlone ? 1 : speed; }
    float TimeScaleFactor() const { return factorTimeScale; }
    void SetTimeScaleFactor(float factor) { factorTimeScale = factor; }
    int Status() const { return status; }

    /// A track that does not exist is ignored.
    void SetDoneEvent(Callback<> act, int track);
    void SetAnimEvent(Callback<std::string> act, int track);

    void PlayAnim(std::string_view /*animName*/, bool /*loop*/, bool /*playAgain*/, int /*track*/,
                  float /*atTime*/) {}
    void SetSkin(std::string_view /*name*/) {}
    void Clear(int /*track*/) {}
    void InitEvent() {}
    std::string AnimName(int /*track*/) const { return ""; }
    bool CheckAnim(std::string_view /*animName*/) const { return false; }

    bool StandAlone = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    float currentTimeScale = 1;
    float factorTimeScale = 1;
    int status = 0;
    /// For a playing runtime to fill; this base never sets it.
    AnimData animData;
    std::array<Callback<std::string>, kTracks> eventCallback;
    std::array<Callback<>, kTracks> doneCallback;
};

}  // namespace cog
