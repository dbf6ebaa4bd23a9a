/*
 * Counts the base's hit points and keeps its text, bar and animation in step with them. Init fills
 * both counters, and each OnHit then takes one point and passes the new values to the text and the
 * bar. The hit that reaches zero raises LOSE; later hits return at once, so one Init leads to at
 * most one loss.
 */
#include "game/combat/unit/ally_home.h"

#include <fmt/core.h>

#include "core/manager_event.h"
#include "engine/animation/animator.h"
#include "engine/render/world/world_text.h"
#include "game/combat/unit/health_hp.h"
#include "game/data/save_game.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {

COG_COMPONENT(AllyHome);

namespace {

constexpr int kHitsLeftToWarmDefeat = 3;

}  // namespace

void AllyHome::Describe(Fields& fields) {
    fields.Required("uiHp", uiHp)
        .Required("txtHp", txtHp)
        .Required("_animator", _animator)("highlight", highlight)
        .State("hpCurrent", hpCurrent)
        .State("hpMax", hpMax);
}

void AllyHome::ShowText(int current, int maximum) { txtHp->SetText(fmt::format("{}/{}", current, maximum)); }

void AllyHome::Init(int hp) {
    hpCurrent = hpMax = hp;
    // This leaves the bar full but hidden; the first UpdateHealth, from OnHit, shows it.
    uiHp->Init(0);
    ShowText(hpCurrent, hpMax);
}

void AllyHome::OnHit() {
    if (hpCurrent <= 0) return;
    DataInGame& progress = Varn::SaveGame::dataInGame;
    if (progress.tutHp == DataInGame::kStillDue) {
        if (EnvironmentManager::Instance) EnvironmentManager::Instance->SHowTutHp();
        // The hint is marked done and saved even when no EnvironmentManager was there to show it,
        // so this branch runs once per save.
        progress.tutHp = DataInGame::kDone;
        Varn::SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
    --hpCurrent;
    ShowText(hpCurrent, hpMax);
    _animator->Play("onhit");
    uiHp->UpdateHealth(static_cast<float>(hpCurrent), static_cast<float>(hpMax));
    if (hpCurrent <= 0) {
        ManagerEvent::RaiseEvent(EventCMD::LOSE);
        return;
    }
    // A few hits from the end, the popup that a loss opens is made ahead.
    if (hpCurrent <= kHitsLeftToWarmDefeat && UIGamePlay::ins) UIGamePlay::ins->WarmPopUpLose();
}

void AllyHome::SpawnUnit() { _animator->Play("spawn"); }

void AllyHome::OnTut() {
    if (highlight) highlight->SetActive(true);
}

void AllyHome::OutTut() {
    if (highlight) highlight->SetActive(false);
}

}  // namespace cog
