// The window's frame of a heavy live battle: the default battle (n01 stage 1, the scripted player) once
// landed, with 400 monsters and 150 walls added, at 1280 x 720 on SDL's software renderer in a private X
// server. The draw (collect, entity marks, draw, present) has a 16 ms target; the whole frame adds the
// battle's step, whose cost belongs to the battle. The text cache's hit rate is a counter; allocs_per_frame
// counts the measured frames' heap allocations (budget: none).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BattleSession.h"
#include "EntityMarks.h"
#include "masterdata/MasterData.h"
#include "platform/draw/DrawCollector.h"
#include "platform/physics/Physics2D.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Screen.h"
#include "support/AllocationCounter.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int kMonsters = 400;
constexpr int kWalls = 150;
constexpr float kFrame = 1.0f / 60.0f;

// Setup failures are left in error instead of being thrown, so a caller has to find it empty
// before using anything else: Draw dereferences both manager and desktop.
struct HeavyLiveBattle {
    std::unique_ptr<platform::sdl::Desktop> desktop;
    std::FILE* sink = nullptr;
    std::unique_ptr<BattleSession> session;
    GameManager* manager = nullptr;
    std::string error;

    HeavyLiveBattle() {
        auto& display = testsupport::VirtualDisplay::Shared();
        if (!display.Ready()) {
            error = display.Error();
            return;
        }
        platform::sdl::WindowSettings settings;
        settings.software = true;
        // With vsync on, Present could wait for the display and the benchmark would time that wait
        // instead of the drawing.
        settings.vsync = false;
        settings.audio = false;
        desktop = platform::sdl::Desktop::Open(settings, error);
        if (!desktop) return;
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        sink = std::fopen("/dev/null", "w");
        session = std::make_unique<BattleSession>(HeadlessOptions{}, false, sink);
        if (session->Start()) {
            error = "the battle did not start";
            return;
        }
        // At most 3600 steps of 1/60 s, a minute of battle time. The manager is fetched again
        // after each step, and the loop ends early on landing or when the session finishes; only
        // landing counts as success below.
        for (int frame = 0; frame < 3600 && !session->Finished(); ++frame) {
            session->Step(kFrame);
            manager = BattleSession::Manager();
            if (manager != nullptr && manager->IsLand) break;
        }
        if (manager == nullptr || !manager->IsLand) {
            error = "the battle did not land";
            return;
        }
        const platform::Rect range = manager->PlayRange;
        const MasterMonster crawler = MasterData::GetMonster("mo_crawler");
        // Forty columns and ten rows going down from the top, with a margin of one unit. In a
        // range 42 wide the columns are 1 apart, so monster 85 (column 5, row 2) stands at XMin +
        // 6 and YMax - 1.6.
        for (int i = 0; i < kMonsters; ++i) {
            const float x = range.XMin() + 1.0f + float(i % 40) * (range.width - 2.0f) / 40.0f;
            const float y = range.YMax() - 1.0f - float(i / 40) * 0.3f;
            manager->CreateUnit(crawler, false, {x, y, 0}, true);
        }
        const MasterNeutralBuilding wall = MasterData::FindNeutralBuilding(
            [](const MasterNeutralBuilding& row) { return row.Type() == MasterNeutralBuildingType::NormalWall; });
        // Thirty columns and five rows going up from the bottom, one unit apart: wall 149 is in
        // column 29, row 4, at YMin + 5.
        for (int i = 0; i < kWalls; ++i) {
            const float x = range.XMin() + 1.0f + float(i % 30) * (range.width - 2.0f) / 30.0f;
            const float y = range.YMin() + 1.0f + float(i / 30);
            manager->CreateBuilding(wall, MasterWallExtraType::None, {x, y, 0});
        }
        // One sync after all 550 entities are placed. The draw-only benchmark never steps the
        // battle afterwards, so nothing later in its loop would stand in for this call.
        platform::Physics2D::SyncTransforms();
    }

    // The session goes before the sink it was given is closed. This also runs after an early
    // return from the constructor, where the pointers may still be null.
    ~HeavyLiveBattle() {
        session.reset();
        desktop.reset();
        if (sink != nullptr) std::fclose(sink);
        MasterData::ResetForTests();
    }

    void Draw() {
        platform::DrawList list = platform::DrawCollector::Collect();
        AddEntityMarks(*manager, list);
        desktop->Draw(list);
        desktop->Present();
    }
};

// SkipWithError does not leave the function, so the return after it is what keeps a half-built
// battle from being drawn.
void Run(benchmark::State& state, bool step) {
    HeavyLiveBattle battle;
    if (!battle.error.empty()) {
        state.SkipWithError(battle.error.c_str());
        return;
    }
    // The first draw pays for what is made once, such as texts not yet cached; the counts are
    // cleared after it, so the hit rate describes repeated frames.
    battle.Draw();
    platform::sdl::TextCache& text = battle.desktop->Renderer().Text();
    text.ResetCounts();
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        allocations.Count([&] {
            if (step) battle.session->Step(kFrame);
            battle.Draw();
        });
    }
    allocations.Report(state, "allocs_per_frame", 0.0);
    // 90 hits and 10 misses give 0.9; without any lookup the rate is reported as 0 instead of
    // dividing by zero.
    const double lookups = double(text.Hits() + text.Misses());
    state.counters["text_hit_rate"] = lookups > 0 ? double(text.Hits()) / lookups : 0.0;
    // Collected once more after the loop, outside the timing and the allocation count.
    state.counters["world_records"] = double(platform::DrawCollector::Collect().world.size());
}

// The battle stands still here, so each iteration draws the same moment.
void BM_HeavyLiveBattleDraw(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_HeavyLiveBattleDraw)->Unit(benchmark::kMillisecond);

void BM_HeavyLiveBattleFrame(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_HeavyLiveBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so another BENCHMARK_MAIN linked into the same program would clash with it.
BENCHMARK_MAIN();
