/*
 * Both modifiers rewrite a path's points in place and leave failed paths alone; simplifying after
 * the ends have moved can keep extra points, as the ends may no longer line up with the node
 * centres.
 */
#include "platform/pathfinding/Path.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Vector3 ClosestOnNode(Vector3 node, Vector2 point, float nodeSize) {
    const float h = nodeSize * 0.5f;
    return {std::clamp(point.x, node.x - h, node.x + h), std::clamp(point.y, node.y - h, node.y + h), node.z};
}

}  // namespace

void StartEndModifier::Apply(Path& path) {
    auto& points = path.Points();
    if (path.Failed() || points.empty()) return;
    // A lone point is doubled, or clamping the end would overwrite the clamped start.
    if (points.size() == 1) points.push_back(points.front());
    points.front() = ClosestOnNode(points.front(), path.StartPoint(), path.NodeSize());
    points.back() = ClosestOnNode(points.back(), path.EndPoint(), path.NodeSize());
}

void SimplifyModifier::Apply(Path& path) {
    auto& points = path.Points();
    if (path.Failed() || points.size() < 3) return;
    size_t kept = 1;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Measured from the last kept point: for (0,0), (1,0), (2,0), (2,1) the crosses are 0 and
        // 2, so only (1,0) goes.
        const Vector3& a = points[kept - 1];
        const Vector3& b = points[i];
        const Vector3& c = points[i + 1];
        // Node centres on one grid: a turn shows as a non-zero cross product.
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // kept never exceeds i here, so no unread point is overwritten.
        if (std::abs(cross) > 1e-6f) points[kept++] = b;
    }
    points[kept++] = points.back();
    points.resize(kept);
}

}  // namespace platform
