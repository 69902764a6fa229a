#include "battle/magics/GameMagic.h"

void GameMagic::CopyProperty(const GameEntity& entity) {
    baseProperty = entity.baseProperty;
    property = entity.property;
    OriginalAtt = entity.OriginalAtt;
    OriginalDelay = entity.OriginalDelay;
    OriginalMove = entity.OriginalMove;
}

void GameMagic::OnSignal() { OnInteractionComplete(); }

void GameMagic::OnChargeComplete() {
    IsInteractable = false;
    OnInteractionComplete();
}

void GameMagic::OnInteractionComplete() { IsInteractionCompleted = true; }
