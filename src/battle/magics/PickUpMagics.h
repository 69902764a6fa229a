#pragma once

#include "battle/magics/AreaMagics.h"

// Pick-ups for their own side: the first battle tick that finds entities of the side on the pick-up
// gives them its gift, and the pick-up disappears. The area is the selector, else the radius circle.

// Speeds what picks it up and makes its units angry and enraged.
class TakeAngryMagic : public AreaMagic {
public:
    // Large units (and, with a selector, entities of level tag 99 or more) are passed over.
    bool ignoreLargeTarget = false;
    Parameter buffMoveValue;
    Parameter buffDelayRatioValue; // percent
    Parameter duration;            // seconds: the buff time, and the lifetime when not zero

    // Run-time: the parameters' values when above 0.
    int buffMove = 0;
    int buffDelayRatio = 0;

    void Activate() override;
    void OnTick() override;
};

// Heals what picks it up.
class TakeRecoveryMagic : public AreaMagic {
public:
    Parameter recoveryValue;
    Parameter duration; // seconds: the lifetime when not zero

    // Run-time.
    int recover = 0;

    void Activate() override;
    void OnTick() override;
};
