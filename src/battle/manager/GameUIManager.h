#pragma once

#include "battle/manager/GameSkillCast.h"
#include "battle/manager/GameSystem.h"
#include "platform/Vector3.h"

#include <memory>

class GamePlayerSkillInfo;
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
    // The next interaction time gauge over a magic, placed at the position and shown; null without one.
    virtual IGameTimeGauge* CreateInteractionTimeGauge(platform::Vector3 position) {
        (void)position;
        return nullptr;
    }
    // The battle page while it is open; none otherwise.
    virtual IGamePage* Page() const { return nullptr; }
    // While any owner holds a block, the player can neither scroll (or zoom) the battle view; false
    // releases that owner's block.
    virtual void SetScreenScrollBlock(const void* owner, bool enable) { (void)owner, (void)enable; }
    virtual void SetScreenZoomBlock(const void* owner, bool enable) { (void)owner, (void)enable; }

    // The skill-cast hook: the player hands over each paid cast; the system fires it at its animation's
    // fire step, or cancels it when cleaned up while it waits. Without a cast animation it fires at once.
    virtual void SkillAnimation(const GamePlayerSkillInfo& skill, const std::shared_ptr<GameSkillCast>& cast) {
        (void)skill;
        if (cast) cast->Fire();
    }
};
