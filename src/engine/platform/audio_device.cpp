/*
 * Plays clips on OpenAL sources, one per channel, through the default output or into a loopback
 * device that renders only on request. Both open functions fill a State, which owns the device,
 * context, sources and one buffer per clip, and wrap it in an AudioDevice only when opening
 * succeeds. Start fetches the clip's buffer, sets up the channel's source and plays it; Adjust and
 * Stop then act on that same source. A channel must lie in 0 to kChannels - 1, as it indexes the
 * source array directly.
 */
#include "engine/platform/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace cog {
namespace {

/// On a machine without sound the drivers print a page of complaints while they are tried in turn.
class QuietStandardError {
public:
    // The redirection covers the whole process, so whatever other threads write to standard error
    // meanwhile is lost too.
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

struct AudioDevice::State {
    ~State() {
        if (context) {
            // OpenAL refuses to delete a buffer that a source still holds, so the sources go
            // first, while the context is still current.
            if (sources.front() != 0) alDeleteSources(kChannels, sources.data());
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool Open(ALCdevice* opened, std::vector<ALCint> attributes) {
        // Stored before any check, so that the destructor frees whatever was opened when a later
        // step fails.
        device = opened;
        if (!device) return false;
        // The limiter turns the mix down for a moment where a pile of effects would clip.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context = alcCreateContext(device, attributes.data());
        if (!context || !alcMakeContextCurrent(context)) return false;
        alGenSources(kChannels, sources.data());
        // The clips are already mixed for two ears and are not to be placed in a room.
        for (const ALuint source : sources) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // Sources are made all or none and the array starts at zero, so the first one answers for
        // all.
        return sources.front() != 0;
    }

    /// A clip that cannot be read is reported once and stays silent.
    ALuint BufferOf(AudioClip clip) {
        // The entry precedes the read, so a failed clip keeps AL_NONE and is not read again.
        const auto [entry, isNew] = buffers.try_emplace(clip.InstanceId(), AL_NONE);
        if (!isNew) return entry->second;
        try {
            const Waveform sound = clip.ReadWaveform();
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         sound.samples.data(),
                         static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sampleRate);
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
        }
        return entry->second;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    std::array<ALuint, kChannels> sources{};
    std::map<int, ALuint> buffers;
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    auto state = std::make_unique<State>();
    // The redirection ends with the if statement, before the warning is logged.
    if (const QuietStandardError quiet; state->Open(alcOpenDevice(nullptr), {})) {
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
    }
    Log::Warning("no sound device was found; the game runs silent");
    return nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    auto state = std::make_unique<State>();
    state->isLoopback = true;
    const QuietStandardError quiet;
    const bool isOpen = state->Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                    {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    return std::unique_ptr<AudioDevice>(isOpen ? new AudioDevice(std::move(state)) : nullptr);
}

void AudioDevice::Start(int channel, AudioClip clip, const VoiceSettings& settings, float position) {
    const ALuint source = state_->sources[channel];
    // A source's buffer cannot be changed while it plays.
    Stop(channel);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(state_->BufferOf(clip)));
    Adjust(channel, settings);
    alSourcef(source, AL_SEC_OFFSET, position);
    alSourcePlay(source);
}

void AudioDevice::Adjust(int channel, const VoiceSettings& settings) {
    const ALuint source = state_->sources[channel];
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
}

void AudioDevice::Stop(int channel) { alSourceStop(state_->sources[channel]); }

void AudioDevice::SetSuspended(bool suspended) {
    // Only a playback device can be paused; a loopback device already rests between calls to
    // `Listen`.
    if (state_->isLoopback) return;
    suspended ? alcDevicePauseSOFT(state_->device) : alcDeviceResumeSOFT(state_->device);
}

std::vector<float> AudioDevice::Listen(int frames) {
    // At kLoopbackRate, 441 frames are 10 ms and fill 882 floats; a speaker device returns zeros.
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    if (state_->isLoopback) alcRenderSamplesSOFT(state_->device, mix.data(), frames);
    return mix;
}

}  // namespace cog
