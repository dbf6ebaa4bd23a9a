/// The app's native helper: what the operating system tells about the device and its store. A port
/// installs its own; the desktop one answers from the local machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace cog {

class NativeHelper {
public:
    virtual ~NativeHelper() = default;

    /// Receives the app once, before any other call.
    virtual void config() = 0;
    virtual bool isAppInstalled(std::string_view package) = 0;
    virtual std::string getMarketLink(std::string_view package) = 0;
    virtual bool isOnline() = 0;
    /// Counts time asleep too, and setting the device's clock does not move it.
    virtual std::int64_t getMillisSinceBoot2() = 0;
    virtual void showToast(std::string_view message) = 0;
    virtual int getVersionCode() = 0;
    virtual std::string deviceId() = 0;

    /// The installed helper; the desktop one until a port installs another.
    static NativeHelper& Get();
    /// Null puts the desktop helper back.
    static void Install(std::unique_ptr<NativeHelper> helper);
};

/// The helper of a desktop build.
class DesktopNativeHelper final : public NativeHelper {
public:
    static constexpr int kVersionCode = 1;

    void config() override { ++configured; }
    /// A desktop has no app store, so no app of it is installed.
    bool isAppInstalled(std::string_view /*package*/) override { return false; }
    std::string getMarketLink(std::string_view package) override;
    /// Whether any interface other than the loopback one is up with an address.
    bool isOnline() override;
    std::int64_t getMillisSinceBoot2() override;
    /// Written to the log, as a desktop has no toasts.
    void showToast(std::string_view message) override;
    int getVersionCode() override { return kVersionCode; }
    std::string deviceId() override;

    int configured = 0;
};

}  // namespace cog
