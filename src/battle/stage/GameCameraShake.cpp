/*
 * Shakes the camera by offsetting two pivots, leaving the camera's own position alone. StepShake
 * jolts the inner pivot with the stronger of a decaying and a maintained power, while
 * StepLargeShaking lets the upper pivot drift after random targets. Separate pivots let both run
 * together without overwriting each other's offset.
 */
#include <algorithm>
#include <cmath>

#include "battle/stage/GameCamera.h"
#include "platform/scene/Transform.h"

// Powers do not add up: a weaker shake during a stronger one changes nothing.
void GameCamera::Shake(float power) { shakePower = std::max(shakePower, power * SHAKE_FACTOR); }

void GameCamera::StartShake(float power) {
    maintainedShakePower = std::max(maintainedShakePower, power * SHAKE_FACTOR);
}

void GameCamera::FinishShake() {
    shakePower = std::max(shakePower, maintainedShakePower * SHAKE_FACTOR);
    maintainedShakePower = 0.0f;
}

// Draws points in the square from -1 to 1 until one falls in the circle, which spreads them evenly
// over its area. A draw of (0.9, 0.9) gives 1.62 and is thrown away.
platform::Vector2 GameCamera::InsideUnitCircle() {
    while (true) {
        const float x = 2.0f * random_.ValueInclusive() - 1.0f;
        const float y = 2.0f * random_.ValueInclusive() - 1.0f;
        const float xx = x * x;
        const float yy = y * y;
        if (xx + yy <= 1.0f) return {x, y};
    }
}

void GameCamera::StepLargeShaking(float dt) {
    if (!isLargeShaking) return;
    largeShakingUpdate -= dt;
    if (largeShakingUpdate <= 0.0f) {
        largeShakingUpdate = largeShakingUpdatePeriod;
        // When the chance fails, the old target stays for another period.
        if (random_.ValueExclusive() < largeShakingUpdateChance) largeShakingTarget = InsideUnitCircle() * largeShakingSize;
    }
    platform::Transform* upper = upperPivot.Get();
    if (upper == nullptr) return;
    const platform::Vector3 local = upper->LocalPosition();
    const float a = dt * largeShakingAccel;
    const auto accelerate = [this, a](float at, float target, float velocity) {
        // The push has full strength whatever the distance, so the pivot overshoots its target and
        // swings back.
        velocity += at < target ? a : -a;
        return std::clamp(velocity, -largeShakingAccel, largeShakingAccel);
    };
    largeShakingVelocity.x = accelerate(local.x, largeShakingTarget.x, largeShakingVelocity.x);
    largeShakingVelocity.y = accelerate(local.y, largeShakingTarget.y, largeShakingVelocity.y);
    upper->SetLocalPosition({local.x + dt * largeShakingVelocity.x, local.y + dt * largeShakingVelocity.y, 0.0f});
}

void GameCamera::StepShake(float dt) {
    // Read before the decay, so the frame in which the power drops to zero still gets past the
    // early return and recentres the pivot.
    const bool shaking = shakePower > 0.0f;
    if (shaking) {
        // The clamp keeps a long frame from turning the power negative. A power of 0.5 with dt 0.1
        // and attenuation 4 loses 0.2.
        shakePower -= shakePower * std::clamp(dt * shakeAttenuation, 0.0f, 1.0f);
        if (shakePower < 0.001f) shakePower = 0.0f;
    }
    if (!shaking && maintainedShakePower <= 0.0f) return;
    const float amplitude = std::max(shakePower, maintainedShakePower);
    shakeTime += dt;
    platform::Transform* inner = pivot.Get();
    if (amplitude < 0.001f) {
        if (inner != nullptr) inner->SetLocalPosition({});
        return;
    }
    // Between slices the pivot holds its last offset.
    if (shakeTime < shakeTimeSlice) return;
    shakeTime = 0.0f;
    platform::Vector2 direction = InsideUnitCircle();
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Scaled to length 1 so that each jolt is as long as the amplitude; a draw too near the centre
    // to divide by gives no offset.
    direction = length > 1e-5f ? direction * (1.0f / length) : platform::Vector2{};
    if (inner != nullptr) inner->SetLocalPosition({direction.x * amplitude, direction.y * amplitude, 0.0f});
}
