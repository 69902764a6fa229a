#pragma once

#include "platform/records/JsonRecord.h"

#include "masterdata/MasterEnums.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// One reward or cost element. Reward list texts of master data are JSON arrays of these, keyed by
// the field names below with the kind as the integer of MasterElementType.
struct ElementInfo {
    MasterElementType type = MasterElementType::None;
    std::optional<std::string> id; // null when the element needs no id
    int amount = 0;
    int level = 0;
    bool isShield = false;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("type", &ElementInfo::type),
                               platform::JsonField("id", &ElementInfo::id),
                               platform::JsonField("amount", &ElementInfo::amount),
                               platform::JsonField("level", &ElementInfo::level),
                               platform::JsonField("isShield", &ElementInfo::isShield));
    }

    ElementInfo() = default;
    ElementInfo(MasterElementType type, int amount) : type(type), amount(amount) {}
    ElementInfo(MasterElementType type, std::optional<std::string> id, int amount)
        : type(type), id(std::move(id)), amount(amount) {}

    // The elements of a reward list text; a null or empty text is no elements, text that is no
    // array of element objects is no list at all.
    static std::optional<std::vector<ElementInfo>> ListFromJson(const std::optional<std::string>& text);

    friend bool operator==(const ElementInfo&, const ElementInfo&) = default;
};
