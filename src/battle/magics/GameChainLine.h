#pragma once

#include "battle/magics/MagicRef.h"
#include "foundation/Poolable.h"
#include "platform/Component.h"

class GameEntity;
class GameManager;

// A chain drawn from its start to an entity, pooled by its chain trap. Minimal: it keeps its target and
// shows itself while linked; the look is authored.
class GameChainLine : public platform::Component, public OrvAsset::Poolable {
public:
    void Initialize(GameManager& manager);
    // Links the line to the entity and shows it.
    void Activate(GameEntity* target);
    void Deactivate();
    GameEntity* Target() const { return target.Get(); }
    bool IsUsing() const override { return isUsing; }

private:
    MagicRef<GameEntity> target;
    bool isUsing = false;
};
