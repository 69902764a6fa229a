/*
 * Drives the generation of one stage as a resumable sequence: an Advance call works through the
 * current stage and returns, so a run can be spread over frames. The steps hand their results on
 * through the run's own members, from the asset copy and chunk paths to the tile grids and the
 * packed result, so their order is fixed. They also share one generator seeded from the parameter:
 * adding, dropping or moving a draw changes what later steps make of the same seed.
 */
#include "battle/stage/generation/GenerationRun.h"

#include <string>

#include "battle/stage/generation/GenerationResources.h"
#include "battle/stage/generation/MonsterSequenceBuilder.h"
#include "foundation/GlobalLogger.h"
#include "platform/math/Rounding.h"

// param is declared before rand in the class, so it is initialised first and its seed can be read
// here. The resources pointer is borrowed, not owned, and must outlive the run's use of it.
GenerationRun::GenerationRun(GameStageGenerationParam param_, bool buildData, GenerationResources* resources)
    : param(std::move(param_)), rand(param.seed), buildData_(buildData), resources_(resources) {}

// A run that needs no path rebuilds pauses four times, and every tenth rebuild adds one more: 25
// rebuilds give 4 + 2 = 6 pauses before Finished.
GenerationRun::Progress GenerationRun::Advance() {
    switch (stage_) {
    case Stage::SetUp:
        if (auto failure = SetUp()) return Fail(*failure);
        stage_ = Stage::ChunkPaths;
        [[fallthrough]];
    case Stage::ChunkPaths: {
        const Progress accepted = AcceptChunkPaths();
        // Paused leaves stage_ as it is, so the next call re-enters this case and goes on with the
        // pair kept in builtPath_ and builtPathExtra_.
        if (accepted != Progress::Finished) return accepted;
        PlaceFirstPortal();
        BuildNeutralWallPaths();
        BuildTilePaths();
        stage_ = Stage::GroundShaping;
        ++pauses_;
        return Progress::Paused;
    }
    case Stage::GroundShaping:
        ShapeGround();
        stage_ = Stage::WallsAndWater;
        ++pauses_;
        return Progress::Paused;
    case Stage::WallsAndWater:
        PlaceNeutralWalls();
        FinishLandscape();
        stage_ = Stage::Objects;
        ++pauses_;
        return Progress::Paused;
    case Stage::Objects:
        PlaceObjects();
        stage_ = Stage::Finish;
        ++pauses_;
        return Progress::Paused;
    case Stage::Finish:
        PlacePitsPortalsAndLandings();
        BuildMonsterSequence();
        BuildData();
        stage_ = Stage::Done;
        return Progress::Finished;
    case Stage::Done: break;
    }
    return failed_ ? Progress::Failed : Progress::Finished;
}

GenerationRun::Progress GenerationRun::Fail(const std::string& reason) {
    stage_ = Stage::Done;
    failed_ = true;
    data_.reset();
    GlobalLogger::LogError(LogCategory::Game, "Stage generation of planet " + param.planetId + " with seed " +
                                                  std::to_string(param.seed) + " failed: " + reason);
    return Progress::Failed;
}

std::optional<std::string> GenerationRun::SetUp() {
    if (auto failure = LoadAsset()) return failure;
    CreateChunkGrid();
    SetStartEndPoint();
    PlaceChunkCenters();

    chunkLengthOffset = 0;
    builtPath_ = GameStageGenerator::BuildChunkPath(asset, chunks, rand, 0, scratch);
    builtPathExtra_ = GameStageGenerator::BuildChunkPath(asset, chunks, rand, chunkLengthOffset, scratch);
    pathRecreate = 0;
    // With a path maximum of 8, 8 * 1.2 = 9.6 lets the two paths cover at most 10 different chunks
    // together.
    unionPathLengthMax = platform::CeilToInt(static_cast<float>(asset.chunkPathLength.max) * 1.2f);
    return std::nullopt;
}

std::optional<std::string> GenerationRun::LoadAsset() {
    GenerationResources& source = Resources();
    auto loaded = source.LoadGenerationAsset(GenerationResources::kGenerationAssetPath + param.planetId);
    if (!loaded) return "no generation asset for the planet";
    // A copy, so that the mode additions never reach the loaded asset.
    asset = *loaded;
    const bool needsSetting = param.gameMode == MasterGameModeType::DeepExpedition ||
                              param.gameMode == MasterGameModeType::StrongholdDefense ||
                              param.gameMode == MasterGameModeType::TrojanHorse;
    if (needsSetting) {
        auto setting = source.ContentsSetting();
        if (!setting) return "no generation contents setting for the mode's additions";
        ApplyModeAdditions(setting.get());
    }
    // Checked after the additions, so that the test sees the sums and not just the loaded values.
    if (const char* field = asset.FirstFieldOutOfRange())
        return std::string("the generation asset's ") + field + " is out of range";
    return std::nullopt;
}

