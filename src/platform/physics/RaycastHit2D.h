#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class Collider2D;

// One hit of a ray or shape cast. A shape the query starts in is hit at distance 0: the point is
// the origin for a ray (a point on the collider's edge for a circle cast) and the normal points
// from the collider's centre to the origin.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;     // where the cast touches the collider
    Vector2 normal;    // the collider's surface normal there
    Vector2 centroid;  // the cast shape's centre at the hit (the point itself for a ray)
    float distance = 0.0f;
    float fraction = 0.0f;  // distance over the cast's length (0 for a cast of length 0)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
