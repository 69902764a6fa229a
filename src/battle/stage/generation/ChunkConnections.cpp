/*
 * Chooses the links between chunks that go into neutralWallPaths while each chunk in chunkPoints
 * can still reach the end chunk. The two chunk paths become a graph of up, down, left and right
 * flags and a list of distinct lines. The lines are shuffled and tried one at a time, and an
 * accepted line stays cut in the graph, so later lines are tested against what remains.
 */
#include <algorithm>

#include "battle/stage/generation/GenerationRun.h"
#include "foundation/CollectionExtension.h"

using OrvAsset::Point;
using PathLine = GameStageGenerator::PathLine;
using PathNode = GameStageGenerator::PathNode;

int32_t GameStageGenerator::PathLine::GetHashCode() const {
    // Unsigned arithmetic wraps where a signed product could overflow. The order of the ends
    // matters: hashes 1 and 2 give 397 ^ 2 = 399, while 2 and 1 give 794 ^ 1 = 795.
    const uint32_t first = static_cast<uint32_t>(p1.GetHashCode()) * 397u;
    return static_cast<int32_t>(first ^ static_cast<uint32_t>(p2.GetHashCode()));
}

bool& GameStageGenerator::PathNode::Flag(Point next) {
    if (next.x == point.x) return next.y > point.y ? up : down;
    return next.x > point.x ? right : left;
}

namespace {

// Links are stored on both ends, so the flood can cross them either way. A path of fewer than two
// points adds none.
void AddPathNodes(Grid2D<PathNode>& nodes, const std::vector<Point>& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        nodes[path[i - 1]].Add(path[i]);
        nodes[path[i]].Add(path[i - 1]);
    }
}

void AddPathLines(std::vector<PathLine>& lines, const std::vector<Point>& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const PathLine line{path[i - 1], path[i]};
        const PathLine reverse{path[i], path[i - 1]};
        // A line and its reverse are the same link. Listing both would give that link two chances
        // to be chosen.
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) continue;
        if (std::find(lines.begin(), lines.end(), reverse) != lines.end()) continue;
        lines.push_back(line);
    }
}

}  // namespace

void GenerationRun::BuildNeutralWallPaths() {
    neutralWallPaths.clear();
    pathNodeSet.Cover(cx, cy);
    pathNodes = Grid2D<PathNode>(cx, cy);
    for (int x = 0; x < cx; ++x) {
        for (int y = 0; y < cy; ++y) pathNodes(x, y) = PathNode({x, y});
    }
    AddPathNodes(pathNodes, chunkPath);
    AddPathNodes(pathNodes, chunkPathExtra);

    allPathLines.clear();
    AddPathLines(allPathLines, chunkPath);
    AddPathLines(allPathLines, chunkPathExtra);
    // The order decides the outcome, since each cut makes the remaining links harder to remove.
    OrvAsset::CollectionExtension::SimpleShuffle(allPathLines, rand);

    for (const PathLine& line : allPathLines) {
        // Two draws for every line, tested or not.
        const double r = rand.NextDouble();
        const float chance = asset.neutralWallPath.Random(rand);
        if (r < static_cast<double>(chance)) CheckPathLine(line);
    }
}

// Cuts the line on trial and keeps the cut only if the flood from every chunk point meets the end
// chunk. In a ring of four chunks the first line tried passes; the remaining chain then needs all
// its links, so the others fail.
bool GenerationRun::CheckPathLine(const PathLine& line) {
    PathNode& node1 = pathNodes[line.p1];
    PathNode& node2 = pathNodes[line.p2];
    node1.Remove(line.p2);
    node2.Remove(line.p1);

    std::size_t reached = 0;
    for (const Point& chunk : chunkPoints) {
        pathNodeCheck.Push(chunk);
        while (!pathNodeCheck.Empty()) {
            const Point p = pathNodeCheck.Pop();
            if (!pathNodeSet.Add(p)) continue;
            if (p == endChunkPoint) {
                ++reached;
                break;
            }
            const PathNode& node = pathNodes[p];
            if (node.up) pathNodeCheck.Push(p.Up());
            if (node.down) pathNodeCheck.Push(p.Down());
            if (node.left) pathNodeCheck.Push(p.Left());
            if (node.right) pathNodeCheck.Push(p.Right());
        }
        // Reaching the end leaves unvisited points on the stack, and the visited set belongs to
        // one starting chunk. Both must be emptied before the next flood.
        pathNodeCheck.Clear();
        pathNodeSet.Clear();
    }

    if (reached == chunkPoints.size()) {
        neutralWallPaths.push_back(line);
        return true;
    }
    // A refused cut is undone on both ends, leaving the graph as it was for the next line.
    node1.Add(line.p2);
    node2.Add(line.p1);
    return false;
}
