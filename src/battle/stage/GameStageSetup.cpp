/*
 * Runs the battle map's set-up as one chain of calls, then supplies its first steps: tilemap
 * corrections, the player's creation, and the tables and monster sequence that later steps read.
 * Initialize passes no results along; the steps communicate through the stage's own fields, such
 * as FirstMonsterTime, tileExtraMap and the point sets. Start of play and monster generation come
 * back later through subscriptions held by the stage.
 */
#include "battle/stage/GameStage.h"

#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/tilemap/Tilemap.h"

// Set-up turns the layout into the battle's map, once, in a fixed order: each step reads what the steps
// before it left (the point sets, the locations, the objects made).

void GameStage::Initialize(GameManager& manager) {
    BeginSetUp(manager);
    ClearGroundUnderWalls();
    RaiseWallAndFloor();
    CreatePlayerOffMap();
    LoadNeutralBuildings();
    ResetLocationTables();
    PrepareMonsterSequence();
    // Needs FirstMonsterTime from PrepareMonsterSequence and the emptied tables from
    // ResetLocationTables, as the portals it sets up use both.
    SetUpLocations();
    CreateLedPlates();
    CreateWallObjects();
    // Has to follow the locations and the wall objects: the search starts from portals and caves,
    // and passes over cells where a magic stands.
    PruneLandingPointsOnHard();
    ClearAroundPortals();
    CreatePropertyMagic();
    RegisterStageFieldMagic();
    DressMap();
    ApplyRestriction();
    CreateMarks();
    FinishSetUp();
}

void GameStage::BeginSetUp(GameManager& manager) {
    GlobalLogger::Log(LogCategory::Game, "[" + GetGameObject().Name() + "] Initialize");
    GameComponent::Initialize(manager);
    RefreshTilemaps();
}

// Drops the ground tile where the wall covers both the cell and the one above it. With wall at y 3
// and 4 but not 5, the ground at 3 goes and the ground at 4 stays.
void GameStage::ClearGroundUnderWalls() {
    platform::Tilemap* ground = GroundTilemap();
    const platform::Tilemap* wall = WallTilemap();
    if (ground == nullptr || wall == nullptr) return;
    // Row by row from the bottom: a tile removed in the row below no longer counts as a pit under this one.
    const platform::BoundsInt cells = ground->CellBounds();
    for (int y = cells.yMin(); y < cells.yMax(); ++y) {
        for (int x = cells.xMin(); x < cells.xMax(); ++x) {
            const platform::Vector3Int cell{x, y, 0};
            if (!ground->HasTile(cell)) continue;
            if (!wall->HasTile(cell) || !wall->HasTile({x, y + 1, 0})) continue;
            const platform::TileBase* below = ground->GetTile({x, y - 1, 0});
            if (below != nullptr && below->Name().find("pit") != std::string::npos) continue;
            ground->SetTile(cell, nullptr);
        }
    }
}

// Both shifts are added to the present values, so running this twice on the same tilemaps would
// move them twice.
void GameStage::RaiseWallAndFloor() {
    if (platform::Tilemap* wall = WallTilemap()) {
        platform::Vector3 anchor = wall->TileAnchor();
        anchor.z += 2.0f;
        wall->SetTileAnchor(anchor);
    }
    if (platform::Tilemap* floor = FloorTilemap()) {
        platform::Transform& transform = floor->GetTransform();
        platform::Vector3 position = transform.LocalPosition();
        position.z += 1.0f;
        transform.SetLocalPosition(position);
    }
}

void GameStage::CreatePlayerOffMap() {
    GameManager* manager = Manager();
    if (manager->PlayContents == MasterPlayContentsType::None) return;
    // Outside the map until the landing brings it in.
    const platform::BoundsInt cells = CellBounds();
    // One cell beyond the lower left corner: bounds starting at (-20, -12) put the player at (-21,
    // -13).
    manager->CreateRealPlayer(static_cast<float>(cells.xMin() - 1), static_cast<float>(cells.yMin() - 1));
    const platform::Ref<GameStage> self(this);
    onStartPlaySubscription = manager->OnStartPlay().Subscribe([self] {
        if (GameStage* stage = self.Get()) stage->OnStartPlay();
    });
}

void GameStage::LoadNeutralBuildings() {
    masterNeutralBuildings.clear();
    if (!MasterData::IsLoaded()) return;
    const auto records = MasterData::FindAllNeutralBuilding([this](const MasterNeutralBuilding& record) {
        // A record without a planet applies to all stages; one with a planet must match this
        // stage's.
        const std::string planet = record.PlanetId().value_or("");
        return planet.empty() || planet == planetId;
    });
    if (!records) return;
    for (const MasterNeutralBuilding& record : *records) masterNeutralBuildings.emplace(record.Type(), record);
}

void GameStage::ResetLocationTables() {
    locationMap.clear();
    monsterOutLocationMap.clear();
    monsterOutLocationList.clear();
    magicDataMap.clear();
    showIconMagic.clear();
    tileExtraMap.clear();
    // When two entries name the same point, the later one wins.
    for (const TileExtraData& extra : tileExtraDataList) tileExtraMap[extra.point] = extra;
    // A placeholder that PrepareMonsterSequence replaces with the first generation's time, unless
    // the monster sequence is disabled.
    FirstMonsterTime = 9999.0f;
    OriginalTimeLimit = static_cast<float>(timeLimit);
}

void GameStage::PrepareMonsterSequence() {
    const MasterDifficultyType difficulty = Manager()->Difficulty;
    GetMonsterSequence(difficulty);
    // Any difficulty other than Easy gets the hard sequence.
    currentMonsterSequence = difficulty == MasterDifficultyType::Easy ? monsterSequenceNormal : monsterSequenceHard;
    if (disableMonsterSequence) return;
    GameMonsterSequence& sequence = *currentMonsterSequence;
    sequence.Ready();
    onGenerateSubscription.Release();
    const platform::Ref<GameStage> self(this);
    onGenerateSubscription = sequence.OnGenerate([self](const GameMonsterGenerationData& generation) {
        if (GameStage* stage = self.Get()) stage->OnGenerate(generation);
    });
    const auto& generations = sequence.GenerationList();
    // Takes the first entry, not the smallest time, so it relies on the list's order: times 12 and
    // 30 give 12. An empty list gives 0.
    FirstMonsterTime = generations.empty() ? 0.0f : generations.front().time;
}
