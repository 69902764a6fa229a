#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GameEntity;

// Beside an entity's attack animator (on the entity's object or on a part below it): the clip events reach
// only the components of the animator's own object, so this hands them to the entity. A shot whose end
// the clip did not report is ended before the next shot.
class GameEntityAnimator final : public platform::Component {
public:
    platform::Ref<GameEntity> entity;

    // Clip events.
    void OnAttackFire(int index);
    void OnAttackFinish();
    void PlaySound(std::string_view key);
    void LandmarkKnockBack();
    void Deactivate();

    bool IsFiring() const { return isFiring; }

    static void RegisterAnimationEvents();

private:
    bool isFiring = false;
    // The sound's key, copied into room kept from the last one, so a clip's sound allocates nothing.
    std::string soundKey;
};
