/*
 * Collects stateless helpers for clock readings, integer and float arithmetic, normal
 * distributions and segment tests. The day functions cut a clock reading back to midnight, and the
 * rectangle test is built on the segment test. Float formulas are split into named
 * single-precision steps, with only the library functions evaluated in double; merging or
 * reordering the steps can change the last digits of a result.
 */
#include "foundation/MathUtil.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "foundation/ClockSeededRandom.h"
#include "foundation/WrappingMath.h"
#include "platform/device/Clock.h"

namespace OrvAsset {

namespace {

constexpr int64_t kDayMs = 86'400'000;

MathUtil::TimeSpan FromMillis(int64_t ms) {
    return std::chrono::duration_cast<MathUtil::TimeSpan>(std::chrono::milliseconds(ms));
}

// Division truncates towards zero, so times before the epoch need one day less to reach the
// midnight before them: -1 ms gives day 0 with remainder -1, hence -86,400,000. An exact negative
// midnight has no remainder and stays put.
int64_t StartOfDay(int64_t ms) {
    int64_t days = ms / kDayMs;
    if (ms % kDayMs < 0) --days;
    return days * kDayMs;
}

// Zero as the engine's approximate comparison sees it: below eight times the smallest positive float.
bool IsApproximatelyZero(float value) {
    return std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
}

} // namespace

bool MathUtil::Approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the larger operand: around 1000 it is 0.001, so 1000 and 1000.0005
    // match but 1000 and 1000.01 do not. The tiny lower bound is needed for two zeros, since the
    // comparison is strict and 0 < 0 would fail.
    return std::fabs(b - a) < std::max(1e-6f * larger, 8.0f * std::numeric_limits<float>::denorm_min());
}

MathUtil::TimeSpan MathUtil::EpochTimeSpan() {
    return FromMillis(platform::Clock::UtcNowMs());
}
MathUtil::TimeSpan MathUtil::TodayEpochTimeSpan() {
    return FromMillis(TodayEpochTimeSpanMillis());
}
int64_t MathUtil::EpochTimeSpanMillis() {
    return platform::Clock::UtcNowMs();
}
int64_t MathUtil::TodayEpochTimeSpanMillis() {
    return StartOfDay(platform::Clock::UtcNowMs());
}
MathUtil::TimeSpan MathUtil::LocalEpochTimeSpan() {
    return FromMillis(platform::Clock::LocalNowMs());
}
MathUtil::TimeSpan MathUtil::LocalTodayEpochTimeSpan() {
    return FromMillis(LocalTodayEpochTimeSpanMillis());
}
int64_t MathUtil::LocalEpochTimeSpanMillis() {
    return platform::Clock::LocalNowMs();
}
int64_t MathUtil::LocalTodayEpochTimeSpanMillis() {
    // The day is cut from the local clock's reading, so compare the result with the local
    // functions and not with the UTC ones.
    return StartOfDay(platform::Clock::LocalNowMs());
}

float MathUtil::ManhattanDistance(platform::Vector2 a, platform::Vector2 b) {
    const float dx = std::fabs(b.x - a.x);
    const float dy = std::fabs(b.y - a.y);
    return dx + dy;
}

int32_t MathUtil::GetManhattanDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return Wrapping::Add(Wrapping::Abs(Wrapping::Sub(x2, x1)), Wrapping::Abs(Wrapping::Sub(y2, y1)));
}

float MathUtil::Snap(float value, float snap) {
    // A step of practically zero would divide by zero, so the value is returned unsnapped.
    if (IsApproximatelyZero(snap)) return value;
    const float steps = value / snap;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float rounded = std::nearbyint(steps);
    // With a step of 5, 12.5 is 2.5 steps and snaps to 10, while 17.5 is 3.5 steps and snaps to
    // 20.
    return rounded * snap;
}

int32_t MathUtil::Repeat(int32_t value, int32_t length) {
    // Returned before any division, as a remainder by zero is undefined.
    if (length == 0) return value;
    if (length == -1) return 0;
    if (value >= 0) return value % length;
    // Negating in 64 bits keeps the smallest 32-bit value from overflowing. For a positive length
    // the result lies from 0 to length - 1: -1 with length 5 leaves remainder 1 and gives 4, and
    // -10 leaves none and gives 0.
    const int32_t remainder = static_cast<int32_t>(-static_cast<int64_t>(value) % length);
    return remainder != 0 ? Wrapping::Sub(length, remainder) : 0;
}

