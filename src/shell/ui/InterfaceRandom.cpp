/*
 * One lazily made generator is shared: Generator seeds it from the clock only while the slot is
 * empty, so a Seed call stays in force until ResetForTests.
 */
#include "shell/ui/InterfaceRandom.h"

#include <optional>

#include "foundation/ClockSeededRandom.h"

namespace {

std::optional<platform::SeededRandom>& Stored() {
    static std::optional<platform::SeededRandom> random;
    return random;
}

}  // namespace

platform::SeededRandom& InterfaceRandom::Generator() {
    std::optional<platform::SeededRandom>& random = Stored();
    if (!random) random = OrvAsset::ClockSeededRandom();
    return *random;
}

void InterfaceRandom::Seed(int seed) {
    Stored() = platform::SeededRandom(seed);
}

void InterfaceRandom::ResetForTests() {
    Stored().reset();
}
