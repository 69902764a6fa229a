#pragma once

#include <cstdint>
#include <limits>

namespace platform {

// Which nodes may stand for a point: walkable ones (unless walkable is off) whose tag is in tags,
// no farther from the point than maxDistance (world units, to the node's centre).
struct NearestNodeConstraint {
    bool walkable = true;
    uint32_t tags = 0xFFFFFFFFu;
    float maxDistance = std::numeric_limits<float>::infinity();
};

}  // namespace platform
