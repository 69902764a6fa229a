#pragma once

#include <functional>

#include "foundation/FromToCurve.h"
#include "platform/scene/Component.h"
#include "platform/math/Vector2.h"

// The jumper of a final monster: it leaps from the boss to its exit, and the stage makes the monster
// where it lands.
class GameFinalMonster : public platform::Component {
public:
    // The jump's start relative to the boss.
    platform::Vector2 positionOffset;
    // The height over the jump's course; its duration is the jump's.
    OrvAsset::FromToCurve jumpCurve = OrvAsset::FromToCurve::DefaultLinear();
    float jumpStartShake = 0.0f;
    float jumpEndShake = 0.0f;
    // Seconds the landed monster stands still.
    float stopTime = 3.0f;

    // "GameFinalMonster" for templates: "positionOffset", "jumpCurve", "jumpStartShake", "jumpEndShake",
    // "stopTime".
    static void RegisterComponent();

    // Shows the child "FxJump" and moves along the curve in battle time on the application's host: each
    // frame onProgress gets the straight line's point at the elapsed share with the curve's height added;
    // onFinish at the end. A jumper destroyed meanwhile ends the jump without a finish.
    void Jump(platform::Vector2 start, platform::Vector2 end, std::function<void(platform::Vector2)> onProgress,
              std::function<void()> onFinish);
};
