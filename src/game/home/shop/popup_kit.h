/// Small helpers that the home popups share: showing a node that may be missing, reading a list at an
/// index that may be out of range, and reaching the main tab's red dots.
#pragma once

#include <vector>

#include "game/home/panel_makeup.h"
#include "game/home/ui_home.h"
#include "utilities/common/component_extension.h"

namespace cog::HomeKit {

inline void Display(Node* target, bool shown) { ComponentExtension::SetActive(target, shown); }
inline void Display(Component* target, bool shown) { ComponentExtension::SetActive(target, shown); }

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

/// The main tab, whose side buttons carry the popups' red dots; none outside the home screen.
inline Ref<PanelMakeup> MainTab() { return UIHome::ins ? UIHome::ins->panelMakeup : nullptr; }

}  // namespace cog::HomeKit
