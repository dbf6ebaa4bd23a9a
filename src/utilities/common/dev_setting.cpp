/*
 * Loads the developer profile on first use and keeps it as one shared instance until a process
 * reset drops it.
 */
#include "utilities/common/dev_setting.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/base/process_state.h"

namespace cog {
namespace {

std::unique_ptr<DevSetting>& Held() {
    static std::unique_ptr<DevSetting> instance;
    return instance;
}

// After this the next `Instance()` reads the profile again; references from earlier calls are then
// dangling.
COG_PROCESS_RESET([] { Held().reset(); });

}  // namespace

void DevSetting::Profile::Describe(Fields& fields) {
    fields("name", name)("serverUrl", serverUrl)("crashEmail", crashEmail)("defines", defines);
    fields("enableLog", enableLog)("enableDraw", enableDraw)("showFPS", showFPS);
    fields("enableCheat", enableCheat)("enableCheatTime", enableCheatTime);
    fields("testUserId", testUserId)("testUserName", testUserName)("testEmail", testEmail);
}

DevSetting::DevSetting() {
    if (Assets::Exists("settings/DevSetting.json")) profile = Assets::LoadSettings<Profile>("DevSetting");
}

DevSetting& DevSetting::Instance() {
    // Read at the first use, from the assets open then.
    std::unique_ptr<DevSetting>& held = Held();
    // `make_unique` cannot reach the private constructor.
    if (!held) held.reset(new DevSetting());
    return *held;
}

void DevSetting::Switch(bool& flag, bool on) {
    // Stored before the event, so that listeners already read the new value.
    flag = on;
    onSettingsChanged();
}

}  // namespace cog
