/// Fuzzes the profile's groups as stored: the first byte picks the group, the rest is its stored text. The
/// game must load it or start that group afresh, and what it stores after loading must read back.
#include <array>
#include <cstdlib>

#include "engine/storage/storage.h"
#include "fuzz_engine.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"

namespace cog::fuzz {
namespace {

constexpr std::array kKeys{"StatGame",     "DataCharacter",  "DataInGame", "DataGear",    "DataMision",
                           "DataCurrency", "DataCollection", "DataGift",   "DataCheckIn", "DataShop"};

/// What the game stored must be what it can load again; anything else would lose the profile next time.
template <class Group>
void ExpectReadable(const char* key) {
    Group group;
    if (!Storage::Saves().Load(key, group)) std::abort();
}

}  // namespace

void Run(std::span<const std::uint8_t> bytes) {
    static const bool tablesLoaded = (DataBuild::Instance().Init(), true);
    (void)tablesLoaded;
    if (bytes.empty()) return;
    const char* key = kKeys[bytes[0] % kKeys.size()];
    Storage::Saves().RemoveAll();
    Storage::Saves().SetText(key, std::string(AsText(bytes.subspan(1))));
    Varn::SaveGame::Init();
    ExpectReadable<DataInGame>("DataInGame");
    ExpectReadable<DataCharacterGroup>("DataCharacter");
    ExpectReadable<DataCurrencyGroup>("DataCurrency");
    ExpectReadable<DataGearGroup>("DataGear");
    ExpectReadable<DataMision>("DataMision");
    ExpectReadable<DataShop>("DataShop");
    for (int statId = 0; statId < static_cast<int>(Varn::SaveGame::dataStatSkillGroup.levelStatSkill.size());
         ++statId)
        Varn::SaveGame::StatSkill(statId);
}

}  // namespace cog::fuzz
