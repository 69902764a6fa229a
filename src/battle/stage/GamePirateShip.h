#pragma once

#include <functional>
#include <string>

#include "foundation/Point.h"
#include "platform/scene/Component.h"
#include "platform/math/Vector3.h"

namespace platform {
class Animator;
}

// The scene object of a pirate ship, on the root of its ship layout: the flight in, the bridge laid
// onto the station and the destruction. The bridge and the end of the destruction are reported by the
// clip events of its animator ("OnPirateShipBridge", "OnPirateShipDestroyed"), so docking waits on
// authored timing.
class GamePirateShip : public platform::Component {
public:
    std::string sfxAppear;
    std::string sfxDestroy;

    // "GamePirateShip" for layouts: "controller" (an animator JSON path), "sfxAppear", "sfxDestroy".
    // Also registers the clip events.
    static void RegisterComponent();

    // Places the ship so that its ship point stands at the target point shifted by the side's offset
    // (offsetPosition is the station's position), flies it in along the flight curves, then lays the
    // bridge ("bridge") and calls onEnd.
    void PlayAppearingAnim(OrvAsset::Point targetPoint, OrvAsset::Point shipPoint, platform::Vector3 offsetPosition,
                           bool isUpside, std::function<void()> onEnd);
    // Plays "destroy" and its sound; the wall and floor tilemaps go to the layer "Ground". The object
    // destroys itself when the clip ends.
    void PlayDestroyingAnim();

    bool IsDestroying() const { return isDestroying; }

    // Clip events.
    void OnPirateShipBridge();
    void OnPirateShipDestroyed();

private:
    platform::Animator* FindAnimator();
    // Plays the state on the base layer; false (logged when the animator lacks it) where there is none.
    bool PlayClip(const char* state);

    std::function<void()> onAppeared;
    bool isDestroying = false;
};
