/*
 * Builds game objects from JSON nodes, using a shared registry that maps a class name to the
 * function that makes its component. Check walks a node tree and throws at the first thing that is
 * wrong; Fill and Build read the same tree with little checking of their own, so a node needs the
 * shape Check accepts before it reaches them. Build creates an object and Fill sets it up, calling
 * Build again for the children. Components are made in two passes, before and after the children,
 * as chosen when their class was registered.
 */
#include "platform/layout/ObjectLayout.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/layout/ToolkitClasses.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

using Json = ObjectLayout::Json;

// With afterChildren set, the maker runs once the object's children are built, so it can find
// them.
struct ClassEntry {
    ObjectLayout::ComponentMaker maker;
    bool afterChildren = false;
};

struct Registry {
    // One look-up a component finds both its maker and when it is made.
    std::map<std::string, ClassEntry, std::less<>> makers;
    // Kept in the order added, the toolkit's first, so that ResetClasses can replay them and a
    // later one still replaces an earlier class of the same name.
    std::vector<std::function<void()>> defaults;
};

// The engine's own classes are there from the first use on.
Registry& Classes() {
    static Registry registry;
    static bool toolkit = false;
    if (!toolkit) {
        // Set before the registration below: a call that comes back through Classes() then gets
        // the registry instead of starting over without end.
        toolkit = true;
        registry.defaults.emplace_back(&ToolkitClasses::Register);
        ToolkitClasses::Register();
    }
    return registry;
}

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

}  // namespace

void ObjectLayout::RegisterClass(const std::string& className, ComponentMaker maker) {
    Classes().makers[className] = {std::move(maker), false};
}

void ObjectLayout::RegisterClassAfterChildren(const std::string& className, ComponentMaker maker) {
    Classes().makers[className] = {std::move(maker), true};
}

bool ObjectLayout::HasClass(std::string_view className) {
    return Classes().makers.contains(className);
}

bool ObjectLayout::AddComponent(GameObject& object, const std::string& className, const Json& params) {
    const auto found = Classes().makers.find(className);
    if (found == Classes().makers.end()) return false;
    found->second.maker(object, params);
    return true;
}

void ObjectLayout::AddDefaults(std::function<void()> registerClasses) {
    // Run before it is stored, so one that throws is not kept for later resets.
    registerClasses();
    Classes().defaults.push_back(std::move(registerClasses));
}

void ObjectLayout::ResetClasses() {
    Registry& registry = Classes();
    registry.makers.clear();
    // A copy, since a function run in the loop may call AddDefaults, and a growing vector would
    // invalidate the iteration.
    const auto defaults = registry.defaults;
    for (const auto& add : defaults) add();
}

// The path grows with the descent, so an error names its place: an unknown class in the second
// child of "root" is reported at "root.children[1].components[0]". onClass may be empty; otherwise
// it gets the class of each component that passed, repeats included, an object's own before its
// children's.
void ObjectLayout::Check(const Json& node, const std::string& path,
                         const std::function<void(const std::string&)>& onClass) {
    if (!node.is_object()) Fail(path, "expected object");
    const auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) Fail(path, "needs a name");
    if (const auto active = node.find("active"); active != node.end() && !active->is_boolean()) {
        Fail(path + ".active", "expected bool");
    }
    if (const auto position = node.find("position"); position != node.end()) {
        const bool numbers = position->is_array() && (position->size() == 2 || position->size() == 3) &&
                             std::all_of(position->begin(), position->end(), [](const Json& v) { return v.is_number(); });
        if (!numbers) Fail(path + ".position", "expected [x, y] or [x, y, z]");
    }
    if (const auto scale = node.find("scale"); scale != node.end()) {
        const bool numbers = scale->is_array() && (scale->size() == 2 || scale->size() == 3) &&
                             std::all_of(scale->begin(), scale->end(), [](const Json& v) { return v.is_number(); });
        if (!numbers) Fail(path + ".scale", "expected [x, y] or [x, y, z]");
    }
    if (const auto components = node.find("components"); components != node.end()) {
        if (!components->is_array()) Fail(path + ".components", "expected array");
        for (size_t i = 0; i < components->size(); ++i) {
            const Json& component = (*components)[i];
            const std::string at = path + ".components[" + std::to_string(i) + "]";
            if (!component.is_object()) Fail(at, "expected object");
            const auto type = component.find("class");
            if (type == component.end() || !type->is_string()) Fail(at, "needs a class");
            const std::string className = type->get<std::string>();
            if (!HasClass(className)) Fail(at, "unknown class " + className);
            if (onClass) onClass(className);
        }
    }
    if (const auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) Fail(path + ".children", "expected array");
        for (size_t i = 0; i < children->size(); ++i) {
            Check((*children)[i], path + ".children[" + std::to_string(i) + "]", onClass);
        }
    }
}

