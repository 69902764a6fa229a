#pragma once

#include "platform/scene/Routine.h"

// Shared wait instructions, so that routines waiting the same time share one object instead of making a
// new one each time. Main thread only; the cache only grows.
class YieldInstructionCache {
public:
    static const platform::WaitForEndOfFrame WaitForEndOfFrame;
    static const platform::WaitForFixedUpdate WaitForFixedUpdate;

    // One instruction per duration; durations that compare equal (0 and -0) share it.
    static const platform::WaitForSeconds& WaitForSeconds(float seconds);
};
