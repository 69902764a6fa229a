// The stage panel's frame on a landed window battle of a counting stage (n01 stage 4, extermination: the
// time number, slider, time gauge, cave count and monster count): with the time running, so the number
// and the slider change every few frames, and in the last seconds, where the time gauge paints its
// gradient every frame. Target: 5 us a frame, no allocation (a count or a number is formatted only when
// it changes, and the sprite digits are reused).
#include <benchmark/benchmark.h>

#include <cmath>

#include "PageBattle.h"
#include "battle/interface/GameStagePanel.h"
#include "masterdata/MasterData.h"
#include "support/AllocationCounter.h"

namespace {

// The extermination battle landed, past the panel's delayed show.
struct LandedBattle : PageBattle {
    GameStagePanel* panel = nullptr;

    bool Start() {
        HeadlessOptions options;
        options.stage = 4;
        if (!PageBattle::Start(options, 240)) return false;
        panel = dynamic_cast<GameStagePanel*>(page->stagePanel.Get());
        return panel != nullptr && panel->IsShown();
    }
};

LandedBattle* Battle() {
    // Never destroyed: at exit the statics its start made (the engine's, the resources') go before it.
    static LandedBattle& battle = *new LandedBattle;
    static const bool started = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), battle.Start());
    return started ? &battle : nullptr;
}

// Frames of the panel alone, the battle's clock moved by hand over a window of seconds that ends before
// the time is over, from `left` seconds before the limit.
void StagePanelFrame(benchmark::State& state, float left) {
    LandedBattle* landed = Battle();
    if (landed == nullptr) {
        state.SkipWithError("the battle did not land, or shows no stage panel");
        return;
    }
    GameManager& manager = *landed->manager;
    GameStagePanel& panel = *landed->panel;
    const float start = static_cast<float>(manager.Stage->timeLimit) - left;
    const float dt = 1.0f / 60.0f;
    float t = 0.0f;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        t = std::fmod(t + dt, 5.0f);
        manager.StageTime = manager.PhaseTime = start + t;
        allocations.Count([&] { panel.Process(dt); });
    }
    allocations.Report(state, "allocations", 0.0);
}

void BM_StagePanelTimeRunning(benchmark::State& state) { StagePanelFrame(state, 120.0f); }
void BM_StagePanelTimeAlert(benchmark::State& state) { StagePanelFrame(state, 8.0f); }

BENCHMARK(BM_StagePanelTimeRunning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StagePanelTimeAlert)->Unit(benchmark::kMicrosecond);

} // namespace
