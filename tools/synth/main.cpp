/// synth RECIPE.json [OUT.wav]: renders one recipe; without an output file, prints its length and levels.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "synth/mixdown.h"

namespace cog::synth {
namespace {

// Puts the low byte first, as WAV requires, whatever the machine's own order. A negative sample
// keeps its two's complement bits through size_t: -2 at width 2 becomes FE FF.
void Append(std::string& bytes, size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string EncodeWav(const Stereo& sound) {
    // The 36 is what follows the RIFF size field besides the samples: 4 for "WAVE", 24 for the
    // format chunk and 8 for the data chunk's header.
    constexpr size_t kPcm = 1, kChannels = 2, kBits = 16, kFrameBytes = 4, kFormatBytes = 16,
                     kHeaderRest = 36;
    const size_t dataBytes = sound.Frames() * kFrameBytes;
    std::string bytes = "RIFF";
    Append(bytes, kHeaderRest + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatBytes, 4);
    Append(bytes, kPcm, 2);
    Append(bytes, kChannels, 2);
    Append(bytes, kSampleRate, 4);
    Append(bytes, kSampleRate * kFrameBytes, 4);
    Append(bytes, kFrameBytes, 2);
    Append(bytes, kBits, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    for (size_t i = 0; i < sound.Frames(); ++i) {
        // Samples must lie within -1 to 1, because Append would wrap larger ones. Render ensures
        // this by refusing peaks above -1 dB.
        Append(bytes, std::lround(sound.left[i] * INT16_MAX), 2);
        Append(bytes, std::lround(sound.right[i] * INT16_MAX), 2);
    }
    return bytes;
}

void WriteWav(const Stereo& sound, const std::string& file) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing first lets the check below see errors from buffered bytes too.
    stream << EncodeWav(sound) << std::flush;
    if (!stream) throw std::runtime_error("cannot write " + file);
}

void PrintLevels(const Stereo& sound) {
    const Levels levels = Measure(sound);
    std::printf("%.2f s, peak %.1f dB, loudness %.1f dB\n", ToSeconds(sound.Frames()), levels.peak,
                levels.loudness);
}

}  // namespace
}  // namespace cog::synth

int main(int argc, char** argv) {
    using namespace cog::synth;
    if (argc != 2 && argc != 3) {
        std::fputs("usage: synth RECIPE.json [OUT.wav]\n", stderr);
        return 2;
    }
    try {
        // Rendering finishes before the output is opened, so a faulty recipe leaves an existing
        // file untouched.
        const Stereo sound = Render(LoadRecipe(argv[1]));
        argc == 3 ? WriteWav(sound, argv[2]) : PrintLevels(sound);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
}
