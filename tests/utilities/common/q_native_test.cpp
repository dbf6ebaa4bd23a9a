/*
 * Checks that QNative configures its platform helper once and counts time on the boot clock, and
 * that the desktop helper gives a stable device id. The fixture installs a helper and a movable
 * clock in place of the global ones. Both replacements are global state, so the destructor takes
 * them out again.
 */
#include "utilities/common/q_native.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/clock.h"
#include "engine/platform/device_id.h"
#include "sdk/native_helper.h"

namespace cog {
namespace {

/// Wall clock and boot clock apart, as a player who sets the device's time sees them.
class MovableClock final : public ClockSource {
public:
    DateTime Utc() const override { return wall; }
    DateTime Local() const override { return wall; }
    double SecondsSinceBoot() const override { return boot; }

    DateTime wall = *DateTime::From(2024, 5, 1);
    double boot = 50;
};

class QNativeTest : public testing::Test {
protected:
    QNativeTest() {
        auto owned = std::make_unique<DesktopNativeHelper>();
        // NativeHelper takes ownership on the next line; this raw pointer only lets the tests read
        // the helper's counters.
        helper = owned.get();
        NativeHelper::Install(std::move(owned));
        // Forgets earlier configuration, so that the count in each test starts from a fresh
        // QNative.
        QNative::Reset();
        Clock::SetSource(&clock);
    }
    ~QNativeTest() override {
        // The source points at a member of this fixture and must be removed before that member is
        // destroyed.
        Clock::SetSource(nullptr);
        NativeHelper::Install(nullptr);
        QNative::Reset();
    }

    DesktopNativeHelper* helper;
    MovableClock clock;
};

TEST_F(QNativeTest, ConfiguresOnceAndCountsOnTheBootClockWhateverTheWallClockDoes) {
    EXPECT_EQ(QNative::getMillisSinceBoot(), 50'000);
    // The wall clock goes back three days while the boot clock gains 1.5 seconds; only the latter
    // may show, as 51,500 ms.
    clock.wall = clock.wall.AddDays(-3);
    clock.boot += 1.5;
    EXPECT_EQ(QNative::getMillisSinceBoot(), 51'500);
    EXPECT_EQ(helper->configured, 1);
    EXPECT_FALSE(QNative::isAppInstalled("any.app"));
    EXPECT_EQ(QNative::getMarketLink("my.game"), "market://details?id=my.game");
    EXPECT_EQ(QNative::getVersionCode(), DesktopNativeHelper::kVersionCode);
    EXPECT_EQ(helper->configured, 1);
}

TEST(DesktopDevice, TheBootClockRisesAndTheDeviceIdIsStableAndOpaque) {
    DesktopNativeHelper helper;
    const std::int64_t first = helper.getMillisSinceBoot2();
    EXPECT_GT(first, 0);
    EXPECT_GE(helper.getMillisSinceBoot2(), first);
    const std::string id = helper.deviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id, DeviceId());
    std::ifstream machine("/etc/machine-id");
    std::string raw;
    if (machine >> raw) {
        // The start of the raw machine id must not show in the device id. Where that file cannot
        // be read, the check is skipped.
        EXPECT_EQ(id.find(raw.substr(0, 8)), std::string::npos);
    }
}

}  // namespace
}  // namespace cog
