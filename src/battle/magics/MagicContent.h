#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The magics' authored templates: every "mg_" id is a template in content/battle/magic_templates.json
// whose one magic component names its class and its fields. Each class declares its keys once
// (MagicContent.cpp); the same list reads a template and checks it, so a key the class does not know, an
// unknown class or a parameter id without a master row is refused instead of being left at its default.
class MagicContent {
public:
    // The magic classes as scene components, read from their parameters.
    static void RegisterComponents();
    // Registers the components and the bundled templates; false, with the reason, when the file cannot be
    // read or is not a template list.
    static bool RegisterBundledTemplates(std::string* error = nullptr);
    // Every problem of one component's parameters ("class" included), each naming its key; none when
    // sound. Parameter ids are checked against the loaded master data.
    static std::vector<std::string> CheckComponent(const nlohmann::ordered_json& params);
    // Every problem of a template list's magic templates, each prefixed with the template's id.
    static std::vector<std::string> CheckTemplates(std::string_view text);
    // The class names the templates may use.
    static std::vector<std::string> ClassNames();
};
