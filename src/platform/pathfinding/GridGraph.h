#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/pathfinding/NearestNodeConstraint.h"

namespace platform {

// A grid of square nodes laid over the stage. Its settings (centre, size, collision) take effect at
// the next scan; queries and searches read what the last scan produced.
//
// Node (x, y), 0 <= x < width and 0 <= y < depth, has its centre at
// centre + ((x + 0.5 - width / 2) × nodeSize, (y + 0.5 - depth / 2) × nodeSize); node indices run
// row by row, index = y × width + x. A node is walkable when the ground test (if any) accepts its
// centre and no collider on the collision mask overlaps the circle of collision diameter ×
// nodeSize around it. A scan sets every node's tag to 0; area updates may set tags (0 to 31).
class GridGraph {
public:
    static constexpr int kMaxNodes = 1 << 20;

    enum class Neighbours { Four, Eight };

    struct CollisionSettings {
        int mask = 0;           // physics layers whose colliders block nodes
        float diameter = 1.0f;  // of the tested circle, in node sizes; 0 tests the centre point only
    };

    GridGraph(std::string name, int index) : name_(std::move(name)), index_(index) {}

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }

    Vector2 Center() const { return center_; }
    void SetCenter(Vector2 center) { center_ = center; }
    int Width() const { return width_; }
    int Depth() const { return depth_; }
    float NodeSize() const { return nodeSize_; }
    void SetDimensions(int width, int depth, float nodeSize);
    CollisionSettings& Collision() { return collision_; }
    const CollisionSettings& Collision() const { return collision_; }
    // Eight: diagonal steps too, but never across the corner of an unpassable node.
    Neighbours Connections() const { return neighbours_; }
    void SetConnections(Neighbours neighbours) { neighbours_ = neighbours; }
    // Whether a node's centre holds ground; without a test every node does.
    void SetGroundTest(std::function<bool(Vector2)> test) { groundTest_ = std::move(test); }

    // What the last successful scan produced.
    bool IsScanned() const { return scanned_; }
    int ScannedWidth() const { return layout_.width; }
    int ScannedDepth() const { return layout_.depth; }
    int NodeCount() const { return layout_.width * layout_.depth; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < layout_.width && y < layout_.depth; }
    bool IsWalkable(int x, int y) const { return Contains(x, y) && walkable_[NodeIndex(x, y)] != 0; }
    uint32_t Tag(int x, int y) const { return Contains(x, y) ? tags_[NodeIndex(x, y)] : 0u; }
    void SetTag(int x, int y, uint32_t tag);
    Vector2 NodePosition(int x, int y) const;
    // The node whose square holds the point, clamped to the grid; false before the first scan.
    bool NodeAt(Vector2 point, int& x, int& y) const;
    // The suitable node nearest the point (ties: the lower index), or -1.
    int Nearest(Vector2 point, const NearestNodeConstraint& constraint, float& distance) const;

private:
    friend class ScanOperation;
    friend class PathFinder;
    friend class GridSearch;

    struct Layout {
        Vector2 origin;  // lower corner of node (0, 0)
        int width = 0;
        int depth = 0;
        float nodeSize = 1.0f;
    };

    size_t NodeIndex(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(layout_.width) + static_cast<size_t>(x);
    }
    size_t CellIndex(int x, int y) const {
        return static_cast<size_t>(y + 1) * static_cast<size_t>(layout_.width + 2) +
               static_cast<size_t>(x + 1);
    }
    void RefreshCell(int x, int y) {
        const size_t i = NodeIndex(x, y);
        cells_[CellIndex(x, y)] = walkable_[i] != 0 ? tags_[i] : kBlockedCell;
    }
    // The settings as a layout, or false with the reason when they cannot be scanned.
    bool PlanLayout(Layout& layout, std::string& error) const;
    bool TestNode(Vector2 center, float nodeSize) const;
    // Takes the scanned nodes and hands the previous ones back in walkable, so a rescan reuses their room.
    void Commit(const Layout& layout, std::vector<uint8_t>& walkable);
    void UpdateArea(Vector2 min, Vector2 max, bool updatePhysics, int tag);

    std::string name_;
    int index_;
    Vector2 center_;
    int width_ = 0;
    int depth_ = 0;
    float nodeSize_ = 1.0f;
    CollisionSettings collision_;
    Neighbours neighbours_ = Neighbours::Eight;
    std::function<bool(Vector2)> groundTest_;

    bool scanned_ = false;
    Layout layout_;
    std::vector<uint8_t> walkable_;
    std::vector<uint8_t> tags_;
    // The nodes as the search reads them, kept in step with walkable_ and tags_: padded by one
    // blocked node on every side (row by row, width + 2 to a row), each the node's tag when it is
    // walkable and kBlockedCell when not, so that one shift of the traversable tags tests both.
    static constexpr uint8_t kBlockedCell = 32;
    std::vector<uint8_t> cells_;
};

}  // namespace platform
