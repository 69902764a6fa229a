#pragma once

#include "platform/scene/Component.h"

#include <string>

class GameEntity;
class GameManager;

// An entity's scheduled special attacks as the entity sees them; the casters subsystem derives its
// casters from this class. The base never casts.
class IGameSkillCaster : public platform::Component {
public:
    virtual void Initialize(GameManager& manager, GameEntity& entity) {
        (void)manager;
        (void)entity;
    }
    virtual void Configure(const std::string& skillParams) { (void)skillParams; }
    // Stops the caster and clears its ready state.
    virtual void Invalidate() {}
    // True while busy with a cast; the entity then skips its behaviour for the frame.
    virtual bool Process(float deltaTime) {
        (void)deltaTime;
        return false;
    }
    virtual bool IsCasting() const { return false; }
};
