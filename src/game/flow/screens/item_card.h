/// The card that describes an item weapon. It pauses the battle while open.
#pragma once

#include "utilities/ui/panel_controller.h"

namespace cog {

class Image;
class JustButton;
class Text;
struct StatWeapon;

class PopUpInfoItem final : public PanelController {
public:
    void Describe(Fields& fields) override;

    void ShowInit(const StatWeapon& statWeapon);
    void Back() override;

    static std::string LevelText(int level);
    /// A buff item's values, each followed by two blanks: fractions as percentages.
    static std::string BuffValues(const StatWeapon& statWeapon);
    /// Seconds between shots to 2 decimals, a midpoint to the even neighbour.
    static std::string FireRateText(float seconds);

    Ref<Image> imgItem;
    /// One row for each line of `Special`; its first child holds the text.
    std::vector<Ref<Node>> listTextSpcial;
    Ref<Text> txtNameItem;
    Ref<Text> txtTypeTarget;
    Ref<Text> txtDamage;
    Ref<Text> txtFirerate;
    Ref<JustButton> btnExit;
    Ref<Text> txtType;
    Ref<Image> imgRare;
    Ref<Text> txtLevel;

private:
    void OnStart() override;
};

}  // namespace cog
