/*
 * Checks the hybrid audio manager, the catalogues it plays from and the small components that play
 * by name. The fixture writes both catalogues before it loads the scene, then has the manager fill
 * its pool to sixteen effect sources. An effect request passes the entry's once-a-frame rule and
 * its limit before it gets a free source; music has a source of its own, with fades that run over
 * time. Step and Wait are therefore part of the logic: without a Step between them, two requests
 * for one entry start one sound.
 */
#include "utilities/ui/audio_managers.h"

#include <algorithm>
#include <set>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace cog {
namespace {

// These ids must match the id fields in the catalogue written below.
constexpr int kClick = 1;
constexpr int kHits = 2;
constexpr int kMesh = 3;
// The limit of 40 lets this entry fill all sixteen sources, which the smaller limits would
// prevent.
constexpr int kDrone = 4;
constexpr int kBattleMusic = 10;
constexpr int kHomeMusic = 11;

/// A hybrid manager with a music source and two effect sources, which it fills up to sixteen.
class AudioManagersTest : public EngineTest {
protected:
    AudioManagersTest() {
        WriteAsset("catalogues/HybirdAudioCollection.json", R"({
          "SFXClips": [
            {"fileName": ["Click"], "id": 1, "limitNumber": 2, "clip": ["click"]},
            {"fileName": ["Hit", "Hit2"], "id": 2, "limitNumber": 3, "clip": ["hit_tin", "hit_wood", "hit_straw"]},
            {"fileName": ["Mesh"], "id": 3, "clip": ["gear_mesh"]},
            {"fileName": ["Drone"], "id": 4, "limitNumber": 40, "clip": ["music_home"]}],
          "musicClips": [
            {"fileName": ["Battle"], "id": 10, "clip": ["music_battle", "music_home", "level_up"]},
            {"fileName": ["Home"], "id": 11, "clip": ["music_home"]}]})");
        WriteAsset("catalogues/AudioCollection.json",
                   R"({"sfxClips": ["click", "drop"], "musicClips": ["music_home", "music_battle"]})");
        LoadSceneText(R"([{"name": "Audio", "HybirdAudioManager": {}, "children": [
            {"name": "A", "AudioSource": {}}, {"name": "B", "AudioSource": {}}, {"name": "C", "AudioSource": {}}]}])");
        audio = HybirdAudioManager::Instance();
        audio->CreateAudioSources();
    }

    int Playing() const {
        return static_cast<int>(std::ranges::count_if(
            audio->SFXSources(), [](const Ref<AudioSource>& source) { return source->IsPlaying(); }));
    }

    // Returns the catalogue's own record, whose turn of variants moves on with each effect drawn
    // from it. The id must exist in the chosen list, because the result is dereferenced.
    static Utilities::Clip& Entry(int id, bool music = false) {
        int index = 0;
        return *HybirdAudioCollection::Instance().GetClipById(id, music, index);
    }

    Ref<HybirdAudioManager> audio;
};

TEST_F(AudioManagersTest, TheSourcesAreNamedAndFilledUpToSixteen) {
    EXPECT_EQ(audio->mMusicSource->node().Name(), "Music");
    ASSERT_EQ(audio->SFXSources().size(), 16u);
    EXPECT_EQ(audio->SFXSources()[1]->node().Name(), "SFX_1");
    EXPECT_EQ(audio->SFXSources()[15]->node().Name(), "SFX_15");
    EXPECT_EQ(audio->Slots().size(), 16u);

    // Every source busy: the next play makes one more.
    for (int i = 0; i < 16; ++i) {
        audio->PlaySFXById(kDrone, false, 1);
        Step();
    }
    EXPECT_EQ(Playing(), 16);
    audio->PlaySFXById(kDrone, false, 1);
    ASSERT_EQ(audio->SFXSources().size(), 17u);
    EXPECT_EQ(audio->SFXSources()[16]->node().Name(), "SFX_16");
    EXPECT_TRUE(audio->SFXSources()[16]->IsPlaying());
}

