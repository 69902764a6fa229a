#pragma once

#include "platform/records/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// The skill a skill configuration text names; the text's other keys are the skill's own.
struct SkillIdData {
    std::optional<std::string> id;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("id", &SkillIdData::id));
    }

    static std::optional<SkillIdData> FromJson(std::string_view text);
};
