#pragma once

#include "battle/manager/GameSystem.h"
#include "platform/Vector3.h"

class IGamePage;
class IGameTimeGauge;

// The battle UI system: the link between the battle and its page and panels. It hands out no gauge yet,
// so it passes through a battle without effect.
class GameUIManager : public GameSystem {
public:
    // The next debris time gauge, placed at the position and shown; null when the system has none.
    virtual IGameTimeGauge* CreateDebrisTimeGauge(platform::Vector3 position) {
        (void)position;
        return nullptr;
    }
    // The next build time gauge of a building under construction, placed and shown; null without one.
    virtual IGameTimeGauge* CreateBuildTimeGauge(platform::Vector3 position) {
        (void)position;
        return nullptr;
    }
    // The next monster time gauge of a portal, placed at the position and shown; null without one.
    virtual IGameTimeGauge* CreateMonsterTimeGauge(platform::Vector3 position) {
        (void)position;
        return nullptr;
    }
    // The battle page while it is open; none otherwise.
    virtual IGamePage* Page() const { return nullptr; }
};
