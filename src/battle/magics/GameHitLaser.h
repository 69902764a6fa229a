#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class GameEntity;
class GameManager;

// A beam owned by an entity. While active it reports, every 0.25 s of battle time, the nearest entity whose
// "EntityTarget" collider lies on its ray (from its position along its up direction), or none. Minimal:
// the look is authored.
class GameHitLaser : public platform::Component {
public:
    static constexpr float REPORT_PERIOD = 0.25f;
    float length = 10.0f;

    void Initialize(GameManager& manager, GameEntity& owner);
    void Activate();
    void Deactivate();
    bool IsActive() const { return isActive; }
    platform::Event<GameEntity*>& OnHit() { return onHit; }

protected:
    void Update() override;

private:
    GameEntity* Nearest() const;
    platform::Ref<GameManager> manager;
    platform::Ref<GameEntity> owner;
    platform::Event<GameEntity*> onHit;
    bool isActive = false;
    float time = 0.0f;
};
