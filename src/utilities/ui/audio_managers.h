/// A pooled sound layer: one music source with fades, and effect sources shared out by clip with a limit on
/// plays at once. `HybirdAudioManager` plays the entries of a catalogue by id or position, `AudioManager`
/// the clips of a plain collection.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace cog {

class AudioSource;

namespace Utilities {

/// One entry of a catalogue: a sound and its variants.
struct Clip {
    void Describe(Fields& fields);
    bool operator<(const Clip& other) const { return id < other.id; }

    /// Steps through the variants in turn.
    AudioClip GetClipPlaySFX();
    /// A random variant, never the one before unless there is only one.
    AudioClip GetClipPlayMusic();
    AudioClip GetClipNow() const;
    void Reset() { isJustPlay = false; }

    /// The first names the entry.
    std::vector<std::string> fileName;
    int id = 0;
    /// Plays of the entry at once.
    int limitNumber = 1;
    std::vector<AudioClip> clip;
    int countPlay = 0;
    bool isJustPlay = false;
};

}  // namespace Utilities

/// One effect source and the entry that holds it; -1 when it is free.
struct DataAudioSources {
    bool operator<(const DataAudioSources& other) const { return id < other.id; }

    int id = -1;
    int indexAudioSource = 0;
};

/// assets/catalogues/HybirdAudioCollection.json, read once.
class HybirdAudioCollection {
public:
    /// Names a sound; nothing reads it.
    struct ClipDefinition {
        void Describe(Fields& fields) { fields("fileName", fileName)("id", id)("limitNumber", limitNumber); }

        std::vector<std::string> fileName;
        int id = 0;
        int limitNumber = 1;
    };

    static HybirdAudioCollection& Instance();
    void Describe(Fields& fields) { fields("SFXClips", SFXClips)("musicClips", musicClips); }

    /// The first entry with that id, or whose first name is `pName` in any case; `pIndex` is its position, or
    /// -1.
    Utilities::Clip* GetClipById(int pId, bool pIsMusic, int& pIndex);
    Utilities::Clip* GetClip(std::string_view pName, bool pIsMusic, int& pIndex);
    Utilities::Clip* GetClipByIndex(int pIndex, bool pIsMusic);

    std::vector<Utilities::Clip> SFXClips;
    std::vector<Utilities::Clip> musicClips;

private:
    std::vector<Utilities::Clip>& List(bool music) { return music ? musicClips : SFXClips; }
};

/// assets/catalogues/AudioCollection.json, read once.
class AudioCollection {
public:
    static AudioCollection& Instance();
    void Describe(Fields& fields) { fields("sfxClips", sfxClips)("musicClips", musicClips); }

    /// None outside the list.
    AudioClip GetMusicClip(int pIndex) const { return At(musicClips, pIndex); }
    AudioClip GetMusicClip(std::string_view pName) const;
    AudioClip GetMusicClip(std::string_view pName, int& pIndex) const {
        return Find(musicClips, pName, pIndex);
    }
    AudioClip GetSFXClip(int pIndex) const { return At(sfxClips, pIndex); }
    AudioClip GetSFXClip(std::string_view pName) const;
    AudioClip GetSFXClip(std::string_view pName, int& pIndex) const { return Find(sfxClips, pName, pIndex); }

    std::vector<AudioClip> sfxClips;
    std::vector<AudioClip> musicClips;

private:
    static AudioClip At(const std::vector<AudioClip>& list, int index);
    static AudioClip Find(const std::vector<AudioClip>& list, std::string_view name, int& index);
};

class BaseAudioManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// One free slot for each effect source.
    void Init();
    /// Takes the sources on the node and below: the first plays music, the rest effects, at least 16 of them.
    void CreateAudioSources();
    Ref<AudioSource> CreateMoreSFXSource();
    /// None when the clip plays as often as it may already.
    Ref<AudioSource> GetSFXSouce(AudioClip pClip, int pLimitNumber, bool pLoop);
    Ref<AudioSource> GetSFXSouce(int pClipID, int pLimitNumber, bool pLoop);
    /// At most once a frame for each entry.
    void PlaySFX(Utilities::Clip* pClip, int limitNumber, bool pLoop, float pPitchRandomMultiplier);
    void StopSFX(const Utilities::Clip* pClip);
    void StopSFXs();

    /// A fade of any length takes 3 s.
    void PlayMusic(AudioClip pClip, bool pLoop, float pFadeDuration, float pVolume);
    /// Plays the clip on the music source, even while music is off.
    void PlayMusic(float pFadeDuration, float pVolume);
    /// A fade of any length takes 1 s and then calls back; a stop without one does not.
    void StopMusic(float pFadeDuration, Callback<> pOnComplete);
    void SetMusicVolume(float pValue, float pFadeDuration, Callback<> pOnComplete);
    void SetSFXVolume(float pValue, float pFadeDuration, Callback<> pOnComplete);
    void EnableMusic(bool pValue);
    void EnableSFX(bool pValue);
    void PauseMusic();
    void ResumeMusic();
    void BeforeViewVideo();
    void AfterViewVideo();

    bool EnabledSFX() const { return mEnabledSFX; }
    bool EnabledMusic() const { return mEnabledMusic; }
    float MusicVolume() const;
    const std::vector<Ref<AudioSource>>& SFXSources() const { return mSFXSources; }
    const std::vector<DataAudioSources>& Slots() const { return mSFXBattleSources; }

    bool mEnabledSFX = true;
    bool mEnabledMusic = true;
    std::vector<Ref<AudioSource>> mSFXSources;
    Ref<AudioSource> mSFXSourceUnlimited;
    Ref<AudioSource> mMusicSource;

protected:
    void LateUpdate() override;

    int idMusicJustPlay = -1;

private:
    Ref<AudioSource> ChooseSource(int clipId, int limit, bool loop);
    Ref<AudioSource> Take(DataAudioSources& slot, int clipId);
    void StartMusic(float fadeDuration, float volume);
    void Fade(float seconds, Callback<float> onProgress, Callback<> onComplete);
    Routine IELerp(float seconds, Callback<float> onProgress, Callback<> onComplete);

    std::vector<Utilities::Clip*> listSFXsoundJustPlay;
    std::vector<DataAudioSources> mSFXBattleSources;
    bool mStopPlaying = false;
    /// One fade at a time: a new one takes over the music from the last.
    RoutineHandle musicFade_;
};

/// Plays the entries of `HybirdAudioCollection`.
class HybirdAudioManager final : public BaseAudioManager {
public:
    static Ref<HybirdAudioManager> Instance() { return mInstance; }

    void PlaySFXById(int pId, bool pLoop, float pPitchRandomMultiplier);
    void PlaySFXByIndex(int pIndex, bool pLoop, float pPitchRandomMultiplier);
    void StopSFXById(int pId);
    void StopSFXByIndex(int pIndex);
    /// A random variant of the entry, once through; the same entry while it plays is left alone.
    void PlayMusicById(int pId, bool pLoop, float pFadeDuration, float pVolume);

private:
    void OnCreate() override;

    static inline Ref<HybirdAudioManager> mInstance;
};

/// Plays the music of `AudioCollection`. Its effects are not wired to any source: it only says so in the log.
class AudioManager final : public BaseAudioManager {
public:
    static Ref<AudioManager> Instance() { return mInstance; }

    void PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration);
    void PlayMusicById(int pId, bool pLoop, float pFadeDuration, float pVolume);
    void PlaySFX(std::string_view pFileName, bool pLoop, float pPitchRandomMultiplier);
    void PlaySFX(int pIndex, bool pLoop, float pPitchRandomMultiplier);
    void StopSFX(std::string_view pFileName);
    void StopSFX(int pIndex);

private:
    void OnCreate() override;

    static inline Ref<AudioManager> mInstance;
};

/// Plays one of its named entries on the hybrid manager.
class HybirdAudioSFX final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void PlaySFX();
    void StopSFX();

    std::vector<std::string> mIdStrings;
    bool mIsLoop = false;
    float mPitchRandomMultiplier = 1;

private:
    void OnStart() override {
        if (!mInitialized) Init();
    }

    std::vector<int> mIndexs;
    bool mInitialized = false;
};

/// Plays one of its named clips on the plain manager.
class AudioSFX final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void PlaySFX();
    void StopSFX();

    std::vector<std::string> mClips;
    bool mIsLoop = false;
    float mPitchRandomMultiplier = 1;

private:
    std::vector<int> mIndexs;
    bool mInitialized = false;
};

}  // namespace cog
