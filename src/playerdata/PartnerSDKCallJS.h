#pragma once

#include <cstdint>
#include <optional>

#include "playerdata/PartnerUserInfo.h"
#include "playerdata/PlayerDataServices.h"

// The partner's server clock, installed as player data's partner clock. The title page's login answer
// sets rtime, daytask and uid, and InitServerTime then keeps the offset between the server and the
// device; without a login answer the clock is the device's UTC clock. The day start moves on by whole
// days once the clock has passed its end (strictly), all elapsed days in one step, so a long pause or
// the zero day start before the login does not reset the day again frame after frame. Seconds are
// 64-bit throughout, so the clock runs past 2038.
class PartnerSDKCallJS final : public IPartnerClock {
public:
    // The installed clock; made and installed on first use.
    static PartnerSDKCallJS& Instance();
    // Makes a fresh clock the installed one.
    static PartnerSDKCallJS& Install();

    std::optional<PartnerUserInfo> userinfo;
    std::int64_t rtime = 0;
    std::int64_t daytask = 0;
    std::int32_t uid = 0;

    // Starts the clock from the login answer; without one the day starts at local midnight read as
    // if it were UTC, as the partner's days are counted.
    void InitServerTime();
    std::int64_t GetServerTime() override;
    std::int64_t DayTask() override;
    // The per-frame step: the day start moves past every whole day the clock has passed.
    void Step();
    // Logged; the return to the foreground runs the step.
    void OnApplicationPause(bool paused);

    static std::int64_t GetLocalTime();

private:
    std::int64_t serverTime_ = 0;  // server time minus device time at the login
    std::int64_t localTime_ = 0;   // the device clock when the clock started
};
