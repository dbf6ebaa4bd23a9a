/// Fuzzes the data folder's settings.json, which a player may edit: every setting that it can override is
/// loaded from it, and a section that cannot be read must leave the shipped values.
#include <fstream>

#include "core/extras/manager_time.h"
#include "engine/assets/assets.h"
#include "fuzz_engine.h"
#include "game/home/home_links.h"
#include "sdk/stand_in_services.h"
#include "services/config_ids_ads.h"
#include "utilities/common/dev_setting.h"
#include "utilities/common/encryption.h"
#include "utilities/common/time_helper.h"
#include "utilities/data/data_saver.h"

namespace cog::fuzz {
namespace {

template <class T>
T LoadIfShipped(const char* name) {
    if (!Assets::Exists(std::string("settings/") + name + ".json")) return T{};
    return Assets::LoadSettings<T>(name);
}

}  // namespace

void Run(std::span<const std::uint8_t> bytes) {
    std::ofstream(DataFolder() + "/settings.json", std::ios::binary | std::ios::trunc) << AsText(bytes);
    LoadIfShipped<AdSettings>("Ads");
    LoadIfShipped<DataModelSetting>("DataModel");
    LoadIfShipped<HomeLinks>("HomeLinks");
    LoadIfShipped<DevSetting::Profile>("DevSetting");
    LoadIfShipped<ServerTimeSetting>("ServerTime");
    LoadIfShipped<StandInSettings>("StandIns");
    LoadIfShipped<WebTimeSetting>("WebTime");
    // The cipher's keys come from here too; whatever they are, text must come back as it went in.
    const Encryption cipher(LoadIfShipped<ObfuscationSetting>("Obfuscation").KeyBytes());
    if (cipher.Decrypt(cipher.Encrypt("1.2:text")) != "1.2:text") std::abort();
}

}  // namespace cog::fuzz
