/*
 * Turns the names a controller is authored with into curve targets and into the indices the state
 * machine works with. The index lookups are linear scans that return the first match, or -1 when
 * there is none. States can also be found by hash, computed from the current names on each call,
 * so there is no table to keep in step.
 */
#include "platform/animation/AnimatorController.h"

#include <cstdint>
#include <utility>

namespace platform {

bool AnimationCurveBinding::ParseProperty(std::string_view property, AnimatedProperty& target) {
    static constexpr std::pair<std::string_view, AnimatedProperty> kNames[] = {
        {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
        {"position.z", AnimatedProperty::PositionZ}, {"scale.x", AnimatedProperty::ScaleX},
        {"scale.y", AnimatedProperty::ScaleY},       {"scale.z", AnimatedProperty::ScaleZ},
        {"alpha", AnimatedProperty::Alpha},          {"color.r", AnimatedProperty::ColorR},
        {"color.g", AnimatedProperty::ColorG},       {"color.b", AnimatedProperty::ColorB},
        {"color.a", AnimatedProperty::ColorA}};
    for (const auto& [name, value] : kNames) {
        if (property == name) {
            target = value;
            return true;
        }
    }
    // The strict size test refuses a bare "field.", so a field always has a name; on false the
    // target keeps its old value.
    constexpr std::string_view kField = "field.";
    if (property.size() > kField.size() && property.substr(0, kField.size()) == kField) {
        target = AnimatedProperty::Field;
        return true;
    }
    return false;
}

const AnimationCurveBinding* AnimationClip::FindField(std::string_view path, std::string_view fieldName) const {
    // The scan goes on after a match, so the last authored curve wins.
    const AnimationCurveBinding* found = nullptr;
    for (const AnimationCurveBinding& binding : curves) {
        if (binding.target != AnimatedProperty::Field || binding.path != path) continue;
        // 6 is the length of "field."; substr throws on a shorter property, so a Field binding
        // must carry the prefix.
        if (std::string_view(binding.property).substr(6) == fieldName) found = &binding;
    }
    return found;
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    // In a layer "Base", "Base.Run" becomes "Run", while "Baseline" stays whole because no dot
    // follows the prefix.
    if (stateName.size() > name.size() && stateName.substr(0, name.size()) == name &&
        stateName[name.size()] == '.') {
        stateName.remove_prefix(name.size() + 1);
    }
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorLayer::FindState(int stateHash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        // If two names share a hash, the earlier state wins.
        if (AnimatorController::StringToHash(states[i].name) == stateHash ||
            AnimatorController::StringToHash(name + "." + states[i].name) == stateHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::StringToHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    // Bytes are taken unsigned so that non-ASCII text hashes alike whether or not char is signed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace platform