// Adds to whatever the asset holds, so a second call on the same copy would count the addition
// twice.
void GenerationRun::ApplyModeAdditions(const GameStageGenerationContentsSettingAsset* setting) {
    if (setting == nullptr) return;
    switch (param.gameMode) {
    case MasterGameModeType::DeepExpedition:
        asset.neutralWallAdd = asset.neutralWallAdd + setting->deepExpeditionSetting.neutralWallAdd;
        break;
    case MasterGameModeType::StrongholdDefense:
        asset.monsterPortalCount =
            asset.monsterPortalCount + setting->strongholdDefenseSetting.monsterPortalAdd;
        break;
    case MasterGameModeType::TrojanHorse:
        asset.monsterPortalCount = asset.monsterPortalCount + setting->trojanHorseSetting.monsterPortalAdd;
        break;
    default: break;
    }
}

GenerationRun::Progress GenerationRun::AcceptChunkPaths() {
    while (!ChunkPathsAccepted(builtPath_, builtPathExtra_)) {
        if (pathRecreate >= maxPathRebuilds) {
            return Fail("the chunk paths did not fit after " + std::to_string(pathRecreate) + " rebuilds");
        }
        SetStartEndPoint();
        builtPath_ = GameStageGenerator::BuildChunkPath(asset, chunks, rand, chunkLengthOffset, scratch);
        builtPathExtra_ = GameStageGenerator::BuildChunkPath(asset, chunks, rand, chunkLengthOffset, scratch);
        pathRecreate += 1;
        // Whole division: rebuilds 1 to 64 still use offset 0, and the 65th is the first built
        // with offset 1.
        chunkLengthOffset = pathRecreate / 64;
        if (pathRecreate % 10 == 0) {
            ++pauses_;
            return Progress::Paused;
        }
    }
    chunkPath = std::move(*builtPath_);
    chunkPathExtra = std::move(*builtPathExtra_);
    builtPath_.reset();
    builtPathExtra_.reset();
    // Read before PlaceFirstPortal rebuilds chunkPoints. The list is the union of both paths or,
    // when a path has fewer than four chunks, still in the order of the last shuffle.
    startChunkPoint = chunkPoints.front();
    endChunkPoint = chunkPoints.back();
    return Progress::Finished;
}

// Needs neutralWallPaths from BuildNeutralWallPaths. Both calls receive the same position set, so
// it is cleared once, ahead of the two. Swapping the calls would change which path gets which
// random draws.
void GenerationRun::BuildTilePaths() {
    neutralWallPositions.Clear();
    const LandscapeTileGrid extra = GameStageGenerator::BuildTilePath(
        asset, chunkPathExtra, chunkCenters, chunkSize, &neutralWallPaths, &neutralWallPositions, rand);
    landscapeTiles = GameStageGenerator::BuildTilePath(asset, chunkPath, chunkCenters, chunkSize,
                                                       &neutralWallPaths, &neutralWallPositions, rand);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const auto& tile = extra(x, y);
            // Only ground is carried over from the extra path; where the main path has a tile of
            // another type, ground wins.
            if (!tile || tile->type != GameLandscapeTileType::Ground) continue;
            auto& target = landscapeTiles(x, y);
            if (target)
                target->type = GameLandscapeTileType::Ground;
            else
                target = GameLandscapeTileData(tile->position, GameLandscapeTileType::Ground);
        }
    }
}

void GenerationRun::ShapeGround() {
    ClearPortal();
    AddRooms();
    ExpandSpaces();
    RemoveLargeSpaces();
    ListNeutralWallPositions();
    RemoveUnreachableGround();
    RemoveCornerSpots();
    Recentre();
}

void GenerationRun::FinishLandscape() {
    // FillWalls has to run first: lakes replace only Wall tiles, and the number of cells filled
    // sets the brush size.
    PaintLakes(FillWalls());
    GameStageGenerator::LandscapeAfterProcess(landscapeTiles, objectTiles, w, h);
}

GenerationResources& GenerationRun::Resources() const {
    return resources_ != nullptr ? *resources_ : GenerationResources::Current();
}

bool GenerationRun::IsFreeCell(Point cell) const {
    // The bounds test comes first because Grid2D's indexing does none of its own.
    if (!landscapeTiles.Contains(cell) || objectTiles[cell]) return false;
    const auto& tile = landscapeTiles[cell];
    return tile && (tile->type == GameLandscapeTileType::Ground || tile->type == GameLandscapeTileType::Pit);
}

bool GenerationRun::IsFreeGround(Point cell) const {
    return IsGround(landscapeTiles, cell) && !objectTiles[cell];
}

void GenerationRun::BuildData() {
    debugData.chunkSize = chunkSize;
    debugData.chunkPath = chunkPath;
    debugData.chunkPathExtra = chunkPathExtra;
    debugData.chunkCenters = chunkCenters;
    if (!buildData_) return;
    data_ = std::make_unique<GameStageData>();
    data_->planetId = param.planetId;
    data_->stageType = MasterStageType::Protection;
    data_->stageTime = param.stageTime;
    data_->difficulty = param.difficulty;
    // The grids are moved out, so no step may use them afterwards. This is why packing comes last,
    // after BuildMonsterSequence has set the sequence moved below.
    data_->landscapeTiles = std::move(landscapeTiles);
    data_->objectTiles = std::move(objectTiles);
    data_->debugData = debugData;
    data_->monsterSequence = std::move(monsterSequence);
}

void GenerationRun::BuildMonsterSequence() { monsterSequence = MonsterSequenceBuilder::Build(param, &rand); }
