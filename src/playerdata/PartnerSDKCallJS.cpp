#include "playerdata/PartnerSDKCallJS.h"

#include <memory>

#include "platform/device/Clock.h"
#include "playerdata/PartnerTime.h"

PartnerSDKCallJS& PartnerSDKCallJS::Instance() {
    if (auto* installed = dynamic_cast<PartnerSDKCallJS*>(&PlayerDataServices::PartnerClock())) return *installed;
    return Install();
}

PartnerSDKCallJS& PartnerSDKCallJS::Install() {
    auto clock = std::make_unique<PartnerSDKCallJS>();
    PartnerSDKCallJS& made = *clock;
    PlayerDataServices::SetPartnerClock(std::move(clock));
    return made;
}

std::int64_t PartnerSDKCallJS::LocalSeconds() {
    return platform::Clock::UtcNowMs() / 1000;
}

void PartnerSDKCallJS::InitServerTime() {
    serverOffset_ = userinfo ? static_cast<std::int64_t>(rtime) - LocalSeconds() : 0;
}

std::int64_t PartnerSDKCallJS::GetServerTime() {
    return LocalSeconds() + serverOffset_;
}

std::int64_t PartnerSDKCallJS::DayTask() {
    if (!userinfo) return (platform::Clock::LocalMidnightMs() - platform::Clock::LocalOffsetMs()) / 1000;
    // The partner's day moves on once the clock has passed its end.
    const std::int64_t now = GetServerTime();
    while (daytask + PartnerTime::DAY_SECONDS < now) daytask += PartnerTime::DAY_SECONDS;
    return daytask;
}
