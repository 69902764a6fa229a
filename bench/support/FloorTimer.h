#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

// Under callgrind (`--collect-atstart=no`) only the measured tasks are counted: set-up, warm-up, floors and
// baselines are left out. Natively the requests cost a few instructions and do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_COLLECT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define BENCH_COLLECT_TOGGLE() ((void)0)
#endif

namespace benchsupport {

// Times measured tasks beside their floors in the same iterations, so that drift and noise fall on both
// alike. A floor is the least the same work costs (the same entities, the same hits); where there is none,
// a baseline is the nearest cheaper frame (the same frame without the feature, say), reported by that name
// and never as a floor. The benchmark runs on manual time: an iteration's time is its measured work alone.
// Report adds, per task, the measured microseconds per iteration, and the floor's ("<task>_floor_us") with
// the ratio ("<task>_x", measured over floor) or the baseline's ("<task>_baseline_us") when one was timed.
class FloorTimer {
public:
    template <class F> void Measured(const char* task, F&& work) {
        BENCH_COLLECT_TOGGLE();
        const double seconds = Time(work);
        BENCH_COLLECT_TOGGLE();
        Task& found = Find(task);
        found.measured += seconds;
        found.hasMeasured = true;
        iteration_ += seconds;
    }
    template <class F> void Floor(const char* task, F&& work) {
        Task& found = Find(task);
        found.floor += Time(work);
        found.hasFloor = true;
    }
    template <class F> void Baseline(const char* task, F&& work) {
        Task& found = Find(task);
        found.baseline += Time(work);
        found.hasBaseline = true;
    }

    void EndIteration(benchmark::State& state) {
        state.SetIterationTime(iteration_);
        iteration_ = 0.0;
    }

    void Report(benchmark::State& state) const {
        const double iterations = static_cast<double>(state.iterations());
        if (iterations == 0.0) return;
        for (const Task& task : tasks_) {
            const std::string prefix = task.name.empty() ? "" : task.name + "_";
            if (!task.name.empty() && task.hasMeasured) state.counters[prefix + "us"] = task.measured * 1e6 / iterations;
            if (task.hasFloor) {
                state.counters[prefix + "floor_us"] = task.floor * 1e6 / iterations;
                if (task.floor > 0.0) state.counters[prefix + "x"] = task.measured / task.floor;
            }
            if (task.hasBaseline) state.counters[prefix + "baseline_us"] = task.baseline * 1e6 / iterations;
        }
    }

private:
    struct Task {
        std::string name;
        double measured = 0.0;
        double floor = 0.0;
        double baseline = 0.0;
        bool hasMeasured = false;
        bool hasFloor = false;
        bool hasBaseline = false;
    };

    template <class F> static double Time(F& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    Task& Find(const char* name) {
        for (Task& task : tasks_) {
            if (task.name == name) return task;
        }
        tasks_.push_back({name});
        return tasks_.back();
    }

    std::vector<Task> tasks_;
    double iteration_ = 0.0;
};

}  // namespace benchsupport
