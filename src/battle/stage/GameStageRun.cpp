#include "battle/stage/GameStage.h"

#include "foundation/GlobalLogger.h"

// The stage's set-up and run are not built yet; until they are, these keep a battle going without them:
// no spawns, no missions, no stage magics, no final monsters.

void GameStage::OnGenerate(const GameMonsterGenerationData&) {}

void GameStage::Process(float) {}

bool GameStage::IsMissionCompleted() const { return Manager() != nullptr; }

void GameStage::CreateFinalMonster(std::function<void()> onCreated) {
    if (onCreated) onCreated();
}

void GameStage::ActivateAllNonRepeatableStageMagics() {}

void GameStage::CleanUp() {}

IGameStage* GameStage::Copy(platform::Transform&) const {
    GlobalLogger::LogError(LogCategory::Game, "[GameStage] " + GetGameObject().Name() + " cannot be copied yet.");
    return nullptr;
}
