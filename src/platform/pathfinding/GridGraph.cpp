/*
 * Keeps a grid of walkable and tagged nodes over a rectangle of the world and finds the nearest
 * node that meets a constraint. A scan goes through PlanLayout, which checks the settings, then
 * TestNode for the nodes, then Commit, which installs the result. Queries read the committed
 * layout_, not the settings, so changed dimensions show only after the next Commit. Each change to
 * a node's walkability or tag is followed by RefreshCell, which keeps cells_ in step.
 */
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

void GridGraph::SetDimensions(int width, int depth, float nodeSize) {
    width_ = width;
    depth_ = depth;
    nodeSize_ = nodeSize;
}

// Writes layout only on success and error only on refusal.
bool GridGraph::PlanLayout(Layout& layout, std::string& error) const {
    // Made only for a refusal: a layout planned at every rescan takes no string.
    const auto label = [this] { return "Grid graph \"" + name_ + "\": "; };
    if (width_ < 1 || depth_ < 1) {
        error = label() + "width and depth must be at least 1, not " + std::to_string(width_) + " x " +
                std::to_string(depth_);
        return false;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(nodeSize_ > 0.0f) || !std::isfinite(nodeSize_)) {
        error = label() + "node size must be above 0";
        return false;
    }
    // Multiplied in 64 bits, because the product of two large ints could overflow before the
    // comparison.
    if (static_cast<int64_t>(width_) * depth_ > kMaxNodes) {
        error = label() + "more than " + std::to_string(kMaxNodes) + " nodes";
        return false;
    }
    if (!std::isfinite(center_.x) || !std::isfinite(center_.y)) {
        error = label() + "centre is not a number";
        return false;
    }
    layout.width = width_;
    layout.depth = depth_;
    layout.nodeSize = nodeSize_;
    // The lower corner of the grid, not the first node's centre. With 4 x 2 nodes of size 0.5
    // around 0, 0 it is -1, -0.5, and node 0, 0 sits at -0.75, -0.25.
    layout.origin =
        center_ - Vector2{static_cast<float>(width_), static_cast<float>(depth_)} * (nodeSize_ * 0.5f);
    return true;
}

// The ground test comes first, so a point it refuses costs no physics query. A mask of 0 asks for
// no collision test at all.
bool GridGraph::TestNode(Vector2 center, float nodeSize) const {
    if (groundTest_ && !groundTest_(center)) return false;
    if (collision_.mask == 0) return true;
    // The diameter is counted in node sizes: 2 with nodes of 0.5 gives a radius of 0.5. A negative
    // one counts as 0.
    const float radius = std::max(collision_.diameter, 0.0f) * nodeSize * 0.5f;
    return !PhysicsWorld::Current().AnyOverlapCircle(center, radius, collision_.mask);
}

// walkable needs one entry per node of the layout, in NodeIndex order. The swap leaves the
// previous scan's buffer with the caller, and tags set since that scan are reset to 0.
void GridGraph::Commit(const Layout& layout, std::vector<uint8_t>& walkable) {
    layout_ = layout;
    walkable_.swap(walkable);
    tags_.assign(walkable_.size(), 0);
    // Two more cells than nodes in each direction: 5 x 4 nodes take 7 x 6 = 42 cells. They start
    // blocked, and the loop refreshes one for each node.
    cells_.assign(static_cast<size_t>(layout.width + 2) * static_cast<size_t>(layout.depth + 2),
                  kBlockedCell);
    for (int y = 0; y < layout.depth; ++y) {
        for (int x = 0; x < layout.width; ++x) RefreshCell(x, y);
    }
    scanned_ = true;
}

void GridGraph::SetTag(int x, int y, uint32_t tag) {
    // Tags stay below 32 because Nearest uses them as shift counts into a mask.
    if (!Contains(x, y) || tag >= 32) return;
    tags_[NodeIndex(x, y)] = static_cast<uint8_t>(tag);
    RefreshCell(x, y);
}

Vector2 GridGraph::NodePosition(int x, int y) const {
    return layout_.origin + Vector2{(static_cast<float>(x) + 0.5f) * layout_.nodeSize,
                                    (static_cast<float>(y) + 0.5f) * layout_.nodeSize};
}

