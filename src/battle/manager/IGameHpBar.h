#pragma once

#include "platform/scene/Component.h"

// The hp and shield bar above an entity; the battle interface derives its bar from this class. The
// bar's object is shown and hidden by its entity.
class IGameHpBar : public platform::Component {
public:
    // Enables or disables the bar; a disabled bar hides and ignores Refresh.
    virtual void Set(bool enabled) = 0;
    // Enables or disables the bar and draws its values (each at least 0) without showing it; a disabled
    // bar hides.
    virtual void Set(bool enabled, int hp, int hpMax, int shield, int shieldMax) = 0;
    // Updates the bars when a value changed and restarts the show time.
    virtual void Refresh(int hp, int hpMax, int shield, int shieldMax) = 0;
    // Ends the show time: the bar hides at its next Process.
    virtual void ClearTime() = 0;
    // Counts the show time down and hides the bar at 0.
    virtual void Process(float deltaTime) = 0;
    // A disabled bar stays hidden even where hit points are always shown.
    virtual bool IsEnable() const = 0;
};
