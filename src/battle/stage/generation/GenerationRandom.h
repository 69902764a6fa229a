#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Random.h"

// The one seeded generator of a generation run. It offers the three draws every generation step is
// written in: an integer below a bound, an integer in a range and a double in [0, 1). A trace, when one
// is attached, records every draw, so tests can check the order of draws the generator pins.
class GenerationRandom {
public:
    struct Draw {
        enum class Kind { Below, Range, Double };
        Kind kind = Kind::Double;
        int min = 0;  // Range: the first value; Below: 0
        int max = 0;  // Range and Below: the exclusive end
        bool operator==(const Draw&) const = default;
    };

    explicit GenerationRandom(int32_t seed) : generator_(seed) {}

    // [0, n); 0 for n <= 0.
    int Next(int n) {
        if (trace_) trace_->push_back({Draw::Kind::Below, 0, n});
        return generator_.Next(n);
    }
    // [min, maxExclusive); min when maxExclusive <= min.
    int Next(int min, int maxExclusive) {
        if (trace_) trace_->push_back({Draw::Kind::Range, min, maxExclusive});
        return generator_.Next(min, maxExclusive);
    }
    double NextDouble() {
        if (trace_) trace_->push_back({Draw::Kind::Double, 0, 0});
        return generator_.NextDouble();
    }

    void SetTrace(std::vector<Draw>* trace) { trace_ = trace; }

private:
    platform::SeededRandom generator_;
    std::vector<Draw>* trace_ = nullptr;
};
