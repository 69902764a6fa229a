#pragma once

#include <string>
#include <vector>

struct StatusBonusData;

// The skill classes the skill templates name, and the bundled skill templates.
class SkillContent {
public:
    // Every skill class under its class name, for scenes and templates.
    static void RegisterComponents();
    // The class names RegisterComponents registered, in name order.
    static std::vector<std::string> ClassNames();
    // The classes, then the templates of <content>/battle/skill_templates.json; false, with the reason,
    // when the file cannot be read or is not a template list.
    static bool RegisterBundledTemplates(std::string* error = nullptr);

    // What the status panels show for a skill text: a text with a "desc" key is filled from its own keys
    // with the localized "desc_" + desc; otherwise the template of its "id" describes itself with the
    // bonus; with no text or no template the localized "no_skill".
    static std::string Describe(const std::string& skillData, const StatusBonusData& bonus);
};
