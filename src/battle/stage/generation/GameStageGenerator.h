#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/stage/generation/GameStageData.h"
#include "battle/stage/generation/GameStageGenerationAsset.h"
#include "battle/stage/generation/GameStageGenerationParam.h"
#include "battle/stage/generation/GameTileData.h"
#include "battle/stage/generation/Grid2D.h"
#include "foundation/Point.h"

class GameStage;
class GenerationRandom;
namespace platform {
class Transform;
}
class OrderedPointSet;
struct FloodScratch;

// Lays out the map of a generated stage from a seed. One seeded generator feeds every choice in a fixed
// order, so a seed, an asset and the master data always give the same map.
class GameStageGenerator {
public:
    enum class ChunkType : std::int32_t { None = 0, Invalid = 1, Start = 2, End = 3, Road = 4 };

    // An ordered pair of adjacent chunks: (a, b) and (b, a) are different lines.
    struct PathLine {
        OrvAsset::Point p1;
        OrvAsset::Point p2;

        bool operator==(const PathLine&) const = default;
        int32_t GetHashCode() const;
    };

    // A chunk of the connection graph and the neighbours the chunk paths connect it to.
    class PathNode {
    public:
        explicit PathNode(OrvAsset::Point point_ = {}) : point(point_) {}
        // Sets (or clears) the flag that points towards the adjacent chunk `next`.
        void Add(OrvAsset::Point next) { Flag(next) = true; }
        void Remove(OrvAsset::Point next) { Flag(next) = false; }

        OrvAsset::Point point;
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;

    private:
        bool& Flag(OrvAsset::Point next);
    };

    // A cell from which a field object may face along a long free straight line, weighted by that line.
    struct TileTowardInfo {
        OrvAsset::Point point;
        int32_t up = 0;
        int32_t down = 0;
        int32_t left = 0;
        int32_t right = 0;
        int32_t max = 0;
        float weight = 0.0f;

        float Weight() const { return weight; }
    };

    using DataCallback = std::function<void(std::unique_ptr<GameStageData>)>;
    // The built stage, or null when none could be built.
    using StageCallback = std::function<void(GameStage*)>;

    // GenerateData, then GenerateStage with its data under parent. Calls back exactly once.
    static void Generate(const GameStageGenerationParam& param, platform::Transform& parent,
                         StageCallback onGenerate);
    // Frames the data's field with an authored main stage picked by the seed and paints it into a copy of
    // the planet's empty stage under parent, over four frames; the waves come in the last. Calls back
    // exactly once: with the stage, or with none when there is no data, no resource asset, no canvas or
    // a field larger than its canvas. Only the param's seed is read.
    static void GenerateStage(const GameStageGenerationParam& param, std::unique_ptr<GameStageData> data,
                              platform::Transform& parent, StageCallback onGenerate);

    // Starts a run on the application's persistent host and returns at its first frame pause. The run
    // calls back exactly once: with the data, or with none when it fails (no asset for the planet, an
    // error in a step, chunk paths that never fit). Without a callback it does its work and builds nothing.
    static void GenerateData(const GameStageGenerationParam& param, DataCallback onGenerate);

    // The waves of a generated stage or of a stronghold phase: clips filled, not readied. Without a
    // generator a clock-seeded one is used.
    static std::unique_ptr<GameMonsterSequence> BuildMonsterSequence(const GameStageGenerationParam& param,
                                                                     GenerationRandom* rand);

    // A walk over the chunk grid from its Start chunk, or none after 50 rejected walks. The chunks of the
    // returned path stay marked Road.
    static std::optional<std::vector<OrvAsset::Point>>
    BuildChunkPath(const GameStageGenerationAsset& asset, Grid2D<ChunkType>& chunks, GenerationRandom& rand,
                   int lengthOffset, FloodScratch& scratch);

    // Ground tiles along a curved, widened line through the centres of the path's chunks. Cells on the
    // listed neutral-wall lines are collected in neutralWallPositions; either may be null.
    static LandscapeTileGrid BuildTilePath(const GameStageGenerationAsset& asset,
                                           const std::vector<OrvAsset::Point>& chunkPath,
                                           const Grid2D<OrvAsset::Point>& chunkCenters, int chunkSize,
                                           const std::vector<PathLine>* neutralWallPaths,
                                           OrderedPointSet* neutralWallPositions, GenerationRandom& rand);

    // Gives every solid area a one-cell face under its lower edge, fills one-cell gaps below solid cells
    // with water and keeps water away from the background.
    static void LandscapeAfterProcess(LandscapeTileGrid& tiles, int width, int height);
    // The same, with the objects standing on the landscape: a cell holding a neutral wall or a field object
    // with a collider is not walked on.
    static void LandscapeAfterProcess(LandscapeTileGrid& tiles, const ObjectTileGrid& objects, int width,
                                      int height);
};
