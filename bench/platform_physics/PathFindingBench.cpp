// Path requests on a 60 x 40 grid with walls: the time from request to answer, one per frame and a
// hundred per frame, and the cost of a full scan.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Singleton.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"

using namespace platform;

namespace {

constexpr int kWidth = 60;
constexpr int kDepth = 40;

// Node (x, y) is centred on (x, y). With walls: five walls across the stage, each with one gap,
// alternately at the top and the bottom, so that a corner-to-corner path zigzags through nearly
// every node (the search's worst case); without: an open field.
PathFinder* BuildStage(bool walls) {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    LayerMask::SetLayerName(9, "Wall");
    for (int w = 1; walls && w <= 5; ++w) {
        const int x = w * 10;
        for (int y = 0; y < kDepth; ++y) {
            const bool gap = (w % 2 == 1) ? y >= kDepth - 3 : y < 3;
            if (gap) continue;
            GameObject* wall = GameObject::Create("wall");
            wall->SetLayer(9);
            wall->GetTransform().SetPosition({static_cast<float>(x), static_cast<float>(y)});
            wall->AddComponent<CircleCollider2D>(0.45f);
        }
    }
    auto* finder = GameObject::Create("Pathfinding")->AddComponent<PathFinder>();
    GridGraph* graph = finder->AddGridGraph("Real");
    graph->SetCenter({(kWidth - 1) * 0.5f, (kDepth - 1) * 0.5f});
    graph->SetDimensions(kWidth, kDepth, 1.0f);
    graph->Collision().mask = LayerMask::GetMask("Wall");
    finder->Scan();
    return finder;
}

PathRequest CornerToCorner(int& answered) {
    PathRequest request;
    request.start = {1.0f, 1.0f};
    request.targets = {{kWidth - 2.0f, kDepth - 2.0f}};
    request.callback = [&answered](const std::shared_ptr<Path>& path) {
        if (!path->Failed()) ++answered;
    };
    return request;
}

void BM_PathRequest60x40(benchmark::State& state) {
    PathFinder* finder = BuildStage(state.range(0) != 0);
    int answered = 0;
    for (auto _ : state) {
        finder->StartPath(CornerToCorner(answered));
        Engine::Instance().Step(0.0f);  // a frame without a physics step: the request is answered
    }
    if (answered != static_cast<int>(state.iterations())) state.SkipWithError("a request failed");
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_PathRequest60x40)->ArgName("walls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HundredPathRequestsPerFrame60x40(benchmark::State& state) {
    PathFinder* finder = BuildStage(true);
    int answered = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) finder->StartPath(CornerToCorner(answered));
        Engine::Instance().Step(0.0f);
    }
    if (answered != 100 * static_cast<int>(state.iterations())) state.SkipWithError("a request failed");
    state.SetItemsProcessed(100 * state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_HundredPathRequestsPerFrame60x40)->Unit(benchmark::kMillisecond);

void BM_FullScan60x40(benchmark::State& state) {
    PathFinder* finder = BuildStage(true);
    for (auto _ : state) finder->Scan();
    Engine::Reset();
}
BENCHMARK(BM_FullScan60x40)->Unit(benchmark::kMicrosecond);

}  // namespace
