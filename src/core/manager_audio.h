/// The scene's sound player: looping music, and sounds on pooled sources. Without one, every call is silent.
#pragma once

#include "core/manager_timer.h"
#include "core/sound_data.h"
#include "engine/scene/component.h"

namespace cog {

class AudioSource;

class ManagerAudio final : public Component {
public:
    using Pool = std::vector<Ref<AudioSource>>;
    static constexpr int kNoLimit = -1;

    /// The first player made while none is alive.
    static inline Ref<ManagerAudio> Instance;
    /// The player's two settings, which `SaveSetting` keeps up to date.
    static inline bool musicOn = true;
    static inline bool soundOn = true;

    void Describe(Fields& fields) override { fields("soundData", soundData); }

    /// The live player's catalogue; an empty one without a player.
    static const SoundData& Data();

    /// `limit` caps the copies of this clip that play at once. Whatever `volume` is, every sound
    /// ends at full volume or none, as the sound setting says.
    static void PlaySound(AudioClip clip, bool clear = false, int limit = kNoLimit, float volume = 1);
    static void PlayMusic(AudioClip clip, bool immediateChange, float vol);
    /// Fades the music out, `timeScale` hundredths a frame.
    static void TurnOffMusicDelay(float timeScale);
    static void AddAudioSource(Pool& pool, AudioClip clip, bool clear, bool loop, float volume);
    /// Plays for `time` seconds of game time. A second timed sound takes over the pending stop.
    static void AddTimerAudioSource(AudioClip clip, bool loop, float time);
    static void PlayLoopedSound() {}

    static void MuteMusic() { SetVolume(&ManagerAudio::listMusic, 0); }
    static void UnMuteMusic() { SetVolume(&ManagerAudio::listMusic, 1); }
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();
    static void MuteSound() { SetVolume(&ManagerAudio::listSound, 0); }
    static void UnMuteSound() { SetVolume(&ManagerAudio::listSound, 1); }
    static void PauseSound();
    static void ResumeSound();
    static void StopSound();

    Pool listMusic;
    Pool listSound;

private:
    void OnCreate() override;
    void OnStart() override;

    static void SetVolume(Pool ManagerAudio::*pool, float volume);
    static void ForEach(Pool ManagerAudio::*pool, void (AudioSource::*operation)());
    Ref<AudioSource> NewSource(Pool& pool);
    Routine FadeOut(float volume, float step);
    Routine ChangeMusic(AudioClip clip, bool immediate, float vol);

    SoundData soundData;
    ManagerTimer _managerTimer;
};

}  // namespace cog
