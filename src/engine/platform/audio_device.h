/// The sound hardware, as a fixed row of channels that each play one clip.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace cog {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One exists at a time.
class AudioDevice {
public:
    static constexpr int kChannels = 24;
    static constexpr int kLoopbackRate = 44100;

    /// Null, after one line in the log, when there is no device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// Needs no hardware, and mixes only when `Listen` asks.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// Reads the clip at its first use.
    void Start(int channel, AudioClip clip, const VoiceSettings& settings, float position);
    void Adjust(int channel, const VoiceSettings& settings);
    void Stop(int channel);
    /// Lets the hardware rest.
    void SetSuspended(bool suspended);

    /// The next `frames` of a loopback device's mix, left and right in turn.
    std::vector<float> Listen(int frames);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace cog
