/*
 * Turns the saved equipment into a list of skin names: character first, then gun, glasses, head
 * and body. Each saved number is converted to a list index through the tables, and a
 * bounds-checked lookup guards these steps, so an empty slot or an unknown number leaves out one
 * skin and the rest still follow. The profile and the tables must both be loaded before.
 */
#include "game/data/hero_skins.h"

#include "game/data/data_build.h"
#include "game/data/save_game.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// The first gun's `id_Item`; the gun skins are listed from it.
constexpr int kFirstGunItem = 33;

// The index is signed on purpose: an id of 0 turned into -1 gives null here and is not wrapped to
// a huge number.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

// Follows slot to gear uid, to saved piece, to its "StatGear" row, to the hero's name list. A
// piece with `idGearDef` 5 uses row 4, and if that row's `index` is 2, the hero's second name is
// added.
void AddSlotSkin(std::vector<std::string>& skins, const std::vector<NameSkin>& slotSkins, int slot,
                 int heroId) {
    const DataGearGroup& gear = SaveGame::dataGearGroup;
    const int* uid = At(gear.listGearEqiup, slot);
    if (!uid || *uid == DataGearGroup::kEmptySlot) return;
    const DataGearPiece* piece = gear.GetGearById(*uid);
    if (!piece) return;
    const StatGear* row = At(DataBuild::Instance().listStatGear, piece->idGearDef - 1);
    const NameSkin* hero = At(slotSkins, heroId);
    if (!row || !hero) return;
    if (const std::string* skin = At(hero->listNameSkin, row->index - 1)) skins.push_back(*skin);
}

}  // namespace

void HeroSkins::Describe(Fields& fields) {
    fields("listNameSkinGun", listNameSkinGun)("listNameSkin", listNameSkin);
    fields("listNameSkinBody", listNameSkinBody)("listNameSkinHead", listNameSkinHead);
    fields("listNameSkinGlasses", listNameSkinGlasses);
}

std::vector<std::string> HeroSkins::Compose() const {
    return Compose(SaveGame::dataCharacterGroup.idCharacterEquip);
}

std::vector<std::string> HeroSkins::Compose(int heroId) const {
    std::vector<std::string> skins;
    if (const std::string* skin = At(listNameSkin, heroId)) skins.push_back(*skin);
    if (const int gun = SaveGame::dataGearGroup.CheckIdGearGun(); gun != DataGearGroup::kEmptySlot) {
        if (const StatWeapon* row = At(DataBuild::Instance().listStatGearGun, gun - 1)) {
            // `id_Item` 33 gives entry 0 and 35 gives entry 2, which is "weapons/weapon3" by
            // default.
            if (const std::string* skin = At(listNameSkinGun, row->id_Item - kFirstGunItem))
                skins.push_back(*skin);
        }
    }
    // The gear types count from 1 and the equipped slots from 0, hence the - 1.
    AddSlotSkin(skins, listNameSkinGlasses, StatGear::kGlasses - 1, heroId);
    AddSlotSkin(skins, listNameSkinHead, StatGear::kHead - 1, heroId);
    AddSlotSkin(skins, listNameSkinBody, StatGear::kBody - 1, heroId);
    return skins;
}

}  // namespace cog
