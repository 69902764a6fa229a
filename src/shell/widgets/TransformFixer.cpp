/*
 * Holds or copies chosen axes of a transform's position, angles and scale, through helpers that
 * both components share. Each frame one of Update and LateUpdate calls Refresh, picked by
 * useLateUpdate, and Refresh hands the wanted pose to ApplyPose. There Pick mixes wanted and
 * present values axis by axis, and the setters write the result back. The fixer takes its wanted
 * pose from Store, which must run before the first Refresh; the follower reads its target anew
 * each time.
 */
#include "shell/widgets/TransformFixer.h"

#include "foundation/RectTransformExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

// An interface element's rectangle is the truth of its place: its transform is brought in line first
// and moved through it.
platform::RectTransform* RectOf(platform::Transform& t) {
    return t.GetGameObject().GetComponent<platform::RectTransform>();
}

platform::Vector3 WorldPosition(platform::Transform& t) { return OrvAsset::RectTransformExtension::WorldPosition(t); }

void SetWorldPosition(platform::Transform& t, platform::Vector3 world) {
    OrvAsset::RectTransformExtension::SetWorldPosition(t, world);
}

// Turns about x and y are kept for the look by rectangles only; the world turns about z.
platform::Vector3 WorldAngles(platform::Transform& t) {
    // An object without a rectangle has only its turn about z to report; x and y then come from a
    // default vector.
    const platform::RectTransform* rect = RectOf(t);
    const platform::Vector3 look = rect ? rect->LocalEulerAngles() : platform::Vector3{};
    return {look.x, look.y, t.RotationZ()};
}

void SetWorldAngles(platform::Transform& t, platform::Vector3 angles) {
    if (platform::RectTransform* rect = RectOf(t)) {
        // The rectangle's own z is written back unchanged, because the world turn about z goes
        // through the transform below.
        rect->SetLocalEulerAngles({angles.x, angles.y, rect->LocalEulerAngles().z});
    }
    t.SetRotationZ(angles.z);
}

// Takes an axis from wanted where its flag is set: current (1, 2, 3) and wanted (7, 8, 9) with
// only y chosen give (1, 8, 3).
platform::Vector3 Pick(platform::Vector3 current, platform::Vector3 wanted, bool x, bool y, bool z) {
    return {x ? wanted.x : current.x, y ? wanted.y : current.y, z ? wanted.z : current.z};
}

void ApplyPose(platform::Transform& t, const TransformAxes& axes, platform::Vector3 position,
               platform::Vector3 angles) {
    // With no axis chosen nothing is written, so the position stays free for other code to set.
    if (axes.AnyPosition())
        SetWorldPosition(
            t, Pick(WorldPosition(t), position, axes.usePositionX, axes.usePositionY, axes.usePositionZ));
    if (axes.AnyRotation())
        SetWorldAngles(t,
                       Pick(WorldAngles(t), angles, axes.useRotationX, axes.useRotationY, axes.useRotationZ));
}

void SetLocalScale(platform::Transform& t, platform::Vector3 scale) {
    if (platform::RectTransform* rect = RectOf(t)) {
        rect->SetLocalScale(scale);
    } else {
        t.SetLocalScale(scale);
    }
}

}  // namespace

void TransformFixer::Store() {
    platform::Transform& t = GetTransform();
    initialPosition = WorldPosition(t);
    initialAngle = WorldAngles(t);
    initialScale = t.LossyScale();
    initialLocalScale = t.LocalScale();
}

void TransformFixer::Refresh() {
    platform::Transform& t = GetTransform();
    ApplyPose(t, *this, initialPosition, initialAngle);
    if (!AnyScale()) return;
    const platform::Vector3 local = t.LocalScale();
    if (useLocalScale) {
        SetLocalScale(t, Pick(local, initialLocalScale, useScaleX, useScaleY, useScaleZ));
        return;
    }
    // The factor is taken on the present local scale: taken on the stored one, a parent's change would
    // be undone one frame and come back the next.
    const platform::Vector3 world = t.LossyScale();
    auto held = [](bool chosen, float stored, float current, float initialWorld, float nowWorld) {
        if (!chosen) return stored;
        // With a present local scale of 2, a stored world scale of 1 and a present one of 4, the
        // new local scale is 2 * 1 / 4 = 0.5. The test keeps a world scale of 0 from being divided
        // by.
        return nowWorld != 0.0f ? current * initialWorld / nowWorld : current;
    };
    SetLocalScale(t, {held(useScaleX, initialLocalScale.x, local.x, initialScale.x, world.x),
                      held(useScaleY, initialLocalScale.y, local.y, initialScale.y, world.y),
                      held(useScaleZ, initialLocalScale.z, local.z, initialScale.z, world.z)});
}

void TransformFixer::Update() {
    if (!useLateUpdate) Refresh();
}

void TransformFixer::LateUpdate() {
    if (useLateUpdate) Refresh();
}

void TransformFollower::Refresh() {
    // The target is looked up on each call, so once it is gone the object keeps its last pose.
    platform::Transform* followed = target.Get();
    if (followed == nullptr) return;
    platform::Transform& t = GetTransform();
    ApplyPose(t, *this, WorldPosition(*followed), WorldAngles(*followed));
    if (AnyScale() && useLocalScale)
        SetLocalScale(t, Pick(t.LocalScale(), followed->LocalScale(), useScaleX, useScaleY, useScaleZ));
}

void TransformFollower::Update() {
    if (!useLateUpdate) Refresh();
}

void TransformFollower::LateUpdate() {
    if (useLateUpdate) Refresh();
}
