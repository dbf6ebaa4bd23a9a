#include "game/combat/unit/unit_kinds.h"

#include "game/combat/unit/health_hp.h"
#include "game/flow/screens/boss_bar.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {

COG_COMPONENT(EnemyNormal);
COG_COMPONENT(Boss1);
COG_COMPONENT(BossWolf);

namespace {
/// The boss whose hit points the boss bar shows; one at a time.
Ref<IEnemy> barOwner;

Ref<PopUpUIHpBoss> BossBar() { return UIGamePlay::ins ? UIGamePlay::ins->popUpUIHpBoss : nullptr; }
}  // namespace

void EnemyNormal::Init(const StatUnit& row, int side, int level) {
    IEnemy::Init(row, side, level);
    if (hpBar) hpBar->Init(0);
}

void EnemyNormal::UpdateHp() {
    if (hpBar) hpBar->UpdateHealth(hp, hpMax);
}

void Boss1::UpdateHp() {
    if (barOwner != this) return;
    if (const Ref<PopUpUIHpBoss> bar = BossBar()) bar->UpdateHp(hp, hpMax);
}

// Dead, cleared or at the base, a boss that leaves the lane takes its bar with it.
void Boss1::OnDisable() {
    IEnemy::OnDisable();
    if (barOwner != this) return;
    barOwner = nullptr;
    const Ref<PopUpUIHpBoss> bar = BossBar();
    if (bar && UIGamePlay::ins->IsOpen(bar.Get())) UIGamePlay::ins->ClosePanel(*bar);
}

void BossWolf::Init(const StatUnit& row, int side, int level) {
    IEnemy::Init(row, side, level);
    if (!UIGamePlay::ins) return;
    UIGamePlay::ins->ShowPopupUiHpBoss();
    UIGamePlay::ins->ShowPopUpWarningBoss();
    barOwner = this;
    UpdateHp();
}

}  // namespace cog
