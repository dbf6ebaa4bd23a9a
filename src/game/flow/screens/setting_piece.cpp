/*
 * Shows one stored on/off setting and flips it on a press. The type field picks which setting a
 * piece stands for, and SaveSetting holds the truth, since the piece keeps no copy of the state. A
 * press writes the new value, passes it on to the audio where needed, and then redraws through
 * Init.
 */
#include "game/flow/screens/setting_piece.h"

#include "core/manager_audio.h"
#include "game/data/save_setting.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(SettingPiece);

void SettingPiece::Describe(Fields& fields) {
    fields("imgOn", imgOn)("imgOff", imgOff)("type", type)("btn", btn)("iconOn", iconOn);
}

// Only wires the button. The images follow the stored setting once Init has been called, so the
// owner must call it before the piece is seen.
void SettingPiece::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { OnSetting(); });
}

void SettingPiece::Init() {
    switch (type) {
        case TypeSetting::Sound: return SetUp(SaveSetting::ISSOUND());
        case TypeSetting::Music: return SetUp(SaveSetting::ISMUSIC());
        case TypeSetting::Haptic: return SetUp(SaveSetting::ISHAPTICS());
    }
}

// The on image and its icon go together and the off image is their opposite, so the two looks
// never show at once.
void SettingPiece::SetUp(bool on) {
    ComponentExtension::SetActive(imgOn.Get(), on);
    ComponentExtension::SetActive(iconOn.Get(), on);
    ComponentExtension::SetActive(imgOff.Get(), !on);
}

void SettingPiece::OnSetting() {
    switch (type) {
        case TypeSetting::Sound: {
            const bool on = !SaveSetting::ISSOUND();
            SaveSetting::SetISSOUND(on);
            // ManagerAudio has a flag of its own beside the stored setting; both must change
            // together, or the sound would not match the switch.
            ManagerAudio::soundOn = on;
            break;
        }
        case TypeSetting::Music: {
            const bool on = !SaveSetting::ISMUSIC();
            SaveSetting::SetISMUSIC(on);
            ManagerAudio::musicOn = on;
            // Music also needs an explicit mute or unmute besides the flag.
            if (on) {
                ManagerAudio::UnMuteMusic();
            } else {
                ManagerAudio::MuteMusic();
            }
            break;
        }
        case TypeSetting::Haptic: SaveSetting::SetISHAPTICS(!SaveSetting::ISHAPTICS()); break;
    }
    // Redraws from the stored value, so the switch shows what was really kept.
    Init();
}

}  // namespace cog
