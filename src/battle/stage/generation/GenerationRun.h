#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/stage/generation/GameStageData.h"
#include "battle/stage/generation/GameStageGenerationAsset.h"
#include "battle/stage/generation/GameStageGenerationContentsSettingAsset.h"
#include "battle/stage/generation/GameStageGenerationParam.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GameTileData.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/Grid2D.h"
#include "battle/stage/generation/OrderedPointSet.h"
#include "battle/stage/generation/PointScratch.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/Point.h"
#include "platform/Vector2.h"

class GenerationResources;

// The working state of one generation run and its steps. Each run owns its state and its flood scratch,
// so runs that overlap in time never see each other's entries. Advance does the work up to the next
// frame pause; the driver's routine waits one frame between calls.
class GenerationRun {
public:
    using ChunkType = GameStageGenerator::ChunkType;
    using PathLine = GameStageGenerator::PathLine;
    using PathNode = GameStageGenerator::PathNode;
    using Point = OrvAsset::Point;

    enum class Progress { Paused, Finished, Failed };

    // Far above any count a bundled asset needs; past it the run fails instead of looping for ever.
    static constexpr int kMaxPathRebuilds = 10000;
    int maxPathRebuilds = kMaxPathRebuilds;
    static constexpr int kCentreAttempts = 500;

    // Without resources the installed ones are used. buildData false: the run does all its work and
    // builds no result (a caller without a callback).
    explicit GenerationRun(GameStageGenerationParam param, bool buildData = true,
                           GenerationResources* resources = nullptr);

    Progress Advance();
    // The result once Advance has returned Finished; null before, after a failure, or without buildData.
    std::unique_ptr<GameStageData> TakeData() { return std::move(data_); }
    // Frame pauses so far.
    int Pauses() const { return pauses_; }

    // Set-up and chunk layout.
    // None, or why the run cannot go on.
    std::optional<std::string> LoadAsset();
    void ApplyModeAdditions(const GameStageGenerationContentsSettingAsset* setting);
    void CreateChunkGrid();
    void SetStartEndPoint();
    void PlaceChunkCenters();
    // Whether the pair passes; may leave chunkPoints as the union of the two.
    bool ChunkPathsAccepted(const std::optional<std::vector<Point>>& main,
                            const std::optional<std::vector<Point>>& extra);
    void PlaceFirstPortal();
    void UniteChunkPaths(const std::vector<Point>& first, const std::vector<Point>& second);

    // Chunk connection graph and the cut lines lined with neutral walls.
    void BuildNeutralWallPaths();
    bool CheckPathLine(const PathLine& line);

    void BuildTilePaths();

    // Ground shaping, first stage.
    void ClearPortal();
    void AddRooms();
    void ExpandSpaces();
    void RemoveLargeSpaces();
    void RemoveLargeSpace(int exponent);
    void ListNeutralWallPositions();
    void RemoveUnreachableGround();
    void RemoveCornerSpots();
    void Recentre();
    // Ground shaping, second stage: returns the number of cells filled.
    int FillWalls();
    void PaintLakes(int filledCount);
    // One lake stroke: a quadratic curve through the three cell centres, painted with a square brush.
    void PaintLakeStroke(platform::Vector2 p0, platform::Vector2 p1, platform::Vector2 p2,
                         GameLandscapeTileType kind, int brush);

    // The later phases: neutral walls, objects, pits with portals and landing points, and the waves. They
    // leave the field as it is until they are built.
    void PlaceNeutralWalls();
    void PlaceObjects();
    void PlacePitsPortalsAndLandings();
    void BuildMonsterSequence();

    // A 5 x 5 block's ground count mapped to the chance factor that removes its centre.
    static float LargeSpaceRemovalFactor(int groundCount, bool nearPortal, int exponent);
    // The lake brush side for the number of filled wall cells (at least 1).
    static int LakeBrushSize(int filledCount);

    GameStageGenerationParam param;
    GameStageGenerationAsset asset;
    GenerationRandom rand;
    int cx = 0;
    int cy = 0;
    int w = 0;
    int h = 0;
    int chunkSize = 0;
    Grid2D<ChunkType> chunks;
    std::vector<Point> chunkPoints;
    OrderedPointSet chunkPointSet;
    Grid2D<Point> chunkCenters;
    std::vector<Point> chunkPath;
    std::vector<Point> chunkPathExtra;
    int chunkLengthOffset = 0;
    int pathRecreate = 0;
    int unionPathLengthMax = 0;
    Point startChunkPoint;
    Point endChunkPoint;
    Point portalPoint;
    Point startChunkCenter;
    OrderedPointSet monsterPortalPositions;
    LandscapeTileGrid landscapeTiles;
    ObjectTileGrid objectTiles;
    Grid2D<PathNode> pathNodes;
    std::vector<PathLine> neutralWallPaths;
    OrderedPointSet neutralWallPositions;
    std::vector<Point> neutralWallPositionList;
    std::vector<Point> expandCheck;
    OrvAsset::MinMaxFloat removeCheck{10.0f, 26.0f};
    std::vector<Point> removedPoint;
    std::vector<std::pair<Point, bool>> pathSearchPositions;
    std::vector<Point> onPathPoints;
    std::vector<Point> onCornerPoints;
    std::vector<Point> landingPoints;
    GameStageData::DebugData debugData;

    // SearchPoints and SearchPointSet of the flood fills.
    FloodScratch scratch;
    std::vector<PathLine> allPathLines;
    PointQueue pathNodeCheck;
    PointVisitSet pathNodeSet;

private:
    enum class Stage { SetUp, ChunkPaths, GroundShaping, WallsAndWater, Objects, Finish, Done };

    std::optional<std::string> SetUp();
    Progress AcceptChunkPaths();
    void ShapeGround();
    void FinishLandscape();
    void BuildData();
    Progress Fail(const std::string& reason);

    Stage stage_ = Stage::SetUp;
    bool buildData_ = true;
    bool failed_ = false;
    GenerationResources* resources_ = nullptr;
    std::optional<std::vector<Point>> builtPath_;
    std::optional<std::vector<Point>> builtPathExtra_;
    std::unique_ptr<GameStageData> data_;
    int pauses_ = 0;
};
