/*
 * Fills the boss's bar from its hit points and closes it when they run out.
 */
#include "game/flow/screens/boss_bar.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {

COG_COMPONENT(PopUpUIHpBoss);
COG_COMPONENT(RemoveAfter);

void PopUpUIHpBoss::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("imgHp", imgHp);
}

void PopUpUIHpBoss::UpdateHp(float hpCurrent, float hpMax) {
    if (hpCurrent <= 0) Back();
    // 30 of 120 fills a quarter. A maximum of 0 leaves the fill as it was, which avoids the
    // division.
    if (imgHp && hpMax > 0) imgHp->fillAmount = std::clamp(hpCurrent / hpMax, 0.f, 1.f);
}

void PopUpUIHpBoss::Back() {
    if (const Ref<UIGamePlay> screen = mParentPanel.As<UIGamePlay>()) screen->ClosePanel(*this);
}

}  // namespace cog
