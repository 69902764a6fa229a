#include "battle/stage/GameStage.h"

#include "foundation/GlobalLogger.h"

// The stage's set-up and most of its run are not built yet; until they are, these keep a battle going
// without them: no spawns, no missions, no reaction to entities. Of the frame's rules
// only the stage magics fire.

void GameStage::OnGenerate(const GameMonsterGenerationData&) {}

void GameStage::Process(float deltaTime) { ProcessStageMagics(deltaTime); }

bool GameStage::IsMissionCompleted() const { return Manager() != nullptr; }

void GameStage::CleanUp() { fieldMagicSubscriptions.clear(); }

void GameStage::OnCreateEntity(GameEntity&) {}

void GameStage::OnDieEntity(GameEntity&, bool) {}

void GameStage::OnInvalidatedEntity(GameEntity&) {}

IGameStage* GameStage::Copy(platform::Transform&) const {
    GlobalLogger::LogError(LogCategory::Game, "[GameStage] " + GetGameObject().Name() + " cannot be copied yet.");
    return nullptr;
}
