/*
 * Maps play requests onto a fixed array of channels, whose index is also the device's channel
 * number. Start numbers the request, lets ChooseChannel pick or refuse a channel, and overwrites
 * that channel's record. Adjust and Stop later find the record by voice number, which fails once
 * another sound has taken the channel.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/frame_time.h"

namespace cog {
namespace {

constexpr int kMostCopiesOfAClip = 3;
/// Copies of a clip closer together than this are heard as one, only louder.
constexpr double kEchoSeconds = 0.045;

AudioMixer* current = nullptr;
/// Counts on across mixers, so that a source's old voice never names a new one.
int lastVoice = 0;

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    // Without a device the mixer never becomes current, so sources find none and make no calls on
    // it.
    if (!device_) return;
    current = this;
    Engine::BackgroundChanged().Add(this, [this](bool inBackground) { SetSuspended(inBackground); });
}

AudioMixer::~AudioMixer() {
    // A newer mixer may have taken over, and must then stay current.
    if (current == this) current = nullptr;
}

AudioMixer* AudioMixer::Current() { return current; }

float AudioMixer::Channel::SecondsLeft() const {
    // Idle channels rank below all busy ones and loops above, so the minimum is an idle channel
    // while there is one. A 10 s clip at position 4 with pitch 2 has 3 s left.
    if (voice == 0) return std::numeric_limits<float>::lowest();
    return settings.loop ? std::numeric_limits<float>::max() : (clip.Length() - position) / settings.pitch;
}

int AudioMixer::Start(AudioClip clip, const VoiceSettings& settings, float position) {
    const Channel wanted{++lastVoice, clip, settings, position, Time::UnscaledNow()};
    Channel* channel = ChooseChannel(wanted);
    if (!channel) return 0;
    *channel = wanted;
    device_->Start(IndexOf(*channel), clip, settings, position);
    return channel->voice;
}

AudioMixer::Channel* AudioMixer::ChooseChannel(const Channel& wanted) {
    Channel* oldestCopy = nullptr;
    int copies = 0;
    for (Channel& channel : channels_) {
        // Loops neither count as copies nor are held back by them.
        if (channel.clip != wanted.clip || channel.settings.loop || wanted.settings.loop) continue;
        if (wanted.startedAt - channel.startedAt < kEchoSeconds) return nullptr;
        if (!oldestCopy || channel.startedAt < oldestCopy->startedAt) oldestCopy = &channel;
        ++copies;
    }
    // A fourth copy replaces the oldest of three, even while other channels are idle.
    if (copies >= kMostCopiesOfAClip) return oldestCopy;
    Channel& nearestToEnd = *std::ranges::min_element(channels_, {}, &Channel::SecondsLeft);
    // The newcomer must outlast what it replaces: a 1 s effect cannot take a channel with 2 s
    // left, and one loop cannot displace another.
    return nearestToEnd.SecondsLeft() < wanted.SecondsLeft() ? &nearestToEnd : nullptr;
}

bool AudioMixer::Adjust(int voice, const VoiceSettings& settings, float position) {
    Channel* channel = Find(voice);
    if (!channel) return false;
    channel->position = position;
    // The device hears of changed settings only; the position is just recorded, for SecondsLeft
    // and Voices.
    if (std::exchange(channel->settings, settings) != settings) device_->Adjust(IndexOf(*channel), settings);
    return true;
}

void AudioMixer::Stop(int voice) {
    Channel* channel = Find(voice);
    if (!channel) return;
    device_->Stop(IndexOf(*channel));
    *channel = {};
}

int AudioMixer::BusyVoices() const {
    return AudioDevice::kChannels - static_cast<int>(std::ranges::count(channels_, 0, &Channel::voice));
}

std::vector<AudioMixer::Voice> AudioMixer::Voices() const {
    std::vector<Voice> voices;
    for (const Channel& channel : channels_) {
        if (channel.voice != 0) voices.push_back({channel.clip, channel.settings, channel.position});
    }
    return voices;
}

AudioMixer::Channel* AudioMixer::Find(int voice) {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    // Idle channels carry voice 0, so a search for 0 could find one and must answer none.
    return voice == 0 || found == channels_.end() ? nullptr : &*found;
}

// Empties the channels on the way back as well as on the way out.
void AudioMixer::SetSuspended(bool suspended) {
    // The sources keep their places, and music asks for a voice again on the first frame back.
    for (const Channel& channel : channels_) Stop(channel.voice);
    device_->SetSuspended(suspended);
}

}  // namespace cog
