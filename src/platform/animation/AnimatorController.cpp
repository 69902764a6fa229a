#include "platform/animation/AnimatorController.h"

#include <cstdint>

namespace platform {

int AnimatorLayer::FindState(std::string_view stateName) const {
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
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace platform
