/// Components that act on everything on and below their node in a canvas.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("alpha", alpha)("interactable", interactable)("blocksRays", blocksRays);
    }

    float alpha = 1;
    /// While off, touches still stop here but nothing reacts.
    bool interactable = true;
    bool blocksRays = true;
};

/// Cuts drawing and touches to the node's rectangle.
class ClipRect final : public Component {};

}  // namespace cog
