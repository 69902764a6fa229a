/*
 * Draws a shot's random factors once and then turns them, with the flight ratio, into a position
 * on the bent path.
 */
#include "battle/entities/GameBulletData.h"

#include <algorithm>

#include "battle/manager/GameManager.h"
#include "foundation/MathUtil.h"

// The random calls happen even if the flips go unused, so the number and order of draws stay the
// same for each shot.
GameBulletData::FactorSet GameBulletData::FactorSet::Draw(platform::Vector2 start, platform::Vector2 end, int index) {
    FactorSet set;
    set.random = GameManager::Random();
    set.xFlip = GameManager::Random() < 0.5f;
    set.yFlip = GameManager::Random() < 0.5f;
    set.isLeftOnStart = start.x < end.x;
    set.index = index;
    return set;
}

platform::Vector2 GameBulletData::Evaluate(const FactorSet& factors, platform::Vector2 start, platform::Vector2 end,
                                           float t, float& depth) const {
    const platform::Vector2 d{end.x - start.x, end.y - start.y};
    // With absoluteFactor 0, curveDistanceFactor 1 and a flight of 10, a curve value of 0.3 lifts
    // by 3 and gives depth 12.
    const float scale = absoluteFactor + d.Magnitude() * curveDistanceFactor;
    const bool odd = factors.index % 2 != 0;
    float e = yCurve.Evaluate(t, factors.random) * scale;
    if (!isVertical && ySide && (ySideByIndex ? odd : factors.yFlip)) e = -e;
    depth = std::clamp(4.0f * e, -20.0f, 20.0f);
    const float y = start.y + d.y * t + e;
    if (isVertical) {
        float x = t < 0.5f ? start.x : end.x;
        const float h = (1.0f - verticalFactor) * 0.5f;
        // A verticalFactor of 0.4 gives h = 0.3, so x crosses between t = 0.2 and 0.8. A factor of
        // 1 gives h = 0; the check then avoids dividing by zero and x jumps at t = 0.5.
        if (!OrvAsset::MathUtil::Approximately(h, 0.0f) && t >= 0.5f - h && t <= 0.5f + h) {
            const float s = (t - (0.5f - h)) / (2.0f * h);
            const float q = s < 0.5f ? 2.0f * s * s : 1.0f - 2.0f * (1.0f - s) * (1.0f - s);
            x = start.x + d.x * q;
        }
        return {x, y};
    }
    float c = xCurve.Evaluate(t, factors.random) * scale;
    if (xSide && (xSideByIndex ? odd : factors.xFlip)) c = -c;
    const float x = start.x + d.x * t + (xOp && factors.isLeftOnStart ? -c : c);
    return {x, y};
}
