#include <gtest/gtest.h>

#include <memory>

#include "platform/device/Clock.h"
#include "playerdata/PartnerSDKCallJS.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/PlayerDataServices.h"

namespace {

class PartnerClockTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Clock::SetSource(device); }
    void TearDown() override {
        platform::Clock::ResetSource();
        PlayerDataServices::Reset();
    }
    // 2026-12-30 12:00 UTC, the local clock an hour ahead.
    std::shared_ptr<platform::FakeClock> device = std::make_shared<platform::FakeClock>(1798632000000LL, 3600000);
};

TEST_F(PartnerClockTest, BeforeALoginTheClockIsTheDevicesWithTheDayFromLocalMidnight) {
    PartnerSDKCallJS& clock = PartnerSDKCallJS::Install();
    EXPECT_EQ(&PlayerDataServices::PartnerClock(), &clock);
    EXPECT_EQ(clock.GetServerTime(), 1798632000);
    EXPECT_EQ(clock.DayTask(), 1798588800 - 3600);  // local midnight, as a UTC second
}

TEST_F(PartnerClockTest, ALoginAnchorsTheClockToTheServerAndTheDayMovesOnOnceItHasPassed) {
    PartnerSDKCallJS& clock = PartnerSDKCallJS::Instance();
    clock.userinfo = PartnerUserInfo{};
    clock.rtime = 1798632000 + 1000;
    clock.daytask = 1798588800;
    clock.InitServerTime();
    EXPECT_EQ(clock.GetServerTime(), 1798633000);
    device->Advance(60'000);  // the server's clock moves with the device's
    EXPECT_EQ(clock.GetServerTime(), 1798633060);
    // At the day's end exactly it has not passed yet; a second later it has.
    device->SetUtcMs((1798588800LL + PartnerTime::DAY_SECONDS - 1000) * 1000);
    EXPECT_EQ(clock.DayTask(), 1798588800);
    device->Advance(1000);
    EXPECT_EQ(clock.DayTask(), 1798588800 + PartnerTime::DAY_SECONDS);
}

}  // namespace
