/*
 * Loads, creates and stores the profile's ten groups. One list ties each group's id, storage key
 * and static record together, and both loading and saving walk it. At start a group is read,
 * fitted to the tables and written back if that changed it; a group that cannot be used is
 * replaced by its first-run state without touching the others.
 */
#include "game/data/save_game.h"

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/storage/storage.h"
#include "game/data/data_build.h"
#include "game/data/save_setting.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// Calls `visit(id, key, group)` for each group, in the order of loading.
template <class Visit>
void ForEachGroup(Visit visit) {
    // A stored group is found by its key alone, so after a change of key the old record is no
    // longer read and the group starts from `FirstRun`.
    visit(TYPE_SAVE::SKILL_GOUP, "StatGame", SaveGame::dataStatSkillGroup);
    visit(TYPE_SAVE::CHARACTER_GROUP, "DataCharacter", SaveGame::dataCharacterGroup);
    visit(TYPE_SAVE::DATA_IN_GAME, "DataInGame", SaveGame::dataInGame);
    visit(TYPE_SAVE::GEAR_GROUP, "DataGear", SaveGame::dataGearGroup);
    visit(TYPE_SAVE::MISION, "DataMision", SaveGame::dataMision);
    visit(TYPE_SAVE::CURRENCY_GROUP, "DataCurrency", SaveGame::dataCurrencyGroup);
    visit(TYPE_SAVE::COLLECTION, "DataCollection", SaveGame::dataCollection);
    visit(TYPE_SAVE::GIFT, "DataGift", SaveGame::dataGift);
    visit(TYPE_SAVE::CHECK_IN, "DataCheckIn", SaveGame::dataCheckIn);
    visit(TYPE_SAVE::SHOP, "DataShop", SaveGame::dataShop);
}

/// False when nothing usable is stored.
template <class Group>
bool Load(std::string_view key, Group& group) {
    try {
        // Clears the static record first, so that nothing from an earlier load in this process
        // stays in it.
        group = Group{};
        if (!Storage::Saves().Load(key, group)) return false;
        // The text before and after fitting is compared, so storage is written only when something
        // was mended. A gift `index` of -2, for instance, becomes 0 and is stored again.
        const std::string asStored = ToJsonText(group);
        group.FitToTables();
        if (ToJsonText(group) != asStored) Storage::Saves().Set(key, group);
        return true;
    } catch (const DataError& error) {
        Log::Error("The saved \"{}\" cannot be read and starts afresh: {}", key, error.what());
        // Has to come before the return, because `Init` then stores a new group under the same
        // key.
        Storage::KeepCopy();
        return false;
    }
}

}  // namespace

COG_COMPONENT(Varn::SaveGame);
COG_PROCESS_STATE(SaveGame::dataInGame, SaveGame::dataStatSkillGroup, SaveGame::dataCharacterGroup,
                  SaveGame::dataCurrencyGroup, SaveGame::dataGearGroup, SaveGame::dataMision,
                  SaveGame::dataCollection, SaveGame::dataGift, SaveGame::dataCheckIn, SaveGame::dataShop);

void SaveGame::Init() {
    // Read once, so that the sound player hears the stored switches from the start.
    SaveSetting::ISMUSIC();
    SaveSetting::ISSOUND();
    ForEachGroup([]<class Group>(TYPE_SAVE, std::string_view key, Group& group) {
        if (Load(key, group)) return;
        // Replaces the whole record, since a failed load may have left it partly filled.
        group = Group::FirstRun();
        Storage::Saves().Set(key, group);
    });
}

void SaveGame::Save(TYPE_SAVE group) {
    ForEachGroup([group](TYPE_SAVE id, std::string_view key, const auto& record) {
        if (id == group) Storage::Saves().Set(key, record);
    });
}

float SaveGame::StatSkill(int statId) {
    const int level = dataStatSkillGroup.levelStatSkill.at(statId);
    // Level 0 brings nothing, not even `Base`. From level 1 on, `Base` counts once and `Increase`
    // for each level after the first: with 5 and 2, level 3 gives 5 + 2 * 2 = 9.
    if (level <= 0) return 0;
    const auto& talent = DataBuild::Instance().GetStatSkillById(statId);
    return talent.Base + talent.Increase * static_cast<float>(level - 1);
}

}  // namespace cog
