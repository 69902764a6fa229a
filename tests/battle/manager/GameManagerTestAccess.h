/*
 * Gives the battle tests a way to a GameManager's internals through static functions that take the
 * manager as an argument and hold no state of their own. Some read a field, some write one, and
 * some run a single internal step. A writer stores straight into the field, so no other
 * bookkeeping of the manager runs with it, and a test has to set up whatever else the step it
 * calls next relies on. The map readers look a key up with find or contains, so asking about a
 * missing key does not add an entry for it.
 */
#pragma once

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGameTester.h"
#include "foundation/Pool.h"

// The manager's private state that the tests set up or read.
class GameManagerTestAccess {
public:
    // A monster in the monster unit map, which counts for "no monster left" (no unit kind exists yet).
    static void AddMonster(GameManager& manager, int entityId) { manager.monsterUnits.Insert(entityId, nullptr); }
    // Empties the monster map alone; what allEntities or the other maps hold stays as it is.
    static void ClearMonsters(GameManager& manager) { manager.monsterUnits.clear(); }
    static bool SignalMagicExists(const GameManager& manager) { return manager.check_signalMagic; }
    // The camera and effector a battle scene would give the manager.
    static void SetSystems(GameManager& manager, IGameCamera* camera, IGameEffector* effector) {
        // Both pointers are replaced together, so a test that wants to change one of them has to
        // pass the other's current value again.
        manager.gameCamera = camera;
        manager.effector = effector;
    }
    static void SetUIManager(GameManager& manager, GameUIManager* ui) { manager.uiManager = ui; }
    // The harness a test run would give the manager (battle tests).
    static void SetTester(GameManager& manager, IGameTester* harness) { manager.tester = harness; }
    // The tile gets a key with a null occupant: a search for the key finds it taken although no
    // entity stands there. On a tile that already has an entry, the assignment replaces the
    // occupant with null.
    static void Occupy(GameManager& manager, OrvAsset::Point point) { manager.occupiedPointMap[point] = nullptr; }
    static float TickTime(const GameManager& manager) { return manager.tickTime; }
    // Tick events are indexed by their owner's address, so the pointer is just compared here and
    // never followed.
    static bool HasTickEvent(const GameManager& manager, const void* owner) {
        return manager.tickEventIndex.contains(owner);
    }
    static float TimeScale(const GameManager& manager) { return manager.timeScale; }
    static void SetTimeScale(GameManager& manager, float value) { manager.timeScale = value; }
    static bool IsRestart(const GameManager& manager) { return manager.isRestart; }
    static bool IsStageGenerated(const GameManager& manager) { return manager.isStageGenerated; }
    // Changes the flag alone; no stage is generated or dropped by it.
    static void SetStageGenerated(GameManager& manager, bool value) { manager.isStageGenerated = value; }
    static void ComputeStageRanges(GameManager& manager) { manager.ComputeStageRanges(); }
    // The reference follows later changes to the parameters, so copy the value to compare it
    // before and after a step.
    static const GameStageGenerationParam& GenerationParam(const GameManager& manager) {
        return manager.stageGenerationParam;
    }
    static IGameStage* ReferenceStage(const GameManager& manager) { return manager.referenceStage.Get(); }
    static const std::string& ReferenceStagePrefab(const GameManager& manager) { return manager.referenceStagePrefab; }
    static bool PeaceChecked(const GameManager& manager) { return manager.check_ac_peace; }
    static void ProcessSystem(GameManager& manager, float deltaTime) { manager.ProcessSystem(deltaTime); }
    // Static in the manager too, so a test can choose the drawn value itself and needs no battle
    // to see its direction.
    static DirectionType DirectionFromDraw(float value) { return GameManager::DirectionFromDraw(value); }
    static size_t SystemCount(const GameManager& manager) { return manager.gameSystems.size(); }
    static void ProcessComponents(GameManager& manager, float deltaTime) { manager.ProcessComponents(deltaTime); }
    static void CheckMonsterFusion(GameManager& manager) { manager.CheckMonsterFusion(); }
    static void CleanUp(GameManager& manager) { manager.CleanUp(); }
    static void SetPathFinding(GameManager& manager, IGamePathFinding* pathFinding) {
        manager.gamePathFinding = pathFinding;
    }
    static int EntityIdSequence(const GameManager& manager) { return manager.entityIdSequence; }
    // No check is made against ids already in the maps, so pick a value that cannot run into
    // entities the test has added.
    static void SetEntityIdSequence(GameManager& manager, int value) { manager.entityIdSequence = value; }
    static bool InMonsterUnits(const GameManager& manager, int id) { return manager.monsterUnits.Contains(id); }
    static bool InPlayerBuildings(const GameManager& manager, int id) { return manager.playerBuildings.Contains(id); }
    static size_t EntityCount(const GameManager& manager) { return manager.allEntities.size(); }
    // Null has two meanings: the tile has no entry, or it has one without an occupant. After
    // Occupy on a tile the find succeeds, yet null is still what comes back.
    static GameEntity* Occupant(const GameManager& manager, OrvAsset::Point point) {
        const auto found = manager.occupiedPointMap.find(point);
        return found != manager.occupiedPointMap.end() ? found->second.Get() : nullptr;
    }
    // A tile missing from the fog map reads as 0, so it looks the same as a tile with a stored
    // count of 0.
    static int FogCount(const GameManager& manager, OrvAsset::Point point) {
        const auto found = manager.fogOfWarData.find(point);
        return found != manager.fogOfWarData.end() ? found->second : 0;
    }
    static int BuildComplete(const GameManager& manager) { return manager.check_build_complete; }
    static const std::set<std::string>& UsedBuildings(const GameManager& manager) {
        return manager.check_usedBuildings;
    }
    static size_t DebrisCount(const GameManager& manager) { return manager.debrisList.size(); }
    // -1 means that there is no pool, either because the id is unknown or because its entry is
    // null. This keeps it apart from a pool that exists and reports 0.
    static int UnitPoolSize(const GameManager& manager, const std::string& id) {
        const auto found = manager.unitPools.find(id);
        return found != manager.unitPools.end() && found->second ? found->second->Size() : -1;
    }
    static int MagicPoolSize(const GameManager& manager, const std::string& id) {
        const auto found = manager.magicPools.find(id);
        return found != manager.magicPools.end() && found->second ? found->second->Size() : -1;
    }
    // Counts the entries kept under one key, not the copies inside a pool. Unlike the two sizes
    // above, an unknown key gives 0 here, the same as an empty entry.
    static size_t SkillPoolCount(const GameManager& manager, const std::string& json) {
        const auto found = manager.skillPools.find(json);
        return found != manager.skillPools.end() ? found->second.size() : 0;
    }
    static std::string BuildingTemplateId(const std::string& id, int level, bool plain) {
        return GameManager::BuildingTemplateId(id, level, plain);
    }
};
