#pragma once

#include "battle/manager/GameManager.h"

// The manager's private state that the tests set up or read.
class GameManagerTestAccess {
public:
    // A monster in the monster unit map, which counts for "no monster left" (no unit kind exists yet).
    static void AddMonster(GameManager& manager, int entityId) { manager.monsterUnits[entityId] = nullptr; }
    static void ClearMonsters(GameManager& manager) { manager.monsterUnits.clear(); }
    static void Occupy(GameManager& manager, OrvAsset::Point point) { manager.occupiedPointMap[point] = nullptr; }
    static float TickTime(const GameManager& manager) { return manager.tickTime; }
    static bool HasTickEvent(const GameManager& manager, const void* owner) {
        return manager.tickEventIndex.contains(owner);
    }
    static float TimeScale(const GameManager& manager) { return manager.timeScale; }
    static void SetTimeScale(GameManager& manager, float value) { manager.timeScale = value; }
    static bool IsRestart(const GameManager& manager) { return manager.isRestart; }
    static bool IsStageGenerated(const GameManager& manager) { return manager.isStageGenerated; }
    static const GameStageGenerationParam& GenerationParam(const GameManager& manager) {
        return manager.stageGenerationParam;
    }
    static IGameStage* ReferenceStage(const GameManager& manager) { return manager.referenceStage.Get(); }
    static const std::string& ReferenceStagePrefab(const GameManager& manager) { return manager.referenceStagePrefab; }
    static bool PeaceChecked(const GameManager& manager) { return manager.check_ac_peace; }
    static void ProcessSystem(GameManager& manager, float deltaTime) { manager.ProcessSystem(deltaTime); }
    static DirectionType DirectionFromDraw(float value) { return GameManager::DirectionFromDraw(value); }
    static size_t SystemCount(const GameManager& manager) { return manager.gameSystems.size(); }
};
