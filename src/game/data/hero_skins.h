/// What the equipped hero wears: the skins of its character, its gun and its three gear slots, from the
/// saved profile. The battle's hero and the equipment tab dress the same figure from it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace cog {

/// The skins of one gear slot for one hero, by the gear's `index` - 1.
struct NameSkin {
    std::vector<std::string> listNameSkin;

    void Describe(Fields& fields) { fields("listNameSkin", listNameSkin); }
};

/// The skin lists a figure's owner describes among its own fields.
struct HeroSkins {
    /// By gun `id_Item` from the first gun's. The sixth gun has a skin of its own.
    std::vector<std::string> listNameSkinGun{"weapons/weapon2", "weapons/weapon6", "weapons/weapon3",
                                             "weapons/weapon4", "weapons/weapon5", "weapons/weapon1"};
    /// By hero id.
    std::vector<std::string> listNameSkin{"character/bunny", "character/cat",  "character/cat2",
                                          "character/chick", "character/duck", "character/fox",
                                          "character/gator"};
    /// By hero id.
    std::vector<NameSkin> listNameSkinBody;
    std::vector<NameSkin> listNameSkinHead;
    std::vector<NameSkin> listNameSkinGlasses;

    /// Adds the lists under their own names, so that they sit among the owner's fields.
    void Describe(Fields& fields);
    /// The skins of the equipped hero, gun and gear; what is missing is left out.
    std::vector<std::string> Compose() const;
    /// The same gun and gear worn by another hero, as its preview shows it.
    std::vector<std::string> Compose(int heroId) const;
};

}  // namespace cog
