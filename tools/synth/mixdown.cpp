/*
 * Mixes the tracks of a recipe into one stereo buffer and finishes it in place. Render fixes the
 * order: notes, room, folding of the loop, loudness, trimming. The room needs extra frames to ring
 * into, folding brings those back to the start, and the level can be measured only once all of
 * that has been added.
 */
#include "synth/mixdown.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <stdexcept>

namespace cog::synth {
namespace {

constexpr double kLoudnessSeconds = 0.1;
constexpr double kHighestPeak = -1;
constexpr double kInaudible = -62;
constexpr double kFadeSeconds = 0.005;
constexpr double kRoomSeconds = 1.6;

void AddTrack(const Track& track, Stereo& out) {
    // Maps pan from -1..1 to 0..90 degrees. The squares of cosine and sine add up to 1, so the
    // power stays the same across the range; the centre gives each side 0.707.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    // Music repeats itself, so most notes have been played before.
    std::map<std::pair<int, size_t>, Samples> played;
    for (const Note& note : track.notes) {
        // Length is part of the key because it shapes the envelope. Strength is not, since it is
        // applied while mixing, so loud and soft notes share samples.
        Samples& samples = played[{note.key, ToFrames(note.seconds)}];
        if (samples.empty()) samples = PlayNote(track.instrument, note.key, note.seconds);
        const size_t start = ToFrames(note.start);
        out.Resize(std::max(out.Frames(), start + samples.size()));
        const auto left = static_cast<float>(track.gain * note.strength * std::cos(angle));
        const auto right = static_cast<float>(track.gain * note.strength * std::sin(angle));
        for (size_t i = 0; i < samples.size(); ++i) {
            out.left[start + i] += samples[i] * left;
            out.right[start + i] += samples[i] * right;
        }
    }
}

void AddEchoes(const Samples& dry, size_t delay, Samples& wet) {
    constexpr float kDullness = 0.35f;
    // Each pass loses its share of 60 dB over kRoomSeconds, so short and long delays die away
    // together. A delay of 0.16 s loses 6 dB a pass, a factor of about 0.5.
    const auto feedback = static_cast<float>(FromDecibels(-60 * ToSeconds(delay) / kRoomSeconds));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring: until it is overwritten below, the slot holds what was stored
        // `delay` samples ago.
        float& slot = line[i % delay];
        wet[i] += slot;
        // A one-pole low-pass in the loop, so each further echo is duller than the last.
        dulled = slot + (dulled - slot) * kDullness;
        slot = dry[i] + dulled * feedback;
    }
}

// An all-pass filter: it smears the echoes in time but leaves the strength of each frequency
// alone. A single 1 comes out as -0.5, then 0.75, 0.375 and so on, `delay` samples apart.
void Diffuse(size_t delay, Samples& wet) {
    constexpr float kSpread = 0.5f;
    Samples line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = wet[i] + slot * kSpread;
        wet[i] = slot - fed * kSpread;
        slot = fed;
    }
}

/// The two ears get slightly different delays (`offset`), which is what makes the room wide.
void AddRoom(Samples& channel, double amount, size_t offset) {
    constexpr size_t kEchoDelays[] = {1087, 1213, 1327, 1451, 1567, 1699};
    constexpr size_t kDiffusionDelays[] = {521, 347, 199};
    Samples wet(channel.size());
    for (size_t delay : kEchoDelays) AddEchoes(channel, delay + offset, wet);
    for (size_t delay : kDiffusionDelays) Diffuse(delay + offset, wet);
    const auto gain = static_cast<float>(amount / std::size(kEchoDelays));
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += wet[i] * gain;
}

/// What rings on past the end is heard at the start, as it would be on a second time through.
void WrapAround(Samples& channel, size_t frames) {
    // The remainder lets a tail longer than the loop fold several times: with 100 frames, sample
    // 250 lands on 50. A channel shorter than the loop is padded with silence.
    for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    channel.resize(frames);
}

void TrimTail(Stereo& sound) {
    const double floor = FromDecibels(kInaudible);
    size_t frames = sound.Frames();
    while (frames > 0 && std::abs(sound.left[frames - 1]) + std::abs(sound.right[frames - 1]) < floor)
        --frames;
    sound.Resize(frames);
    const size_t fade = std::min(frames, ToFrames(kFadeSeconds));
    // Counts back from the end, so the very last frame is multiplied by 0 and the sound stops
    // without a click.
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        sound.left[frames - 1 - i] *= gain;
        sound.right[frames - 1 - i] *= gain;
    }
}

void SetLoudness(Stereo& sound, double loudness) {
    const Levels levels = Measure(sound);
    if (!std::isfinite(levels.loudness)) throw std::runtime_error("the recipe makes no sound");
    const double change = loudness - levels.loudness;
    // With a target of -20, a measured -26 and a peak of -4, the peak would reach 2 dB, which is 3
    // above the limit.
    if (const double excess = levels.peak + change - kHighestPeak; excess > 0) {
        throw std::runtime_error("it would clip: lower \"loudness\" by " + std::to_string(excess));
    }
    const auto gain = static_cast<float>(FromDecibels(change));
    for (float& sample : sound.left) sample *= gain;
    for (float& sample : sound.right) sample *= gain;
}

}  // namespace

Levels Measure(const Stereo& sound) {
    const auto power = [&](size_t i) {
        return (std::pow(sound.left[i], 2) + std::pow(sound.right[i], 2)) / 2;
    };
    const size_t window = ToFrames(kLoudnessSeconds);
    float peak = 0;
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < sound.Frames(); ++i) {
        peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
        // A running sum: the new frame enters and the one that leaves the window is taken off.
        // Sounds shorter than the window are still divided by its full length, so they measure
        // quieter.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return {ToDecibels(peak), ToDecibels(std::sqrt(loudest / static_cast<double>(window)))};
}

Stereo Render(const Recipe& recipe) {
    constexpr size_t kRightEarOffset = 29;
    Stereo sound;
    for (const Track& track : recipe.tracks) AddTrack(track, sound);
    if (recipe.reverb > 0) {
        sound.Resize(sound.Frames() + ToFrames(kRoomSeconds));
        AddRoom(sound.left, recipe.reverb, 0);
        AddRoom(sound.right, recipe.reverb, kRightEarOffset);
    }
    const bool loops = recipe.loopSeconds > 0;
    if (loops) {
        WrapAround(sound.left, ToFrames(recipe.loopSeconds));
        WrapAround(sound.right, ToFrames(recipe.loopSeconds));
    }
    SetLoudness(sound, recipe.loudness);
    // Comes after SetLoudness because the threshold refers to the final level. A loop must keep
    // its exact length.
    if (!loops) TrimTail(sound);
    return sound;
}

}  // namespace cog::synth
