/// The lane's anchors (the homes of both sides and the base), the scenery of the chapter's theme, and the
/// hint that points at the base.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace cog {

class AllyHome;
class Animator;
class ParticleEmitter;
class SpriteRenderer;

class EnvironmentManager final : public Component {
public:
    static constexpr int kThemes = 7;
    static constexpr float kHintSeconds = 2;

    void Describe(Fields& fields) override;
    void OnStart() override;

    static inline Ref<EnvironmentManager> Instance;
    static inline Ref<Node> fenceCurent;
    static inline Ref<Node> chessCurrent;

    /// The base at full strength and the scenery of the selected chapter.
    void Init();
    void PlayerAnimHomeEnemy(std::string_view state);
    /// Pauses the battle and points at the base for a while.
    void SHowTutHp();
    void Spawnfence() {}
    static std::vector<Vec3> listPathAttackBossWolf();
    /// The theme of a chapter, from 0.
    static int ThemeOf(int chapter);

    Ref<AllyHome> allyHome;
    Ref<Node> homeAlly, homeEnemy;
    Ref<SpriteRenderer> imgBg, imgHomeUnit, imgHomeEnemy;
    std::vector<Sprite> listSprBg, listSprHomeUnit, listSprHomeEnemy;
    Ref<Animator> _animHomeEnemy;
    Ref<Node> posX2Button;
    /// The hint shown above the base; the battle screen's when it has one.
    Ref<Node> hintTutHp;
    /// Shown for the theme of the same index; others hidden.
    std::vector<Ref<Node>> listTheme;

private:
    void OnCreate() override;
    void Update() override;
    /// Puts up the pictures of the selected chapter's theme.
    void Dress();

    /// The weather, which a paused battle holds as it holds the fight.
    std::vector<Ref<ParticleEmitter>> emitters_;
};

}  // namespace cog