TEST_F(AudioManagersTest, AnEntryPlaysOnceAFrameAndNoMoreOftenThanItsLimit) {
    audio->PlaySFXById(kClick, false, 1);
    audio->PlaySFXById(kClick, false, 1);
    EXPECT_EQ(Playing(), 1);
    // The second request fell in the same frame and was dropped. The next frame brings the count
    // to 2, the limit of this entry, so the start after that is refused.
    Step();
    audio->PlaySFXById(kClick, false, 1);
    Step();
    audio->PlaySFXById(kClick, false, 1);
    EXPECT_EQ(Playing(), 2);

    // Once they end their sources are free again.
    Wait(AudioClip::Named("click").Length() + 0.1f);
    EXPECT_EQ(Playing(), 0);
    audio->PlaySFXById(kClick, false, 1);
    EXPECT_EQ(Playing(), 1);
    audio->StopSFXById(kClick);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioManagersTest, ALoopAskedAgainKeepsItsOwnSource) {
    // A one-shot on the last source, then the loop on the one before it.
    audio->PlaySFXById(kClick, false, 1);
    Step();
    audio->PlaySFXById(kMesh, true, 1);
    const auto loops = [this] {
        return std::ranges::count_if(audio->SFXSources(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() == AudioClip::Named("gear_mesh");
        });
    };
    EXPECT_EQ(loops(), 1);
    // The click ends and leaves a free source later in the list than the loop's.
    Wait(AudioClip::Named("click").Length() + 0.1f);
    // Asked again, the loop must be recognised on its own source. Taking a free one from the end
    // of the list would start it a second time.
    audio->PlaySFXById(kMesh, true, 1);
    Step();
    EXPECT_EQ(loops(), 1);
    audio->StopSFXById(kMesh);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioManagersTest, VariantsTakeTurnsForEffectsAndNeverRepeatForMusic) {
    Utilities::Clip& hits = Entry(kHits);
    std::vector<std::string_view> names;
    for (int i = 0; i < 4; ++i) names.push_back(hits.GetClipPlaySFX().Name());
    // The index moves on before it is used, so the turn starts at the second variant and wraps: 1,
    // 2, 0, 1.
    EXPECT_EQ(names, (std::vector<std::string_view>{"hit_wood", "hit_straw", "hit_tin", "hit_wood"}));

    Utilities::Clip& battle = Entry(kBattleMusic, true);
    std::set<std::string_view> heard;
    std::string_view last;
    for (int i = 0; i < 60; ++i) {
        const std::string_view next = battle.GetClipPlayMusic().Name();
        EXPECT_NE(next, last);
        // The assignment keeps the name for the next comparison and adds it to the set in one go.
        // Sixty draws leave ample room for all three variants to come up.
        heard.insert(last = next);
    }
    EXPECT_EQ(heard.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(kHomeMusic, true).GetClipPlayMusic().Name(), "music_home");
}

TEST_F(AudioManagersTest, APitchMultiplierSpreadsThePitchBothWays) {
    float lowest = 10, highest = 0;
    for (int i = 0; i < 60; ++i) {
        // A multiplier of 2 allows pitches from 1/2 to 2. The inner bounds 0.8 and 1.5 show that
        // sixty tries reach well to both sides of 1.
        audio->PlaySFXById(kDrone, false, 2);
        for (const Ref<AudioSource>& source : audio->SFXSources()) {
            if (!source->IsPlaying()) continue;
            lowest = std::min(lowest, source->Pitch());
            highest = std::max(highest, source->Pitch());
        }
        audio->StopSFXs();
        Step();
    }
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LT(lowest, 0.8f);
    EXPECT_LE(highest, 2);
    EXPECT_GT(highest, 1.5f);
}

TEST_F(AudioManagersTest, MusicFadesInOverThreeSecondsAndOutOverOne) {
    // The passed fade time of 0.5 does not shorten the three seconds: after 1.5 the volume is 0.8
    // * 1.5 / 3 = 0.4. The source does not loop although true is passed, as music of an entry is
    // started again by the late step.
    audio->PlayMusicById(kHomeMusic, true, 0.5f, 0.8f);
    AudioSource& music = *audio->mMusicSource;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.IsLooping());
    Wait(1.5f);
    EXPECT_NEAR(audio->MusicVolume(), 0.4f, 0.02f);
    Wait(1.55f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.8f);

    int stopped = 0;
    float volumeAtStop = 0;
    // The passed 5 seconds do not count either. The fade starts from full volume, not from 0.8, so
    // half a second leaves 0.5, and the volume is back at 1 when the callback runs.
    audio->StopMusic(5, {audio, [&] {
                             ++stopped;
                             volumeAtStop = audio->MusicVolume();
                         }});
    Wait(0.5f);
    EXPECT_NEAR(audio->MusicVolume(), 0.5f, 0.02f);
    EXPECT_TRUE(music.IsPlaying());
    Wait(0.55f);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(volumeAtStop, 1);
    // Stopped music of an entry starts again from the late step, with a fade-in.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(audio->MusicVolume(), 0.1f);

    // A time of zero stops at once and skips the callback, so the count stays at 1.
    audio->StopMusic(0, {audio, [&] { ++stopped; }});
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(stopped, 1);
}