bool GridGraph::NodeAt(Vector2 point, int& x, int& y) const {
    if (!scanned_ || !std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    const Vector2 local = (point - layout_.origin) / layout_.nodeSize;
    // Clamped while still a float, so a far point cannot overflow the cast. A point outside the
    // grid gets the closest edge cell, and true does not mean it lies inside.
    x = static_cast<int>(std::clamp(std::floor(local.x), 0.0f, static_cast<float>(layout_.width - 1)));
    y = static_cast<int>(std::clamp(std::floor(local.y), 0.0f, static_cast<float>(layout_.depth - 1)));
    return true;
}

// Searches square rings outwards from the cell at the point and returns a node index, or -1.
// distance is meaningful only with an index.
int GridGraph::Nearest(Vector2 point, const NearestNodeConstraint& constraint, float& distance) const {
    int cx = 0;
    int cy = 0;
    if (!NodeAt(point, cx, cy)) return -1;
    // A negative or NaN limit becomes 0, which accepts only a node exactly at the point.
    const float limit = constraint.maxDistance >= 0.0f ? constraint.maxDistance : 0.0f;
    int best = -1;
    float bestD2 = std::numeric_limits<float>::infinity();
    auto consider = [&](int x, int y) {
        if (!Contains(x, y)) return;
        const size_t i = NodeIndex(x, y);
        if (constraint.walkable && walkable_[i] == 0) return;
        if (((constraint.tags >> tags_[i]) & 1u) == 0) return;
        const float d2 = (NodePosition(x, y) - point).SqrMagnitude();
        // Equal distances go to the lower index, so the order of visits does not affect the
        // result.
        if (d2 < bestD2 || (d2 == bestD2 && static_cast<int>(i) < best)) {
            bestD2 = d2;
            best = static_cast<int>(i);
        }
    };
    // The point's projection on the grid lies in the start cell, so every node of ring r is at
    // least (r - 0.5) node sizes away: rings stop once that bound passes the best or the limit.
    const int rings = std::max(layout_.width, layout_.depth);
    for (int r = 0; r <= rings; ++r) {
        const float lower = (static_cast<float>(r) - 0.5f) * layout_.nodeSize;
        // With node size 1 and a best of 0.9, ring 1 (bound 0.5) is still searched and ring 2
        // (bound 1.5) is not. An equal bound goes on, since a tie there may have a lower index.
        if (r > 0 && (lower * lower > bestD2 || lower > limit)) break;
        if (r == 0) {
            consider(cx, cy);
            continue;
        }
        for (int x = cx - r; x <= cx + r; ++x) {
            consider(x, cy - r);
            consider(x, cy + r);
        }
        // Leaves out the corners, which the rows above already cover: ring 1 has 3 + 3 + 2 = 8
        // nodes.
        for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
            consider(cx - r, y);
            consider(cx + r, y);
        }
    }
    if (best < 0) return -1;
    distance = std::sqrt(bestD2);
    // The ring bound is only a minimum, so a node found may still lie beyond the limit.
    if (distance > limit) return -1;
    return best;
}

// Takes the corners in either order. A tag outside 0..31 leaves the tags as they are.
void GridGraph::UpdateArea(Vector2 min, Vector2 max, bool updatePhysics, int tag) {
    if (!scanned_) return;
    if (!std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) || !std::isfinite(max.y))
        return;
    const float n = layout_.nodeSize;
    // Nodes whose squares touch the area.
    const auto cell = [n](float v, float origin, int count) {
        // Allows one step past either end, so an area wholly off the grid gives an empty range: to
        // the left, x1 is -1 while x0 is 0.
        return static_cast<int>(std::clamp(std::floor((v - origin) / n), -1.0f, static_cast<float>(count)));
    };
    const int x0 = std::max(cell(std::min(min.x, max.x), layout_.origin.x, layout_.width), 0);
    const int y0 = std::max(cell(std::min(min.y, max.y), layout_.origin.y, layout_.depth), 0);
    const int x1 = std::min(cell(std::max(min.x, max.x), layout_.origin.x, layout_.width), layout_.width - 1);
    const int y1 = std::min(cell(std::max(min.y, max.y), layout_.origin.y, layout_.depth), layout_.depth - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const size_t i = NodeIndex(x, y);
            if (updatePhysics) walkable_[i] = TestNode(NodePosition(x, y), n) ? 1 : 0;
            if (tag >= 0 && tag < 32) tags_[i] = static_cast<uint8_t>(tag);
            RefreshCell(x, y);
        }
    }
}

}  // namespace platform
