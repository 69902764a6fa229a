#pragma once

#include "battle/entities/GameEntityBehaviour.h"

#include <string>

// A status effect on one entity, pooled per effect id. The base attaches, lasts and detaches; the
// effect kinds add what they change.
class GameEffect : public GameEntityBehaviour {
public:
    std::string EffectId;

    using GameComponent::Initialize;
    // Once per pooled copy.
    virtual void Initialize(GameManager& manager, const std::string& effectId);
    // Attaches the effect to the entity and starts it.
    virtual void Activate(GameEntity& entity);
    // True while the effect lasts.
    virtual bool Process(float deltaTime) {
        (void)deltaTime;
        return true;
    }
    // Ends the effect and hands it back to the manager.
    virtual void Deactivate();
};
