/*
 * Lays out the coarse chunk grid beneath the tile map and decides which pairs of chunk paths are
 * usable. The grid comes first, then the start and end chunks, then a centre tile for each chunk,
 * whose spread is judged by those two chunks. chunkPoints is shared by these steps: it begins as
 * the whole grid, is shuffled to pick the ends, and is later replaced by the union of the paths.
 */
#include <algorithm>

#include "battle/stage/generation/GenerationRun.h"
#include "foundation/CollectionExtension.h"
#include "platform/math/Rounding.h"

using OrvAsset::Point;

void GenerationRun::CreateChunkGrid() {
    // The lower limits give at least four chunks and a 6 x 6 map, so SetStartEndPoint has two
    // entries to take and the clamps to 1..w - 2 and 1..h - 2 keep a valid range.
    cx = std::max(asset.chunkCount.x, 2);
    cy = std::max(asset.chunkCount.y, 2);
    chunkSize = std::max(asset.chunkSize, 3);
    w = cx * chunkSize;
    h = cy * chunkSize;
    chunks = Grid2D<ChunkType>(cx, cy, ChunkType::None);
    chunkPointSet.Clear();
    chunkPoints.clear();
    for (int x = 0; x < cx; ++x) {
        for (int y = 0; y < cy; ++y) chunkPoints.push_back({x, y});
    }
    scratch.searchPointSet.Cover(w, h);
}

void GenerationRun::SetStartEndPoint() {
    chunks.Fill(ChunkType::None);
    // After a pair was rejected for its length, chunkPoints holds only that pair's union, so the
    // new ends are drawn from those chunks.
    OrvAsset::CollectionExtension::SimpleShuffle(chunkPoints, rand);
    chunks[chunkPoints[0]] = ChunkType::Start;
    chunks[chunkPoints[1]] = ChunkType::End;
}

void GenerationRun::PlaceChunkCenters() {
    const int whole = asset.chunkNoiseWhole.Random(rand);
    int ox = 0;
    int oy = 0;
    // An even side has no middle tile, so a coin flip per axis picks one of the two: for side 8,
    // offset 3 or 4 before noise.
    if (chunkSize % 2 == 0) {
        ox = rand.NextDouble() < 0.5 ? -1 : 0;
        oy = rand.NextDouble() < 0.5 ? -1 : 0;
    }
    const int base = whole + chunkSize / 2;
    chunkCenters = Grid2D<Point>(cx, cy);

    // A path maximum of 6 on 4 x 4 chunks of side 8 gives 6 / 16 = 0.375, and 0.375 * 32 asks for
    // a spread of 12 tiles per axis.
    const float ratio =
        std::min(static_cast<float>(asset.chunkPathLength.max) / static_cast<float>(cx * cy), 0.75f);
    const int needX = platform::CeilToInt(ratio * static_cast<float>(w));
    const int needY = platform::CeilToInt(ratio * static_cast<float>(h));
    for (int attempt = 0; attempt < kCentreAttempts; ++attempt) {
        for (int x = 0; x < cx; ++x) {
            for (int y = 0; y < cy; ++y) {
                const int nx = asset.chunkNoiseEach.Random(rand);
                const int ny = asset.chunkNoiseEach.Random(rand);
                const int px = base + ox + chunkSize * x + nx;
                const int py = base + oy + chunkSize * y + ny;
                chunkCenters(x, y) = {std::clamp(px, 1, w - 2), std::clamp(py, 1, h - 2)};
            }
        }
        int xMin = w - 1;
        int yMin = h - 1;
        int xMax = 0;
        int yMax = 0;
        for (int x = 0; x < cx; ++x) {
            for (int y = 0; y < cy; ++y) {
                if (chunks(x, y) == ChunkType::None) continue;
                const Point centre = chunkCenters(x, y);
                xMin = std::min(xMin, centre.x);
                yMin = std::min(yMin, centre.y);
                xMax = std::max(xMax, centre.x);
                yMax = std::max(yMax, centre.y);
            }
        }
        const int spreadX = attempt <= 200 ? needX + 2 : needX + 1;
        // Only the start and end chunks are marked at this point, so the spread is the distance
        // between their centres. If no attempt reaches it, the last centres drawn stay in use.
        if (xMax - xMin >= spreadX && yMax - yMin >= needY) return;
    }
}

bool GenerationRun::ChunkPathsAccepted(const std::optional<std::vector<Point>>& builtMain,
                                       const std::optional<std::vector<Point>>& builtExtra) {
    if (!builtMain || !builtExtra) return false;
    const std::vector<Point>& main = *builtMain;
    const std::vector<Point>& extra = *builtExtra;
    const std::size_t m = std::min(main.size(), extra.size());
    if (m < 4) return true;

    // The longest run of the extra path, from any of its chunks on, that the main path passes through in
    // order.
    std::size_t overlap = 0;
    for (std::size_t s = 0; s < extra.size(); ++s) {
        std::size_t k = s;
        for (const Point& chunk : main) {
            if (k >= extra.size()) break;
            if (chunk == extra[k]) ++k;
        }
        overlap = std::max(overlap, k - s);
    }
    // Rejects a pair when the shorter path is wholly contained in the other by this measure. Main
    // 1 2 3 4 5 with extra 2 3 4 5 overlaps by 4 of 4 and fails; extra 9 2 3 5 overlaps by 3 and
    // goes on.
    if (overlap >= m) return false;

    UniteChunkPaths(main, extra);
    return static_cast<int>(chunkPoints.size()) <= unionPathLengthMax;
}

void GenerationRun::UniteChunkPaths(const std::vector<Point>& first, const std::vector<Point>& second) {
    chunkPointSet.Clear();
    for (const Point& chunk : first) chunkPointSet.Add(chunk);
    for (const Point& chunk : second) chunkPointSet.Add(chunk);
    chunkPoints = chunkPointSet.ToList();
}

void GenerationRun::PlaceFirstPortal() {
    monsterPortalPositions.Clear();
    objectTiles = ObjectTileGrid(w, h);
    const Point portalChunk =
        param.randomPortal ? OrvAsset::CollectionExtension::Random(chunkPath, rand) : chunkPath.front();
    const Point centre = chunkCenters[portalChunk];
    portalPoint = {std::clamp(centre.x, 1, w - 2), std::clamp(centre.y, 1, h - 2)};
    monsterPortalPositions.Add(portalChunk);
    objectTiles[portalPoint] = GameObjectTileData(portalPoint, GameObjectTileType::MonsterPortal);

    // Needed for pairs with a path under four chunks, which are accepted before any union is made.
    UniteChunkPaths(chunkPath, chunkPathExtra);
}
