/// Shares the sound device's few voices among however many sounds the sources play. Whoever wants the game
/// heard keeps one alive; without it the sources play in silence.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/platform/audio_device.h"

namespace cog {

class AudioMixer final : public Object {
public:
    /// A null device leaves the game silent.
    explicit AudioMixer(std::unique_ptr<AudioDevice> device);
    ~AudioMixer() override;

    /// Null when nothing can be heard.
    static AudioMixer* Current();

    /// Answers the voice, or 0 when the sound would add only loudness or must yield to others. With no
    /// voice free it takes the one nearest to its end, so music outlasts any number of effects.
    int Start(AudioClip clip, const VoiceSettings& settings, float position);
    /// False when the voice has been taken away.
    bool Adjust(int voice, const VoiceSettings& settings, float position);
    void Stop(int voice);

    int BusyVoices() const;

    /// What a busy voice plays, and from where, as of the latest late update.
    struct Voice {
        AudioClip clip;
        VoiceSettings settings;
        float position = 0;
    };
    /// For measuring the mix: every busy voice.
    std::vector<Voice> Voices() const;

private:
    struct Channel {
        int voice = 0;
        AudioClip clip;
        VoiceSettings settings;
        float position = 0;
        double startedAt = 0;

        float SecondsLeft() const;
    };

    Channel* Find(int voice);
    Channel* ChooseChannel(const Channel& wanted);
    int IndexOf(const Channel& channel) const { return static_cast<int>(&channel - channels_.data()); }
    void SetSuspended(bool suspended);

    std::unique_ptr<AudioDevice> device_;
    std::array<Channel, AudioDevice::kChannels> channels_;
};

}  // namespace cog
