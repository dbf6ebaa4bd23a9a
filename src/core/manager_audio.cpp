/*
 * Plays music and sounds through the one live `Instance`, which the static calls look up each
 * time. Music and sounds have a pool each; a request takes an idle source or adds one, and volume
 * is then set for the pool as a whole. Music changes and fades run as routines on the player, one
 * small step a frame.
 */
#include "core/manager_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/base/process_state.h"

namespace cog {

COG_COMPONENT(ManagerAudio);
COG_PROCESS_STATE(ManagerAudio::Instance, ManagerAudio::musicOn, ManagerAudio::soundOn);

namespace {
constexpr float kFadeStep = 0.01f;
}

void ManagerAudio::OnCreate() {
    if (!Instance) Instance = this;
}

// `PlayMusic` acts on `Instance`, so a second player's start changes the music of the first.
void ManagerAudio::OnStart() {
    PlayMusic(soundData.MusicBg, true, 1);
    if (!musicOn) MuteMusic();
}

const SoundData& ManagerAudio::Data() {
    // Static, because the caller gets a reference that must outlive this call.
    static const SoundData kSilence;
    return Instance ? Instance->soundData : kSilence;
}

void ManagerAudio::PlaySound(AudioClip clip, bool clear, int limit, float volume) {
    if (!Instance || !clip) return;
    const auto playsClip = [clip](const Ref<AudioSource>& source) {
        return source->IsPlaying() && source->Clip() == clip;
    };
    // Counted before anything is stopped: at the limit the request is dropped, even with `clear`.
    // A limit of 0 or less means no cap.
    if (limit > 0 && std::ranges::count_if(Instance->listSound, playsClip) >= limit) return;
    AddAudioSource(Instance->listSound, clip, clear, false, volume);
    // With sound off the clip still plays, at volume 0, so it holds a source and counts towards
    // the limit.
    SetVolume(&ManagerAudio::listSound, soundOn ? 1 : 0);
}

void ManagerAudio::AddAudioSource(Pool& pool, AudioClip clip, bool clear, bool loop, float volume) {
    if (!Instance) return;
    // Stopping comes before the search, so the sources just stopped can be reused.
    if (clear) std::ranges::for_each(pool, &AudioSource::Stop);
    const auto idle = std::ranges::find_if_not(pool, &AudioSource::IsPlaying);
    AudioSource& source = idle != pool.end() ? **idle : *Instance->NewSource(pool);
    source.Stop();
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
}

void ManagerAudio::AddTimerAudioSource(AudioClip clip, bool loop, float time) {
    if (!Instance) return;
    Pool& pool = Instance->listSound;
    // Unlike `AddAudioSource`, this takes an idle source only if it already holds the clip.
    const auto idle = std::ranges::find_if(
        pool, [clip](const Ref<AudioSource>& held) { return !held->IsPlaying() && held->Clip() == clip; });
    const bool isNew = idle == pool.end();
    const Ref<AudioSource> source = isNew ? Instance->NewSource(pool) : *idle;
    if (isNew) {
        source->SetClip(clip);
        source->SetLoop(loop);
    }
    source->Play();
    Instance->_managerTimer.Set("AudioOff", time, [source] { source->Stop(); });
}

Ref<AudioSource> ManagerAudio::NewSource(Pool& pool) {
    return pool.emplace_back(Node::Create("NewAudio", &node())->AddComponent<AudioSource>());
}

void ManagerAudio::PlayMusic(AudioClip clip, bool immediateChange, float vol) {
    if (!Instance) return;
    // Ends a running fade or change first, which would otherwise go on lowering or replacing the
    // new music.
    Instance->StopAllRoutines();
    Instance->StartRoutine(Instance->ChangeMusic(clip, immediateChange, vol));
}

// `timeScale` must be above 0 or the fade never ends; 2 takes about 50 frames from full volume.
// The music is left playing in silence, not stopped.
void ManagerAudio::TurnOffMusicDelay(float timeScale) {
    if (Instance) Instance->StartRoutine(Instance->FadeOut(musicOn ? 1 : 0, kFadeStep * timeScale));
}

Routine ManagerAudio::FadeOut(float volume, float step) {
    while (volume > 0) {
        volume -= step;
        SetVolume(&ManagerAudio::listMusic, volume);
        co_await NextFrame{};
    }
}

// The fade counts down from the new track's `vol`: at 1 it lasts about 100 frames. A null clip
// just ends the music.
Routine ManagerAudio::ChangeMusic(AudioClip clip, bool immediate, float vol) {
    if (!immediate && musicOn) co_await FadeOut(vol, kFadeStep);
    StopMusic();
    if (!clip) co_return;
    AddAudioSource(listMusic, clip, true, true, 1);
    // Must follow `AddAudioSource`, which starts the track at volume 1. With music off it runs on
    // silently, ready for `UnMuteMusic`.
    SetVolume(&ManagerAudio::listMusic, musicOn ? vol : 0);
}

// The pool is a member pointer, so callers can name it without a player; it is resolved only after
// the null check.
void ManagerAudio::SetVolume(Pool ManagerAudio::*pool, float volume) {
    if (!Instance) return;
    for (AudioSource* source : *Instance.*pool) source->SetVolume(volume);
}

void ManagerAudio::ForEach(Pool ManagerAudio::*pool, void (AudioSource::*operation)()) {
    if (Instance) std::ranges::for_each(*Instance.*pool, operation);
}

void ManagerAudio::PauseMusic() { ForEach(&ManagerAudio::listMusic, &AudioSource::Pause); }
void ManagerAudio::ResumeMusic() { ForEach(&ManagerAudio::listMusic, &AudioSource::Resume); }
void ManagerAudio::StopMusic() { ForEach(&ManagerAudio::listMusic, &AudioSource::Stop); }
void ManagerAudio::PauseSound() { ForEach(&ManagerAudio::listSound, &AudioSource::Pause); }
void ManagerAudio::ResumeSound() { ForEach(&ManagerAudio::listSound, &AudioSource::Resume); }
void ManagerAudio::StopSound() { ForEach(&ManagerAudio::listSound, &AudioSource::Stop); }

}  // namespace cog
