#pragma once

#include "foundation/FromToCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

// The lander's clear animation as the clearing blast reads it; the battle interface derives its object
// from this class.
class IGamePlayerAnimator : public platform::Component {
public:
    // Moved to the blast.
    std::vector<platform::Ref<platform::GameObject>> boomObjects;
    int boomBulletCount = 0;
    float boomBulletAngle = 0.0f; // degrees from up, counter-clockwise
    // The blast radius over its duration.
    OrvAsset::FromToCurve boomCurve = OrvAsset::FromToCurve::DefaultLinear();
};
