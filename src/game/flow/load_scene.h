/// The scene switch behind the cloud curtain, which every change of scene after the splash goes through.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cog {

class Animator;

class LoadScene final : public Component {
public:
    static constexpr const char* kHome = "homeGame";
    static constexpr const char* kBattle = "SigmaScene";
    /// Each half of a switch, and the wait before the curtain opens at start-up.
    static constexpr float kTransition = 1;

    /// The first one made.
    static inline Ref<LoadScene> ins;
    /// The home screen's tabs, as `indexTabHome` names them.
    static constexpr int kShopTab = 0;
    static constexpr int kEquipmentTab = 1;
    static constexpr int kMainStageTab = 2;
    static constexpr int kUnitsTab = 3;
    static constexpr int kTalentsTab = 4;

    /// The home tab to open after the switch.
    static inline int indexTabHome = kMainStageTab;

    void Describe(Fields& fields) override;

    /// Cancels every running tween, remembers the tab, and changes scene behind the curtain. The curtain
    /// blocks input from this call until it opens again. A scene that this build lacks is logged, and the
    /// game stays where it is.
    void LoadSceneRandomType(const std::string& nameScene, int indexTab);
    /// Closes the curtain and blocks input.
    void LoadOutro();
    /// Opens the curtain a second later, and lets input through.
    void LoadIntro();
    /// Whether the curtain holds input now.
    bool IsBlocking() const;

    Ref<Node> imgBlock;
    Ref<Animator> _animator;

private:
    void OnCreate() override;

    Routine Intro();
    Routine Switch(std::string nameScene);
    void Curtain(std::string_view state);
};

/// Moves its node to the top level, where scene loads leave it: the start object and the curtain live for
/// the whole process.
class KeepAcrossScenes final : public Component {
private:
    void OnCreate() override;
};

}  // namespace cog
