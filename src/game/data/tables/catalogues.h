/// The pictures, colours and skin names that screens pick by table ids; assets/catalogues/ fills them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/render/sprite.h"

namespace cog {

struct SoItemPiece {
    int id = 0;
    int val = 0;
    /// By level - 1.
    std::vector<Sprite> listSprite;

    void Describe(Fields& fields) { fields("id", id)("val", val)("listSprite", listSprite); }
};

struct SOSprite {
    /// By item id - 1.
    std::vector<SoItemPiece> listSOItem;
    /// Flying coin icons, by id - 1.
    std::vector<Sprite> listSpriteShopGame;
    /// Both by stat id.
    std::vector<Sprite> listSpriteIconSkill;
    std::vector<Sprite> listSpriteIconSkillNew;
    /// Hero portraits, by hero id.
    std::vector<Sprite> listSpriteCharacter;
    /// By `StatGear::idGear` - 1.
    std::vector<Sprite> listSpriteGear;
    /// By rarity - 1.
    std::vector<Sprite> listSpriteBgGear;
    /// By equipment type - 1.
    std::vector<Sprite> listSpriteIconPrint;
    /// By `StatWeapon::id` - 1.
    std::vector<Sprite> listSpriteItem;
    /// Dynamite, by level + 20.
    std::vector<Sprite> listSpriteBulletItem;
    /// Shots, by `StatWeapon::id` - 1: the nine items, then the six guns.
    std::vector<Sprite> listSpriteGearItem;
    /// By rarity - 1.
    std::vector<Color> listColorBgRareItem;
    /// By `StatWeapon::Shape` - 1.
    std::vector<float> listScaleItem;
    /// By buff id - 1.
    std::vector<Sprite> listSprIconBuffInGame;
    /// By `StatUnit::ID_ENEMY` - 1.
    std::vector<Sprite> listSprEnemy;

    void Describe(Fields& fields);
};

struct DataSkinCharacter {
    std::vector<std::string> listNameSkin;

    void Describe(Fields& fields) { fields("listNameSkin", listNameSkin); }
};

struct SODataCharacter {
    std::vector<DataSkinCharacter> dataSkinCharacter;

    void Describe(Fields& fields) { fields("dataSkinCharacter", dataSkinCharacter); }
};

}  // namespace cog
