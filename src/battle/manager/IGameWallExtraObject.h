#pragma once

#include "foundation/Poolable.h"
#include "platform/scene/Component.h"

class GameEntity;
class GameManager;

// The decoration of a special wall (a resource, power, gold, parts or core crate) as the battle manager
// sees it; the battle interface derives its objects from this class. Pooled per extra type.
class IGameWallExtraObject : public platform::Component, public OrvAsset::Poolable {
public:
    // Once per pooled copy.
    virtual void Initialize() = 0;
    // Sets its value from the wall, follows it and shows itself.
    virtual void Configure(GameManager& manager, GameEntity& wall) = 0;
    // Gives its value to the player, unless the battle ended.
    virtual void Collect() = 0;
    // Stops following the wall, hides itself and is free again.
    virtual void Remove() = 0;
};
