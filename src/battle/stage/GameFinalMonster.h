#pragma once

#include <functional>
#include <string>

#include "foundation/FromToCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"

class GameManager;
namespace platform {
class GameObject;
}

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
    // Shown at the start (the child "FxJump" unless named), and the system template made where it lands.
    platform::Ref<platform::GameObject> fxJump;
    std::string fxJumpEnd;

    // "GameFinalMonster" for templates, made after its children: "positionOffset", "jumpCurve",
    // "jumpStartShake", "jumpEndShake", "stopTime", "fxJump" (a child path), "fxJumpEnd" (a template id).
    // Also "DestroySelf" ("time" in seconds of battle time), for the landing effect's end.
    static void RegisterComponent();

    // Shows fxJump and moves along the curve in battle time on the application's host: each frame
    // onProgress gets the straight line's point at the elapsed share with the curve's height added; at
    // the end onFinish, then the landing effect at the end point. The jump holds only references: it
    // stops, without a finish, once the jumper is gone or the battle is gone or its systems closed,
    // checked after every wait.
    void Jump(GameManager& battle, platform::Vector2 start, platform::Vector2 end,
              std::function<void(platform::Vector2)> onProgress, std::function<void()> onFinish);
};
