// The sound manager's effect plays: 64 a frame, each a clip not yet in the same-clip window, with
// the pools and the key cache warm, should allocate nothing. The events go to a back end that only
// looks at them, as the mixer does. Argument 1: keys as long as the content's ("sfx/caster_..."),
// whose copy into each source event (play, end) does not fit a string's inner buffer; 0: short keys,
// which show what the manager and its players cost alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/ShellServices.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "shell/sound/GlobalSoundManager.h"
#include "support/AllocationCounter.h"
#include "BenchShell.h"

namespace {

constexpr int kPlaysPerFrame = 64;
// Six frames of distinct clips outlast the 0.09 s window, so every play starts.
constexpr int kFramesOfKeys = 6;

void BM_SixtyFourEffectPlaysAFrame(benchmark::State& state) {
    platform::Engine::Reset();
    BenchShell shell;
    shell.Make();
    int heard = 0;
    platform::AudioOutput::Install([&heard](const platform::AudioEvent& event) { heard += event.action.size() > 0; });
    std::vector<std::string> keys;
    for (int i = 0; i < kPlaysPerFrame * kFramesOfKeys; ++i) {
        keys.push_back((state.range(0) != 0 ? "sfx/bench_effect_number_" : "sfx/") + std::to_string(i));
        platform::AudioClips::Register(keys.back(), 0.05f);  // three frames long
    }
    GlobalSoundManager* manager = GlobalSoundManager::Instance();
    manager->SetSFXVolume(1.0f);
    int frame = 0;
    int started = 0;
    const auto playFrame = [&] {
        const int first = (frame % kFramesOfKeys) * kPlaysPerFrame;
        for (int i = 0; i < kPlaysPerFrame; ++i) started += manager->Play(keys[size_t(first + i)]) != nullptr;
        platform::Engine::Instance().Step(1.0f / 60.0f);
        ++frame;
    };
    for (int i = 0; i < kFramesOfKeys * 4; ++i) playFrame();  // warm: every key cached, the pool grown
    started = 0;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count(playFrame);
    allocations.Report(state, "allocations", 0);
    state.counters["started_per_frame"] = double(started) / double(state.iterations());
    state.counters["players"] = manager->SfxPool()->Size();
    platform::AudioOutput::Install(nullptr);
    platform::Engine::Reset();
}
BENCHMARK(BM_SixtyFourEffectPlaysAFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
