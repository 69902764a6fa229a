// Path search on 60 x 40 and 240 x 160 grids, walled and open, each beside its floor: the textbook A*
// (TextbookAStar) on the same grid. Measured: the search alone (GridSearch), a request from asking to
// answer, a hundred requests in one frame, and a full scan. The hundred requests' frame reports
// allocs_per_frame, the heap allocations of the measured frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "TextbookAStar.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

using namespace platform;
using benchsupport::FloorTimer;

namespace {

// Node (x, y) is centred on (x, y). With walls: a wall across the stage every 10 nodes, each with a
// gap of 3 nodes, alternately at the top and the bottom, so that a corner-to-corner path zigzags
// through nearly every node (the search's worst case); without: an open field.
struct Stage {
    PathFinder* finder = nullptr;
    const GridGraph* graph = nullptr;
    int width = 0;
    int depth = 0;
    std::vector<uint8_t> walkable;  // the textbook's grid
    int start = 0;
    int goal = 0;
};

Stage BuildStage(int width, bool walls) {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    Stage stage;
    stage.width = width;
    stage.depth = width * 2 / 3;
    LayerMask::SetLayerName(9, "Wall");
    for (int x = 10; walls && x < width; x += 10) {
        for (int y = 0; y < stage.depth; ++y) {
            const bool gap = (x / 10 % 2 == 1) ? y >= stage.depth - 3 : y < 3;
            if (gap) continue;
            GameObject* wall = GameObject::Create("wall");
            wall->SetLayer(9);
            wall->GetTransform().SetPosition({static_cast<float>(x), static_cast<float>(y)});
            wall->AddComponent<CircleCollider2D>(0.45f);
        }
    }
    stage.finder = GameObject::Create("Pathfinding")->AddComponent<PathFinder>();
    GridGraph* graph = stage.finder->AddGridGraph("Real");
    graph->SetCenter({(width - 1) * 0.5f, (stage.depth - 1) * 0.5f});
    graph->SetDimensions(width, stage.depth, 1.0f);
    graph->Collision().mask = LayerMask::GetMask("Wall");
    stage.finder->Scan();
    stage.graph = graph;
    for (int y = 0; y < stage.depth; ++y) {
        for (int x = 0; x < width; ++x) stage.walkable.push_back(graph->IsWalkable(x, y) ? 1 : 0);
    }
    stage.start = 1 * width + 1;
    stage.goal = (stage.depth - 2) * width + width - 2;
    return stage;
}

void TextbookSearch(const Stage& stage) {
    uint64_t cost = 0;
    benchmark::DoNotOptimize(
        benchsupport::TextbookAStar(stage.walkable, stage.width, stage.depth, stage.start, stage.goal, cost));
}

// Both searches find a path of the same, least cost.
bool SameCost(const Stage& stage, GridSearch& search) {
    std::vector<int> nodes;
    int reached = -1;
    const int goals[] = {stage.goal};
    if (!search.Run(*stage.graph, stage.start, goals, {}, nodes, reached)) return false;
    uint64_t floorCost = 0;
    const auto floorNodes = benchsupport::TextbookAStar(stage.walkable, stage.width, stage.depth, stage.start,
                                                        stage.goal, floorCost);
    return !floorNodes.empty() && benchsupport::PathCost(nodes, stage.width) == floorCost;
}

void SetLabel(benchmark::State& state, const Stage& stage, bool walls) {
    state.SetLabel(std::to_string(stage.width) + "x" + std::to_string(stage.depth) +
                   (walls ? " walled" : " open"));
}

void BM_GridSearch(benchmark::State& state) {
    const bool walls = state.range(1) != 0;
    const Stage stage = BuildStage(static_cast<int>(state.range(0)), walls);
    GridSearch search;
    if (!SameCost(stage, search)) state.SkipWithError("the searches disagree");
    const int goals[] = {stage.goal};
    std::vector<int> nodes;
    FloorTimer timer;
    for (auto _ : state) {
        timer.Measured("", [&] {
            int reached = -1;
            benchmark::DoNotOptimize(search.Run(*stage.graph, stage.start, goals, {}, nodes, reached));
        });
        timer.Floor("", [&] { TextbookSearch(stage); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    SetLabel(state, stage, walls);
    Engine::Reset();
}
BENCHMARK(BM_GridSearch)
    ->ArgNames({"width", "walls"})
    ->ArgsProduct({{60, 240}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

PathRequest CornerToCorner(const Stage& stage, int& answered) {
    PathRequest request;
    request.start = {1.0f, 1.0f};
    // As a seeker does: the list of an answered request, with its room.
    request.targets = stage.finder->TakeTargetList();
    request.targets.push_back({stage.width - 2.0f, stage.depth - 2.0f});
    request.callback = [&answered](const std::shared_ptr<Path>& path) {
        if (!path->Failed()) ++answered;
    };
    return request;
}

void BM_PathRequest(benchmark::State& state) {
    const bool walls = state.range(1) != 0;
    const Stage stage = BuildStage(static_cast<int>(state.range(0)), walls);
    int answered = 0;
    FloorTimer timer;
    for (auto _ : state) {
        timer.Measured("", [&] {
            stage.finder->StartPath(CornerToCorner(stage, answered));
            Engine::Instance().Step(0.0f);  // a frame without a physics step: the request is answered
        });
        timer.Floor("", [&] { TextbookSearch(stage); });
        timer.EndIteration(state);
    }
    if (answered != static_cast<int>(state.iterations())) state.SkipWithError("a request failed");
    timer.Report(state);
    SetLabel(state, stage, walls);
    Engine::Reset();
}
BENCHMARK(BM_PathRequest)
    ->ArgNames({"width", "walls"})
    ->ArgsProduct({{60, 240}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_HundredPathRequestsPerFrame60x40(benchmark::State& state) {
    const Stage stage = BuildStage(60, true);
    int answered = 0;
    // The first frame takes the finder's room: its paths and their points, the target lists, the
    // search's buckets.
    for (int i = 0; i < 100; ++i) stage.finder->StartPath(CornerToCorner(stage, answered));
    Engine::Instance().Step(0.0f);
    answered = 0;
    FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        timer.Measured("", [&] {
            allocations.Count([&] {
                for (int i = 0; i < 100; ++i) stage.finder->StartPath(CornerToCorner(stage, answered));
                Engine::Instance().Step(0.0f);
            });
        });
        timer.Floor("", [&] {
            for (int i = 0; i < 100; ++i) TextbookSearch(stage);
        });
        timer.EndIteration(state);
    }
    if (answered != 100 * static_cast<int>(state.iterations())) state.SkipWithError("a request failed");
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    state.SetItemsProcessed(100 * state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_HundredPathRequestsPerFrame60x40)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullScan60x40(benchmark::State& state) {
    const Stage stage = BuildStage(60, true);
    for (auto _ : state) stage.finder->Scan();
    Engine::Reset();
}
BENCHMARK(BM_FullScan60x40)->Unit(benchmark::kMicrosecond);

}  // namespace
