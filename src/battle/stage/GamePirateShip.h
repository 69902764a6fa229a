#pragma once

#include <functional>
#include <string>

#include "foundation/FromToCurve.h"
#include "foundation/Point.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Animator;
class SpriteRenderer;
class Transform;
} // namespace platform

// The scene object of a pirate ship, on the root of its ship layout: the flight in, the bridge laid
// onto the station and the destruction. The bridge and the end of the destruction are reported by the
// clip events of its animator ("OnPirateShipBridge", "OnPirateShipDestroyed", also "PlaySound"), so
// docking waits on authored timing.
class GamePirateShip : public platform::Component {
public:
    std::string sfxAppearing;
    std::string sfxDestroying;
    // The boarding bridge: an object whose scale is its size, drawn by a sprite of one world unit below it
    // (its lower-left corner at the object), its extra length, and the course of its extension in battle
    // time.
    struct Bridge {
        platform::Ref<platform::Transform> root;
        platform::Ref<platform::SpriteRenderer> sprite;
        float heightOffset = 0.0f;
        OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();
    } bridge;

    // "GamePirateShip" for layouts, made after its children: "controller" (an animator JSON path),
    // "sfxAppearing", "sfxDestroying", "bridge" (a child path),
    // "bridgeHeightOffset", "bridgeCurve". Also registers the clip events.
    static void RegisterComponent();

    // Places the ship so that its ship point stands at the target point shifted by the side's offset
    // (offsetPosition is the station's position), folds the bridge, flies the ship in along the flight
    // curves, then extends the bridge, plays "bridge" and calls onEnd at its event.
    void PlayAppearingAnim(OrvAsset::Point targetPoint, OrvAsset::Point shipPoint, platform::Vector3 offsetPosition,
                           bool isUpside, std::function<void()> onEnd);
    // Plays "destroy" and its sound; the wall and floor tilemaps go to the layer "Ground". The object
    // destroys itself when the clip ends.
    void PlayDestroyingAnim();

    // The bridge folded at the ship point, and its extension towards the station by the side's offset.
    void SetBridge(OrvAsset::Point shipPoint, bool isUpside);
    void PlayBridge(OrvAsset::Point shipPoint, bool isUpside);
    // The bridge's place on the ship and its size, as last laid.
    platform::Vector2 BridgePosition() const { return bridgePosition; }
    platform::Vector2 BridgeSize() const { return bridgeSize; }

    bool IsDestroying() const { return isDestroying; }

    // Clip events.
    void OnPirateShipBridge();
    void OnPirateShipDestroyed();
    void PlaySound(const std::string& key);

private:
    platform::Animator* FindAnimator();
    // Plays the state on the base layer; false (logged when the animator lacks it) where there is none.
    bool PlayClip(const char* state);
    void PlaceBridge(platform::Vector2 position, platform::Vector2 size);
    void SetDrawGroup(bool enabled);

    std::function<void()> onAppeared;
    platform::Vector2 bridgePosition;
    platform::Vector2 bridgeSize;
    bool isDestroying = false;
};
