// From the process's start to the lobby on the bundled content: `game --headless --title` on a fresh data
// folder (a new record, the intro to its end) and on one whose save has seen the intro. Wall time of the
// whole process (target under 1 s) and the frames it stepped.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace {

struct Run {
    int code = -1;
    int frames = 0;
};

Run StartToLobby(const std::string& data) {
    const std::string command = std::string("'") + GAME_EXECUTABLE + "' --headless --title --content-dir '" +
                                GAME_CONTENT_DIR + "' --data-dir '" + data + "' 2>/dev/null";
    Run run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        int frame = 0;
        if (std::sscanf(line, "frame %d: lobby open", &frame) == 1 && std::string(line).find("lobby open") != std::string::npos) {
            run.frames = frame;
        }
    }
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void Measure(benchmark::State& state, bool seenIntro) {
    TempFolder seen;
    if (seenIntro) StartToLobby(seen.Path());
    int frames = 0;
    for (auto _ : state) {
        TempFolder fresh;
        const auto start = std::chrono::steady_clock::now();
        const Run run = StartToLobby(seenIntro ? seen.Path() : fresh.Path());
        const auto end = std::chrono::steady_clock::now();
        if (run.code != 0 || run.frames == 0) {
            state.SkipWithError("the program did not reach the lobby");
            return;
        }
        frames = run.frames;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["frames"] = frames;
    state.counters["target_s"] = 1.0;
}

void BM_StartToLobbyNewRecordWithIntro(benchmark::State& state) { Measure(state, false); }
void BM_StartToLobbySeenIntro(benchmark::State& state) { Measure(state, true); }

BENCHMARK(BM_StartToLobbyNewRecordWithIntro)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToLobbySeenIntro)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
