/*
 * Produces the game's random numbers by stepping four 32-bit words and shaping the output into
 * ints, floats, doubles and points. Every conversion draws through NextUInt32, which moves the
 * state on, so the order of calls decides who gets which number. The Random functions work on the
 * one generator held in Shared(), while an Xoshiro128 made elsewhere keeps its own state.
 */
#include "platform/math/Random.h"

#include <algorithm>

namespace platform {

namespace {

// k must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix64(uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Built on first use, so it is ready even for a draw made during static initialisation.
Xoshiro128& Shared() {
    static Xoshiro128 shared(0);
    return shared;
}

} // namespace

Xoshiro128::Xoshiro128(int32_t seed) {
    uint64_t x = static_cast<uint32_t>(seed);
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    SetState({{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
               static_cast<uint32_t>(b >> 32)}});
}

void Xoshiro128::SetState(const RandomState& state) {
    state_ = state;
    if (state_ == RandomState{}) state_.words[0] = 1;
}

uint32_t Xoshiro128::NextUInt32() {
    auto& s = state_.words;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes. The steps below read each other's results, so reordering them
    // changes the sequence.
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

uint32_t Xoshiro128::Below(uint32_t n) {
    uint64_t m = static_cast<uint64_t>(NextUInt32()) * n;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < n) {
        // This is 2^32 mod n in 32-bit arithmetic: for n = 6 it is 4, so a low word of 0 to 3
        // draws again. The test above skips the division when low is n or more.
        const uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt32()) * n;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int32_t Xoshiro128::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span can exceed int: INT32_MIN to INT32_MAX gives 4294967295, which still fits uint32_t.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int32_t>(static_cast<int64_t>(min) + Below(span));
}

float Xoshiro128::ValueInclusive() {
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float Xoshiro128::ValueExclusive() {
    return static_cast<float>(NextUInt32() >> 8) * 0x1p-24f;
}

double Xoshiro128::NextDouble() {
    // Separate statements fix which draw becomes the high word.
    const uint64_t high = NextUInt32();
    const uint64_t low = NextUInt32();
    return static_cast<double>((high << 32 | low) >> 11) * 0x1p-53;
}

void Random::InitState(int32_t seed) {
    Shared() = Xoshiro128(seed);
}

RandomState Random::GetState() {
    return Shared().State();
}

void Random::SetState(const RandomState& state) {
    Shared().SetState(state);
}

int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}

float Random::Range(float min, float max) {
    const double value = Shared().ValueInclusive();
    const double span = static_cast<double>(max) - static_cast<double>(min);
    const double scaled = span * value;
    const double result = static_cast<double>(min) + scaled;
    // The span is negative when the arguments come reversed: 5 and 2 with value 0.5 give 3.5, and
    // the clamp needs its bounds in order.
    const double low = std::min(min, max);
    const double high = std::max(min, max);
    return static_cast<float>(std::clamp(result, low, high));
}

float Random::Value() {
    return Shared().ValueInclusive();
}

Vector2 Random::InsideUnitCircle() {
    // About 79% of the points in the square fall inside the circle, so the number of draws used
    // varies from call to call.
    while (true) {
        const float doubledX = 2.0f * Shared().ValueInclusive();
        const float doubledY = 2.0f * Shared().ValueInclusive();
        const float x = doubledX - 1.0f;
        const float y = doubledY - 1.0f;
        const float xx = x * x;
        const float yy = y * y;
        const float lengthSquared = xx + yy;
        if (lengthSquared <= 1.0f) return {x, y};
    }
}

} // namespace platform
