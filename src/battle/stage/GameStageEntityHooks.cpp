#include "battle/stage/GameStage.h"

// Mission counts are recomputed from their object lists each frame, so the entity events need no
// bookkeeping of their own here yet.

void GameStage::OnCreateEntity(GameEntity&) {}

void GameStage::OnDieEntity(GameEntity&, bool) {}

void GameStage::OnInvalidatedEntity(GameEntity&) {}
