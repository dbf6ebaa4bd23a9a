/// One switch of the settings: sound, music or vibration. A press flips its stored setting.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class JustButton;

enum class TypeSetting { Sound, Music, Haptic };
constexpr auto EnumNames(TypeSetting) { return std::array{"Sound", "Music", "Haptic"}; }

class SettingPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the stored state of the switch.
    void Init();
    void SetUp(bool on);
    void OnSetting();

    Ref<Node> imgOn;
    Ref<Node> imgOff;
    TypeSetting type = TypeSetting::Sound;
    Ref<JustButton> btn;
    Ref<Node> iconOn;

private:
    void OnCreate() override;
};

}  // namespace cog
