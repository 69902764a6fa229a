#pragma once

#include <chrono>
#include <cstdint>

#include "foundation/Point.h"
#include "platform/math/Random.h"
#include "platform/math/Vector2.h"

namespace OrvAsset {

// Time, range, grid-distance, cycling, Gaussian and segment helpers. Float formulas are written one
// operation per statement where the order of rounding matters.
class MathUtil {
public:
    // A signed duration in 100-nanosecond steps.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

    // 1970-01-01 00:00:00 UTC.
    static constexpr DateTime Epoch() { return DateTime{}; }
    static TimeSpan EpochTimeSpan();
    static TimeSpan TodayEpochTimeSpan();
    static int64_t EpochTimeSpanMillis();
    static int64_t TodayEpochTimeSpanMillis();
    // The local wall clock read as if it were UTC: the UTC span plus the local offset.
    static TimeSpan LocalEpochTimeSpan();
    // Changes at local midnight.
    static TimeSpan LocalTodayEpochTimeSpan();
    static int64_t LocalEpochTimeSpanMillis();
    static int64_t LocalTodayEpochTimeSpanMillis();

    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    // A NaN value passes through.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr bool IsInRange(int32_t value, int32_t min, int32_t max) {
        return min <= value && value <= max;
    }
    static constexpr bool IsInRange(float value, float min, float max) {
        return min <= value && value <= max;
    }

    // Equal within max(1e-6 x the larger magnitude, 8 x the smallest positive float), as the engine's
    // approximate float comparison sees it.
    static bool Approximately(float a, float b);

    static int32_t ManhattanDistance(Point a, Point b) { return GetManhattanDistance(a.x, a.y, b.x, b.y); }
    static float ManhattanDistance(platform::Vector2 a, platform::Vector2 b);
    static int32_t GetManhattanDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // value / snap rounded half to even, times snap; the value itself when snap is zero.
    static float Snap(float value, float snap);

    // Whether two circles are within range of each other edge to edge (distance <= range + r1 + r2),
    // without a square root.
    // Inline: the target searches call it for every candidate.
    static bool CheckDistance(float distanceSqr, float range, float rangeSqr, float radius1, float radius1Sqr,
                              float radius2, float radius2Sqr) {
        const float squares1 = rangeSqr + radius1Sqr;
        const float squares = squares1 + radius2Sqr;
        const float radii = radius1 * radius2;
        const float range1 = range * radius1;
        const float range2 = range * radius2;
        const float ranges = range1 + range2;
        const float cross = radii + ranges;
        const float doubled = cross * 2.0f;
        const float limit = squares + doubled;
        return distanceSqr <= limit;
    }

    // Wraps an index into [0, length); a length of 0 gives the value back.
    static int32_t Repeat(int32_t value, int32_t length);

    // 1-based position of the highest set bit; 0 below 1.
    static int32_t MaxBitPosition(int32_t value);
    static int32_t MaxBitPosition(int64_t value);

    static float GaussianPDF(float x, float mean, float sigma);
    // Box-Muller from two doubles of the generator (a clock-seeded one when none is given).
    static float SampleGaussian(platform::SeededRandom* random, float mean, float sigma);

    // Endpoints count as touching; parallel and collinear segments never intersect.
    static bool LineIntersectsLine(platform::Vector2 start1, platform::Vector2 end1, platform::Vector2 start2,
                                   platform::Vector2 end2);
    // Through one of the four edges, or with both ends inside (the maximum edges excluded).
    static bool LineIntersectsRect(platform::Vector2 start, platform::Vector2 end, float xMin, float yMin,
                                   float width, float height);
};

} // namespace OrvAsset
