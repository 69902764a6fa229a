#include "battle/stage/GameStage.h"

// The stage's boss sequences belong with the bosses; until they are built, set-up and the battle call
// these, which keep a battle going without them.

void GameStage::OnBossDie(GameEntity&) {}

void GameStage::CreateFinalMonster(std::function<void()> onCreated) {
    if (onCreated) onCreated();
}
