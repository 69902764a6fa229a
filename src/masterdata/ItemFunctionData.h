#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a battle item does, decoded from MasterItem.Data. For a wall-building item, id names the
// wall building.
struct ItemFunctionData {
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

    static std::optional<ItemFunctionData> FromJson(std::string_view text);
};
