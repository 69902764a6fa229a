#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
}

// The caster classes a unit template names: "controller" (the animator of its states, added beside it),
// "stateNames", "delayRange" {"min", "max"}, "disableAutoCast",
// "useTestParam", "testParams" (the class's parameter record), and the class's own keys ("gap",
// "duration", "catchCurve", "catchPosition" and "fx" as child names).
class CasterContent {
public:
    using Maker = std::function<void(platform::GameObject& object, const nlohmann::ordered_json& params)>;
    static const std::map<std::string, Maker>& Classes();
    // Every caster class under its class name, for scenes and templates.
    static void RegisterComponents();
};
