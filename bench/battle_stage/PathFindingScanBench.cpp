// The battle's path graphs over a large stage: a 60 x 40 layout (graphs of 48 x 32 nodes) with a wall
// every few cells, scanned whole as at landing, and one graph rescanned as after a building is placed.
// Each is timed from the request until the scan has ended, frames included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/manager/GameManager.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Singleton.h"
#include "platform/physics/LayerMask.h"

namespace {

constexpr int kWidth = 58;  // ground cells inside the one-cell border
constexpr int kHeight = 38;
constexpr float kFrame = 1.0f / 60.0f;

// Makes quoted, comma-separated rows of the fill character, with the other one wherever (7x + 3y)
// divides by the period. With period 11, row 0 is marked at x = 0, 11, 22 and row 1 at x = 9, 20,
// 31, so the marks shift by two cells per row instead of forming columns. When both characters are
// the same, the rows are solid and the period has no effect.
std::string Rows(int width, int height, char fill, char every, int period) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        std::string row(static_cast<size_t>(width), fill);
        for (int x = 0; x < width; ++x) {
            if (every != fill && (x * 7 + y * 3) % period == 0) row[static_cast<size_t>(x)] = every;
        }
        rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
    }
    return rows;
}

// The background block is 60 x 40 from (-30, -20) and carries only the border; its inner dots have
// no legend entry. Ground and walls are 58 x 38 from (-29, -19), one cell further in, so they fit
// exactly inside it. A change to the size constants needs new origins to keep the field centred.
std::string Layout() {
    std::string border = "\"" + std::string(kWidth + 2, '#') + "\"";
    for (int y = 0; y < kHeight; ++y) border += ", \"#" + std::string(kWidth, '.') + "#\"";
    border += ", \"" + std::string(kWidth + 2, '#') + "\"";
    return R"({"tiles": {"g": {"class": "StairsTile"}, "w": {"class": "StairsTile", "colliderType": "Grid"},
                        "b": {"class": "Tile", "colliderType": "Grid"}},
      "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
      "tilemaps": [
        {"path": "Field/Background", "layer": "Ground",
         "blocks": [{"origin": [-30, -20], "legend": {"#": "b"}, "rows": [)" + border + R"(]}]},
        {"path": "Field/Ground", "layer": "Ground",
         "blocks": [{"origin": [-29, -19], "legend": {"g": "g"}, "rows": [)" + Rows(kWidth, kHeight, 'g', 'g', 1) + R"(]}]},
        {"path": "Field/Wall", "layer": "Wall",
         "blocks": [{"origin": [-29, -19], "legend": {"w": "w"}, "rows": [)" + Rows(kWidth, kHeight, '.', 'w', 11) + R"(]}]}],
      "stage": {}})";
}

// Owns only the shell; the two pointers refer to components of scene objects and must not be used
// after the engine is reset.
struct Battle {
    std::unique_ptr<HeadlessShell> shell;
    GamePathFinding* pathFinding = nullptr;
    platform::PathFinder* finder = nullptr;
};

Battle Set() {
    platform::Engine::Reset();
    platform::SingletonRegistry::ResetAll();
    platform::LayerMask::SetLayerName(8, "Ground");
    platform::LayerMask::SetLayerName(9, "Wall");
    Battle battle;
    battle.shell = std::make_unique<HeadlessShell>();
    const auto layout = GameStageLayouts::Parse(Layout());
    auto* root = platform::GameObject::Create("stage");
    GameStageLayouts::Build(*layout, *root);
    auto* manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->SetEnabled(false);
    manager->Stage = root->GetComponent<GameStage>();
    battle.finder = platform::GameObject::Create("PathFinder")->AddComponent<platform::PathFinder>();
    // Both graphs get the same centre, mask and diameter, and exist before the path finding is
    // readied. The benchmarks look the first one up by its name.
    for (const char* name : {"Real", "Ideal"}) {
        platform::GridGraph* graph = battle.finder->AddGridGraph(name);
        graph->SetCenter({0.0f, 0.0f});
        graph->Collision().mask = platform::LayerMask::GetMask("Ground", "Wall");
        graph->Collision().diameter = 0.8f;
    }
    battle.pathFinding = platform::GameObject::Create("GamePathFinding")->AddComponent<GamePathFinding>();
    // The routine is started but not waited for; any frames it needs come from the stepping in the
    // scan that follows.
    battle.pathFinding->StartRoutine(battle.pathFinding->Ready(*manager));
    return battle;
}

// Steps frames until the scan's callback sets the flag, and returns false if 600 frames, or 10 s
// of battle time, pass without it. The handle is kept in a local so it lives as long as the
// stepping.
bool FullScan(Battle& battle) {
    bool done = false;
    OrvAsset::SafeCoroutine scan = battle.pathFinding->Scan([&done] { done = true; });
    for (int frame = 0; frame < 600 && !done; ++frame) platform::Engine::Instance().Step(kFrame);
    return done;
}

// Every iteration scans a battle set up from nothing, with set-up and teardown paused out of the
// time. The battle is let go before the engine is reset, so no pointer to the old scene is left in
// it.
void BM_FullScan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Battle battle = Set();
        state.ResumeTiming();
        if (!FullScan(battle)) state.SkipWithError("the full scan did not end");
        state.PauseTiming();
        benchmark::DoNotOptimize(battle.finder->FindGraph("Real")->IsWalkable(1, 1));
        battle = {};
        platform::Engine::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);

// The set-up and the first full scan happen once before the loop, so each iteration times only a
// rescan of graphs that are already complete.
void BM_OneGraphRescan(benchmark::State& state) {
    Battle battle = Set();
    if (!FullScan(battle)) {
        state.SkipWithError("the full scan did not end");
        return;
    }
    for (auto _ : state) {
        battle.pathFinding->UpdateRealGraph();
        for (int frame = 0; frame < 600; ++frame) {
            platform::Engine::Instance().Step(kFrame);
            // Checked after a step, so at least one frame runs per request. Both conditions are
            // needed: an update may be waiting while no scan runs yet, and a scan may still run
            // once no update is waiting.
            if (battle.pathFinding->RealGraphUpdate() == 0 && !battle.pathFinding->IsRealGraphScanning()) break;
        }
    }
    battle = {};
    platform::Engine::Reset();
}
BENCHMARK(BM_OneGraphRescan)->Unit(benchmark::kMillisecond);

} // namespace
