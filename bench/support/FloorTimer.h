#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace benchsupport {

// Times measured tasks and their floors (the least a job of that kind costs) in the same
// iterations, so that drift and noise fall on both alike. The benchmark runs on manual time: an
// iteration's time is its measured work alone. Report adds, per task, the measured and the floor
// microseconds per iteration and their ratio ("<task>_x", measured over floor).
class FloorTimer {
public:
    template <class F> void Measured(const char* task, F&& work) {
        const double seconds = Time(work);
        Find(task).measured += seconds;
        iteration_ += seconds;
    }
    template <class F> void Floor(const char* task, F&& work) { Find(task).floor += Time(work); }

    void EndIteration(benchmark::State& state) {
        state.SetIterationTime(iteration_);
        iteration_ = 0.0;
    }

    void Report(benchmark::State& state) const {
        const double iterations = static_cast<double>(state.iterations());
        if (iterations == 0.0) return;
        for (const Task& task : tasks_) {
            const std::string prefix = task.name.empty() ? "" : task.name + "_";
            if (!task.name.empty()) state.counters[prefix + "us"] = task.measured * 1e6 / iterations;
            state.counters[prefix + "floor_us"] = task.floor * 1e6 / iterations;
            if (task.floor > 0.0) state.counters[prefix + "x"] = task.measured / task.floor;
        }
    }

private:
    struct Task {
        std::string name;
        double measured = 0.0;
        double floor = 0.0;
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
