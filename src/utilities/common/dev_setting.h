/// The developer profile, assets/settings/DevSetting.json. Without that file every switch is off.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/fields.h"

namespace cog {

// One shared copy of the profile. The getters read it directly, and the setters change it in
// memory only; they do not write the settings file.
class DevSetting {
public:
    // A named entry of the profile's `defines`.
    struct Directive {
        Directive() = default;
        Directive(std::string pName, bool pEnable) : name(std::move(pName)), enabled(pEnable) {}

        void Describe(Fields& fields) { fields("name", name)("enabled", enabled)("color", color); }

        std::string name;
        // On unless stated otherwise, unlike the profile's own switches.
        bool enabled = true;
        Color color;
    };

    // The defaults here are what remains in force when there is no settings file.
    struct Profile {
        void Describe(Fields& fields);

        std::string name;
        std::string serverUrl;
        std::string crashEmail;
        bool enableLog = false;
        bool enableDraw = false;
        bool showFPS = false;
        bool enableCheat = false;
        bool enableCheatTime = false;
        std::vector<Directive> defines;
        /// Kept with the profile for a developer's own use.
        std::string testUserId;
        std::string testUserName;
        std::string testEmail;
    };

    // Fetch it anew rather than storing the reference, which ends with a process reset.
    static DevSetting& Instance();

    // Refers into the held profile, so copy the text if it must outlive the instance.
    const std::string& serverUrl() const { return profile.serverUrl; }
    const std::string& crashEmail() const { return profile.crashEmail; }
    bool enableLog() const { return profile.enableLog; }
    bool enableDraw() const { return profile.enableDraw; }
    bool showFPS() const { return profile.showFPS; }
    bool enableCheat() const { return profile.enableCheat; }
    bool enableCheatTime() const { return profile.enableCheatTime; }

    // Goes through `Switch`, as every setter must for listeners to hear of the change.
    void SetEnableLog(bool on) { Switch(profile.enableLog, on); }
    void SetEnableDraw(bool on) { Switch(profile.enableDraw, on); }
    void SetShowFPS(bool on) { Switch(profile.showFPS, on); }
    void SetEnableCheat(bool on) { Switch(profile.enableCheat, on); }
    void SetEnableCheatTime(bool on) { Switch(profile.enableCheatTime, on); }

    /// Raised by every setter, also when the value stays the same.
    Event<> onSettingsChanged;

private:
    DevSetting();
    // `flag` has to be a field of `profile`: the event carries no arguments, so listeners find out
    // what changed through the getters.
    void Switch(bool& flag, bool on);

    Profile profile;
};

}  // namespace cog
