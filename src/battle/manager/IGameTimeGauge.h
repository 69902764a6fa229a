#pragma once

#include "platform/scene/Component.h"

// A world gauge of remaining time, handed out by the battle UI system; the battle interface derives its
// gauges from this class.
class IGameTimeGauge : public platform::Component {
public:
    // Fill value / max (1 when max is 0) and the whole seconds left.
    virtual void Refresh(float value, float max) = 0;
    // Hides the gauge and frees it for its pool.
    virtual void Deactivate() = 0;
};
