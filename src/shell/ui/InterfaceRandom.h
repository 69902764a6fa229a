#pragma once

#include "platform/math/Random.h"

// The interface's one generator (the cover's tips, the overlay's pictures, idle gauges), seeded from
// the clock on first use; never the generator a battle seeds, so the interface cannot change a battle.
class InterfaceRandom {
public:
    static platform::SeededRandom& Generator();
    // A fixed seed, for tests.
    static void Seed(int seed);
    // Seeded from the clock again on next use.
    static void ResetForTests();
};
