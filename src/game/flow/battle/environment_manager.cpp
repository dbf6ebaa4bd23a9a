/*
 * Dresses the battle lane for the selected chapter and serves the lane's events. `OnStart` puts up
 * the pictures early; `Init` then gives the base its hit points, dresses the lane again for the
 * chapter selected by then, and switches the theme nodes. During the fight it keeps the weather on
 * the game's clock, shows the hint over the base and works out the wolf boss's path.
 */
#include "game/flow/battle/environment_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/combat/unit/ally_home.h"
#include "game/data/save_game.h"
#include "game/flow/battle/vfx.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {

COG_COMPONENT(EnvironmentManager);

namespace {
constexpr float kHintAboveBase = 1;
constexpr float kWolfPathRise = 0.6f;
}  // namespace

void EnvironmentManager::Describe(Fields& fields) {
    // `Init` and `SHowTutHp` use `allyHome` without checking it, which is why it is required,
    // while the pictures and the animator may be left out.
    fields.Required("allyHome", allyHome)
        .Required("homeAlly", homeAlly)
        .Required("homeEnemy", homeEnemy)("imgBg", imgBg)("imgHomeUnit", imgHomeUnit)(
            "imgHomeEnemy", imgHomeEnemy)("listSprBg", listSprBg)("listSprHomeUnit", listSprHomeUnit)(
            "listSprHomeEnemy", listSprHomeEnemy)("_animHomeEnemy", _animHomeEnemy)(
            "posX2Button", posX2Button)("hintTutHp", hintTutHp)("listTheme", listTheme);
}

void EnvironmentManager::OnCreate() {
    Instance = this;
    // Gathered once, so an emitter added below this node later would not follow the game's speed.
    emitters_ = node().GetComponentsInChildren<ParticleEmitter>();
}

void EnvironmentManager::Update() { Vfx::FollowGameSpeed(emitters_); }

// Chapters wrap around the 7 themes: chapter 1 gives 0, 7 gives 6 and 8 gives 0 again. The added
// `kThemes` keeps the result from going negative: chapter 0 gives -1, then 6.
int EnvironmentManager::ThemeOf(int chapter) { return ((chapter - 1) % kThemes + kThemes) % kThemes; }

// The lane shows its theme from the first frame, so that the template's own pictures are never rasterised
// behind the curtain only to be replaced.
void EnvironmentManager::OnStart() { Dress(); }

void EnvironmentManager::Init() {
    allyHome->Init(AllyHome::kHitPoints);
    Dress();
    const auto theme = static_cast<std::size_t>(ThemeOf(Varn::SaveGame::dataInGame.ChapterSelect));
    // If the list is too short for the theme, all its nodes are hidden.
    for (std::size_t i = 0; i < listTheme.size(); ++i) listTheme[i]->SetActive(i == theme);
}

void EnvironmentManager::Dress() {
    const auto theme = static_cast<std::size_t>(ThemeOf(Varn::SaveGame::dataInGame.ChapterSelect));
    const auto dress = [theme](const Ref<SpriteRenderer>& renderer, const std::vector<Sprite>& list) {
        // A list with no picture for this theme leaves the renderer as it was.
        if (renderer && theme < list.size()) renderer->sprite = list[theme];
    };
    dress(imgBg, listSprBg);
    dress(imgHomeUnit, listSprHomeUnit);
    dress(imgHomeEnemy, listSprHomeEnemy);
}

void EnvironmentManager::PlayerAnimHomeEnemy(std::string_view state) {
    if (_animHomeEnemy) _animHomeEnemy->Play(state);
}

void EnvironmentManager::SHowTutHp() {
    // The battle screen's hint panel when it has one, else the lane's own.
    const Ref<Node> hint = UIGamePlay::ins && UIGamePlay::ins->bgTut ? UIGamePlay::ins->bgTut : hintTutHp;
    // Must come before the pause, as only the delayed call below resumes the game.
    if (!hint) return;
    GamePlayManager::PauseGame();
    hint->SetActive(true);
    if (const Ref<Node> pointer = hint->Child(0))
        pointer->SetPosition(allyHome->node().Position() + Vec3(0, kHintAboveBase, 0));
    // The lambda holds the very panel that was shown, so the same one is hidden even if the battle
    // screen changes meanwhile.
    CallLater("DelayTutHp", kHintSeconds, [hint] {
        GamePlayManager::ResumeGame();
        if (hint) hint->SetActive(false);
    });
}

std::vector<Vec3> EnvironmentManager::listPathAttackBossWolf() {
    std::vector<Vec3> points;
    if (!fenceCurent) return points;
    const Ref<Node> stops = fenceCurent->Child(2);
    if (!stops) return points;
    // A tenth of the view in from its left edge, read anew at each call because the camera may
    // have moved.
    const float left = Camera::ViewportToWorld({0.1f, 0.5f}).x;
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> stop = stops->Child(i);
        if (!stop) break;
        if (i > 0) points.push_back({left, points.back().y + kWolfPathRise, 0});
        points.push_back(stop->Position());
    }
    return points;
}

}  // namespace cog
