/*
 * Measures the frame rate after start-up and takes away one graphics feature at a time until it
 * suffices. Init records what the scene has to lower and starts the routine, which times a batch
 * of frames, calls LowerOneStep when they took too long, pauses and measures again. The quality
 * level and the flags for shadows and post-processing are shared process-wide.
 */
#include "core/extras/manager_graphic.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/core_game.h"
#include "core/ez.h"
#include "engine/scene/scenes.h"

namespace cog {

COG_COMPONENT(SceneLight);

namespace {

int qualityLevel = QualitySettings::kHighest;

/// Lowers one thing; false when nothing is left to lower.
bool LowerOneStep() {
    if (QualitySettings::GetQualityLevel() > 0) {
        QualitySettings::DecreaseLevel();
        Ez::Log(fmt::format("Change Quality To: {}", QualitySettings::GetQualityLevel()));
        return true;
    }
    if (ManagerGraphic::postProcessing) {
        Ez::Log("Disable Postprocessing");
        if (ManagerGraphic::nPostProcessing) ManagerGraphic::nPostProcessing->SetActive(false);
        // The flag is cleared even when the node is gone; otherwise each later call would stop at
        // this step and never reach the shadows.
        ManagerGraphic::postProcessing = false;
        return true;
    }
    if (ManagerGraphic::shadow) {
        Ez::Log("Disable Shadow");
        if (ManagerGraphic::nLight) ManagerGraphic::nLight->shadows = LightShadows::None;
        ManagerGraphic::shadow = false;
        return true;
    }
    return false;
}

Routine AutoInitGraphic() {
    co_await Seconds{ManagerGraphic::kStartDelay};
    ManagerGraphic::IsAutoAdjust = true;
    for (bool done = false; !done;) {
        float total = 0;
        for (int frames = 0; frames < ManagerGraphic::kFramesMeasured; ++frames) {
            co_await NextFrame{};
            total += Time::Delta();
        }
        Ez::Log(fmt::format("FPS: {}", static_cast<float>(ManagerGraphic::kFramesMeasured) / total));
        // Sixty frames in 2 seconds log 30 FPS and end the loop; in 3 seconds they log 20 and cost
        // one step. From level 2 with both effects on, at most four steps are taken.
        done = ManagerGraphic::IsFastEnough(total) || !LowerOneStep();
        co_await Seconds{ManagerGraphic::kPause};
    }
    Ez::Log("Done Auto Graphic");
}

}  // namespace

int QualitySettings::GetQualityLevel() { return qualityLevel; }
// Clamping lets DecreaseLevel be called at 0 without going below it.
void QualitySettings::SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, kHighest); }
void QualitySettings::DecreaseLevel() { SetQualityLevel(qualityLevel - 1); }

bool ManagerGraphic::IsFastEnough(float totalSeconds) { return totalSeconds < kSlowestTotal; }

void ManagerGraphic::Init() {
    if (IsAutoAdjust) return;
    if (const Ref<Node> light = Scenes::FindWithTag(kLightTag)) {
        nLight = light->GetComponent<SceneLight>();
        // A light without a SceneLight counts as having no shadows, so that step is skipped.
        shadow = nLight && nLight->shadows != LightShadows::None;
    }
    nPostProcessing = Scenes::FindWithTag(kPostProcessingTag);
    postProcessing = nPostProcessing && nPostProcessing->IsActive();
    if (CoreGame::Instance) CoreGame::Instance->StartRoutine(AutoInitGraphic());
}

}  // namespace cog
