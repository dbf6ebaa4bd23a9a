/// The chest popup: a paid chest waits closed until Open reveals its gear, and another of the same kind
/// may then be bought in place. Each payment rolls exactly one gear: on Open, or, when the player leaves
/// first, as the home screen pays what it owes.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "game/home/reward_grants.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class Image;
class JustButton;
class Text;

class PopupRewardChest final : public PanelController {
public:
    static constexpr float kFadeSeconds = 0.05f;

    void Describe(Fields& fields) override;

    /// For a chest that has just been paid for.
    void ShowInit(int typeChest);
    void Open();
    void OpenAgain();
    void Back() override;

    /// Whether the shown chest is still closed: its gear is owed, not yet rolled.
    bool IsClosed() const { return mRoll != nullptr; }

    Ref<JustButton> btnClose;
    Ref<JustButton> btnOpen;
    Ref<JustButton> btnOpenAgain;
    Ref<Animator> animator;
    /// Closed, then open.
    std::vector<Ref<Image>> listImgChest;
    std::vector<Sprite> listSprChest;
    std::vector<Sprite> listSprChestOpen;
    Ref<Image> imgGear;
    Ref<Image> imgBgGear;
    Ref<Text> txtNameGear;
    Ref<Image> imgIconCurrency;
    /// The key, then the gem.
    std::vector<Sprite> listSprimgIconCurrency;
    Ref<Text> txtPrice;
    int typeChest = 0;

private:
    struct Roll {
        PendingGrants::Ticket ticket = 0;
        /// The `StatGear` id that the roll gave, or 0 before it ran.
        int gear = 0;
    };

    void OnCreate() override;
    void ShowPrice();
    void ShowGear(int statGearId);

    std::shared_ptr<Roll> mRoll;
};

}  // namespace cog
