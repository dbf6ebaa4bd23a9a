#include <cmath>
#include <map>

#include "audio/sound_analysis.h"
#include "engine/audio/audio_mixer.h"
#include "game/combat/unit/ally_home.h"
#include "game/combat/unit/i_enemy.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"
#include "play/battle_play.h"

namespace cog::sound {
namespace {

constexpr int kFrameSamples = kRate / 60;
/// What the mix may reach: a decibel short of full scale, so that nothing clips and the device's limiter
/// never has to act.
constexpr double kHighestPeak = -1;
/// How far the effects stand out over the music in the busiest stretch.
constexpr double kEffectsOverMusic = 3;
constexpr int kAllies = 6, kEnemies = 15;

/// The heaviest moment of a battle: a wave of the second chapter, into which every kind of ally and enemy
/// is sent at once, four of each, heard through a device that mixes only when asked.
class BattleMixTest : public BattlePlay {
protected:
    BattleMixTest() : BattlePlay(kSecondChapter) {}

    void StartWave() {
        ReachFromHome();
        ASSERT_TRUE(driver->WaitUntil(
            [this] {
                if (Driver::CanPress("Cards/Card0")) driver->Press("Cards/Card0");
                return Driver::CanPress("Battle");
            },
            15));
        driver->Press("Battle");
        ASSERT_TRUE(driver->WaitUntil([] { return GamePlayManager::gameState == StateGame::RUNWAVE; }, 3));
        auto opened = AudioDevice::OpenLoopback();
        device = opened.get();
        ASSERT_TRUE(device);
        mixer.emplace(std::move(opened));
    }

    /// One frame: what the device mixed, and the same mix worked out from the clips of the busy voices, with
    /// the music and the effects apart.
    void Listen() {
        // A player takes the first buff offered, and the fight goes on.
        if (Driver::CanPress("Cards/Card0")) driver->Press("Cards/Card0");
        Step();
        const std::vector<float> heard = device->Listen(kFrameSamples);
        output.insert(output.end(), heard.begin(), heard.end());
        const size_t start = music.size();
        music.resize(start + 2 * kFrameSamples);
        effects.resize(start + 2 * kFrameSamples);
        busiest = std::max(busiest, mixer->BusyVoices());
        for (const AudioMixer::Voice& voice : mixer->Voices()) {
            AddVoice(voice, voice.settings.loop ? music : effects, start);
        }
    }

    void AddVoice(const AudioMixer::Voice& voice, Stereo& bus, size_t start) {
        auto [entry, isNew] = clips.try_emplace(voice.clip.InstanceId());
        if (isNew) entry->second = ToStereo(voice.clip.ReadWaveform());
        const Stereo& clip = entry->second;
        const size_t frames = clip.size() / 2;
        for (size_t i = 0; i < kFrameSamples; ++i) {
            auto at = static_cast<size_t>(
                (voice.position + static_cast<double>(i) / kRate * voice.settings.pitch) * kRate);
            if (voice.settings.loop) at %= frames;
            if (at >= frames) break;
            bus[start + 2 * i] += clip[2 * at] * voice.settings.gain;
            bus[start + 2 * i + 1] += clip[2 * at + 1] * voice.settings.gain;
        }
    }

    static double MeanPower(const Stereo& sound) {
        double sum = 0;
        for (const float sample : sound) sum += sample * sample;
        return 10 * std::log10(sum / static_cast<double>(sound.size()));
    }

    AudioDevice* device = nullptr;
    std::optional<AudioMixer> mixer;
    std::map<int, Stereo> clips;
    Stereo output, music, effects;
    int busiest = 0;
};

TEST_F(BattleMixTest, TheBusiestWaveNeitherClipsNorDrownsItsEffects) {
    StartWave();
    for (int round = 0; round < 4; ++round) {
        for (int id = 1; id <= kEnemies; ++id) {
            EnemyManager::ins->SpawnUnit(id, Faction::kEnemy, 1);
            Listen();
        }
        for (int id = 1; id <= kAllies; ++id) {
            EnemyManager::ins->SpawnUnit(id, Faction::kAlly, 1);
            Listen();
        }
    }
    EnemyManager::ins->numberEnemy += 4 * kEnemies;
    for (int frame = 0; frame < 12 * 60; ++frame) Listen();

    Stereo whole = music;
    for (size_t i = 0; i < whole.size(); ++i) whole[i] += effects[i];
    const Levels heard = Measure(output), mixed = Measure(whole);
    const double musicPower = MeanPower(music), effectsPower = MeanPower(effects);
    std::printf(
        "heard: peak %.1f dB, loudness %.1f dB; unlimited mix: peak %.1f dB; music %.1f dB, effects "
        "%.1f dB of mean power; %d voices at most\n",
        heard.peak, heard.loudness, mixed.peak, musicPower, effectsPower, busiest);
    EXPECT_LT(mixed.peak, kHighestPeak);
    EXPECT_LT(heard.peak, kHighestPeak);
    EXPECT_GT(effectsPower, musicPower + kEffectsOverMusic);
    EXPECT_GT(busiest, 12) << "the stretch was not busy";
    EXPECT_FALSE(GamePlayManager::isLose);
    EXPECT_GT(EnemyManager::numberEnemyDie, kEnemies) << "too little happened";
}

}  // namespace
}  // namespace cog::sound
