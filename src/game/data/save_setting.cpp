/*
 * Keeps three stored switches, each with a cached copy. Reading goes to storage and refreshes the
 * cache; writing compares with the cache and stores only a change. For music and sound both paths
 * also update the flag in `ManagerAudio`.
 */
#include "game/data/save_setting.h"

#include "core/manager_audio.h"
#include "engine/base/process_state.h"
#include "engine/storage/storage.h"

namespace cog::SaveSetting {

namespace {

/// `heard` is where the sound player reads the switch, which is kept equal to the cache.
struct Switch {
    const char* key;
    // Null for a switch that no player flag mirrors, as with vibration.
    bool* heard = nullptr;
    bool cached = true;

    bool Read() {
        cached = Storage::Saves().Get(key, true);
        if (heard) *heard = cached;
        return cached;
    }

    /// Whether it changed.
    bool Write(bool on) {
        // Compared with the cache, not with storage, so a stored value counts here only once
        // `Read` has fetched it.
        if (on == cached) return false;
        cached = on;
        if (heard) *heard = on;
        Storage::Saves().Set(key, on);
        return true;
    }
};

Switch isMusic{"settingMusic", &ManagerAudio::musicOn};
Switch isSound{"settingSound", &ManagerAudio::soundOn};
Switch isShaptic{"settingHapstics"};
COG_PROCESS_STATE(isMusic, isSound, isShaptic);

}  // namespace

bool ISMUSIC() { return isMusic.Read(); }
bool ISSOUND() { return isSound.Read(); }
bool ISHAPTICS() { return isShaptic.Read(); }

void SetISMUSIC(bool on) {
    // An unchanged value must not mute or unmute again.
    if (!isMusic.Write(on)) return;
    if (on) return ManagerAudio::UnMuteMusic();
    ManagerAudio::MuteMusic();
}
void SetISSOUND(bool on) { isSound.Write(on); }
void SetISHAPTICS(bool on) { isShaptic.Write(on); }

}  // namespace cog::SaveSetting
