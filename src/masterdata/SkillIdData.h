#pragma once

#include <optional>
#include <string>
#include <string_view>

// The skill a skill configuration text names; the text's other keys are the skill's own.
struct SkillIdData {
    std::optional<std::string> id;

    static std::optional<SkillIdData> FromJson(std::string_view text);
};
