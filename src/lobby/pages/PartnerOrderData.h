#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One paid order as the partner lists it.
struct PartnerOrder {
    std::string attach;    // the product id
    std::string item_id;
    std::string order_id;
    std::int64_t rmb = 0;  // the paid amount
    std::int32_t give = 0; // 1: paid and not given yet

    bool operator==(const PartnerOrder&) const = default;
};

// The partner's answer listing the player's paid orders.
struct PartnerOrderData {
    std::int32_t code = 0;
    std::vector<PartnerOrder> list;

    // The whole answer, or nothing when it is empty, not JSON, not an object or has a field of the
    // wrong type; an absent key reads as 0, an empty text or an empty list.
    static std::optional<PartnerOrderData> Decode(std::string_view text);
};

// The partner's answer to a report of a given order.
struct PartnerReturnOrder {
    std::int32_t code = 0;
    std::string orderId;

    static std::optional<PartnerReturnOrder> Decode(std::string_view text);
};

// The partner's answer to a reward video preload.
struct PartnerAdInfo {
    std::int32_t code = 0;

    static std::optional<PartnerAdInfo> Decode(std::string_view text);
};
