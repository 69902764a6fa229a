/*
 * A float box whose corners are worked out on demand from centre and half size; FromMinMax turns
 * corners back into that form.
 */
#pragma once

#include <algorithm>

#include "platform/math/Vector3.h"

namespace platform {

// An axis-aligned box in space, by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    // Corners (0, 0, 0) and (4, 2, 0) give centre (2, 1, 0) and extents (2, 1, 0).
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    // Grows to hold the other box too.
    void Encapsulate(const Bounds& other) {
        const Vector3 a = Min(), b = Max(), c = other.Min(), d = other.Max();
        *this = FromMinMax({std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z)},
                           {std::max(b.x, d.x), std::max(b.y, d.y), std::max(b.z, d.z)});
    }
    bool Contains(Vector3 p) const {
        // Both ends count as inside, so a box with no depth still holds points in its plane.
        const Vector3 a = Min(), b = Max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace platform
