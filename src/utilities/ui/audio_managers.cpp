/*
 * Plays music on one source and effects on a pool of sources, with clips taken from catalogues
 * that are loaded at first use. A hybrid play call looks up a catalogue entry, which picks one of
 * its variants, and the base manager then finds a source for it within the entry's limit. Slots
 * tie each pooled source to the id it was taken for, and must stay in step with the source list.
 * Music volume changes over time share a single fade routine, so a new fade replaces the one
 * before. At the end of the frame LateUpdate resets the entries just played and starts music again
 * where it has ended. The small effect components turn names into catalogue indices once and pass
 * a random one to their manager.
 */
#include "utilities/ui/audio_managers.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "utilities/common/debug.h"

namespace cog {

COG_COMPONENT(HybirdAudioManager);
COG_COMPONENT(AudioManager);
COG_COMPONENT(HybirdAudioSFX);
COG_COMPONENT(AudioSFX);

namespace {

constexpr std::string_view kHybridCatalogue = "catalogues/HybirdAudioCollection.json";
constexpr std::string_view kPlainCatalogue = "catalogues/AudioCollection.json";
/// A scene with this few effect sources gets a full set.
constexpr std::size_t kFewSources = 4;
constexpr std::size_t kFullSources = 16;
// StartMusic fades over this time whenever it is asked for a positive duration; the caller's
// number only decides whether there is a fade.
constexpr float kFadeInSeconds = 3;
// Used by StopMusic in the same way: a positive duration of any length fades over this time.
constexpr float kFadeOutSeconds = 1;
constexpr std::string_view kStubLine = "EEEEEEEERRRRRRRRRRRRRRRRRRORRRRRRRRRRRRRRRR";

// A missing file gives an empty catalogue, which the Instance methods then keep, so lookups find
// nothing and the warning is not repeated at each play.
template <class Catalogue>
Catalogue LoadCatalogue(std::string_view path) {
    if (Assets::Exists(path)) return Assets::Load<Catalogue>(path);
    Log::Warning("There is no {}: no sound will play from it", path);
    return {};
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               // The casts matter: std::tolower is undefined for a negative char, which bytes
               // outside ASCII can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// A random factor on the pitch: below or above 1 with even chances, up to `multiplier` either way.
float RandomPitch(float multiplier) {
    // A factor of 1 leaves nothing to vary, and 0 or less has no usable inverse. A multiplier of 2
    // gives 0.5 to 1 half of the time and 1 to 2 otherwise.
    if (multiplier == 1 || multiplier <= 0) return 1;
    if (Random::Value() < 0.5f) return Random::Range(1 / multiplier, 1.f);
    return Random::Range(1.f, multiplier);
}

}  // namespace

namespace Utilities {

void Clip::Describe(Fields& fields) {
    fields("fileName", fileName)("id", id)("limitNumber", limitNumber)("clip", clip);
    fields.State("countPlay", countPlay).State("isJustPlay", isJustPlay);
}

// Takes the variants in turn, stepping before it reads: with three variants and countPlay at 0,
// the next calls give 1, 2 and 0. The empty check also keeps the remainder from dividing by zero.
AudioClip Clip::GetClipPlaySFX() {
    if (clip.empty()) return {};
    countPlay = clip.size() == 1 ? 0 : (countPlay + 1) % static_cast<int>(clip.size());
    return clip[countPlay];
}

// Picks at random, but not the variant countPlay stands on. With three variants and countPlay at
// 2, a draw of 2 moves to 3 and wraps to 0. A single variant has no alternative and is returned as
// it is.
AudioClip Clip::GetClipPlayMusic() {
    const int count = static_cast<int>(clip.size());
    if (count < 2) return clip.empty() ? AudioClip{} : clip[0];
    int pick = Random::Range(0, count);
    if (pick == countPlay) ++pick;
    if (pick >= count) pick = 0;
    countPlay = pick;
    return clip[countPlay];
}

// The variant picked last, by which StopSFX finds the sources to stop. An index outside the list
// gives an empty clip.
AudioClip Clip::GetClipNow() const {
    return countPlay >= 0 && countPlay < static_cast<int>(clip.size()) ? clip[countPlay] : AudioClip{};
}

}  // namespace Utilities

namespace {

// Read at the first use. Their entries count plays by frame, so a new run of the engine reads them afresh.
std::optional<HybirdAudioCollection> hybridCollection;
std::optional<AudioCollection> plainCollection;
COG_PROCESS_STATE(hybridCollection, plainCollection);

}  // namespace

// The managers hold pointers to these entries until LateUpdate, so the lists must not grow or
// shrink once they are in use.
HybirdAudioCollection& HybirdAudioCollection::Instance() {
    if (hybridCollection) return *hybridCollection;
    HybirdAudioCollection& loaded =
        hybridCollection.emplace(LoadCatalogue<HybirdAudioCollection>(kHybridCatalogue));
    for (Utilities::Clip& entry : loaded.SFXClips) entry.Reset();
    for (Utilities::Clip& entry : loaded.musicClips) entry.Reset();
    return loaded;
}

// With a duplicate id the first entry wins. No match gives null and an index of -1, which
// GetClipByIndex in turn answers with null.
Utilities::Clip* HybirdAudioCollection::GetClipById(int pId, bool pIsMusic, int& pIndex) {
    std::vector<Utilities::Clip>& list = List(pIsMusic);
    const auto found = std::ranges::find(list, pId, &Utilities::Clip::id);
    pIndex = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    return found == list.end() ? nullptr : &*found;
}

Utilities::Clip* HybirdAudioCollection::GetClip(std::string_view pName, bool pIsMusic, int& pIndex) {
    std::vector<Utilities::Clip>& list = List(pIsMusic);
    const auto found = std::ranges::find_if(list, [pName](const Utilities::Clip& entry) {
        // Only the first file name of an entry counts, compared without regard to case. Entries
        // with no file name are passed over, as there is no element 0 to read.
        return !entry.fileName.empty() && SameName(entry.fileName[0], pName);
    });
    pIndex = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    return found == list.end() ? nullptr : &*found;
}

// Any index is accepted, including the -1 of a failed lookup, and gives null when it is outside
// the list.
Utilities::Clip* HybirdAudioCollection::GetClipByIndex(int pIndex, bool pIsMusic) {
    std::vector<Utilities::Clip>& list = List(pIsMusic);
    return pIndex >= 0 && pIndex < static_cast<int>(list.size()) ? &list[pIndex] : nullptr;
}

AudioCollection& AudioCollection::Instance() {
    if (!plainCollection) plainCollection.emplace(LoadCatalogue<AudioCollection>(kPlainCatalogue));
    return *plainCollection;
}

AudioClip AudioCollection::GetMusicClip(std::string_view pName) const {
    int index = 0;
    return GetMusicClip(pName, index);
}

AudioClip AudioCollection::GetSFXClip(std::string_view pName) const {
    int index = 0;
    return GetSFXClip(pName, index);
}

AudioClip AudioCollection::At(const std::vector<AudioClip>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : AudioClip{};
}

// Unlike the hybrid lookup by name, this one compares case as well.
AudioClip AudioCollection::Find(const std::vector<AudioClip>& list, std::string_view name, int& index) {
    const auto found = std::ranges::find(list, name, &AudioClip::Name);
    index = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    return found == list.end() ? AudioClip{} : *found;
}

void BaseAudioManager::Describe(Fields& fields) {
    fields("mEnabledSFX", mEnabledSFX)("mEnabledMusic", mEnabledMusic)("mSFXSources", mSFXSources);
    fields("mSFXSourceUnlimited", mSFXSourceUnlimited)("mMusicSource", mMusicSource);
    fields.State("mStopPlaying", mStopPlaying).State("idMusicJustPlay", idMusicJustPlay);
}

// Gives each source a slot, with -1 for one that no clip holds. The music id also starts at -1,
// standing for no track asked for yet.
void BaseAudioManager::Init() {
    mSFXBattleSources.clear();
    for (std::size_t i = 0; i < mSFXSources.size(); ++i) {
        mSFXBattleSources.push_back({-1, static_cast<int>(i)});
    }
    idMusicJustPlay = -1;
}

void BaseAudioManager::CreateAudioSources() {
    std::vector<Ref<AudioSource>> sources = node().GetComponentsInChildren<AudioSource>();
    if (sources.empty()) return;
    // The first source found becomes the music source and the rest are for effects, so the order
    // of the children decides. With five sources found, four are for effects and twelve more are
    // made to reach 16; with six found, the five effect sources are kept as they are.
    mMusicSource = sources.front();
    mMusicSource->node().SetName("Music");
    mSFXSources.assign(sources.begin() + 1, sources.end());
    for (std::size_t i = 0; i < mSFXSources.size(); ++i)
        mSFXSources[i]->node().SetName(fmt::format("SFX_{}", i));
    if (mSFXSources.size() <= kFewSources) {
        while (mSFXSources.size() < kFullSources) CreateMoreSFXSource();
    }
    // The slots follow the sources, so that a set made after `Init` is used in full.
    for (std::size_t i = mSFXBattleSources.size(); i < mSFXSources.size(); ++i) {
        mSFXBattleSources.push_back({-1, static_cast<int>(i)});
    }
}

// Adds a source but no slot: the caller has to add the slot, or ChooseSource will not see the
// source. The name takes the count before the insert, which is also the new source's index.
Ref<AudioSource> BaseAudioManager::CreateMoreSFXSource() {
    const Ref<Node> holder = Node::Create(fmt::format("SFX_{}", mSFXSources.size()), &node());
    const Ref<AudioSource> source = holder->AddComponent<AudioSource>();
    // A source made while effects are off must be silent like the others.
    source->SetMute(!mEnabledSFX);
    mSFXSources.push_back(source);
    return source;
}

// The slot is held under the clip's instance id here, while PlaySFX holds it under the id of the
// catalogue entry.
Ref<AudioSource> BaseAudioManager::GetSFXSouce(AudioClip pClip, int pLimitNumber, bool pLoop) {
    return GetSFXSouce(pClip.InstanceId(), pLimitNumber, pLoop);
}

// Turns an exception from the choice, such as an empty pool or a slot whose index is out of range,
// into a logged error and null, which PlaySFX takes as nothing to play.
Ref<AudioSource> BaseAudioManager::GetSFXSouce(int pClipID, int pLimitNumber, bool pLoop) {
    try {
        return ChooseSource(pClipID, pLimitNumber, pLoop);
    } catch (const std::exception& failure) {
        Debug::LogError(fmt::format("Choosing a sound source failed: {}", failure.what()));
        return nullptr;
    }
}

Ref<AudioSource> BaseAudioManager::Take(DataAudioSources& slot, int clipId) {
    slot.id = clipId;
    return mSFXSources.at(slot.indexAudioSource);
}

// A looping sound ignores the limit and settles for an existing source, or null if all are busy. A
// one-shot sound with a limit may enlarge the pool; one without a limit shares the unlimited
// source and takes no slot.
Ref<AudioSource> BaseAudioManager::ChooseSource(int clipId, int limit, bool loop) {
    if (limit <= 0 && !loop) return mSFXSourceUnlimited;
    if (mSFXBattleSources.empty()) throw std::runtime_error("there are no effect sources");
    // Newest first. A plain pair of reverse iterators: clang's fuzzing build cannot take the range views.
    struct FromLast {
        std::vector<DataAudioSources>& list;
        auto begin() const { return list.rbegin(); }
        auto end() const { return list.rend(); }
    };
    const FromLast fromLast{mSFXBattleSources};
    if (loop) {
        // Its own source first: a second ask for a playing loop must not start it again elsewhere.
        for (DataAudioSources& slot : fromLast) {
            if (slot.id == clipId) return Take(slot, clipId);
        }
        for (DataAudioSources& slot : fromLast) {
            const Ref<AudioSource> source = mSFXSources.at(slot.indexAudioSource);
            if (!source->Clip() || !source->IsPlaying()) return Take(slot, clipId);
        }
        return nullptr;
    }
    // One pass does two jobs: it frees the slots whose sound has ended and counts the sources
    // still playing this id. With a limit of 2, the second one found playing refuses the request.
    int playing = 0;
    for (DataAudioSources& slot : fromLast) {
        const Ref<AudioSource> source = mSFXSources.at(slot.indexAudioSource);
        if (!source->IsPlaying()) {
            slot.id = -1;
            // The search below takes an empty clip as the sign of a free source.
            source->SetClip({});
        } else if (slot.id == clipId && ++playing >= limit) {
            return nullptr;
        }
    }
    for (DataAudioSources& slot : fromLast) {
        if (!mSFXSources.at(slot.indexAudioSource)->Clip()) return Take(slot, clipId);
    }
    // All sources are busy but the limit is not reached, so the pool grows by one source and its
    // matching slot.
    CreateMoreSFXSource();
    mSFXBattleSources.push_back({-1, static_cast<int>(mSFXSources.size() - 1)});
    return Take(mSFXBattleSources.back(), clipId);
}

// Starts an entry at most once until LateUpdate resets it, so that several requests in one frame
// do not pile up. The variant advances even when no source is granted.
void BaseAudioManager::PlaySFX(Utilities::Clip* pClip, int limitNumber, bool pLoop,
                               float pPitchRandomMultiplier) {
    if (!pClip || pClip->isJustPlay) return;
    const AudioClip variant = pClip->GetClipPlaySFX();
    const Ref<AudioSource> source = GetSFXSouce(pClip->id, limitNumber, pLoop);
    if (!source) return;
    // The source may have been used before, so volume, loop, clip and pitch are all set anew. This
    // also replaces a volume given by SetSFXVolume.
    source->SetVolume(1);
    source->SetLoop(pLoop);
    source->SetClip(variant);
    source->SetPitch(RandomPitch(pPitchRandomMultiplier));
    if (pLoop) {
        source->Play();
    } else {
        // The clip was set on the source as well, since StopSFX and ChooseSource recognise a
        // source in use by it.
        source->PlayOneShot(variant);
    }
    // The mark and the list belong together: LateUpdate resets only the entries that are listed.
    pClip->isJustPlay = true;
    listSFXsoundJustPlay.push_back(pClip);
}

// Stops each pooled source holding the variant picked last, then frees its slot. The unlimited
// source has no slot and is not reached.
void BaseAudioManager::StopSFX(const Utilities::Clip* pClip) {
    if (!pClip) return;
    const AudioClip now = pClip->GetClipNow();
    for (DataAudioSources& slot : mSFXBattleSources) {
        const Ref<AudioSource> source = mSFXSources.at(slot.indexAudioSource);
        if (!now || source->Clip() != now) continue;
        source->Stop();
        source->SetClip({});
        slot.id = -1;
    }
}

void BaseAudioManager::StopSFXs() {
    for (const Ref<AudioSource>& source : mSFXSources) {
        source->Stop();
        source->SetClip({});
    }
    // With the clips gone, the slots must let go of their ids too, or a later loop would be
    // matched to a source that no longer plays it.
    for (DataAudioSources& slot : mSFXBattleSources) slot.id = -1;
}

// Asking again for the track that is playing neither restarts it nor changes its volume. An empty
// clip leaves the current music alone.
void BaseAudioManager::PlayMusic(AudioClip pClip, bool pLoop, float pFadeDuration, float pVolume) {
    mStopPlaying = false;
    if (!pClip || !mMusicSource) return;
    if (mMusicSource->IsPlaying() && mMusicSource->Clip() == pClip) return;
    mMusicSource->SetClip(pClip);
    mMusicSource->SetLoop(pLoop);
    // The clip is already in place, so that EnableMusic can start it later.
    if (!mEnabledMusic) return;
    StartMusic(pFadeDuration, pVolume);
}

// Starts the clip the source already holds.
void BaseAudioManager::PlayMusic(float pFadeDuration, float pVolume) {
    mStopPlaying = false;
    if (mMusicSource) StartMusic(pFadeDuration, pVolume);
}

void BaseAudioManager::StartMusic(float fadeDuration, float volume) {
    // A fade-out still running would go on lowering the volume and then stop the new track.
    musicFade_.Stop();
    mMusicSource->Play();
    if (fadeDuration <= 0) return mMusicSource->SetVolume(volume);
    mMusicSource->SetVolume(0);
    const Ref<AudioSource> source = mMusicSource;
    Fade(kFadeInSeconds, {source, [source, volume](float part) { source->SetVolume(volume * part); }},
         {source, [source, volume] { source->SetVolume(volume); }});
}

// The callback belongs to the fade: it is called when the fade ends, not when the music stops at
// once or was not playing.
void BaseAudioManager::StopMusic(float pFadeDuration, Callback<> pOnComplete) {
    if (!mMusicSource || !mMusicSource->IsPlaying()) return;
    // Holds off SetMusicVolume and SetSFXVolume until the next PlayMusic clears it.
    mStopPlaying = true;
    musicFade_.Stop();
    if (pFadeDuration <= 0) return mMusicSource->Stop();
    const Ref<AudioSource> source = mMusicSource;
    // Starts from full volume whatever the current one is: a quarter of the way through, it stands
    // at 0.75.
    Fade(kFadeOutSeconds, {source, [source](float part) { source->SetVolume(1 - part); }},
         {source, [source, done = std::move(pOnComplete)] {
              // Put back before the stop, so that a later Play on this source is not silent.
              source->SetVolume(1);
              source->Stop();
              done();
          }});
}

// Moves in a straight line from the current volume: from 0.8 to 0.2, halfway is 0.5. It takes over
// from any fade in progress, including the fade-in of a new track.
void BaseAudioManager::SetMusicVolume(float pValue, float pFadeDuration, Callback<> pOnComplete) {
    if (mStopPlaying || !mMusicSource) return;
    const Ref<AudioSource> source = mMusicSource;
    const float from = source->Volume();
    Fade(pFadeDuration,
         {source, [source, from, pValue](float part) { source->SetVolume(from + (pValue - from) * part); }},
         {source, [source, pValue, done = std::move(pOnComplete)] {
              source->SetVolume(pValue);
              done();
          }});
}

// The change is immediate, since the duration is not used. It reaches the pooled sources but not
// the unlimited one.
void BaseAudioManager::SetSFXVolume(float pValue, float, Callback<> pOnComplete) {
    if (mStopPlaying) return;
    for (const Ref<AudioSource>& source : mSFXSources) source->SetVolume(pValue);
    pOnComplete();
}

// Switching music off mutes the source instead of stopping it, so the track runs on unheard. A
// source that is not playing is started here, which picks up a clip set while music was off.
void BaseAudioManager::EnableMusic(bool pValue) {
    mEnabledMusic = pValue;
    if (!mMusicSource) return;
    mMusicSource->SetMute(!pValue);
    if (!mMusicSource->IsPlaying()) mMusicSource->Play();
}

void BaseAudioManager::EnableSFX(bool pValue) {
    mEnabledSFX = pValue;
    for (const Ref<AudioSource>& source : mSFXSources) source->SetMute(!pValue);
}

void BaseAudioManager::PauseMusic() {
    if (mEnabledMusic && mMusicSource && mMusicSource->Clip()) mMusicSource->Pause();
}

void BaseAudioManager::ResumeMusic() {
    if (mEnabledMusic && mMusicSource && mMusicSource->Clip()) mMusicSource->Play();
}

// Only the volume drops: a pause could look to LateUpdate like a track that has ended.
// AfterViewVideo returns to full volume, not to the earlier level.
void BaseAudioManager::BeforeViewVideo() {
    if (mEnabledMusic && mMusicSource && mMusicSource->Clip()) mMusicSource->SetVolume(0);
}

void BaseAudioManager::AfterViewVideo() {
    if (mEnabledMusic && mMusicSource && mMusicSource->Clip()) mMusicSource->SetVolume(1);
}

float BaseAudioManager::MusicVolume() const { return mMusicSource ? mMusicSource->Volume() : 0; }

// The single handle keeps two fades from writing the music volume against each other.
void BaseAudioManager::Fade(float seconds, Callback<float> onProgress, Callback<> onComplete) {
    musicFade_.Stop();
    musicFade_ = StartRoutine(IELerp(seconds, std::move(onProgress), std::move(onComplete)));
}

// The time is checked before the division, so 0 seconds goes straight to the end. With 1 second
// and steps of 0.25, onProgress hears 0.25, 0.5 and 0.75; it never hears 1, so onComplete has to
// set the final value.
Routine BaseAudioManager::IELerp(float seconds, Callback<float> onProgress, Callback<> onComplete) {
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        if (elapsed >= seconds) break;
        onProgress(elapsed / seconds);
        co_await NextFrame{};
    }
    onComplete();
}

// Runs after the frame's play requests, which is what makes the mark on an entry last for the
// frame.
void BaseAudioManager::LateUpdate() {
    for (std::size_t i = listSFXsoundJustPlay.size(); i-- > 0;) listSFXsoundJustPlay[i]->Reset();
    listSFXsoundJustPlay.clear();
    if (!mEnabledMusic || !mMusicSource || mMusicSource->IsPlaying()) return;
    // A finished track is followed by another variant of its entry, and a stopped one starts again.
    if (const Ref<HybirdAudioManager> hybrid = HybirdAudioManager::Instance()) {
        // The id stays the same, and PlayMusicById picks the next variant because the source is no
        // longer playing. While the id is -1 and no entry has that id, nothing starts.
        hybrid->PlayMusicById(idMusicJustPlay, false, kFadeInSeconds, 1);
    }
}

// The first manager created stays the shared one; a later one destroys its own node.
void HybirdAudioManager::OnCreate() {
    if (!mInstance) {
        mInstance = this;
    } else {
        node().Destroy();
    }
    Init();
}

void HybirdAudioManager::PlaySFXById(int pId, bool pLoop, float pPitchRandomMultiplier) {
    if (!mEnabledSFX) return;
    int index = 0;
    // The index is required by the lookup but not needed here. An unknown id gives null and plays
    // nothing.
    Utilities::Clip* entry = HybirdAudioCollection::Instance().GetClipById(pId, false, index);
    if (entry) PlaySFX(entry, entry->limitNumber, pLoop, pPitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXByIndex(int pIndex, bool pLoop, float pPitchRandomMultiplier) {
    if (!mEnabledSFX) return;
    Utilities::Clip* entry = HybirdAudioCollection::Instance().GetClipByIndex(pIndex, false);
    if (entry) PlaySFX(entry, entry->limitNumber, pLoop, pPitchRandomMultiplier);
}

void HybirdAudioManager::StopSFXById(int pId) {
    int index = 0;
    // An unknown id arrives as null, which StopSFX ignores.
    StopSFX(HybirdAudioCollection::Instance().GetClipById(pId, false, index));
}

void HybirdAudioManager::StopSFXByIndex(int pIndex) {
    StopSFX(HybirdAudioCollection::Instance().GetClipByIndex(pIndex, false));
}

// Always plays without looping, whatever is asked: the track has to end for LateUpdate to move on
// to another variant.
void HybirdAudioManager::PlayMusicById(int pId, bool, float pFadeDuration, float pVolume) {
    // Asking again for the running track must not switch it to another variant.
    if (pId == idMusicJustPlay && mMusicSource && mMusicSource->IsPlaying()) return;
    int index = 0;
    if (Utilities::Clip* entry = HybirdAudioCollection::Instance().GetClipById(pId, true, index)) {
        BaseAudioManager::PlayMusic(entry->GetClipPlayMusic(), false, pFadeDuration, pVolume);
    }
    // Kept even if the entry is unknown or music is off, since LateUpdate starts music from this
    // id.
    idMusicJustPlay = pId;
}

void AudioManager::OnCreate() {
    if (!mInstance) return void(mInstance = this);
    node().Destroy();
}

// A name that is not in the catalogue gives an empty clip, and the music already playing goes on.
void AudioManager::PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration) {
    BaseAudioManager::PlayMusic(AudioCollection::Instance().GetMusicClip(pFileName), pLoop, pFadeDuration, 1);
}

void AudioManager::PlayMusicById(int pId, bool pLoop, float pFadeDuration, float pVolume) {
    BaseAudioManager::PlayMusic(AudioCollection::Instance().GetMusicClip(pId), pLoop, pFadeDuration, pVolume);
}

void AudioManager::PlaySFX(std::string_view pFileName, bool, float) {
    if (!mEnabledSFX) return;
    AudioCollection::Instance().GetSFXClip(pFileName);
    Log::Info("{}", kStubLine);
}

void AudioManager::PlaySFX(int pIndex, bool, float) {
    if (!mEnabledSFX) return;
    AudioCollection::Instance().GetSFXClip(pIndex);
    Log::Info("{}", kStubLine);
}

void AudioManager::StopSFX(std::string_view pFileName) {
    AudioCollection::Instance().GetSFXClip(pFileName);
    Log::Info("{}", kStubLine);
}

void AudioManager::StopSFX(int pIndex) {
    AudioCollection::Instance().GetSFXClip(pIndex);
    Log::Info("{}", kStubLine);
}

void HybirdAudioSFX::Describe(Fields& fields) {
    fields("mIdStrings", mIdStrings)("mIsLoop", mIsLoop)("mPitchRandomMultiplier", mPitchRandomMultiplier);
    fields.State("mIndexs", mIndexs);
}

// Looks the names up once, so that later plays go by index without comparing text.
void HybirdAudioSFX::Init() {
    mInitialized = true;
    mIndexs.clear();
    for (const std::string& name : mIdStrings) {
        int index = -1;
        if (!HybirdAudioCollection::Instance().GetClip(name, false, index))
            Log::Error("Not found SFX id {}", name);
        // A name not found still adds its -1, which keeps the indices in line with the names. If
        // the draw falls on it, nothing is heard.
        mIndexs.push_back(index);
    }
}

void HybirdAudioSFX::PlaySFX() {
    if (!mInitialized) Init();
    if (mIndexs.empty()) return;
    const int index = mIndexs[Random::Range(0, static_cast<int>(mIndexs.size()))];
    if (const Ref<HybirdAudioManager> manager = HybirdAudioManager::Instance()) {
        manager->PlaySFXByIndex(index, mIsLoop, mPitchRandomMultiplier);
    }
}

void HybirdAudioSFX::StopSFX() {
    const Ref<HybirdAudioManager> manager = HybirdAudioManager::Instance();
    if (!manager) return;
    // Which entry was drawn is not remembered, so all of them are stopped.
    for (const int index : mIndexs) manager->StopSFXByIndex(index);
}

void AudioSFX::Describe(Fields& fields) {
    fields("mClips", mClips)("mIsLoop", mIsLoop)("mPitchRandomMultiplier", mPitchRandomMultiplier);
    fields.State("mIndexs", mIndexs);
}

// Starts from an empty list, so that running it again does not add the same indices twice.
void AudioSFX::Init() {
    mInitialized = true;
    mIndexs.clear();
    for (const std::string& name : mClips) {
        int index = -1;
        AudioCollection::Instance().GetSFXClip(name, index);
        mIndexs.push_back(index);
    }
}

void AudioSFX::PlaySFX() {
    if (!mInitialized) Init();
    const Ref<AudioManager> manager = AudioManager::Instance();
    // With no index there is nothing to draw from, and the draw below would read an empty list.
    if (mIndexs.empty() || !manager) return;
    manager->PlaySFX(mIndexs[Random::Range(0, static_cast<int>(mIndexs.size()))], mIsLoop,
                     mPitchRandomMultiplier);
}

void AudioSFX::StopSFX() {
    // Resolves the names first, so that a stop works even if this component has not played yet.
    if (!mInitialized) Init();
    const Ref<AudioManager> manager = AudioManager::Instance();
    if (!manager) return;
    for (const int index : mIndexs) manager->StopSFX(index);
}

}  // namespace cog
