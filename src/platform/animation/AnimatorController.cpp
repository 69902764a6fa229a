#include "platform/animation/AnimatorController.h"

namespace platform {

int AnimatorLayer::FindState(std::string_view stateName) const {
    const size_t dot = stateName.rfind('.');
    if (dot != std::string_view::npos && stateName.substr(0, dot) == name) stateName = stateName.substr(dot + 1);
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
