/// Short messages shown one after another in one box: each fades in, stays for its own time and fades out.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cog {

class CanvasGroup;
class LayoutGroup;
class Text;

struct Toast {
    std::string mess;
    /// Seconds fully shown.
    float time = 0;
};

class ManagerToast final : public Component {
public:
    /// The first host made; later ones are never used.
    static inline Ref<ManagerToast> Instance;

    void Describe(Fields& fields) override;

    /// Does nothing without a host.
    static void Show(std::string mess, float time);
    /// A message equal to the last one queued is dropped.
    void AddToast(std::string mess, float time);

    Ref<CanvasGroup> canvas;
    /// The box, which takes the width of what it holds.
    Ref<LayoutGroup> layoutGroup;
    /// The text's own node, whose width the host sets: the text's natural width, or `maxWidth` for a long
    /// one, which then wraps.
    Ref<Node> layoutElement;
    Ref<Text> txtContent;
    std::vector<Toast> listToast;
    float maxWidth = 800;
    /// -1 while unset, as for every new message.
    float preferredWidth = -1;

private:
    /// The fades move by frames, not by time.
    static constexpr float kFadeStep = 0.03f;

    void OnCreate() override;
    void OnEnable() override;
    Routine Display();
    void SetOpacity(float opacity);
    void FitText();

    RoutineHandle display_;
};

}  // namespace cog
