#pragma once

#include "battle/entities/IGameSkillEvent.h"
#include "battle/manager/GameComponent.h"
#include "foundation/Poolable.h"
#include "platform/scene/Ref.h"

class GameEntity;

// What skills and status effects share: a pooled component attached to one entity at a time. It records
// the entity's id when attached, so a host reused under another id no longer counts as its host. The
// entity tells it of its events through the hooks of IGameSkillEvent.
class GameEntityBehaviour : public GameComponent, public OrvAsset::Poolable, public IGameSkillEvent {
public:
    // The host's id when attached; -1 while unattached.
    int EntityId = -1;

    bool IsUsing() const override { return isUsing; }
    GameEntity* Host() const { return host.Get(); }

protected:
    // In use, valid and shown, on the entity.
    void Attach(GameEntity& entity);
    // False when it was not attached; the id stays until Forget, so the leaving can still be told.
    bool Detach();
    void Forget() { EntityId = -1; }

private:
    platform::Ref<GameEntity> host;
    bool isUsing = false;
};
