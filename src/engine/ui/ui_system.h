/// Hit tests and the delivery of touches. Positions are screen pixels from the bottom left.
#pragma once

#include "engine/scene/node.h"

namespace cog::Ui {

/// Brings canvases and layouts up to date. Hit tests do this themselves.
void Arrange();

/// The front-most ray target under the point, or none.
Ref<Node> HitTest(Vec2 screen);
inline bool IsPointerOverUi(Vec2 screen) { return static_cast<bool>(HitTest(screen)); }
/// The node whose handlers a press there would reach, or none. It does not arrange first.
Ref<Node> PressTarget(Vec2 screen);

/// The engine calls this before any update of the frame.
void DispatchPointers();
void Reset();

}  // namespace cog::Ui
