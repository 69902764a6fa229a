#pragma once

#include <cstdint>
#include <optional>

#include "playerdata/PartnerUserInfo.h"
#include "playerdata/PlayerDataServices.h"

// The partner's server clock, installed as player data's partner clock. Before a partner login it is
// the device's UTC clock with the day starting at local midnight; the title page's login answer sets
// rtime, daytask and uid, and InitServerTime then keeps the offset between the server and the device,
// the day start moving on by whole days as the clock passes it.
class PartnerSDKCallJS final : public IPartnerClock {
public:
    // The installed clock; made and installed on first use.
    static PartnerSDKCallJS& Instance();
    // Makes a fresh clock the installed one.
    static PartnerSDKCallJS& Install();

    std::optional<PartnerUserInfo> userinfo;
    std::int32_t rtime = 0;
    std::int64_t daytask = 0;
    std::int32_t uid = 0;

    void InitServerTime();
    std::int64_t GetServerTime() override;
    std::int64_t DayTask() override;

private:
    static std::int64_t LocalSeconds();
    std::int64_t serverOffset_ = 0;
};
