#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GameEntity;

// Beside an attack animator on a part below the entity: the animator's clip events reach only the
// components of its own object, so this hands the fire and finish events up to the entity.
class GameEntityAnimatorRelay final : public platform::Component {
public:
    platform::Ref<GameEntity> entity;

    void OnAttackAnimatorFire(int index);
    void OnAttackAnimatorFinish();

    static void RegisterAnimationEvents();
};
