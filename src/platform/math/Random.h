#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Vector2.h"

namespace platform {

// Every random number in the game comes from one algorithm, written out here so that a seed gives the
// same values on every machine, compiler and standard library (no std:: distributions or engines).
//
// Generator: xoshiro128** (Blackman and Vigna) on four 32-bit words s0..s3, all arithmetic mod 2^32:
//     result = rotl(s1 * 5, 7) * 9
//     t = s1 << 9;  s2 ^= s0;  s3 ^= s1;  s1 ^= s2;  s0 ^= s3;  s2 ^= t;  s3 = rotl(s3, 11)
// Seeding from an int32 seed: x = the seed's 32-bit pattern, zero-extended to 64 bits; two splitmix64
// outputs a, b are drawn from x (x += 0x9E3779B97F4A7C15; z = x; z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
// z = (z ^ z >> 27) * 0x94D049BB133111EB; output z ^ z >> 31), and the state is
// s0 = low32(a), s1 = high32(a), s2 = low32(b), s3 = high32(b). An all-zero state, which the generator
// cannot leave, is replaced by s0 = 1.
//
// Conversions, with u the next 32-bit output:
//     below(n), 0 < n < 2^32: m = u * n in 64 bits; while low32(m) < (2^32 - n) mod n, draw again;
//                            the value is high32(m) (Lemire's unbiased method)
//     int range [min, max):  min + below(max - min), taken in 64 bits; min when max <= min, drawing nothing
//                            (SeededRandom's Next() is the int range [0, 2^31 - 1), Next(max) is [0, max))
//     value [0, 1]:          float(u >> 8) / 16777215   (both ends reachable)
//     float [0, 1):          float(u >> 8) * 2^-24
//     double [0, 1):         ((u1 << 32 | u2) >> 11) * 2^-53, u1 drawn first
//     float range [a, b]:    double(a) + (double(b) - double(a)) * value, clamped to [min(a,b), max(a,b)]
//                            and rounded to float
//     inside unit circle:    x = 2 * value - 1, y = 2 * value - 1 (x drawn first), in float, repeated until
//                            x*x + y*y <= 1
// Products and sums are kept in separate statements so that no compiler fuses them into one rounding.

struct RandomState {
    std::array<uint32_t, 4> words{};

    bool operator==(const RandomState&) const = default;
};

// The generator behind Random and SeededRandom.
class Xoshiro128 {
public:
    explicit Xoshiro128(int32_t seed = 0);

    uint32_t NextUInt32();
    uint32_t Below(uint32_t n);
    int32_t Range(int32_t min, int32_t maxExclusive);
    float ValueInclusive();
    float ValueExclusive();
    double NextDouble();

    RandomState State() const { return state_; }
    void SetState(const RandomState& state);

private:
    RandomState state_;
};

// The engine's shared generator. It starts as InitState(0), so a run is reproducible unless the game seeds
// it.
class Random {
public:
    static void InitState(int32_t seed);
    static RandomState GetState();
    static void SetState(const RandomState& state);

    // [min, max); min when max <= min.
    static int Range(int min, int max);
    // [min, max], both ends included; the arguments may come in either order.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
    static Vector2 InsideUnitCircle();
};

// An independent generator with its own seed, for anything that must replay from that seed.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed) : generator_(seed) {}

    // [0, 1)
    double NextDouble() { return generator_.NextDouble(); }
    // [0, 2^31 - 1)
    int Next() { return generator_.Range(0, INT32_MAX); }
    // [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive) { return generator_.Range(0, maxExclusive); }
    // [min, maxExclusive); min when maxExclusive <= min. Any pair of ints, without overflow.
    int Next(int min, int maxExclusive) { return generator_.Range(min, maxExclusive); }
    // [0, 1)
    float NextFloat() { return generator_.ValueExclusive(); }

private:
    Xoshiro128 generator_;
};

} // namespace platform
