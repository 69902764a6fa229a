/*
 * Describes a battle item's effect as typed values read from JSON text. JsonFields is the one
 * table that ties JSON names to members, and FromJson gives back a filled record or no value.
 */
#pragma once

#include "platform/records/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// What a battle item does, decoded from MasterItem.Data. For a wall-building item, id names the
// wall building.
struct ItemFunctionData {
    // Optional, unlike the numbers below: those start at 0, so a number left out looks the same as
    // an explicit 0.
    std::optional<std::string> id;
    int size = 0;
    int dmg = 0;
    float stun = 0.0f;
    int value = 0;
    int duration = 0;
    float noRecover = 0.0f;
    int defDown = 0;
    float defDownTime = 0.0f;
    int hp = 0;
    int def = 0;

    // A member added above needs its own pair here to take part in the JSON mapping.
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("id", &ItemFunctionData::id),
                               platform::JsonField("size", &ItemFunctionData::size),
                               platform::JsonField("dmg", &ItemFunctionData::dmg),
                               platform::JsonField("stun", &ItemFunctionData::stun),
                               platform::JsonField("value", &ItemFunctionData::value),
                               platform::JsonField("duration", &ItemFunctionData::duration),
                               platform::JsonField("noRecover", &ItemFunctionData::noRecover),
                               platform::JsonField("defDown", &ItemFunctionData::defDown),
                               platform::JsonField("defDownTime", &ItemFunctionData::defDownTime),
                               platform::JsonField("hp", &ItemFunctionData::hp),
                               platform::JsonField("def", &ItemFunctionData::def));
    }

    // The result may hold no value, so test it before use.
    static std::optional<ItemFunctionData> FromJson(std::string_view text);
};
