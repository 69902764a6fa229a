#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace benchsupport {

// Times pieces of measured work and their floors (the least a job of that kind costs) in the same
// iterations, so that drift and noise fall on both alike. The benchmark runs on manual time: an
// iteration's time is its measured work alone. Report adds, per piece, the measured and the floor
// microseconds per iteration and their ratio ("<piece>_x", measured over floor).
class FloorTimer {
public:
    template <class F> void Measured(const char* piece, F&& work) {
        const double seconds = Time(work);
        Find(piece).measured += seconds;
        iteration_ += seconds;
    }
    template <class F> void Floor(const char* piece, F&& work) { Find(piece).floor += Time(work); }

    void EndIteration(benchmark::State& state) {
        state.SetIterationTime(iteration_);
        iteration_ = 0.0;
    }

    void Report(benchmark::State& state) const {
        const double iterations = static_cast<double>(state.iterations());
        if (iterations == 0.0) return;
        for (const Piece& piece : pieces_) {
            const std::string prefix = piece.name.empty() ? "" : piece.name + "_";
            if (!piece.name.empty()) state.counters[prefix + "us"] = piece.measured * 1e6 / iterations;
            state.counters[prefix + "floor_us"] = piece.floor * 1e6 / iterations;
            if (piece.floor > 0.0) state.counters[prefix + "x"] = piece.measured / piece.floor;
        }
    }

private:
    struct Piece {
        std::string name;
        double measured = 0.0;
        double floor = 0.0;
    };

    template <class F> static double Time(F& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    Piece& Find(const char* name) {
        for (Piece& piece : pieces_) {
            if (piece.name == name) return piece;
        }
        pieces_.push_back({name});
        return pieces_.back();
    }

    std::vector<Piece> pieces_;
    double iteration_ = 0.0;
};

}  // namespace benchsupport
