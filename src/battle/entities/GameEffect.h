#pragma once

#include "battle/manager/GameComponent.h"
#include "foundation/Poolable.h"
#include "platform/Ref.h"

#include <string>

class GameEntity;

// A status effect on one entity, pooled per effect id. The base attaches, lasts and detaches; the
// effect kinds add what they change.
class GameEffect : public GameComponent, public OrvAsset::Poolable {
public:
    // The host's id when the effect was added; -1 while unattached.
    int EntityId = -1;
    std::string EffectId;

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

    bool IsUsing() const override { return isUsing; }
    GameEntity* Host() const { return host.Get(); }

protected:
    platform::Ref<GameEntity> host;
    bool isUsing = false;
};
