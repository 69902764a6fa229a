#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

// Counts the heap allocations made through the global operator new of this program, so that a bench
// can report how many a steady frame makes (the budget is none once the pools are warm).
namespace allocationcounter {

std::int64_t Count();

// The allocations of the frames a bench counts. Report gives `<name>` (allocations per counted frame)
// and `<name>_budget` beside it.
class FrameAllocations {
public:
    template <class F> void Count(F&& frame) {
        const std::int64_t before = allocationcounter::Count();
        frame();
        allocated_ += allocationcounter::Count() - before;
        ++frames_;
    }
    // For a frame measured in parts between floors: each part's allocations, then EndFrame once.
    template <class F> void CountPart(F&& part) {
        const std::int64_t before = allocationcounter::Count();
        part();
        allocated_ += allocationcounter::Count() - before;
    }
    void EndFrame() { ++frames_; }
    void Report(benchmark::State& state, const char* name, double budget) const;

private:
    std::int64_t allocated_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace allocationcounter
