#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The answer to one path request. Until the path finder answers it, IsDone is false. A path that
// succeeded holds the centres of its nodes from the start's node to the reached target's node
// (z = 0); a failed one holds no points and says why.
class Path {
public:
    uint64_t Id() const { return id_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    const std::vector<Vector3>& Points() const { return points_; }
    std::vector<Vector3>& Points() { return points_; }
    // The requested start and the requested target that was reached (the only one for a
    // point-to-point request; for a failed multi-target request, the first target).
    Vector2 StartPoint() const { return startPoint_; }
    Vector2 EndPoint() const { return endPoint_; }
    // Which target of a multi-target request was reached; -1 when none.
    int TargetIndex() const { return targetIndex_; }
    int GraphIndex() const { return graphIndex_; }
    float NodeSize() const { return nodeSize_; }

private:
    friend class PathFinder;

    uint64_t id_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
    std::vector<Vector3> points_;
    Vector2 startPoint_;
    Vector2 endPoint_;
    int targetIndex_ = -1;
    int graphIndex_ = -1;
    float nodeSize_ = 1.0f;
};

// Moves a path's first point to the spot of the start node nearest the requested start and its
// last point to the spot of the end node nearest the reached target, so that a follower starts
// where it stands and stops where it was sent, without leaving the path's nodes.
class StartEndModifier {
public:
    static void Apply(Path& path);
};

// Drops the inner points that lie on the straight line between their neighbours, so a follower walks
// a straight run of nodes as one segment. The path keeps every turn, so it never cuts a corner.
class SimplifyModifier {
public:
    static void Apply(Path& path);
};

}  // namespace platform
