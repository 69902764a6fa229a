/*
 * Draws three coordinates from one generator that all instances share and that is made on first
 * use.
 */
#include "shell/widgets/RandomPosition.h"

#include <optional>

#include "foundation/ClockSeededRandom.h"
#include "platform/scene/Transform.h"

namespace {

std::optional<platform::SeededRandom>& Generator() {
    static std::optional<platform::SeededRandom> generator;
    return generator;
}

} // namespace

void RandomPosition::SeedRandom(int seed) { Generator().emplace(seed); }

void RandomPosition::OnEnable() {
    std::optional<platform::SeededRandom>& generator = Generator();
    // A generator already seeded through SeedRandom is kept; the clock serves just when none
    // exists yet.
    if (!generator) generator = OrvAsset::ClockSeededRandom();
    const float px = x.Random(*generator);
    const float py = y.Random(*generator);
    const float pz = z.Random(*generator);
    GetTransform().SetLocalPosition({px, py, pz});
}
