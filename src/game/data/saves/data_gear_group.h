/// The saved equipment, blueprints, keys and chest counts.
#pragma once

#include <vector>

#include "engine/base/fields.h"
#include "game/data/tables/home_rows.h"

namespace cog {

/// One owned piece. The list of them moves as it changes, so screens keep the `id`, not a pointer.
struct DataGearPiece {
    /// Unique within the profile.
    int id = 0;
    int idGearDef = 0;
    int level = 1;
    /// A copy of its definition's row.
    StatGear stat;

    /// For loading: takes no id.
    DataGearPiece() = default;
    /// A new piece with the profile's next id. The caller lists it and saves.
    explicit DataGearPiece(int definitionId);

    void Describe(Fields& fields) { fields("id", id)("idGearDef", idGearDef)("level", level)("stat", stat); }
};

struct DataGearGroup {
    static constexpr int kEmptySlot = -1;
    /// Chests are counted no further; the odds stay as they are from there.
    static constexpr int kLastCountedChest = 9;

    int OpenChestTimeSilver = 0;
    int OpenChestTimeGold = 0;
    /// The id of the next new piece.
    int idGearCurrent = 0;
    std::vector<DataGearPiece> listGearCollect;
    /// The id of the piece in each slot, by type - 1.
    std::vector<int> listGearEqiup = std::vector<int>(StatGear::kTypes, kEmptySlot);
    /// Blueprints, by type - 1.
    std::vector<int> listNumberPrint = std::vector<int>(StatGear::kTypes);
    int numberKeySilver = 0;

    /// Null when not owned.
    DataGearPiece* GetGearById(int id);
    const DataGearPiece* GetGearById(int id) const;
    /// Copies.
    std::vector<DataGearPiece> GetListGearByType(int type) const;
    bool CheckIsEquipById(int id) const;
    /// The definition id of the equipped gun, or `kEmptySlot`.
    int CheckIdGearGun() const;
    /// Adds to all four kinds.
    void IncreasePrint(int count);
    /// The equipped pieces' share of a derived stat.
    float GetStatBuff(int statId) const;
    /// Rarest first.
    void SortRarity();

    void Describe(Fields& fields);
    static DataGearGroup FirstRun() { return {}; }
    void FitToTables();
};

}  // namespace cog
