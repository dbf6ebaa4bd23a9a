/*
 * Keeps the owned pieces in one list and the equipped ones as ids that are searched for in it. A
 * new piece takes its id from the profile's counter, which loading keeps above the ids in use.
 * Stat bonuses are summed from the tables on each call, while the type checks read the row copied
 * into the piece, which loading refreshes.
 */
#include "game/data/saves/data_gear_group.h"

#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/saves/stored_lists.h"

namespace cog {
namespace {

// Relies on the lower rarities of an item sitting at the ids just below it. Definition 7 with
// rarity 3 takes the bonuses of rows 7, 6 and 5, where `stat` holds a stat id and then its amount.
// The base stat grows from level 1, so level 4 adds three increases.
float StatOfPiece(const DataGearPiece& piece, int statId) {
    const DataBuild& tables = DataBuild::Instance();
    const StatGear& row = tables.GetStatGearById(piece.idGearDef);
    float sum = 0;
    if (row.baseType == statId)
        sum += row.baseStat + row.upgradeIncrease * static_cast<float>(piece.level - 1);
    for (int below = 0; below < row.rarity; ++below) {
        const std::vector<float>& bonus = tables.GetStatGearById(piece.idGearDef - below).stat;
        if (!bonus.empty() && static_cast<int>(bonus[0]) == statId) sum += bonus.at(1);
    }
    return sum;
}

}  // namespace

// Uses up an id of the profile at once, even if the piece is never listed.
DataGearPiece::DataGearPiece(int definitionId)
    : id(Varn::SaveGame::dataGearGroup.idGearCurrent++),
      idGearDef(definitionId),
      stat(DataBuild::Instance().GetStatGearById(definitionId)) {}

const DataGearPiece* DataGearGroup::GetGearById(int id) const {
    const auto piece = std::ranges::find(listGearCollect, id, &DataGearPiece::id);
    return piece == listGearCollect.end() ? nullptr : &*piece;
}

DataGearPiece* DataGearGroup::GetGearById(int id) {
    return const_cast<DataGearPiece*>(std::as_const(*this).GetGearById(id));
}

std::vector<DataGearPiece> DataGearGroup::GetListGearByType(int type) const {
    std::vector<DataGearPiece> pieces;
    for (const DataGearPiece& piece : listGearCollect) {
        if (piece.stat.Type_Gear == type) pieces.push_back(piece);
    }
    return pieces;
}

bool DataGearGroup::CheckIsEquipById(int id) const { return std::ranges::count(listGearEqiup, id) > 0; }

int DataGearGroup::CheckIdGearGun() const {
    // An empty slot's -1 is looked up like an id. Loading rejects negative piece ids, so the
    // search finds nothing and yields null.
    const DataGearPiece* gun = GetGearById(listGearEqiup.at(StatGear::kGun - 1));
    return gun ? gun->stat.id : kEmptySlot;
}

void DataGearGroup::IncreasePrint(int count) {
    for (int& blueprints : listNumberPrint) blueprints += count;
}

float DataGearGroup::GetStatBuff(int statId) const {
    float sum = 0;
    for (const int id : listGearEqiup) {
        if (id == kEmptySlot) continue;
        if (const DataGearPiece* piece = GetGearById(id)) sum += StatOfPiece(*piece, statId);
    }
    return sum;
}

void DataGearGroup::SortRarity() {
    // Pieces of equal rarity keep their order. Sorting moves pieces within the list, so a pointer
    // taken earlier may then show another piece.
    std::ranges::stable_sort(listGearCollect, std::greater{}, [](const DataGearPiece& piece) {
        return DataBuild::Instance().GetStatGearById(piece.idGearDef).rarity;
    });
}

void DataGearGroup::Describe(Fields& fields) {
    fields("OpenChestTimeSilver", OpenChestTimeSilver)("OpenChestTimeGold", OpenChestTimeGold);
    fields("idGearCurrent", idGearCurrent)("listGearCollect", listGearCollect);
    fields("listGearEqiup", listGearEqiup)("listNumberPrint", listNumberPrint);
    fields("numberKeySilver", numberKeySilver);
}

void DataGearGroup::FitToTables() {
    const DataBuild& tables = DataBuild::Instance();
    OpenChestTimeSilver = std::clamp(OpenChestTimeSilver, 0, kLastCountedChest);
    OpenChestTimeGold = std::clamp(OpenChestTimeGold, 0, kLastCountedChest);
    stored::Pad(listNumberPrint, StatGear::kTypes);
    for (DataGearPiece& piece : listGearCollect) {
        stored::RequireWithin("gear definition", piece.idGearDef, 1, std::ssize(tables.listStatGear));
        // The top value is left out so that `piece.id + 1` below cannot overflow.
        stored::RequireWithin("gear piece", piece.id, 0, std::numeric_limits<int>::max() - 1);
        // The copy's ids index tables and pictures too, and it may date from older tables.
        piece.stat = tables.GetStatGearById(piece.idGearDef);
        // Lifts a counter that lags behind the list: with a saved 5 and an owned piece 12, the
        // next id is 13.
        idGearCurrent = std::max(idGearCurrent, piece.id + 1);
    }
    // Unlike `Pad`, this also cuts a list that is too long, so the loop sees exactly one entry per
    // type.
    listGearEqiup.resize(StatGear::kTypes, kEmptySlot);
    for (int slot = 0; slot < StatGear::kTypes; ++slot) {
        if (listGearEqiup[slot] == kEmptySlot) continue;
        const DataGearPiece* piece = GetGearById(listGearEqiup[slot]);
        // Slots count from 0 and types from 1. This reads the row copy, so it has to follow the
        // refresh above.
        if (!piece || piece->stat.Type_Gear != slot + 1)
            throw DataError(fmt::format("no owned piece {} fits slot {}", listGearEqiup[slot], slot));
    }
}

}  // namespace cog
