/*
 * Decodes the partner's JSON answers into plain structs. Each Decode first has Object turn the
 * text into a JSON object, then has Read copy the fields one by one, and gives up with nullopt at
 * the first field of the wrong type. Absent fields keep the defaults of the struct, so a caller
 * cannot tell a missing code from a code of 0.
 */
#include "lobby/pages/PartnerOrderData.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Reads one optional field: absent or null keeps the default; present with another type fails.
template <class T> bool Read(const Json& object, const char* key, T& out) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
    } else {
        // A number written as 6.0 is parsed as floating point and fails here, as does a number in
        // quotes.
        if (!found->is_number_integer()) return false;
    }
    try {
        out = found->get<T>();
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

// The answer's object; anything else (empty, not JSON, not an object) reads as a discarded value.
Json Object(std::string_view text) {
    if (text.empty()) return Json(Json::value_t::discarded);
    // The last argument turns exceptions off: bad text gives a discarded value, which is not an
    // object and so takes the same exit as an array or a bare number.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return Json(Json::value_t::discarded);
    return json;
}

} // namespace

std::optional<PartnerOrderData> PartnerOrderData::Decode(std::string_view text) {
    const Json json = Object(text);
    if (json.is_discarded()) return std::nullopt;
    PartnerOrderData data;
    if (!Read(json, "code", data.code)) return std::nullopt;
    const auto list = json.find("list");
    // An answer such as {"code":1} is complete and yields code 1 with an empty list.
    if (list == json.end() || list->is_null()) return data;
    if (!list->is_array()) return std::nullopt;
    for (const Json& entry : *list) {
        // One bad entry rejects the whole answer, so a caller never gets a partly read list.
        if (!entry.is_object()) return std::nullopt;
        PartnerOrder order;
        if (!Read(entry, "attach", order.attach) || !Read(entry, "item_id", order.item_id) ||
            !Read(entry, "order_id", order.order_id) || !Read(entry, "rmb", order.rmb) ||
            !Read(entry, "give", order.give)) {
            return std::nullopt;
        }
        data.list.push_back(std::move(order));
    }
    return data;
}

std::optional<PartnerReturnOrder> PartnerReturnOrder::Decode(std::string_view text) {
    const Json json = Object(text);
    if (json.is_discarded()) return std::nullopt;
    PartnerReturnOrder answer;
    // The key here is orderId, while the entries of the order list use order_id.
    if (!Read(json, "code", answer.code) || !Read(json, "orderId", answer.orderId)) return std::nullopt;
    return answer;
}

std::optional<PartnerAdInfo> PartnerAdInfo::Decode(std::string_view text) {
    const Json json = Object(text);
    if (json.is_discarded()) return std::nullopt;
    PartnerAdInfo answer;
    if (!Read(json, "code", answer.code)) return std::nullopt;
    return answer;
}
