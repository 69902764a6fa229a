/*
 * Maps the JSON keys of the answer to members, so that TitlePage can read it with TryFromJsonText.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/records/JsonField.h"

// The partner's answer to the real-name check.
struct PartnerRealNameInfo {
    std::int32_t code = 0;
    std::string message;
    // Read only when code is 0; for other codes TitlePage shows the message instead.
    bool isAdult = false;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("code", &PartnerRealNameInfo::code),
                               platform::JsonField("message", &PartnerRealNameInfo::message),
                               platform::JsonField("isAdult", &PartnerRealNameInfo::isAdult));
    }
};
