#pragma once

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/skills/GameSkill.h"
#include "platform/scene/Ref.h"

namespace skillroutine {

// What a skill's routine on the application's host holds: the battle and the entity it started with.
// After every wait the routine goes on only while the battle's systems are open and that entity is
// still the same one and valid.
class Guard {
public:
    explicit Guard(const GameSkill& skill)
        : manager(skill.Manager()), entity(skill.Entity()), entityId(skill.EntityId) {}

    bool Holds() const {
        const GameManager* battle = manager.Get();
        const GameEntity* own = entity.Get();
        return battle != nullptr && !battle->IsSystemClosed && own != nullptr && own->EntityId == entityId &&
               own->IsValid;
    }
    GameManager* Manager() const { return manager.Get(); }
    GameEntity* Entity() const { return entity.Get(); }

private:
    platform::Ref<GameManager> manager;
    platform::Ref<GameEntity> entity;
    int entityId = -1;
};

} // namespace skillroutine
