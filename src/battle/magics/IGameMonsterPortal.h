#pragma once

#include <functional>

#include "platform/math/Vector2.h"

class GameUnit;
class MasterMonster;

// A magic that launches the wave monsters of the monster-out location it stands on (the trojan horse).
class IGameMonsterPortal {
public:
    virtual ~IGameMonsterPortal() = default;
    virtual void Create(const MasterMonster& master, bool isShield, bool isResourceEmpty, platform::Vector2 spawn,
                        float clipDuration, float clipTime, std::function<void(GameUnit*)> onCreated) = 0;
};
