/// A sound by name: a cheap handle that can be a described field. "click" is what the build made of
/// assets/audio/click.json.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cog {

/// Interleaved 16-bit sound.
struct Waveform {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

class AudioClip {
public:
    /// No clip.
    AudioClip() = default;
    /// Reads only the file's header. Throws DataError for an unknown name or a bad file; "" is no clip.
    static AudioClip Named(std::string_view name);

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Name() const;
    /// In seconds.
    float Length() const;
    /// Different for every clip, and 0 for none.
    int InstanceId() const;
    /// Reads the sound from disk. Throws DataError.
    Waveform ReadWaveform() const;

private:
    struct File;
    const File* file_ = nullptr;
};

}  // namespace cog
