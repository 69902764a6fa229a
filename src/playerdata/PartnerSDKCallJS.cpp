/*
 * Keeps server time as a fixed offset added to the device clock, plus the start of the current
 * day. InitServerTime sets the offset and must run after the login fields are filled; reading the
 * day start first steps it forward.
 */
#include "playerdata/PartnerSDKCallJS.h"

#include <memory>
#include <string>

#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "playerdata/PartnerTime.h"

PartnerSDKCallJS& PartnerSDKCallJS::Instance() {
    if (auto* installed = dynamic_cast<PartnerSDKCallJS*>(&PlayerDataServices::PartnerClock())) return *installed;
    return Install();
}

PartnerSDKCallJS& PartnerSDKCallJS::Install() {
    auto clock = std::make_unique<PartnerSDKCallJS>();
    // The reference is taken before ownership moves to the services, which then keep the object
    // alive.
    PartnerSDKCallJS& made = *clock;
    PlayerDataServices::SetPartnerClock(std::move(clock));
    return made;
}

std::int64_t PartnerSDKCallJS::GetLocalTime() {
    return platform::Clock::UtcNowMs() / 1000;
}

void PartnerSDKCallJS::InitServerTime() {
    localTime_ = GetLocalTime();
    if (userinfo) {
        // With rtime 1000 and a device clock of 990 the offset is 10.
        serverTime_ = rtime - localTime_;
        // The login answer's values stay out of the log.
        platform::Log::Info("InitServerTime1:" + std::to_string(static_cast<int>(platform::Time::RealtimeSinceStartup())));
        return;
    }
    platform::Log::Info("InitServerTime2");
    daytask = platform::Clock::LocalMidnightMs() / 1000;
    serverTime_ = 0;
}

std::int64_t PartnerSDKCallJS::GetServerTime() {
    return serverTime_ + GetLocalTime();
}

void PartnerSDKCallJS::Step() {
    const std::int64_t now = GetServerTime();
    if (daytask + PartnerTime::DAY_SECONDS < now) {
        // The -1 leaves the boundary second in the ending day: from 0, a clock at 172800 moves the
        // start to 86400, and 172801 moves it to 172800.
        daytask += (now - daytask - 1) / PartnerTime::DAY_SECONDS * PartnerTime::DAY_SECONDS;
    }
}

std::int64_t PartnerSDKCallJS::DayTask() {
    Step();
    return daytask;
}

void PartnerSDKCallJS::OnApplicationPause(bool paused) {
    platform::Log::Info(paused ? "进入后台" : "进入前台");
    if (!paused) Step();
}
