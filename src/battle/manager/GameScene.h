#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
}

// The battle scene "Game", authored as JSON (<content>/scenes/Game.json): a tree of named objects, each
// with components named by class and set up from their parameters.
//
//     {"objects": [{"name": "GameManager", "active": true,
//                   "components": [{"class": "GameManager", "unitRoot": "GameManager/UnitRoot"}],
//                   "children": [{"name": "UnitRoot"}]}]}
//
// The layout is the engine's object layout (platform::ObjectLayout), whose class registry the battle
// shares with the interface. The classes the scene may name are registered by name; the battle systems
// of the subsystems that are not built yet are registered as their null versions, and a subsystem
// replaces them by registering its own class under the same name.
class GameScene {
public:
    static constexpr std::string_view NAME = "Game";

    using ComponentMaker = std::function<void(platform::GameObject& object, const nlohmann::ordered_json& params)>;

    static void RegisterComponent(const std::string& className, ComponentMaker maker);
    // The same for a class whose maker reads the object's children by name: an object's components of
    // such classes are made after its children are built.
    static void RegisterComponentAfterChildren(const std::string& className, ComponentMaker maker);
    // Adds a component of a registered class to an object outside a scene load; false for a class that
    // is not registered.
    static bool AddComponent(platform::GameObject& object, const std::string& className,
                             const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
    // The same object layout outside the scene (object templates): CheckObject throws std::runtime_error
    // naming the key path when the node is not one; FillObject builds a checked node into an existing root.
    static void CheckObject(const nlohmann::ordered_json& node, const std::string& path);
    static void FillObject(const nlohmann::ordered_json& node, platform::GameObject& root);
    // Back to the classes registered at start-up.
    static void ResetComponentsForTests();
    // Registers the scene with the scene manager; false, with the reason, when the layout is not one.
    static bool Register(std::string* error = nullptr);
    static bool RegisterFromText(std::string_view text, std::string* error = nullptr);
};
