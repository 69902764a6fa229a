#pragma once

#include <cstdint>

namespace OrvAsset {

// FORWARD: start to end along the curve. REVERSE: the curve played backwards in time. MIRROR: the
// curve played forwards with start and end swapped.
enum class CurveDirection : int32_t { FORWARD = 0, REVERSE = 1, MIRROR = 2 };

} // namespace OrvAsset
