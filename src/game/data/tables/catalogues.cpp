/*
 * Ties each picture, colour and scale list to the key it is stored under. The keys are plain
 * strings, so renaming a member does not rename its key, and a changed key no longer matches the
 * existing catalogue data.
 */
#include "game/data/tables/catalogues.h"

namespace cog {

void SOSprite::Describe(Fields& fields) {
    fields("listSOItem", listSOItem)("listSpriteShopGame", listSpriteShopGame);
    fields("listSpriteIconSkill", listSpriteIconSkill)("listSpriteIconSkillNew", listSpriteIconSkillNew);
    fields("listSpriteCharacter", listSpriteCharacter);
    fields("listSpriteGear", listSpriteGear)("listSpriteBgGear", listSpriteBgGear);
    fields("listSpriteIconPrint", listSpriteIconPrint)("listSpriteItem", listSpriteItem);
    fields("listSpriteBulletItem", listSpriteBulletItem)("listSpriteGearItem", listSpriteGearItem);
    fields("listColorBgRareItem", listColorBgRareItem)("listScaleItem", listScaleItem);
    fields("listSprIconBuffInGame", listSprIconBuffInGame)("listSprEnemy", listSprEnemy);
}

}  // namespace cog
