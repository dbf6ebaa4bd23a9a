/*
 * Turns sound names into handles on a process-wide table of parsed WAV headers, and reads the
 * samples afresh on each request. Named fills the table and hands out a pointer to the entry. The
 * other methods answer from that entry, and ReadWaveform also goes back to the file for the
 * samples. A clip without an entry answers an empty name, zero length, id 0 and an empty waveform.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"

namespace cog {
namespace {

/// The plainest WAV layout, which is the one that the synthesiser writes.
struct WavHeader {
    char riffTag[4];
    std::uint32_t riffBytes;
    char formatTag[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t frameBytes;
    std::uint16_t bits;
    char dataTag[4];
    std::uint32_t dataBytes;

    // Samples per channel: 400 data bytes in stereo give 400 / (2 * 2) = 100 frames.
    std::size_t Frames() const { return dataBytes / (channels * sizeof(std::int16_t)); }
};
// The file's bytes are read straight into the struct, so it may have no padding, and the machine
// must store numbers low byte first as WAV does.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

WavHeader ReadHeader(const std::string& path) {
    constexpr int kPcm = 1;
    WavHeader header{};
    std::ifstream stream(path, std::ios::binary);
    stream.read(reinterpret_cast<char*>(&header), sizeof header);
    const bool isWav = stream && std::string_view(header.formatTag, 8) == "WAVEfmt " &&
                       std::string_view(header.dataTag, 4) == "data";
    // The channel test comes before Frames(), so a header left zeroed by a file that did not open
    // never divides by zero.
    const bool isPlayable = header.encoding == kPcm && header.bits == 16 && header.sampleRate > 0 &&
                            (header.channels == 1 || header.channels == 2) && header.Frames() > 0;
    if (!isWav || !isPlayable || std::filesystem::file_size(path) < sizeof header + header.dataBytes) {
        throw DataError(fmt::format("{}: not a whole 16-bit WAV file", path));
    }
    return header;
}

}  // namespace

struct AudioClip::File {
    std::string name;
    std::string path;
    WavHeader header;
    int id;
};

AudioClip AudioClip::Named(std::string_view name) {
    // Entries are never erased and map nodes do not move, so the pointers handed out stay valid,
    // and equal pointers mean the same file.
    static std::map<std::string, File> filesByPath;
    AudioClip clip;
    if (name.empty()) return clip;
    const auto path = Assets::Locate(fmt::format("audio/{}.wav", name));
    if (!path) throw DataError(fmt::format("no sound is named \"{}\"", name));
    if (!filesByPath.contains(*path)) {
        // Counts from 1, which leaves 0 for no clip. If ReadHeader throws, nothing is added and
        // the next clip gets this id.
        const int id = static_cast<int>(filesByPath.size()) + 1;
        filesByPath.emplace(*path, File{std::string(name), *path, ReadHeader(*path), id});
    }
    clip.file_ = &filesByPath.at(*path);
    return clip;
}

std::string_view AudioClip::Name() const { return file_ ? file_->name : std::string_view(); }
int AudioClip::InstanceId() const { return file_ ? file_->id : 0; }

float AudioClip::Length() const {
    return file_ ? static_cast<float>(file_->header.Frames()) / static_cast<float>(file_->header.sampleRate)
                 : 0;
}

Waveform AudioClip::ReadWaveform() const {
    if (!file_) return {};
    const WavHeader& header = file_->header;
    Waveform waveform{header.channels, static_cast<int>(header.sampleRate), {}};
    waveform.samples.resize(header.Frames() * header.channels);
    std::ifstream stream(file_->path, std::ios::binary);
    stream.seekg(sizeof header);
    stream.read(reinterpret_cast<char*>(waveform.samples.data()),
                static_cast<std::streamsize>(waveform.samples.size() * sizeof(std::int16_t)));
    // Also reached when the file has become shorter since its header was read.
    if (!stream) throw DataError(fmt::format("{}: cannot be read", file_->path));
    return waveform;
}

}  // namespace cog