void ObjectLayout::Fill(const Json& node, GameObject& object) {
    if (const auto active = node.find("active"); active != node.end()) object.SetActive(active->get<bool>());
    // A child's place under its parent (a mount point, a part of a template).
    if (const auto position = node.find("position"); position != node.end()) {
        const float z = position->size() == 3 ? (*position)[2].get<float>() : 0.0f;
        object.GetTransform().SetLocalPosition({(*position)[0].get<float>(), (*position)[1].get<float>(), z});
    }
    if (const auto scale = node.find("scale"); scale != node.end()) {
        // A missing z is 1 here, not 0 as for the position, so [2, 2] becomes (2, 2, 1) and leaves
        // the depth unscaled.
        const float z = scale->size() == 3 ? (*scale)[2].get<float>() : 1.0f;
        object.GetTransform().SetLocalScale({(*scale)[0].get<float>(), (*scale)[1].get<float>(), z});
    }
    // The classes made after the children are found in the same pass, in their order; a handful at most.
    const Json* later[8];
    // The first eight fit in the array without an allocation; a ninth and later go to moreLater.
    // Pointers to the JSON are kept rather than registry entries, because an entry can change
    // before it is used.
    size_t laterCount = 0;
    std::vector<const Json*> moreLater;
    if (const auto components = node.find("components"); components != node.end()) {
        for (const Json& component : *components) {
            const std::string& name = component["class"].get_ref<const std::string&>();
            const auto found = Classes().makers.find(name);
            // An unknown class is passed over here, where Check throws.
            if (found == Classes().makers.end()) continue;
            if (!found->second.afterChildren) {
                found->second.maker(object, component);
            } else if (laterCount < std::size(later)) {
                later[laterCount++] = &component;
            } else {
                moreLater.push_back(&component);
            }
        }
    }
    if (const auto children = node.find("children"); children != node.end()) {
        // A child is finished, its own late components included, before the next one starts.
        for (const Json& child : *children) Build(child, &object.GetTransform());
    }
    const auto makeLater = [&object](const Json& component) {
        // Looked up again: a maker run meanwhile may have registered the class anew.
        const auto found = Classes().makers.find(component["class"].get_ref<const std::string&>());
        if (found != Classes().makers.end() && found->second.afterChildren) found->second.maker(object, component);
    };
    // The array first, then the overflow, which keeps the authored order: of ten late components,
    // 0 to 7 come from later, 8 and 9 from moreLater.
    for (size_t i = 0; i < laterCount; ++i) makeLater(*later[i]);
    for (const Json* component : moreLater) makeLater(*component);
}

GameObject* ObjectLayout::Build(const Json& node, Transform* parent) {
    // The object is created with its parent before Fill runs the makers. The name is read without
    // testing for it, so the node must have one.
    GameObject* object = GameObject::Create(node["name"].get<std::string>(), parent);
    Fill(node, *object);
    return object;
}

}  // namespace platform
