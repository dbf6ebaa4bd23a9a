#include "game/data/save_setting.h"

#include "engine/storage/storage.h"

namespace cog::SaveSetting {
namespace {

struct Switch {
    const char* key;
    bool cached = true;

    bool Read() { return cached = Storage::Saves().Get(key, true); }

    /// Whether it changed.
    bool Write(bool on) {
        if (on == cached) return false;
        cached = on;
        Storage::Saves().Set(key, on);
        return true;
    }
};

Switch isMusic{"settingMusic"};
Switch isSound{"settingSound"};
Switch isShaptic{"settingHapstics"};

}  // namespace

bool ISMUSIC() { return isMusic.Read(); }
bool ISSOUND() { return isSound.Read(); }
bool ISHAPTICS() { return isShaptic.Read(); }

void SetISMUSIC(bool on) { isMusic.Write(on); }
void SetISSOUND(bool on) { isSound.Write(on); }
void SetISHAPTICS(bool on) { isShaptic.Write(on); }

}  // namespace cog::SaveSetting
