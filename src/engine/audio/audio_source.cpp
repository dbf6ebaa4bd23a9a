/*
 * Moves playback positions by frame time and asks the mixer for voices to match. Play and
 * PlayOneShot record what should sound; LateUpdate then takes each playback through Advance, which
 * either ends it or has MakeHeard adjust, request or give up its voice. A lost voice does not stop
 * the position, so a clip ends on time even unheard. Silence gives back the voice but keeps the
 * place, whereas End forgets the playback too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"

namespace cog {
namespace {

// Keeps a zero or negative pitch from halting or reversing the position, and the mixer from
// dividing by zero.
constexpr float kLowestPitch = 0.01f;
/// A clip longer than this is worth picking up again midway; an effect that lost its voice is let go.
constexpr float kLongClipSeconds = 5;

}  // namespace

COG_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip_)("volume", volume_)("pitch", pitch_)("loop", loop_)("mute", mute_)("playOnEnable",
                                                                                            playOnEnable_);
    fields.State("playing", main_.clip).State("position", main_.position).State("paused", isPaused_);
}

void AudioSource::SetClip(AudioClip clip) {
    End(main_);
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Only a paused clip goes on from its place; one already playing starts again from 0.
    if (std::exchange(isPaused_, false) && main_.clip) return;
    End(main_);
    main_.clip = clip_;
}

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    isPaused_ = false;
    oneShots_.push_back({clip, volumeScale});
}

void AudioSource::Pause() {
    isPaused_ = true;
    Silence(main_);
    std::ranges::for_each(oneShots_, Silence);
}

void AudioSource::Resume() { isPaused_ = false; }

void AudioSource::Stop() {
    isPaused_ = false;
    End(main_);
    std::ranges::for_each(oneShots_, End);
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnEnable_) Play();
}

void AudioSource::LateUpdate() {
    if (!IsPlaying() || Engine::IsInBackground()) return;
    if (main_.clip) Advance(main_, loop_);
    for (Playback& oneShot : oneShots_) Advance(oneShot, false);
    // Advance leaves an ended one-shot with an empty clip. Erasing waits until the loop above is
    // done with its references.
    std::erase_if(oneShots_, [](const Playback& oneShot) { return !oneShot.clip; });
}

void AudioSource::Advance(Playback& playback, bool loop) const {
    const float length = playback.clip.Length();
    if (playback.position >= length && !loop) return End(playback);
    const float pitch = std::max(pitch_, kLowestPitch);
    // Wraps a loop: 10.5 s into a 10 s clip becomes 0.5. The length is above 0, since ReadHeader
    // refuses a file without frames.
    playback.position = std::fmod(playback.position, length);
    MakeHeard(playback, loop, pitch);
    playback.position += Time::UnscaledDelta() * pitch;
}

void AudioSource::MakeHeard(Playback& playback, bool loop, float pitch) const {
    AudioMixer* mixer = AudioMixer::Current();
    const VoiceSettings settings{mute_ ? 0 : volume_ * playback.volumeScale, pitch, loop};
    if (!mixer || settings.gain <= 0) return Silence(playback);
    if (mixer->Adjust(playback.voice, settings, playback.position)) return;
    // A short effect asks once, so one that was refused does not come in late. Loops and clips of
    // 5 s or more ask again each frame.
    if (playback.hasAskedForVoice && !loop && playback.clip.Length() < kLongClipSeconds) return;
    playback.hasAskedForVoice = true;
    playback.voice = mixer->Start(playback.clip, settings, playback.position);
}

void AudioSource::Silence(Playback& playback) {
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->Stop(playback.voice);
    playback.voice = 0;
    // Lets a short effect ask again after a pause or a mute.
    playback.hasAskedForVoice = false;
}

void AudioSource::End(Playback& playback) {
    // Must come first, because the reset below loses the voice number needed to stop the sound.
    Silence(playback);
    playback = {};
}

}  // namespace cog
