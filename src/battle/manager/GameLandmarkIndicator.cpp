/*
 * Builds a landmark badge from scene parameters and switches its looks. Read only stores object
 * paths; Resolve later turns them into toggles and digit labels, once, from Awake or from the
 * first Set, whichever comes first. Set then writes the number and drives both toggles.
 */
#include "battle/manager/GameLandmarkIndicator.h"

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"

namespace {

// A missing key or a value that is not an array gives an empty list, and array elements that are
// not strings are skipped.
std::vector<std::string> PathsOf(const nlohmann::ordered_json& params, const char* key) {
    std::vector<std::string> paths;
    const auto list = params.find(key);
    if (list == params.end() || !list->is_array()) return paths;
    for (const auto& path : *list) {
        if (path.is_string()) paths.push_back(path.get<std::string>());
    }
    return paths;
}

// Each call adds a separate ToggleComponent to the badge's own object, so the set and waiting
// looks switch independently. A path that finds no object is left out.
ToggleComponent* MakeToggle(GameLandmarkIndicator& owner, const std::vector<std::string>& on,
                            const std::vector<std::string>& off) {
    auto* toggle = owner.GetGameObject().AddComponent<ToggleComponent>();
    if (toggle == nullptr) return nullptr;
    for (const std::string& path : on) {
        if (platform::Transform* at = owner.GetTransform().Find(path))
            toggle->objectsOn.emplace_back(&at->GetGameObject());
    }
    for (const std::string& path : off) {
        if (platform::Transform* at = owner.GetTransform().Find(path))
            toggle->objectsOff.emplace_back(&at->GetGameObject());
    }
    toggle->Refresh();
    return toggle;
}

}  // namespace

void GameLandmarkIndicator::Read(GameLandmarkIndicator& made, const nlohmann::ordered_json& params) {
    made.setOnPaths = PathsOf(params, "setOn");
    made.setOffPaths = PathsOf(params, "setOff");
    made.waitingOnPaths = PathsOf(params, "waitingOn");
    made.waitingOffPaths = PathsOf(params, "waitingOff");
    made.textNumberPaths = PathsOf(params, "textNumbers");
}

void GameLandmarkIndicator::Resolve() {
    if (resolved) return;
    // Marked before the search, so a path that finds nothing is not tried again. References filled
    // in beforehand are kept.
    resolved = true;
    if (!toggleSet) toggleSet = MakeToggle(*this, setOnPaths, setOffPaths);
    if (!toggleWaiting) toggleWaiting = MakeToggle(*this, waitingOnPaths, waitingOffPaths);
    if (!textNumbers.empty()) return;
    for (const std::string& path : textNumberPaths) {
        platform::Transform* at = GetTransform().Find(path);
        if (auto* digits =
                at != nullptr ? at->GetGameObject().GetComponent<OrvAsset::SpriteNumberText>() : nullptr) {
            textNumbers.emplace_back(digits);
        }
    }
}

void GameLandmarkIndicator::Set(int number_, bool isWaiting) {
    Resolve();
    number = number_;
    waiting = isWaiting;
    // Below 1 the digits keep their last value and only the set look goes off: after Set(3,
    // false), Set(0, true) leaves 3 in the labels.
    if (number >= 1) {
        for (const auto& label : textNumbers) {
            if (OrvAsset::SpriteNumberText* digits = label.Get()) digits->SetValue(number);
        }
    }
    if (ToggleComponent* set = toggleSet.Get()) set->SetIsOn(number >= 1);
    if (ToggleComponent* shown = toggleWaiting.Get()) shown->SetIsOn(isWaiting);
}