int32_t MathUtil::MaxBitPosition(int32_t value) {
    // The position counts from one, so that 0 can stand for "no bit": 1 gives 1, 8 gives 4 and 255
    // gives 8. Negative values give 0 although their sign bit is set.
    return value < 1 ? 0 : std::bit_width(static_cast<uint32_t>(value));
}

int32_t MathUtil::MaxBitPosition(int64_t value) {
    return value < 1 ? 0 : static_cast<int32_t>(std::bit_width(static_cast<uint64_t>(value)));
}

float MathUtil::GaussianPDF(float x, float mean, float sigma) {
    const float offset = x - mean;
    const float offsetSqr = offset * offset;
    // The minus sign of the exponent is folded in here, so the exponent is never above zero. Sigma
    // must be positive, as it divides both here and in the final norm. At the mean with sigma 1
    // the result is 1 / 2.5066283, about 0.399.
    const float twoSigma = -2.0f * sigma;
    const float spread = twoSigma * sigma;
    const float exponent = offsetSqr / spread;
    const auto density = static_cast<float>(std::exp(static_cast<double>(exponent)));
    const float norm = sigma * 2.5066283f;
    return density / norm;
}

// Box-Muller transform: one uniform draw sets a radius, the other an angle, and the cosine gives
// one normal value. Each call takes exactly two draws, so a seeded generator replays the same
// sequence only if the calls keep their order.
float MathUtil::SampleGaussian(platform::SeededRandom* random, float mean, float sigma) {
    std::optional<platform::SeededRandom> own;
    // The fallback generator lives in this call's optional, so the pointer stays valid until the
    // return.
    if (random == nullptr) random = &own.emplace(ClockSeededRandom());
    const double u1 = random->NextDouble();
    const double u2 = random->NextDouble();
    // Using 1 - u1 turns a draw of 0 into log(1) = 0, which returns the mean, instead of the
    // infinite log(0).
    const auto a = static_cast<float>(std::log(static_cast<double>(static_cast<float>(1.0 - u1))));
    const auto radius = static_cast<float>(std::sqrt(static_cast<double>(-2.0f * a)));
    const float turn = static_cast<float>(1.0 - u2) * 6.2831855f;
    const auto cosine = static_cast<float>(std::cos(static_cast<double>(turn)));
    const float unit = radius * cosine;
    const float scaled = unit * sigma;
    return scaled + mean;
}

// Solves start1 + u * d1 = start2 + v * d2 and accepts the crossing when both u and v lie from 0
// to 1, so touching end points count. For (0,0)-(4,4) and (0,4)-(4,0) the denominator is -32 and
// both numerators are -16, so u = v = 0.5.
bool MathUtil::LineIntersectsLine(platform::Vector2 start1, platform::Vector2 end1, platform::Vector2 start2,
                                  platform::Vector2 end2) {
    const platform::Vector2 d1 = end1 - start1;
    const platform::Vector2 d2 = end2 - start2;
    const float cross1 = d1.x * d2.y;
    const float cross2 = d1.y * d2.x;
    const float den = cross1 - cross2;
    // The cross product vanishes for parallel directions and for a segment of zero length;
    // overlapping segments on one line therefore report no intersection.
    if (IsApproximatelyZero(den)) return false;

    const float dy = start1.y - start2.y;
    const float dx = start1.x - start2.x;
    const float uA = dy * d2.x;
    const float uB = dx * d2.y;
    const float uNum = uA - uB;
    const float u = uNum / den;
    if (!(u >= 0.0f && u <= 1.0f)) return false;

    const float vA = d1.x * dy;
    const float vB = d1.y * dx;
    const float vNum = vA - vB;
    const float v = vNum / den;
    return v >= 0.0f && v <= 1.0f;
}

bool MathUtil::LineIntersectsRect(platform::Vector2 start, platform::Vector2 end, float xMin, float yMin,
                                  float width, float height) {
    const float xMax = xMin + width;
    const float yMax = yMin + height;
    if (LineIntersectsLine(start, end, {xMin, yMin}, {xMax, yMin})) return true;
    if (LineIntersectsLine(start, end, {xMax, yMin}, {xMax, yMax})) return true;
    if (LineIntersectsLine(start, end, {xMax, yMax}, {xMin, yMax})) return true;
    if (LineIntersectsLine(start, end, {xMin, yMax}, {xMin, yMin})) return true;
    auto inside = [&](platform::Vector2 p) { return xMin <= p.x && p.x < xMax && yMin <= p.y && p.y < yMax; };
    // Reached when no edge was crossed, which leaves segments lying wholly within the rectangle.
    // It also decides for a single point, since a zero-length segment fails all four edge tests.
    return inside(start) && inside(end);
}

} // namespace OrvAsset
