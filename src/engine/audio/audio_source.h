/// Plays a clip, and any number of one-shots over it. Its state follows unscaled frame time and never the
/// sound device, so the game behaves the same with or without one. Changes are heard from the late update on.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace cog {

class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    AudioClip Clip() const { return clip_; }
    /// Stops the clip that was playing, but not the one-shots.
    void SetClip(AudioClip clip);

    /// Starts the clip from its beginning, or goes on with it when paused. A hidden source plays nothing,
    /// and hiding one stops it.
    void Play();
    /// Plays over whatever is playing, never looping.
    void PlayOneShot(AudioClip clip, float volumeScale = 1);
    /// These three take in the one-shots.
    void Pause();
    void Resume();
    void Stop();

    /// Whether the clip or a one-shot is under way, audible or not. False while paused.
    bool IsPlaying() const { return !isPaused_ && (main_.clip || !oneShots_.empty()); }
    /// Seconds into the clip.
    float Position() const { return main_.position; }

    float Volume() const { return volume_; }
    /// Held to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// A factor on speed and pitch together.
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool IsLooping() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool IsMuted() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

private:
    struct Playback {
        AudioClip clip;
        float volumeScale = 1;
        float position = 0;
        /// The mixer's voice, or 0.
        int voice = 0;
        bool hasAskedForVoice = false;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    void Advance(Playback& playback, bool loop) const;
    void MakeHeard(Playback& playback, bool loop, float pitch) const;
    static void Silence(Playback& playback);
    static void End(Playback& playback);

    AudioClip clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;

    Playback main_;
    std::vector<Playback> oneShots_;
    bool isPaused_ = false;
};

}  // namespace cog
