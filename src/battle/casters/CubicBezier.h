#pragma once

#include "platform/math/Vector3.h"

// A cubic Bezier curve through A and D, pulled by B and C.
struct CubicBezier {
    platform::Vector3 a;
    platform::Vector3 b;
    platform::Vector3 c;
    platform::Vector3 d;

    platform::Vector3 Evaluate(float t) const {
        const float u = 1.0f - t;
        const float w0 = u * u * u;
        const float w1 = 3.0f * u * u * t;
        const float w2 = 3.0f * u * t * t;
        const float w3 = t * t * t;
        return {w0 * a.x + w1 * b.x + w2 * c.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * c.y + w3 * d.y,
                w0 * a.z + w1 * b.z + w2 * c.z + w3 * d.z};
    }
};
