// The battle's world objects in one frame of 1/60 s: 32 lasers sweeping 32 units through a crowd every
// frame (each reporting every quarter second), 100 chains reaching for and following monsters, 200 path
// lines of 24 points fading in real time, and 150 wall bonuses on their walls. Budget: 0.2 ms a frame and
// no allocation once warm. No floor exists (the casts and the line points are the work itself); the
// baseline is the same battle's frame with the objects switched off, its allocations counted beside.
#include "BenchActors.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/entities/GameChainLine.h"
#include "battle/interface/GameWallExtraObject.h"
#include "battle/magics/GameHitLaser.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/stage/GamePathLine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/pathfinding/Path.h"
#include "platform/physics/LayerMask.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

using Json = nlohmann::ordered_json;
// Serves both the 60 warm-up frames and the measured ones, so every step advances the same share
// of a second.
constexpr float kFrame = 1.0f / 60.0f;
// The same index gets the name "EntityTarget" and is put on every monster's collider; change one
// use without the other and the colliders sit on a layer that does not carry that name.
constexpr int kTargetLayer = 13;

class BenchUnit final : public GameUnit {};
class BenchWall final : public GameBuilding {};

// Copied as a child into every laser, chain and path line node, so a new width here changes all
// three kinds. The doubled braces matter: a list of pairs that each start with a string becomes a
// JSON object, and the braces around it make the array of components.
const Json kLine = {{"name", "Line"}, {"components", {{{"class", "LineRenderer"}, {"width", 0.1}}}}};

// Creates the object under its parent first, then lets GameScene::FillObject apply the node to it.
// A node without a name gives an object called "object". Callers fetch the component they need
// from the result and do not delete it.
platform::GameObject* Build(const Json& node, platform::Transform* parent) {
    platform::GameObject* object = platform::GameObject::Create(node.value("name", std::string("object")), parent);
    GameScene::FillObject(node, *object);
    return object;
}

void BM_WorldObjectsFrame(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    // The four classes registered here are the ones the nodes below name in "class", next to the
    // renderers. The error text stays untouched, as this callback always reports success.
    const auto content = [](std::string&) {
        // The shared bench battle leaves the program's target layer unnamed.
        platform::LayerMask::SetLayerName(kTargetLayer, "EntityTarget");
        GameHitLaser::RegisterComponent();
        GameChainLine::RegisterComponent();
        GamePathLine::RegisterComponent();
        GameWallExtraObject::RegisterComponent();
        return true;
    };
    if (!battle.Start(state, content, OPEN_BENCH_GROUND)) return;
    GameManager& manager = *battle.manager;
    std::vector<BenchUnit*> monsters;
    // Twenty columns one unit apart and five rows two units apart: monster 99 stands at x = 19 -
    // 10 = 9 and y = 4 * 2 - 5 = 3. OriginalMove is set to 0 for each of them.
    for (int i = 0; i < 100; ++i) {
        monsters.push_back(benchactors::Monster<BenchUnit>(manager, {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 2.0f - 5.0f},
                                                           1000000, [](BenchUnit& unit) { unit.OriginalMove = 0; },
                                                           [](platform::GameObject&, BenchUnit& unit) {
                                                               benchactors::AddTargetCollider(unit, kTargetLayer, 0.25f);
                                                           }));
    }
    // One parent for lasers, chains and path lines, so a single SetActive takes them out of the
    // frame and brings them back. The wall bonuses hang below their own walls instead.
    platform::GameObject* root = platform::GameObject::Create("WorldObjects", &manager.GetTransform());
    auto* owner = benchactors::Building<BenchWall>(manager, {-14.0f, -12.0f}, 1000000);
    // Eight heights from -6 to 4.5, so four lasers share each one. All start at x = -20, left of
    // the first monster column at -10, and point right through the rows.
    for (int i = 0; i < 32; ++i) {
        const Json node = {{"name", "Laser"},
                           {"position", {-20.0f, static_cast<float>(i % 8) * 1.5f - 6.0f, 0.0f}},
                           {"components", {{{"class", "GameHitLaser"}, {"direction", "Right"}, {"radius", 0.2}, {"startTime", 0.1}}}},
                           {"children", {kLine}}};
        auto* laser = Build(node, &root->GetTransform())->GetComponent<GameHitLaser>();
        laser->Initialize(manager, *owner);
        laser->Activate();
    }
    for (int i = 0; i < 100; ++i) {
        // "start" and "end" refer to the two empty children by name, so the strings and the child
        // names have to stay equal.
        const Json node = {{"name", "Chain"},
                           {"position", {static_cast<float>(i % 10) - 5.0f, 8.0f, 0.0f}},
                           {"components", {{{"class", "GameChainLine"}, {"hookTime", 0.3}, {"lookTarget", true}, {"start", "Start"}, {"end", "End"}}}},
                           {"children", {kLine, {{"name", "Start"}}, {{"name", "End"}}}}};
        auto* chain = Build(node, &root->GetTransform())->GetComponent<GameChainLine>();
        chain->Initialize(manager);
        // Chain i takes monster i, so there must be at least as many monsters as chains.
        chain->Activate(*monsters[static_cast<size_t>(i)]);
    }
    // One route is shared by all 200 lines. Its points step right and zigzag over three heights:
    // point 5 is (5, 2), point 6 is (6, 0).
    auto route = std::make_shared<platform::Path>();
    for (int p = 0; p < 24; ++p) route->Points().push_back({static_cast<float>(p), static_cast<float>(p % 3), 0.0f});
    for (int i = 0; i < 200; ++i) {
        const Json node = {{"name", "PathLine"}, {"components", {{{"class", "GamePathLine"}, {"isPermanent", true}}}}, {"children", {kLine}}};
        auto* line = Build(node, &root->GetTransform())->GetComponent<GamePathLine>();
        line->Set(route, true);
    }
    for (int i = 0; i < 150; ++i) {
        auto* wall = benchactors::Building<BenchWall>(manager, {static_cast<float>(i % 15) - 7.0f, static_cast<float>(i / 15) - 14.0f}, 1000000);
        const Json node = {{"name", "ex_resource"},
                           {"components", {{{"class", "GameWallExtraObject"}, {"extraType", "Resource"}}}},
                           {"children", {{{"name", "Display"}, {"components", {{{"class", "SpriteRenderer"}}}}}}}};
        auto* bonus = Build(node, &wall->GetTransform())->GetComponent<GameWallExtraObject>();
        bonus->Initialize();
        bonus->Configure(manager, *wall);
    }
    const auto step = [] { platform::Engine::Instance().Step(kFrame); };
    // One second of frames, longer than the lasers' startTime of 0.1 and the chains' hookTime of
    // 0.3.
    for (int i = 0; i < 60; ++i) step();
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    allocationcounter::FrameAllocations baselineAllocations;
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count(step); });
        // The switch happens outside both counted steps, so its own allocations are in neither
        // figure. The objects must be active again before the next iteration measures, and the
        // battle moves on two frames per iteration.
        root->SetActive(false);
        timer.Baseline("frame", [&] { baselineAllocations.Count(step); });
        root->SetActive(true);
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    baselineAllocations.Report(state, "baseline_allocs_per_frame", 0.0);
}
// Manual time makes the library use the time set for each iteration instead of the loop's own
// clock, which would also cover the baseline frame and the two switches.
BENCHMARK(BM_WorldObjectsFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
