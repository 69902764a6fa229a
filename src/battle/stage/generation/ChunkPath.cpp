/*
 * Lays a random walk of chunks from the Start chunk towards the End chunk, marking the ones it
 * passes as Road. Before each step a flood search drops neighbours from which End is cut off, so
 * the walk avoids closing itself in. A walk stops on End or where no neighbour qualifies, and its
 * length then decides whether it is returned or another attempt begins. The grid, the random
 * sequence and the scratch buffers all belong to the caller and are changed here.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/PointScratch.h"
#include "foundation/CollectionExtension.h"

using OrvAsset::Point;
using ChunkType = GameStageGenerator::ChunkType;

namespace {

constexpr int kWalkAttempts = 50;

// Up, Down, Left, Right: the order every chunk walk and search looks at neighbours in.
std::array<Point, 4> Neighbours(Point p) { return {p.Up(), p.Down(), p.Left(), p.Right()}; }

// Whether End can be reached from the chunk without entering Start or Road chunks.
bool CanReachEnd(const Grid2D<ChunkType>& chunks, Point from, FloodScratch& scratch) {
    bool found = false;
    scratch.searchPoints.Push(from);
    while (!scratch.searchPoints.Empty()) {
        const Point p = scratch.searchPoints.Pop();
        // A chunk can be pushed by several neighbours before it is popped; only its first visit is
        // expanded, which also keeps the search finite.
        if (!scratch.searchPointSet.Add(p)) continue;
        if (chunks[p] == ChunkType::End) {
            found = true;
            break;
        }
        for (Point next : Neighbours(p)) {
            if (!chunks.Contains(next)) continue;
            const ChunkType type = chunks[next];
            if (type == ChunkType::Start || type == ChunkType::Road) continue;
            scratch.searchPoints.Push(next);
        }
    }
    // The scratch is shared between searches, and finding End early leaves points on the stack, so
    // both parts are emptied on either outcome.
    scratch.searchPoints.Clear();
    scratch.searchPointSet.Clear();
    return found;
}

}  // namespace

std::optional<std::vector<Point>> GameStageGenerator::BuildChunkPath(const GameStageGenerationAsset& asset,
                                                                     Grid2D<ChunkType>& chunks,
                                                                     GenerationRandom& rand, int lengthOffset,
                                                                     FloodScratch& scratch) {
    const int columns = chunks.Width();
    const int rows = chunks.Height();
    std::optional<Point> start;
    for (int x = 0; x < columns && !start; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (chunks(x, y) == ChunkType::Start) {
                start = Point{x, y};
                break;
            }
        }
    }
    if (!start) return std::nullopt;
    // Sized to the grid before the first CanReachEnd call, which records visited chunks in it.
    scratch.searchPointSet.Cover(columns, rows);

    int minimum = std::max(asset.chunkPathLength.min, 3);
    int maximum = std::min(asset.chunkPathLength.max, columns * rows - 1);
    // A small grid can push the maximum below the minimum: 2 by 2 chunks with an authored 6 to 8
    // gives 6 and 3, swapped to 3 and 6.
    if (minimum > maximum) std::swap(minimum, maximum);
    // The tolerance is wider upwards: an offset of 4 turns a range of 6 to 8 into 5 to 12.
    const int slackBelow = lengthOffset >> 2;
    const int slackAbove = lengthOffset;

    std::vector<Point> candidates;
    for (int attempt = 0; attempt < kWalkAttempts; ++attempt) {
        // Clears the Road marks of the previous attempt, which would otherwise block this one.
        // Start and End keep their types.
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                if (chunks(x, y) == ChunkType::Road) chunks(x, y) = ChunkType::None;
            }
        }
        std::vector<Point> path{*start};
        while (true) {
            const Point last = path.back();
            // The size includes Start, so with a minimum of 6 the End chunk is the seventh at the
            // earliest.
            const bool mayEnterEnd = static_cast<int>(path.size()) >= minimum;
            candidates.clear();
            for (Point next : Neighbours(last)) {
                if (!chunks.Contains(next)) continue;
                const ChunkType type = chunks[next];
                if (type == ChunkType::End) {
                    if (mayEnterEnd) candidates.push_back(next);
                } else if (type != ChunkType::Start && type != ChunkType::Road &&
                           CanReachEnd(chunks, next, scratch)) {
                    candidates.push_back(next);
                }
            }
            if (candidates.empty()) break;
            // One draw is made per step, and the candidates' order decides what it picks, so
            // reordering Neighbours changes the path a seed gives.
            const Point chosen = OrvAsset::CollectionExtension::Random(candidates, rand);
            path.push_back(chosen);
            if (chunks[chosen] == ChunkType::End) break;
            // Keeps the walk from crossing itself. The marks of the returned path remain in the
            // caller's grid.
            chunks[chosen] = ChunkType::Road;
        }
        const long long count = static_cast<long long>(path.size());
        // Compared as long long, so a large offset cannot overflow the bounds.
        if (count >= static_cast<long long>(minimum) - slackBelow &&
            count <= static_cast<long long>(maximum) + slackAbove)
            return path;
    }
    return std::nullopt;
}