TEST_F(AudioManagersTest, ANewTrackTakesOverFromAFadeOut) {
    audio->PlayMusic(AudioClip::Named("music_home"), true, 0, 1);
    audio->StopMusic(1, nullptr);
    Wait(0.3f);
    audio->PlayMusic(AudioClip::Named("music_battle"), true, 0, 1);
    // Waits past the end of the one second fade-out begun earlier, which would stop the new track
    // if it were still running.
    Wait(1);
    EXPECT_TRUE(audio->mMusicSource->IsPlaying());
    EXPECT_EQ(audio->MusicVolume(), 1);

    // A change of volume while a stop is under way is ignored.
    audio->StopMusic(1, nullptr);
    audio->SetMusicVolume(0.2f, 0, nullptr);
    audio->SetSFXVolume(0.2f, 0, nullptr);
    // The stop of the music holds back changes to the effects as well, so their volume is still 1.
    EXPECT_EQ(audio->SFXSources()[0]->Volume(), 1);
}

TEST_F(AudioManagersTest, SwitchesMuteAndSilence) {
    audio->PlayMusicById(kHomeMusic, true, 0, 1);
    audio->EnableSFX(false);
    EXPECT_TRUE(std::ranges::all_of(audio->SFXSources(), &AudioSource::IsMuted));
    audio->PlaySFXById(kClick, false, 1);
    EXPECT_EQ(Playing(), 0);
    audio->EnableSFX(true);
    EXPECT_TRUE(std::ranges::none_of(audio->SFXSources(), &AudioSource::IsMuted));

    audio->EnableMusic(false);
    EXPECT_TRUE(audio->mMusicSource->IsMuted());
    audio->EnableMusic(true);
    audio->BeforeViewVideo();
    EXPECT_EQ(audio->MusicVolume(), 0);
    audio->AfterViewVideo();
    EXPECT_EQ(audio->MusicVolume(), 1);
    audio->SetSFXVolume(0.3f, 0, nullptr);
    EXPECT_FLOAT_EQ(audio->SFXSources()[3]->Volume(), 0.3f);
}

TEST_F(AudioManagersTest, TheCataloguesAnswerByIdNameAndPosition) {
    HybirdAudioCollection& hybrid = HybirdAudioCollection::Instance();
    int index = 0;
    // The match ignores case, and index receives the position in the list. Hit2 is the second file
    // name of its entry and is not matched, so it yields nothing and -1.
    EXPECT_EQ(hybrid.GetClip("mesh", false, index)->id, kMesh);
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(hybrid.GetClip("Hit2", false, index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(hybrid.GetClipById(kHomeMusic, true, index)->fileName[0], "Home");
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(hybrid.GetClipByIndex(4, false));

    const AudioCollection& plain = AudioCollection::Instance();
    EXPECT_EQ(plain.GetSFXClip("drop", index).Name(), "drop");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(plain.GetMusicClip(1).Name(), "music_battle");
    EXPECT_FALSE(plain.GetMusicClip(2));
    EXPECT_FALSE(plain.GetSFXClip(-1));
    EXPECT_FALSE(plain.GetSFXClip("missing", index));
    EXPECT_EQ(index, -1);
}

TEST_F(AudioManagersTest, TheSmallComponentsPlayOneOfTheirNames) {
    const Ref<HybirdAudioSFX> hybrid = Add<HybirdAudioSFX>();
    hybrid->mIdStrings = {"click", "Nowhere"};
    hybrid->Init();
    EXPECT_TRUE(TakeError("Not found SFX id Nowhere"));
    // A pick among the names may start nothing, so several tries are allowed, each in its own
    // frame.
    for (int i = 0; i < 10 && Playing() == 0; ++i) {
        hybrid->PlaySFX();
        Step();
    }
    EXPECT_EQ(Playing(), 1);
    hybrid->StopSFX();
    EXPECT_EQ(Playing(), 0);

    // The plain manager only names what it would play.
    Add<AudioManager>();
    const Ref<AudioSFX> none = Add<AudioSFX>();
    none->PlaySFX();
    none->StopSFX();
    EXPECT_EQ(LogCount("EEEEEEEERRRR"), 0);
    const Ref<AudioSFX> two = Add<AudioSFX>();
    two->mClips = {"click", "drop"};
    two->PlaySFX();
    EXPECT_EQ(LogCount("EEEEEEEERRRR"), 1);
    two->StopSFX();
    // Playing logs one line for the picked clip and stopping logs one for each of the two, 1 + 2 =
    // 3.
    EXPECT_EQ(LogCount("EEEEEEEERRRR"), 3);
}

TEST_F(AudioManagersTest, ASecondManagerLeaves) {
    const Ref<HybirdAudioManager> second = Add<HybirdAudioManager>();
    const Ref<AudioManager> plain = Add<AudioManager>();
    const Ref<AudioManager> plainAgain = Add<AudioManager>();
    // The surplus managers are gone after a frame, and the Ref to each turns false. The two kinds
    // keep separate instances, so one of each remains.
    Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(plainAgain);
    EXPECT_EQ(HybirdAudioManager::Instance(), audio);
    EXPECT_EQ(AudioManager::Instance(), plain);
}

}  // namespace
}  // namespace cog
