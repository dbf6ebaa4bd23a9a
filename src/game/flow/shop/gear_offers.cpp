/*
 * Turns a row of the reroll table into the list of offers that the shop strip shows. Roll chooses
 * the row by wave and roll count and hands its four slot texts to OfferOfSlot, which has them
 * checked against the units on the board, splits them and builds an offer by kind. Building can
 * change the saved profile, because a one-time free offer is spent the moment it is drawn.
 * GamePlayManager::GetSpawnGearRandom is the entry that supplies the manager's own wave and roll
 * count.
 */
#include "game/flow/shop/gear_offers.h"

#include "core/manager_audio.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/gears/gear_manager.h"

namespace cog::GearOffers {

namespace {
// A support gear of level 3 costs 30.
constexpr int kSupportPricePerLevel = 10;
constexpr int kItemKinds = 9;
constexpr int kAdFlag = 1;
constexpr std::size_t kSlotFields = 4;

std::vector<int> UnitsOnBoard() {
    return GearManager::instance ? GearManager::instance->GetUnitID() : std::vector<int>{};
}

// Gives no value both when there is no board and when the board holds no item of that level.
std::optional<int> ItemIdOnBoard(int level) {
    if (!GearManager::instance) return std::nullopt;
    const Ref<GearBase> piece =
        GearManager::instance->GetGearRandomByTypeAndLevel(GearBase::Type::Item, level);
    return piece ? std::optional(piece->id) : std::nullopt;
}

/// Consumes a one-time free offer: true the first time only, and the profile remembers it at once.
bool FirstTimeFree(int& flag) {
    if (flag != DataInGame::kStillDue) return false;
    flag = DataInGame::kDone;
    Varn::SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    return true;
}

/// The unit is drawn among those unlocked; the slot's own unit only steered the check against the board.
std::optional<ShopItemData> UnitOffer() {
    const DataBuild& tables = DataBuild::Instance();
    const std::vector<int>& unitLevels = Varn::SaveGame::dataCharacterGroup.listLevelUnit;
    std::vector<int> unlocked;
    for (int i = 0; i < std::ssize(unitLevels); ++i) {
        // A level of 0 means locked, and ids count from 1: levels {1, 0, 2} leave ids 1 and 3 to
        // draw from.
        if (unitLevels[static_cast<std::size_t>(i)] > 0) unlocked.push_back(i + 1);
    }
    // Stops here because the draw below needs at least one entry to index.
    if (unlocked.empty()) return std::nullopt;
    ShopItemData offer;
    offer.itemType = GearVisual::ItemType::UNIT;
    offer.id = unlocked[static_cast<std::size_t>(Random::Range(0, static_cast<int>(unlocked.size())))];
    const StatUnit& row = tables.GetStatAllyById(offer.id);
    offer.baseFill = row.BaseFill;
    // Once a unit stands on the board, a further one costs double: a row price of 14 becomes 28.
    offer.price = UnitsOnBoard().empty() ? row.Price : row.Price * 2;
    return offer;
}

ShopItemData SpecialOffer(int a) {
    // The row is looked up before FirstTimeFree is asked, so a lookup that throws does not use up
    // the free offer.
    const StatUnit& row = DataBuild::Instance().GetStatAllyById(a);
    ShopItemData offer;
    offer.itemType = GearVisual::ItemType::UNIT_SPECIAL;
    offer.id = a;
    offer.baseFill = row.BaseFill;
    offer.price = FirstTimeFree(Varn::SaveGame::dataInGame.isShowUnitSpecialFirstTime) ? 0 : row.Price;
    return offer;
}

ShopItemData ItemOffer(int a, int b) {
    ShopItemData offer;
    offer.itemType = GearVisual::ItemType::ITEM;
    // An id of 0 in the slot asks for a random kind. The upper bound of the range is excluded,
    // hence the + 1 to reach 9.
    offer.id = a == 0 ? Random::Range(1, kItemKinds + 1) : a;
    offer.level = b;
    const StatWeapon& row = DataBuild::Instance().GetItemGear(offer.id, offer.level);
    offer.baseFill = row.BaseFill;
    offer.itemRadius = row.Radius;
    offer.price = FirstTimeFree(Varn::SaveGame::dataInGame.isShowGearItemFirstTime) ? 0 : row.PriceItem;
    const std::optional<int> level2 = ItemIdOnBoard(2);
    const std::optional<int> level1 = ItemIdOnBoard(1);
    APILogic::CheckRandomItemGear(offer, level2, level1);
    return offer;
}
}  // namespace

// Reads the slot as kind, a, b and ad flag. A support slot with a = 2 becomes a level 2 gear
// priced at 20; an item slot takes a as its id and b as its level.
std::optional<ShopItemData> OfferOfSlot(const std::string& slot) {
    const std::string text = APILogic::ValidateUnitSpawnSlot(slot, UnitsOnBoard());
    // An empty text is a normal answer and passes without the warning given further down.
    if (text.empty()) return std::nullopt;
    std::vector<std::string> fields = Split(text, '_');
    // Pads a short text with empty fields, which then parse to 0, so a slot that stops after b
    // simply carries no ad flag.
    fields.resize(std::max(fields.size(), kSlotFields));
    const int kind = ParseNumber<int>(fields[0]).value_or(0);
    const int a = ParseNumber<int>(fields[1]).value_or(0);
    const int b = ParseNumber<int>(fields[2]).value_or(0);
    std::optional<ShopItemData> offer;
    try {
        switch (kind) {
            case SlotKind::kSupport:
                offer.emplace();
                offer->itemType = GearVisual::ItemType::SUPPORT;
                offer->level = a;
                offer->price = kSupportPricePerLevel * a;
                break;
            case SlotKind::kUnit: offer = UnitOffer(); break;
            case SlotKind::kSpecialUnit: offer = SpecialOffer(a); break;
            case SlotKind::kItem: offer = ItemOffer(a, b); break;
            default: break;
        }
    } catch (const std::out_of_range&) {
        // Drops the offer when a table lookup throws, so the slot ends in the same warning as an
        // unknown kind.
        offer.reset();
    }
    // A slot that the tables cannot serve offers nothing, rather than a piece with no picture or price.
    if (!offer) {
        Log::Warning("The shop slot \"{}\" names nothing that can be offered", text);
        return std::nullopt;
    }
    offer->isAdItem = ParseNumber<int>(fields[3]).value_or(0) == kAdFlag;
    return offer;
}

std::vector<ShopItemData> Roll(int wave, int& rollTime) {
    std::vector<ShopItemData> offers;
    ManagerAudio::PlaySound(ManagerAudio::Data().OpenRoll);
    const DataBuild& tables = DataBuild::Instance();
    const DefReroll& row =
        tables.GetDefRerollById(APILogic::GetRandomIdRerollByWaveAndRolltime(wave, rollTime));
    for (const std::string* slot : {&row.slot1, &row.slot2, &row.slot3, &row.slot4}) {
        // Slots without an offer leave no gap: if the second of four yields nothing, the third
        // slot's offer moves to index 1.
        if (std::optional<ShopItemData> offer = OfferOfSlot(*slot)) offers.push_back(*offer);
    }
    APILogic::CheckAdsItemGear(offers);
    // Grows after the row was chosen, so this roll used the count as it was passed in and the next
    // one sees the new value.
    rollTime += 1;
    return offers;
}

}  // namespace cog::GearOffers

namespace cog {

std::vector<ShopItemData> GamePlayManager::GetSpawnGearRandom() {
    // The roll count is passed by reference, so calling this advances the manager's own counter.
    return GearOffers::Roll(waveCurrent, rollTime);
}

}  // namespace cog
