#pragma once

#include "foundation/MinMaxFloat.h"
#include "platform/scene/Component.h"

// Puts its object at a random local position each time it becomes active, drawn from the interface's
// own generator so that a battle's seeded draws never change.
class RandomPosition : public platform::Component {
public:
    OrvAsset::MinMaxFloat x;
    OrvAsset::MinMaxFloat y;
    OrvAsset::MinMaxFloat z;

    // The generator's seed, for tests; the clock's otherwise.
    static void SeedRandom(int seed);

protected:
    void OnEnable() override;
};
