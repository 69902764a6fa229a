#pragma once

#include "platform/math/Vector4.h"

namespace platform {

// A box of cells: from `position` (included) to `position + size` (excluded) on every axis.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr int xMin() const { return position.x; }
    constexpr int yMin() const { return position.y; }
    constexpr int zMin() const { return position.z; }
    constexpr int xMax() const { return position.x + size.x; }
    constexpr int yMax() const { return position.y + size.y; }
    constexpr int zMax() const { return position.z + size.z; }
    constexpr Vector3Int Min() const { return position; }
    constexpr Vector3Int Max() const { return position + size; }

    constexpr bool Contains(Vector3Int p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax() && p.z >= zMin() &&
               p.z < zMax();
    }

    // Every cell inside, x fastest, then y, then z.
    template <class F> void ForEachPosition(F&& visit) const {
        for (int z = zMin(); z < zMax(); ++z) {
            for (int y = yMin(); y < yMax(); ++y) {
                for (int x = xMin(); x < xMax(); ++x) visit(Vector3Int{x, y, z});
            }
        }
    }

    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace platform
