#pragma once

#include "battle/manager/GameSystem.h"
#include "masterdata/MasterEnums.h"
#include "platform/Vector3.h"

#include <functional>
#include <string>

// The battle's effect player (pooled particles, marks, help bubbles) as the manager sees it; the stage
// subsystem's GameEffector derives from it and adds its operations.
class IGameEffector : public GameSystem {
public:
    // Plays a pooled copy of the particle effect of that id at the position.
    virtual void Play(const std::string& effectId, platform::Vector3 position) = 0;
    // The resource marks of a killed monster; onArrive hears each mark's amount when it arrives.
    virtual void PlayResourceMark(MasterUnitType unitType, bool isFusion, bool isLootDouble,
                                  platform::Vector3 position, std::function<void(int amount)> onArrive) = 0;
    // One large mark per 10 gold, one small mark per remaining unit.
    virtual void PlayGoldMark(int amount, platform::Vector3 position) = 0;
};
