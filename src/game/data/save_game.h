/// The player's profile: ten groups that live for the whole process. Change one in place, then `Save` it.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ids.h"
#include "game/data/saves/daily_groups.h"
#include "game/data/saves/data_character_group.h"
#include "game/data/saves/data_collection.h"
#include "game/data/saves/data_currency_group.h"
#include "game/data/saves/data_gear_group.h"
#include "game/data/saves/data_in_game.h"
#include "game/data/saves/data_mision.h"
#include "game/data/saves/data_stat_skill_group.h"

namespace cog {

enum class TYPE_SAVE {
    DATA_IN_GAME,
    SKILL_GOUP,
    CHARACTER_GROUP,
    CURRENCY_GROUP,
    GEAR_GROUP,
    MISION,
    COLLECTION,
    GIFT,
    CHECK_IN,
    SHOP
};

namespace Varn {

/// A group is a described record with two more operations, which only the hub calls:
/// `FirstRun` makes a new profile's, and `FitToTables` mends a loaded one so that it can index the tables,
/// or throws DataError when it names something that does not exist.
class SaveGame final : public Component {
public:
    /// Loads or creates every group; the tables must be loaded. An unreadable group starts afresh, alone.
    static void Init();
    static void Save(TYPE_SAVE group);
    /// The talents' share of a derived stat.
    static float StatSkill(int statId);

    static inline Ref<SaveGame> Instance;
    static inline DataInGame dataInGame;
    static inline DataStatSkillGroup dataStatSkillGroup;
    static inline DataCharacterGroup dataCharacterGroup;
    static inline DataCurrencyGroup dataCurrencyGroup;
    static inline DataGearGroup dataGearGroup;
    static inline DataMision dataMision;
    static inline DataCollection dataCollection;
    static inline DataGift dataGift;
    static inline DataCheckIn dataCheckIn;
    static inline DataShop dataShop;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace Varn
}  // namespace cog
