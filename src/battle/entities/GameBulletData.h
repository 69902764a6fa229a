#pragma once

#include "platform/math/MinMaxCurve.h"
#include "platform/math/Vector2.h"

// Bends a bullet's straight flight into a curve: a sideways and an upward offset over the flight
// ratio, scaled with the flight's length; a vertical flight rises and falls while its x crosses over
// in the middle part. Authored per bullet template.
struct GameBulletData {
    // Drawn once per shot, in this order: the blend, the sideways flip, the upward flip.
    struct FactorSet {
        float random = 0.0f;
        bool xFlip = false;
        bool yFlip = false;
        bool isLeftOnStart = false;
        int index = 0;

        static FactorSet Draw(platform::Vector2 start, platform::Vector2 end, int index);
    };

    bool isVertical = false;
    float verticalFactor = 0.4f;
    platform::MinMaxCurve xCurve;
    platform::MinMaxCurve yCurve;
    bool xSide = false;
    bool xSideByIndex = false;
    bool xOp = false;
    bool ySide = false;
    bool ySideByIndex = false;
    float absoluteFactor = 0.0f;
    float curveDistanceFactor = 1.0f;

    // The curved position at flight ratio t; depth is the upward offset's depth shift.
    platform::Vector2 Evaluate(const FactorSet& factors, platform::Vector2 start, platform::Vector2 end, float t,
                               float& depth) const;
};
