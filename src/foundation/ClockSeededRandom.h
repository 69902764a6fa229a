#pragma once

#include "platform/math/Random.h"

namespace OrvAsset {

// The generator for a draw whose caller passed none: seeded from the clock and from a per-process count,
// so two made within the same millisecond still differ.
platform::SeededRandom ClockSeededRandom();

} // namespace OrvAsset
