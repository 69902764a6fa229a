#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/records/JsonRecord.h"

// The partner's login answer. The title page decodes it and keeps it in UserData::serverData;
// userData is the partner's copy of the player record, outside input like the rest of it.
struct PartnerUserInfo {
    std::int32_t code = 0;
    std::string message;
    bool isVerifyRealName = false;
    bool isAdult = false;
    bool isNewPlayer = false;
    std::string uid;
    std::string openid;
    std::string userData;
    std::string today;
    std::string rtime;

    bool operator==(const PartnerUserInfo&) const = default;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("code", &PartnerUserInfo::code),
                               platform::JsonField("message", &PartnerUserInfo::message),
                               platform::JsonField("isVerifyRealName", &PartnerUserInfo::isVerifyRealName),
                               platform::JsonField("isAdult", &PartnerUserInfo::isAdult),
                               platform::JsonField("isNewPlayer", &PartnerUserInfo::isNewPlayer),
                               platform::JsonField("uid", &PartnerUserInfo::uid),
                               platform::JsonField("openid", &PartnerUserInfo::openid),
                               platform::JsonField("userData", &PartnerUserInfo::userData),
                               platform::JsonField("today", &PartnerUserInfo::today),
                               platform::JsonField("rtime", &PartnerUserInfo::rtime));
    }
};
