#include "utilities/common/dev_setting.h"

#include "engine/assets/assets.h"

namespace cog {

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
    static DevSetting mInstance;
    return mInstance;
}

void DevSetting::Switch(bool& flag, bool on) {
    flag = on;
    onSettingsChanged();
}

}  // namespace cog
