/// The choice of a buff at the hero's level-up: up to three cards, a redraw and a take-all by ad.
#pragma once

#include "engine/render/sprite.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class Image;
class JustButton;
class Text;
struct StatBuffInGame;

/// One card.
class OptionBuffInGamePiece final : public Component {
public:
    /// After a draw the card plays, then waits `kRevealSeconds` + `delayAnim` before it can be taken.
    static constexpr float kRevealSeconds = 0.6f;
    static constexpr float kReelFade = 0.1f;

    void Describe(Fields& fields) override;

    void Init(const StatBuffInGame* stat, bool isActive);
    /// Applies the buff and raises its level; on its own it also closes the popup.
    void Select(bool alone = true);
    void OnSelect();
    /// The card's text: the description with the next level's value in its place.
    static std::string CardText(const StatBuffInGame& stat);
    /// Has the back of a card for a buff at `level` rasterised ahead: a buff just taken is offered again
    /// on that back.
    void WarmBack(int level) const;

    bool IsActive() const { return isActive; }
    const StatBuffInGame* Stat() const { return statBuffInGame; }

    Ref<Image> imgIcon;
    Ref<Image> bgRarity;
    /// By the buff's current level.
    std::vector<Sprite> listSprBgRarity;
    Ref<Text> txtValDes;
    Ref<JustButton> btnBuy;
    /// Which reel state the card plays: "SlotMachineFake" followed by it.
    int idAnim = 0;
    Ref<Animator> animatorSlotMachine;
    Ref<Animator> animator;
    float delayAnim = 0.5f;
    std::vector<Ref<Image>> listImgSlotMachine;

private:
    void OnStart() override;
    void Pressed();
    void DelayAnim();
    void DelayAnim2();
    void RandomVisualSlotMachine();

    const StatBuffInGame* statBuffInGame = nullptr;
    bool isActive = false;
};

/// Pauses the battle while it is open.
class PopUpBuffInGame final : public PanelController {
public:
    static constexpr int kOptions = 3;
    static constexpr float kRedrawDelay = 0.01f;

    void Describe(Fields& fields) override;

    /// Has the buffs' icons and the back of a card at the first level rasterised ahead, as the first
    /// level-up comes in the middle of a wave.
    void WarmArt() const;
    /// Has the glow behind the cards, which is large, and the popup's pictures and letters made ahead of a
    /// level-up that is coming.
    void WarmGlow() const;
    void ShowInit(int LevelAdd);
    void RandomOption();
    void Roll();
    void TakeAll();
    /// Closes, resumes the battle and gives the experience bar back to the screen.
    void Back() override;

    std::vector<Ref<OptionBuffInGamePiece>> listOption;
    Ref<JustButton> btnRoll;
    Ref<JustButton> btnTakeAll;
    /// Holds the borrowed experience bar above the popup.
    Ref<Node> main;
    Ref<Image> glow;

private:
    void OnStart() override;
    void ApplyAll();

    std::vector<const StatBuffInGame*> listStat;
    int levelAdd = 0;
};

}  // namespace cog
