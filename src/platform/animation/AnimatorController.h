#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnimatorState {
    std::string name;
    float length = 0.0f;
    bool loop = false;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;

    int FindState(std::string_view stateName) const;
};

// The authored state machine an Animator runs; shared, read-only, between every animator using it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorLayer> layers;
};

}  // namespace platform
