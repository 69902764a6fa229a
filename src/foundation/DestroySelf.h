#pragma once

#include "platform/scene/Component.h"

namespace OrvAsset {

// Destroys its object once time seconds have passed.
class DestroySelf : public platform::Component {
public:
    float time = 0.0f;
    bool ignoreTimeScale = false;
    float counter = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

} // namespace OrvAsset
