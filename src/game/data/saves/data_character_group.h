/// The saved heroes and ally units.
#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace cog {

struct DataCharacterPiece {
    int id = 0;
    int level = 1;

    void Describe(Fields& fields) { fields("id", id)("level", level); }
};

struct DataCharacterGroup {
    int idCharacterEquip = 0;
    std::vector<DataCharacterPiece> listCharacterUnlock{DataCharacterPiece{}};
    /// By unit id - 1; level 0 is locked.
    std::vector<int> listLevelUnit{1, 0, 0, 0};

    void AddCharacterUnlock(int id) { listCharacterUnlock.push_back({id}); }
    /// Null for a locked hero. Good until the next unlock.
    DataCharacterPiece* dataCharacter(int id);
    bool CheckIdIsUnlock(int id) const;

    /// What a hero's level brings; a locked hero counts as level 1.
    float GetMaxHealthById(int id) const;
    float GetDamageById(int id) const;
    float GetMaxHealth() const { return GetMaxHealthById(idCharacterEquip); }
    float GetDamage() const { return GetDamageById(idCharacterEquip); }
    /// The equipped hero's share of a derived stat.
    float GetStatBuff(int statId) const;

    void Describe(Fields& fields);
    static DataCharacterGroup FirstRun() { return {}; }
    void FitToTables();

private:
    float SumOfPerks(int id, int typeUpgrade) const;
};

}  // namespace cog
