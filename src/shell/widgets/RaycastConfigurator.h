#pragma once

#include "platform/scene/Component.h"

// Makes its element's image take pointer hits only where the picture is opaque enough.
class RaycastConfigurator : public platform::Component {
public:
    static constexpr float ALPHA_HIT_THRESHOLD = 0.3f;

protected:
    void Start() override;
};
