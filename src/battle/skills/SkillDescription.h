#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle/skills/SkillFields.h"
#include "platform/records/TextFormat.h"

// Fills a description text's placeholders with a record's values: "Damage {dmg} ({ ratio : 0.# }%)".
// A placeholder is a brace pair around a name (a letter or '_', then letters, digits, '_' and spaces) and
// an optional format after a colon (letters, digits, '#', ';', '.' and spaces); the spaces are dropped.
// Each becomes the value in green, formatted as the composite item "{0:format}", or vanishes when the
// record has no value of that name. Texts may come from the player's custom text table, so the scan is a
// single pass and a format the formatter refuses shows the plain value.
class SkillDescription {
public:
    using Lookup = std::function<std::optional<platform::FormatArg>(std::string_view name)>;

    static constexpr std::string_view COLOR_BEGIN = "<color=#00FF00>";
    static constexpr std::string_view COLOR_END = "</color>";

    static std::string Fill(std::string_view description, const Lookup& lookup);

    // A record with a field table (a skill's property, the player skill and item function data).
    template <class T> static std::string Of(const T& record, std::string_view description) {
        return Fill(description, [&record](std::string_view name) { return SkillFieldValue(record, name); });
    }
    // A skill text's own keys (texts with a "desc" key).
    static std::string Of(const nlohmann::ordered_json& values, std::string_view description);
};
