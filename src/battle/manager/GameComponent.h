#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GameManager;

// The base of every battle object the manager drives: bullets, drones, entities, the in-battle player,
// the running stage and the battle systems. It ties the object to the one manager of the battle scene.
class GameComponent : public platform::Component {
public:
    // True while the object takes part in the battle; holders of a reference test it before every use.
    bool IsValid = false;

    // Stores the manager. Pooled objects are initialised once, when their pool makes them; the battle
    // systems by the start routine.
    virtual void Initialize(GameManager& manager);

    GameManager* Manager() const { return gameManager.Get(); }

protected:
    platform::Ref<GameManager> gameManager;
};
