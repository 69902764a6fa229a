#pragma once

#include <array>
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
#include "platform/math/Vector2.h"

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

    // Neutral walls: the planned cells, added ones in open areas with their sideways extensions, then the
    // run's extra kinds.
    void PlaceNeutralWalls();
    void PlacePlannedWalls();
    void AddNeutralWalls();
    void GiveWallsExtraKinds();
    // A wall at the target only if every ground side beside it still reaches startChunkCenter. False only
    // when no side is a route cell; true whether or not the wall was placed.
    bool CreateNeutralWall(Point target);
    void CreateNear(Point cell);
    // Outside the map, not ground, or holding any object tile.
    bool IsBlockedSide(Point cell) const;

    // Field objects (ObjectPlacement.h holds the phase's own state).
    void PlaceObjects();

    // Pits, the monster portals with their rooms and rings, and the landing points.
    void PlacePitsPortalsAndLandings();
    void DigOpenSpacePits();
    void DigCornerPits();
    void PlaceMonsterPortals();
    void MonsterPortalProcess(Point target);
    // A new Ground tile for a portal's room or ring. A face right above it would be left between two solid
    // cells, which the stage assembly fills with water: it becomes ground, walked on as before.
    void PaintPortalGround(Point cell);
    // Landing points on every free ground cell with at least `need` free sides; their number.
    int SetLanding(int need);
    void PlaceLandingPoints();

    // The waves, from the run's generator after every other draw.
    void BuildMonsterSequence();

    // Open to a walking monster once the stage is built: Ground or the face below it, holding no object
    // tile or only a portal, a landing point or a field object without a collider; never a face on the
    // bottom row, which the canvas below may close.
    bool IsWalkableCell(Point cell) const;
    // Whether a pit here would leave two of its walkable sides joined, if at all, only elsewhere: a
    // monster on one side could then be cut off from the other.
    bool DiggingPartsGround(Point cell) const;
    // Inside the map, Ground or Pit, and no object tile.
    bool IsFreeCell(Point cell) const;
    // Inside the map, Ground, and no object tile.
    bool IsFreeGround(Point cell) const;
    // Whether a search from each start reaches startChunkCenter without entering `target`. Walkable cells
    // are searched on; a blocking one stops a search unless it is that search's start.
    template <class Starts, class Walkable, class Blocking>
    bool EveryStartReachesStartChunk(Point target, const Starts& starts, Walkable walkable,
                                     Blocking blocking);
    // Where the run finds its assets and the master-data bytes.
    GenerationResources& Resources() const;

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
    // An open cell beside a blocked one that may still get an added wall, with its weight.
    struct CandidatePoint {
        Point point;
        float weight = 0.0f;
        float Weight() const { return weight; }
    };
    OrderedPointSet candidatePointSet;
    std::vector<CandidatePoint> candidatePoints;
    int create = 0;
    std::vector<Point> onPathPoints;
    std::vector<Point> onCornerPoints;
    std::vector<Point> landingPoints;
    GameStageData::DebugData debugData;
    std::shared_ptr<GameMonsterSequence> monsterSequence;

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
