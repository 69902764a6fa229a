/*
 * Builds and checks the parts that a template's JSON asks for. MakeParts adds child objects or
 * components by key and stores them in the fields of whichever class the magic turns out to be,
 * while CheckParts reads the same keys and collects problems as text. MakeParts converts values
 * without testing their shape, so params should pass CheckParts first. A new part key has to go
 * into PartKeys, MakeParts and CheckParts alike.
 */
#include "battle/magics/SummonContent.h"

#include <string_view>

#include "battle/magics/MonsterCaveMagic.h"
#include "battle/magics/MoveMagics.h"
#include "battle/magics/SummonMagic.h"
#include "battle/magics/SummonMonsterMagic.h"
#include "battle/magics/TrojanHorseMagic.h"
#include "battle/magics/WeaponMagic.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/ui/Text.h"

namespace SummonContent {

namespace {

using Json = nlohmann::ordered_json;

// MakeParts and CheckParts both walk this list, and SetToggle compares against the same spellings;
// a key added here alone makes a display that no field holds.
constexpr const char* TOGGLE_KEYS[] = {"toggle", "toggleComplete", "toggleActivated", "toggleSummoning", "toggleDestroyed"};

platform::GameObject* Child(GameMagic& magic, const char* name) {
    return platform::GameObject::Create(name, &magic.GetGameObject().GetTransform());
}

// Puts one empty object on each side of the display. They are children of the display's own
// object, not of the magic directly.
ToggleComponent* MakeToggle(GameMagic& magic, const char* name) {
    platform::GameObject* made = Child(magic, name);
    auto* display = made->AddComponent<ToggleComponent>();
    display->objectsOn.emplace_back(platform::GameObject::Create("On", &made->GetTransform()));
    display->objectsOff.emplace_back(platform::GameObject::Create("Off", &made->GetTransform()));
    return display;
}

// Reads two elements unchecked, so the value must have the shape that IsPoint tests. [1.5, 2]
// becomes the local position (1.5, 2, 0) under the magic.
platform::Transform* MakePoint(GameMagic& magic, const char* name, const Json& at) {
    platform::GameObject* point = Child(magic, name);
    point->GetTransform().SetLocalPosition({at[0].get<float>(), at[1].get<float>(), 0.0f});
    return &point->GetTransform();
}

// The size is tested before the elements, so a short array is never indexed past its end. Integers
// count as numbers too.
bool IsPoint(const Json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// The clip events an animator of the class must fire one of.
std::vector<std::string_view> AnimatorEvents(std::string_view className) {
    // Names are compared exactly, and the views point at literals, so they outlive the call. A
    // class that gets an empty list has no event its controller must fire.
    if (className == "SummonMagic") return {"StartSummon"};
    if (className == "SummonMonsterMagic") return {"OnSummon", "OnMagic"};
    return {};
}

// Looks through the states of all layers, whether or not a transition leads to them, so it shows
// that an event is authored, not that play will reach it.
bool Fires(const platform::AnimatorController& controller, std::string_view name) {
    for (const platform::AnimatorLayer& layer : controller.layers) {
        for (const platform::AnimatorState& state : layer.states) {
            if (!state.clip) continue;
            for (const platform::AnimationEvent& event : state.clip->events) {
                if (event.functionName == name) return true;
            }
        }
    }
    return false;
}

// A key that the magic's class has no field for is passed over silently; its display still exists
// as a child.
void SetToggle(GameMagic& magic, const std::string& key, ToggleComponent* made) {
    if (auto* cave = dynamic_cast<MonsterCaveMagic*>(&magic)) {
        if (key == "toggle") cave->toggle = made;
        if (key == "toggleComplete") cave->toggleComplete = made;
    }
    if (auto* horse = dynamic_cast<TrojanHorseMagic*>(&magic)) {
        if (key == "toggleActivated") horse->toggleActivated = made;
        if (key == "toggleSummoning") horse->toggleSummoning = made;
        if (key == "toggleDestroyed") horse->toggleDestroyed = made;
    }
}

} // namespace

const std::vector<std::string>& PartKeys() {
    static const std::vector<std::string> keys{"animator",        "firePosition",    "creationPosition", "firePositions",
                                               "toggle",          "toggleComplete",  "toggleActivated",  "toggleSummoning",
                                               "toggleDestroyed", "textCount",       "installSortingGroups"};
    return keys;
}

void MakeParts(GameMagic& magic, const Json& params) {
    for (const char* key : TOGGLE_KEYS) {
        // A key set to false counts like an absent one. A value that is not a bool makes `get`
        // throw.
        if (params.contains(key) && params.at(key).get<bool>()) SetToggle(magic, key, MakeToggle(magic, key));
    }
    if (params.contains("textCount") && params.at("textCount").get<bool>()) {
        auto* label = Child(magic, "TextCount")->AddComponent<platform::Text>();
        if (auto* cave = dynamic_cast<MonsterCaveMagic*>(&magic)) cave->textCount = label;
    }
    // The casts here and below are independent: the point is made for any class, but only the
    // classes named receive a pointer to it.
    if (const auto found = params.find("firePosition"); found != params.end()) {
        platform::Transform* fire = MakePoint(magic, "FirePosition", *found);
        if (auto* summoner = dynamic_cast<SummonMagic*>(&magic)) summoner->firePosition = fire;
        if (auto* walker = dynamic_cast<MoveSummonMagic*>(&magic)) walker->firePosition = fire;
    }
    if (const auto found = params.find("creationPosition"); found != params.end()) {
        platform::Transform* at = MakePoint(magic, "CreationPosition", *found);
        if (auto* summoner = dynamic_cast<SummonMagic*>(&magic)) summoner->creationPosition = at;
        if (auto* walker = dynamic_cast<MoveSummonMagic*>(&magic)) walker->creationPosition = at;
        if (auto* monsters = dynamic_cast<SummonMonsterMagic*>(&magic)) monsters->creationPosition = at;
        if (auto* cave = dynamic_cast<MonsterCaveMagic*>(&magic)) cave->creationPosition = at;
    }
    if (const auto found = params.find("firePositions"); found != params.end()) {
        // The list belongs to GameMagic itself, so no cast is needed. The children share one name,
        // so reach them through the list and its order.
        for (const Json& place : *found) magic.firePositions.emplace_back(MakePoint(magic, "FirePosition", place));
    }
    if (const auto found = params.find("installSortingGroups"); found != params.end()) {
        if (auto* weapon = dynamic_cast<WeaponMagic*>(&magic)) {
            // A count of 2 makes two children named "Install", each with its own sorting group; 0
            // makes none.
            for (int i = 0; i < found->get<int>(); ++i) {
                weapon->installSortingGroups.emplace_back(Child(magic, "Install")->AddComponent<platform::SortingGroup>());
            }
        }
    }
    if (const auto found = params.find("animator"); found != params.end()) {
        auto* animator = magic.GetGameObject().AddComponent<platform::Animator>();
        animator->SetController(platform::AnimatorControllerLibrary::Load(found->get<std::string>()));
        // Left disabled so that the animation does not run from the start; SummonMagic::OnSignal
        // enables it when the summon is due.
        animator->SetEnabled(false);
        if (auto* summoner = dynamic_cast<SummonMagic*>(&magic)) summoner->animator = animator;
        if (auto* monsters = dynamic_cast<SummonMonsterMagic*>(&magic)) monsters->animator = animator;
    }
}

void CheckParts(const Json& params, std::vector<std::string>& problems) {
    for (const char* key : TOGGLE_KEYS) {
        if (const auto found = params.find(key); found != params.end() && !found->is_boolean()) {
            problems.push_back(std::string(".") + key + ": expected a bool");
        }
    }
    if (const auto found = params.find("textCount"); found != params.end() && !found->is_boolean()) {
        problems.push_back(".textCount: expected a bool");
    }
    for (const char* key : {"firePosition", "creationPosition"}) {
        if (const auto found = params.find(key); found != params.end() && !IsPoint(*found)) {
            problems.push_back(std::string(".") + key + ": expected [x, y]");
        }
    }
    if (const auto found = params.find("firePositions"); found != params.end()) {
        bool sound = found->is_array();
        // A value that is no list is replaced by an empty array, so the loop does nothing. Bad
        // entries are reported once for the whole list, not one by one.
        for (const Json& place : sound ? *found : Json::array()) sound = sound && IsPoint(place);
        if (!sound) problems.push_back(".firePositions: expected a list of [x, y]");
    }
    // The integer test comes first, so `get<int>` never runs on another type.
    if (const auto found = params.find("installSortingGroups");
        found != params.end() && !(found->is_number_integer() && found->get<int>() >= 0)) {
        problems.push_back(".installSortingGroups: expected a count");
    }
    const std::string className = params.value("class", std::string());
    if (const auto found = params.find("animator"); found != params.end()) {
        if (!found->is_string()) {
            problems.push_back(".animator: expected a controller path");
        } else {
            const auto controller = platform::AnimatorControllerLibrary::Load(found->get<std::string>());
            const std::vector<std::string_view> events = AnimatorEvents(className);
            // Starts true for a class without required events. Otherwise one match is enough: a
            // SummonMonsterMagic controller may fire either OnSummon or OnMagic.
            bool fires = events.empty();
            for (std::string_view name : events) fires = fires || (controller && Fires(*controller, name));
            // A failed load leaves `fires` false when events are required, so the missing
            // controller is tested first and the event problem is not added to it. `front` is
            // reached only when the list has an entry.
            if (!controller) problems.push_back(".animator: no controller " + found->get<std::string>());
            else if (!fires) problems.push_back(".animator: no clip fires " + std::string(events.front()));
            // A plant without a sub-summoner id asks for a magic without an id.
            if (controller && className == "SummonMonsterMagic" && Fires(*controller, "OnMagic") &&
                params.value("magicId", std::string()).empty()) {
                problems.push_back(".animator: OnMagic plants nothing without a magicId");
            }
        }
    }
    // Launched monsters need a bullet to carry them.
    if (className == "SummonMonsterMagic" && !params.value("magicId", std::string()).empty() &&
        params.value("bulletId", std::string()).empty()) {
        problems.push_back(".bulletId: a summoner with a magicId launches its monsters and needs a bullet");
    }
}

// Clips refer to their events by name, so each class binds its own names to its methods.
void RegisterAnimationEvents() {
    SummonMagic::RegisterAnimationEvents();
    SummonMonsterMagic::RegisterAnimationEvents();
    WeaponMagic::RegisterAnimationEvents();
}

} // namespace SummonContent
