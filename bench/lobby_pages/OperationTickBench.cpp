// The expedition page's once-a-second redraw of the three operation cards' daily state: today's
// operation, the shared count, the locks and the countdown. Target: under 0.1 ms, no allocation.
#include <benchmark/benchmark.h>

#include "lobby/pages/expedition/OperationDay.h"
#include "support/AllocationCounter.h"

namespace {

void BM_OperationDailyStateTick(benchmark::State& state) {
    allocationcounter::FrameAllocations allocations;
    std::int64_t sum = 0;
    for (auto _ : state) {
        allocations.Count([&sum] {
            const OperationDay day = OperationDay::Now(0, 0);
            for (int type = 1; type <= 3; ++type) {
                const auto op = static_cast<MasterOperationContentsType>(type);
                sum += day.IsLocked(op) + day.IsUsedUp(op) + day.SecondsUntilOpen(op) + day.Remaining();
            }
        });
        benchmark::DoNotOptimize(sum);
    }
    allocations.Report(state, "allocations", 0);
}
BENCHMARK(BM_OperationDailyStateTick)->Unit(benchmark::kMicrosecond);

} // namespace
