#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
class Transform;

// Object trees authored as JSON, one format for every authored tree (the battle scene, object
// templates, interface pages and popups): a node is a named object with an optional active flag and
// local position, its components by registered class name with their parameters, and its children.
//
//     {"name": "Panel", "active": true, "position": [0, 1],
//      "components": [{"class": "Image", "color": [1, 1, 1, 0.5]}],
//      "children": [{"name": "Label", "components": [{"class": "Text", "text": "Hello"}]}]}
//
// Class names are unique: registering a name again replaces its maker, which is how a subsystem puts
// its class in place of a null one. Parameters that name other elements use paths relative to the
// component's object (Transform::Find).
class ObjectLayout {
public:
    using Json = nlohmann::ordered_json;
    using ComponentMaker = std::function<void(GameObject& object, const Json& params)>;

    static void RegisterClass(const std::string& className, ComponentMaker maker);
    // A class whose maker reads the object's children: made after the children are built.
    static void RegisterClassAfterChildren(const std::string& className, ComponentMaker maker);
    static bool HasClass(std::string_view className);
    // False for a class that is not registered.
    static bool AddComponent(GameObject& object, const std::string& className, const Json& params = Json::object());

    // Throws std::runtime_error naming the key path when the node is not one (every class must be
    // registered); onClass hears each component's class, in order.
    static void Check(const Json& node, const std::string& path,
                      const std::function<void(const std::string& className)>& onClass = {});
    // Builds a checked node into an existing root, or as a new object under parent.
    static void Fill(const Json& node, GameObject& root);
    static GameObject* Build(const Json& node, Transform* parent);

    // Adds a set of classes now and again after every reset; ResetClasses forgets every class and
    // registers the sets again (tests).
    static void AddDefaults(std::function<void()> registerClasses);
    static void ResetClasses();
};

}  // namespace platform
