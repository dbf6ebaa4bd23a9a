/*
 * Tests sound at two levels and then the shipped clips. AudioTest looks at what an AudioSource
 * says of itself, which follows frame time even with no device. AudioMixTest puts a mixer on a
 * loopback device, steps the engine and reads back the samples, so its checks are about what would
 * be heard. The remaining tests read the waveforms of the clips in the assets, split into music
 * and effects by name.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace cog {
namespace {

// Peaks in the loopback mix are fractions of full scale, where 1 is the loudest. The gap between
// the two limits keeps faint leftovers from counting as either silent or audible.
constexpr float kSilence = 1e-4f;
constexpr float kAudible = 0.02f;

// Serves float and 16-bit samples alike. Each is widened before its sign is dropped, so -32768
// does not overflow, and no samples give 0.
float Peak(const auto& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<AudioClip> ShippedClips(bool music) {
    std::vector<AudioClip> clips;
    for (const std::string& name : Assets::List("audio", ".json")) {
        // The comparison with the flag keeps names that start with music_ when it is true and the
        // others when it is false. Instruments are left out both times.
        if (name.starts_with("instruments/") || name.starts_with("music_") != music) continue;
        clips.push_back(AudioClip::Named(name));
    }
    return clips;
}

class AudioTest : public EngineTest {
protected:
    // Each call adds a source of its own, so sounds started this way overlap. Looping is set after
    // Play, so it has to take effect on a sound already under way.
    Ref<AudioSource> Play(std::string_view clip, bool loop = false) {
        const Ref<AudioSource> source = Add<AudioSource>();
        source->SetClip(AudioClip::Named(clip));
        source->Play();
        source->SetLoop(loop);
        return source;
    }
};

class AudioMixTest : public AudioTest {
protected:
    void SetUp() override {
        auto opened = AudioDevice::OpenLoopback();
        // The raw pointer is taken before ownership moves into the mixer, and is good only while
        // the mixer holds the device.
        device = opened.get();
        ASSERT_TRUE(device);
        mixer.emplace(std::move(opened));
    }

    /// Plays that many frames and answers the peak of what was heard.
    float Listen(int frames) {
        float peak = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // Draws a sixtieth of a second of sound for each engine step, which keeps the device
            // level with the frames.
            peak = std::max(peak, Peak(device->Listen(AudioDevice::kLoopbackRate / 60)));
        }
        return peak;
    }

    /// The device takes a moment to fade from one level to the next.
    float ListenOnceSettled(int frames = 30) {
        // These three frames are played but their peak is thrown away, so the fade does not count.
        Listen(3);
        return Listen(frames);
    }

    AudioDevice* device = nullptr;
    std::optional<AudioMixer> mixer;
};

TEST_F(AudioTest, PlayingFollowsUnscaledFrameTimeWithoutADevice) {
    // With scaled time stopped, the clips can only advance on unscaled time.
    Time::SetScale(0);
    const auto plain = Play("lose"), fast = Play("lose"), looped = Play("lose", true), paused = Play("lose");
    const float length = plain->Clip().Length();
    fast->SetPitch(2);
    plain->SetMute(true);
    // At pitch 2 the fast clip lasts half its length, so 0.1 s of it is left here. The next 0.2 s
    // ends it, while the plain one still has half its length less 0.1 s to go and ends in the wait
    // after that.
    Wait(length / 2 - 0.1f);
    EXPECT_TRUE(fast->IsPlaying());
    paused->Pause();
    Wait(0.2f);
    EXPECT_FALSE(fast->IsPlaying());
    EXPECT_FALSE(paused->IsPlaying());
    EXPECT_TRUE(plain->IsPlaying());
    Wait(length / 2);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());

    // The first Play goes on from where Pause left off. The second finds the source playing and
    // starts it over at 0.
    paused->Play();
    EXPECT_NEAR(paused->Position(), length / 2 - 0.1f, 0.02f);
    paused->Play();
    EXPECT_EQ(paused->Position(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndHidingStopsEverything) {
    const auto source = Add<AudioSource>();
    source->PlayOneShot(AudioClip::Named("lose"));
    source->SetClip(AudioClip::Named("click"));
    source->PlayOneShot(source->Clip());
    Wait(1);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Play on a hidden source must not start it.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ClipsAreDescribedFieldsAndCheckedByName) {
    LoadSceneText(R"([{"name": "Radio", "AudioSource": {"clip": "music_home", "playOnEnable": true}}])");
    // The copy is never told to play: both the clip and playOnEnable have to come over from the
    // original.
    const auto copy = Instantiate(Scenes::FindNode("Radio")->GetComponent<AudioSource>());
    EXPECT_EQ(copy->Clip().Name(), "music_home");
    EXPECT_TRUE(copy->IsPlaying());

    // Begins like a real file and is longer than a header, so looking at the first bytes or the
    // size alone would not refuse it.
    WriteAsset("audio/broken.wav",
               "RIFF and then nothing of use, for rather more than the length of a header");
    EXPECT_THROW(AudioClip::Named("broken"), DataError);
    EXPECT_THROW(AudioClip::Named("unknown"), DataError);
    EXPECT_FALSE(AudioClip::Named(""));
}

TEST_F(AudioTest, WithNoDeviceThereIsOneLogLineAndPlayGoesOn) {
    // Set before the device is opened, because OpenAL Soft picks its backend from this variable. A
    // name that matches none leaves it without a device.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    const AudioMixer mixer(AudioDevice::OpenSpeakers());
    const auto source = Play("lose");
    Step(5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(LogCount("no sound device"), 1);
}

TEST_F(AudioTest, ShippedEffectsStartAtOnceAndEndInSilence) {
    for (const AudioClip clip : ShippedClips(false)) {
        const Waveform sound = clip.ReadWaveform();
        const std::span samples(sound.samples);
        // The first 25th of a second must already be audible. The clip holds 16-bit samples, so
        // the limit is 0.02 * 32767, about 655.
        EXPECT_GT(Peak(samples.first(sound.sampleRate / 25)), kAudible * INT16_MAX) << clip.Name();
        EXPECT_LT(Peak(samples.last(20)), 30) << clip.Name();
    }
}

TEST_F(AudioTest, ShippedMusicIsLongAndLoopsWithoutASeam) {
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(ShippedClips(true).empty());
    for (const AudioClip clip : ShippedClips(true)) {
        EXPECT_GE(clip.Length(), 45) << clip.Name();
        const std::vector<std::int16_t> samples = clip.ReadWaveform().samples;
        // Samples come in interleaved pairs, so this is the first channel of the final pair and
        // can be compared with front(), the same channel at the start.
        const std::size_t last = samples.size() - 2;
        int usualStep = 0;
        // Finds the largest of the last 200 steps on that channel. If it is 300, the jump from the
        // end back to the start may be 600 but not 601.
        for (std::size_t i = last - 400; i < last; i += 2)
            usualStep = std::max(usualStep, std::abs(samples[i + 2] - samples[i]));
        EXPECT_GT(usualStep, 0) << clip.Name();
        EXPECT_LE(std::abs(samples.front() - samples[last]), 2 * usualStep) << clip.Name();
    }
}

TEST_F(AudioMixTest, ASilencedSourceIsSilentInTheMixAndComesBack) {
    const auto music = Play("music_battle", true);
    // Five ways to silence the same source, each with its way back. The volume goes slightly below
    // 0, which must count as silence. Since one source goes through them in turn, each way must
    // restore it fully for the next.
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"mute", [&](bool off) { music->SetMute(off); }},
        {"volume", [&](bool off) { music->SetVolume(off ? -0.01f : 1); }},
        {"pause", [&](bool off) { off ? music->Pause() : music->Resume(); }},
        {"stop", [&](bool off) { off ? music->Stop() : music->Play(); }},
        {"background", [&](bool off) { driver->SetInBackground(off); }},
    };
    for (const auto& [name, turnOff] : ways) {
        turnOff(true);
        EXPECT_LT(ListenOnceSettled(), kSilence) << name;
        turnOff(false);
        EXPECT_GT(ListenOnceSettled(), kAudible) << name;
    }
    music->node().Destroy();
    EXPECT_LT(ListenOnceSettled(), kSilence);
}

TEST_F(AudioMixTest, VolumeSetAfterPlayHoldsFromTheFirstSample) {
    // Listens without settling, so even a short burst at full volume before the first frame would
    // fail.
    Play("click")->SetVolume(0);
    EXPECT_LT(Listen(20), kSilence);
    Play("good");
    const float full = Listen(90);
    Play("good")->SetVolume(0.5f);
    // The ratio of two peaks of the same clip, so its own loudness cancels out: a full peak of 0.4
    // allows 0.18 to 0.22 here.
    EXPECT_NEAR(Listen(90) / full, 0.5f, 0.05f);
    EXPECT_EQ(mixer->BusyVoices(), 0);
}

TEST_F(AudioMixTest, AShortClipLoops) {
    Play("click", true);
    Listen(60);
    EXPECT_GT(Listen(10), kAudible);
}

TEST_F(AudioMixTest, CopiesStartedTogetherSoundAsOne) {
    // Forty sources start one clip in the same frame, and the mixer is expected to spend a single
    // voice on them.
    for (int i = 0; i < 40; ++i) Play("enemy_die");
    Listen(10);
    EXPECT_EQ(mixer->BusyVoices(), 1);
}

TEST_F(AudioMixTest, AFloodOfEffectsNeitherClipsNorCutsTheMusic) {
    Play("music_battle", true);
    const auto effects = Add<AudioSource>();
    const std::vector<AudioClip> clips = ShippedClips(false);
    float peak = 0;
    for (int frame = 0; frame < 120; ++frame) {
        for (const AudioClip clip : clips) effects->PlayOneShot(clip);
        peak = std::max(peak, Listen(1));
    }
    // Two seconds of starting every effect in each frame fill the channels exactly, with no voice
    // beyond them.
    EXPECT_EQ(mixer->BusyVoices(), AudioDevice::kChannels);
    EXPECT_LE(peak, 1);
    effects->Stop();
    // The one voice left is the music, so the flood did not take its channel.
    EXPECT_EQ(mixer->BusyVoices(), 1);
}

}  // namespace
}  // namespace cog
