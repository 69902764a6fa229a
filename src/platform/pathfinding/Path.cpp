#include "platform/pathfinding/Path.h"

#include <algorithm>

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
    if (points.size() == 1) points.push_back(points.front());
    points.front() = ClosestOnNode(points.front(), path.StartPoint(), path.NodeSize());
    points.back() = ClosestOnNode(points.back(), path.EndPoint(), path.NodeSize());
}

}  // namespace platform
