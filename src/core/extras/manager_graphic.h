/// Lowers the graphics quality step by step after start-up, until the game runs fast enough: the quality
/// level down to 0, then post-processing, then shadows.
#pragma once

#include "engine/scene/component.h"

namespace cog {

enum class LightShadows { None, Hard, Soft };
constexpr auto EnumNames(LightShadows) { return std::array{"None", "Hard", "Soft"}; }

/// The scene's light; what it lights is up to the renderer.
class SceneLight final : public Component {
public:
    void Describe(Fields& fields) override { fields("shadows", shadows); }
    LightShadows shadows = LightShadows::Soft;
};

/// The quality levels a scene may ask for, from 0, the cheapest.
namespace QualitySettings {
inline constexpr int kHighest = 2;
int GetQualityLevel();
void SetQualityLevel(int level);
void DecreaseLevel();
}  // namespace QualitySettings

namespace ManagerGraphic {

inline constexpr const char* kLightTag = "Light";
inline constexpr const char* kPostProcessingTag = "PostProcessing";
inline constexpr float kStartDelay = 2;
inline constexpr int kFramesMeasured = 60;
/// 60 frames in less than this are more than 24 frames a second.
inline constexpr float kSlowestTotal = 2.5f;
inline constexpr float kPause = 3;

inline bool IsAutoAdjust = false;
inline bool shadow = false;
inline Ref<SceneLight> nLight;
inline bool postProcessing = false;
inline Ref<Node> nPostProcessing;

/// Once a process; runs on the frame pump, and stops with it.
void Init();
bool IsFastEnough(float totalSeconds);

}  // namespace ManagerGraphic
}  // namespace cog
