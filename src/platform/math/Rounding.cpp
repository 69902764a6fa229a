#include "platform/math/Rounding.h"

#include <climits>
#include <cmath>

namespace platform {

namespace {

// Every int is exact in a double, so the comparisons below are exact too.
int ClampToInt(double integral) {
    if (std::isnan(integral)) return 0;
    if (integral <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (integral >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(integral);
}

} // namespace

int RoundHalfToEvenOrMin(double value) {
    if (!std::isfinite(value)) return INT32_MIN;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    const double result = fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0) ? lower + 1.0 : lower;
    if (result < static_cast<double>(INT32_MIN) || result > static_cast<double>(INT32_MAX)) return INT32_MIN;
    return static_cast<int>(result);
}

int RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return ClampToInt(value);
    // Spelled out rather than std::nearbyint so that the result does not depend on the FPU rounding mode.
    // value - floor(value) is exact for every double.
    double lower = std::floor(value);
    double fraction = value - lower;
    double result = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) result = lower + 1.0;
    return ClampToInt(result);
}

int RoundHalfToEven(float value) {
    return RoundHalfToEven(static_cast<double>(value));
}

int CeilToInt(float value) {
    return ClampToInt(std::ceil(static_cast<double>(value)));
}

int FloorToInt(float value) {
    return ClampToInt(std::floor(static_cast<double>(value)));
}

int TruncateToInt(float value) {
    return ClampToInt(std::trunc(static_cast<double>(value)));
}

} // namespace platform
