#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

// The parts of a transform the fixer and the follower act on, chosen per axis.
struct TransformAxes {
    bool usePositionX = false;
    bool usePositionY = false;
    bool usePositionZ = false;
    bool useRotationX = false;
    bool useRotationY = false;
    bool useRotationZ = false;
    bool useScaleX = false;
    bool useScaleY = false;
    bool useScaleZ = false;
    bool useLocalScale = false;
    bool useLateUpdate = false;

    bool AnyPosition() const { return usePositionX || usePositionY || usePositionZ; }
    bool AnyRotation() const { return useRotationX || useRotationY || useRotationZ; }
    bool AnyScale() const { return useScaleX || useScaleY || useScaleZ; }
};

// Pins the chosen parts of its object's world pose to what they were at creation, every frame (after all
// updates with useLateUpdate). World scale is held through the local scale; with useLocalScale the
// chosen axes of the local scale are held instead. An axis whose world scale is 0 cannot be brought back
// by a factor and is left as it is.
class TransformFixer : public platform::Component, public TransformAxes {
public:
    platform::Vector3 initialPosition;
    platform::Vector3 initialAngle;
    platform::Vector3 initialScale;
    platform::Vector3 initialLocalScale;

    // Takes the present pose as the one to hold.
    void Store();
    void Refresh();

protected:
    void Start() override { Store(); }
    void Update() override;
    void LateUpdate() override;
};

// Copies the chosen parts of another transform's world pose onto its object every frame (after all
// updates with useLateUpdate); with useLocalScale the chosen axes of the target's local scale, and
// without it no scale. Nothing happens without a target.
class TransformFollower : public platform::Component, public TransformAxes {
public:
    platform::Ref<platform::Transform> target;

    void Refresh();

protected:
    void Update() override;
    void LateUpdate() override;
};
