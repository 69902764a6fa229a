/*
 * Checks the partner clock, which is anchored to the server's time at login, then moves with the
 * device and advances its day start as whole days pass. Each test drives a fake device clock and
 * installs the real PartnerSDKCallJS; LoggedIn stands in for the login answer. Server times and
 * day starts are in seconds, while the device clock counts milliseconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/device/Clock.h"
#include "playerdata/PartnerSDKCallJS.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/PlayerDataServices.h"

namespace {

constexpr std::int64_t kDay = PartnerTime::DAY_SECONDS;
constexpr std::int64_t kNoon = 1798632000;     // 2026-12-30 12:00 UTC
constexpr std::int64_t kMidnight = 1798588800;  // 2026-12-30 00:00 UTC

class PartnerClockTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Clock::SetSource(device); }
    // The device source and the installed clock are both process-wide, so they are dropped to keep
    // them from the next test.
    void TearDown() override {
        platform::Clock::ResetSource();
        PlayerDataServices::Reset();
    }
    // The login fields must be filled in before InitServerTime, which takes its anchor from them.
    PartnerSDKCallJS& LoggedIn(std::int64_t serverNow, std::int64_t dayStart) {
        PartnerSDKCallJS& clock = PartnerSDKCallJS::Install();
        clock.userinfo = PartnerUserInfo{};
        clock.rtime = serverNow;
        clock.daytask = dayStart;
        clock.InitServerTime();
        return clock;
    }
    void SetDevice(std::int64_t seconds) { device->SetUtcMs(seconds * 1000); }
    // The local clock an hour ahead of UTC.
    std::shared_ptr<platform::FakeClock> device = std::make_shared<platform::FakeClock>(kNoon * 1000, 3600000);
};

TEST_F(PartnerClockTest, ALoginAnchorsTheClockToTheServerAndItMovesWithTheDevice) {
    // The server is 1000 seconds ahead of the device, so an answer taken from the device alone
    // would show.
    PartnerSDKCallJS& clock = LoggedIn(kNoon + 1000, kMidnight);
    EXPECT_EQ(&PlayerDataServices::PartnerClock(), &clock);
    EXPECT_EQ(clock.GetServerTime(), kNoon + 1000);
    device->Advance(60'000);
    EXPECT_EQ(clock.GetServerTime(), kNoon + 1060);
    device->Advance(-7200'000);  // the player sets the device back
    EXPECT_EQ(clock.GetServerTime(), kNoon + 1060 - 7200);
}

TEST_F(PartnerClockTest, WithoutALoginTheClockIsTheDevicesAndTheDayStartsAtLocalMidnightReadAsUtc) {
    PartnerSDKCallJS& clock = PartnerSDKCallJS::Install();
    EXPECT_EQ(clock.GetServerTime(), kNoon);
    clock.InitServerTime();
    EXPECT_EQ(clock.GetServerTime(), kNoon);
    // The device reads 13:00 local on the 30th. Local midnight is really 23:00 UTC on the 29th,
    // but the day start takes the local date as a UTC one and gives 00:00 UTC on the 30th.
    EXPECT_EQ(clock.DayTask(), kMidnight);  // 00:00 local as if it were UTC
}

// The day rolls strictly after its end, and every day that has passed rolls in one step.
TEST_F(PartnerClockTest, TheDayStartMovesPastEveryWholeDayInOneStep) {
    struct Case {
        const char* name;
        std::int64_t serverNow;
        std::int64_t dayStart;
        std::int64_t expected;
    };
    // Only whole days are added, so the start stays on a day boundary: three days and 5 seconds
    // move it by three days. A start of 0 moves 20817 days at once. The last case lies beyond the
    // range of signed 32-bit seconds.
    const Case cases[] = {
        {"at the day's end exactly", kMidnight + kDay, kMidnight, kMidnight},
        {"a second later", kMidnight + kDay + 1, kMidnight, kMidnight + kDay},
        {"after a three-day pause", kMidnight + 3 * kDay + 5, kMidnight, kMidnight + 3 * kDay},
        {"before the login answer (day start 0)", kNoon, 0, kMidnight},
        {"after 2038", 4102488000, 4102444800 - 2 * kDay, 4102444800},  // 2100-01-01 12:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartnerSDKCallJS& clock = LoggedIn(c.serverNow, c.dayStart);
        EXPECT_EQ(clock.GetServerTime(), c.serverNow);
        clock.Step();
        EXPECT_EQ(clock.daytask, c.expected);
        clock.Step();  // a second frame changes nothing
        EXPECT_EQ(clock.DayTask(), c.expected);
    }
}

TEST_F(PartnerClockTest, TheReturnToTheForegroundRollsThePausedDays) {
    PartnerSDKCallJS& clock = LoggedIn(kNoon, kMidnight);
    clock.OnApplicationPause(true);
    // From noon, three days on is three and a half days after the day start, so three whole days
    // roll. No Step is called; the return from the pause has to do it.
    device->Advance(3 * kDay * 1000);
    clock.OnApplicationPause(false);
    EXPECT_EQ(clock.daytask, kMidnight + 3 * kDay);
}

}  // namespace
