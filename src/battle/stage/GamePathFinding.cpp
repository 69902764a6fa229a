/*
 * Prepares the two path graphs for the current stage, scans them in full, then serves rescans
 * through a countdown per graph. FullScan and ScanRealGraphNow both go through PrepareGraphs,
 * which finds the graphs, sizes them and installs the tilemap test. Update then drives StepRescan,
 * which starts Rescan when a countdown runs out; a failed Rescan sets the countdown again through
 * RetryAfter. The scanning flags are shared by both graphs, so one rescan holds back the other.
 */
#include "battle/stage/GamePathFinding.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "platform/math/Rounding.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/Tilemap.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* target = object.Get()) target->SetActive(active);
}

// A node is free of the stage's blocking cells on the layers its graph collides with. With blockVoid, a
// node over a cell that no tilemap covers is blocked too: there is no ground to walk on (a field object
// that set-up takes off the map under a wall leaves such a hole, which no ground test counts).
std::function<bool(platform::Vector2)> TileObstacleTest(const platform::GridGraph& graph,
                                                        std::vector<platform::Ref<platform::Tilemap>> tilemaps,
                                                        bool blockVoid) {
    // The graph is captured by reference and its mask read at each call, so later mask changes
    // count without installing a new test. The graph must outlive the returned function.
    return [&graph, tilemaps = std::move(tilemaps), blockVoid](platform::Vector2 center) {
        const int mask = graph.Collision().mask;
        bool covered = false;
        for (const auto& ref : tilemaps) {
            const platform::Tilemap* tilemap = ref.Get();
            // An inactive tilemap (a pirate ship waiting hidden under the station) blocks nothing.
            if (tilemap == nullptr || !tilemap->GetGameObject().ActiveInHierarchy()) continue;
            platform::Vector3Int cell = tilemap->WorldToCell({center.x, center.y, 0.0f});
            cell.z = 0;
            // Coverage is noted before the layer test, so a tilemap outside the mask still counts
            // as ground even though it cannot block.
            covered = covered || tilemap->HasTile(cell);
            if (!platform::LayerMask::Contains(mask, tilemap->GetGameObject().Layer())) continue;
            if (tilemap->GetColliderType(cell) == platform::TileColliderType::Grid) return false;
        }
        return covered || !blockVoid;
    };
}

} // namespace

platform::Routine GamePathFinding::Ready(GameManager& manager) {
    gameManager = &manager;
    SetActive(pathBlocker, false);
    co_return;
}

// The graph is a raw pointer that belongs to the path finder, so it is handed out only while the
// finder reference is still alive.
platform::GridGraph* GamePathFinding::RealGraph() const { return pathFinder ? realGraph : nullptr; }

bool GamePathFinding::ScanRealGraphNow() {
    std::string error;
    // PrepareGraphs succeeds even when no graph bears the wanted name, hence the separate null
    // test. No scan is started while another is running.
    if (!PrepareGraphs(error) || realGraph == nullptr || pathFinder->IsScanning()) return false;
    return !pathFinder->Scan(*realGraph)->Failed();
}

platform::GridGraph* GamePathFinding::IdealGraph() const { return pathFinder ? idealGraph : nullptr; }

platform::Vector2Int GamePathFinding::GraphDimensions(float sizeX, float sizeY, float nodeSize, bool isBattleTest) {
    const float x = isBattleTest ? sizeX : sizeX - GameManager::STAGE_OUTER_WIDTH_X;
    const float y = isBattleTest ? sizeY : sizeY - GameManager::STAGE_OUTER_WIDTH_Y;
    // A 60 by 40 stage with node size 0.5 gives 96 by 64 nodes, or 120 by 80 in a battle test.
    return {platform::RoundHalfToEven(x / nodeSize), platform::RoundHalfToEven(y / nodeSize)};
}

// Full scan ------------------------------------------------------------------------------------------

OrvAsset::SafeCoroutine GamePathFinding::Scan(std::function<void()> onEnd) {
    return ShellServices::Main(FullScan(std::move(onEnd)));
}

// Finds and sizes the graphs (steps 3 to 5); false with the reason when it cannot.
bool GamePathFinding::PrepareGraphs(std::string& error) {
    GameManager* manager = gameManager.Get();
    IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    platform::PathFinder* finder = platform::PathFinder::Active();
    // All three are checked before any member changes, so a failed call keeps the graphs found
    // earlier.
    if (manager == nullptr || stage == nullptr || finder == nullptr) {
        error = manager == nullptr ? "not readied" : stage == nullptr ? "no stage" : "no path finder";
        return false;
    }
    pathFinder = finder;
    // Reset first, so a graph that the current finder lacks ends up null instead of pointing into
    // an earlier finder.
    realGraph = idealGraph = nullptr;
    const bool spaceship = manager->StageType == MasterStageType::Spaceship;
    const int ground = platform::LayerMask::GetMask("Ground");
    for (const auto& graph : finder->Graphs()) {
        if (graph->Name() == REAL_GRAPH_NAME) realGraph = graph.get();
        if (graph->Name() == IDEAL_GRAPH_NAME) idealGraph = graph.get();
        // Clears the Ground bit and leaves the other layers alone. The tile test reads the same
        // mask, so Ground tilemaps stop blocking on Spaceship stages too.
        if (spaceship) graph->Collision().mask &= ~ground;
    }
    const platform::Rect bounds = stage->Bounds();
    if (platform::GameObject* groundPlane = plane.Get()) {
        groundPlane->GetTransform().SetLocalScale({bounds.width * 0.1f, 0.0f, bounds.height * 0.1f});
    }
    std::vector<platform::Ref<platform::Tilemap>> tilemaps;
    // Inactive tilemaps are gathered as well, because the test checks activity at each call: one
    // that is shown later counts from the next scan on.
    for (platform::Tilemap* tilemap : stage->GetGameObject().GetComponentsInChildren<platform::Tilemap>(true)) {
        tilemaps.emplace_back(tilemap);
    }
    for (platform::GridGraph* graph : {realGraph, idealGraph}) {
        if (graph == nullptr) continue;
        const float nodeSize = graph->NodeSize();
        const platform::Vector2Int size =
            GraphDimensions(bounds.width, bounds.height, nodeSize, manager->IsBattleTest());
        graph->SetDimensions(size.x, size.y, nodeSize);
        // A station's ships dock over open space, which stays walkable.
        graph->SetGroundTest(TileObstacleTest(*graph, tilemaps, !spaceship && !manager->IsBattleTest()));
    }
    return true;
}

platform::Routine GamePathFinding::FullScan(std::function<void()> onEnd) {
    // The component can be destroyed while this routine is suspended, so the reference is tested
    // after each wait before any member is touched.
    const platform::Ref<GamePathFinding> self(this);
    const auto fail = [this](const std::string& why) {
        GlobalLogger::LogError(LogCategory::Game, "[GamePathFinding] " + GetGameObject().Name() +
                                                      ": the full scan failed: " + why);
    };
    // Disabled so that Update does not start rescans beside the full scan; countdowns set
    // meanwhile stay where they are.
    SetEnabled(false);
    SetActive(plane, true);
    SetActive(colliderTemplate, true);
    std::string error;
    if (!PrepareGraphs(error)) {
        fail(error);
        co_return;
    }
    // Lets a scan that is already running finish first. The finder is tested on each pass because
    // it may disappear between frames.
    while (pathFinder && pathFinder->IsScanning()) {
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    platform::PathFinder* finder = pathFinder.Get();
    if (finder == nullptr) {
        fail("the path finder is gone");
        co_return;
    }
    const std::shared_ptr<platform::ScanOperation> scan = finder->ScanAsync();
    co_await *scan;
    if (!self) co_return;
    if (scan->Failed()) {
        fail(scan->Error());
        co_return;
    }
    // Published only after a successful scan. StartPath refuses requests while a mask still
    // selects nothing, so the first full scan is what opens path finding to entities.
    GraphMask_Real = platform::GraphMask::FromGraphName(REAL_GRAPH_NAME);
    GraphMask_Ideal = platform::GraphMask::FromGraphName(IDEAL_GRAPH_NAME);
    // Rescans asked for meanwhile are kept and served next: the landing asks for both while this scan
    // runs, and dropping them would leave "Real" without the player's core.
    realGraphScanning = false;
    idealGraphScanning = false;
    SetActive(plane, false);
    SetActive(colliderTemplate, false);
    for (const auto& collider : colliders) {
        if (platform::GameObject* object = collider.Get()) platform::Object::Destroy(object);
    }
    colliders.clear();
    SetEnabled(true);
    // Comes last, so the callback sees published masks and an enabled component. The failure
    // branches return earlier and do not call it.
    if (onEnd) onEnd();
}

// Rescans --------------------------------------------------------------------------------------------

void GamePathFinding::Update() {
    // Real is stepped first and wins a tie. If both countdowns are set to 2 together, the first
    // frame brings both to 1; the second starts Real and leaves Ideal waiting at 1 until that scan
    // ends.
    StepRescan(RealGraph(), {realGraphUpdate, realGraphScanning, realGraphUpdateError});
    StepRescan(IdealGraph(), {idealGraphUpdate, idealGraphScanning, idealGraphUpdateError});
}

void GamePathFinding::StepRescan(platform::GridGraph* graph, GraphRescan state) {
    // While either graph is scanning the countdown is frozen rather than dropped, so a request
    // made during a scan is served after it.
    if (state.update < 1 || graph == nullptr || realGraphScanning || idealGraphScanning) return;
    if (--state.update > 0) return;
    // Set before the routine starts, so the other graph's step in this same Update already sees
    // it.
    state.scanning = true;
    StartRoutine(Rescan(graph, state));
}

// The state is passed by value but holds references to the component's own counters, so writes
// through it reach the members and are valid only while the component lives.
platform::Routine GamePathFinding::Rescan(platform::GridGraph* graph, GraphRescan state) {
    const platform::Ref<GamePathFinding> self(this);
    // The scan is held to the end, so its reason is read from it without a copy.
    std::shared_ptr<platform::ScanOperation> scan;
    if (platform::PathFinder* finder = pathFinder.Get()) {
        scan = finder->ScanAsync(*graph);
        co_await *scan;
        if (!self) co_return;
    }
    // Cleared on success and failure alike; otherwise one failed scan would hold up both graphs
    // for good.
    state.scanning = false;
    if (scan != nullptr && !scan->Failed()) {
        state.updateError = 0;
        co_return;
    }
    GlobalLogger::LogError(LogCategory::Game, "Scan Graph Error.");
    GlobalLogger::LogError(LogCategory::Game, scan != nullptr ? std::string_view(scan->Error()) : "the path finder is gone");
    // Once the battle is no longer active the failure is logged but not retried.
    if (!GameManager::IsActivate) co_return;
    const size_t failures = static_cast<size_t>(state.updateError);
    // Indexed by the failures before this one: the first retry waits 0 seconds, the second 1 and
    // the seventh 5.
    const float wait = failures < GRAPH_UPDATE_RETRY_TIME.size() ? GRAPH_UPDATE_RETRY_TIME[failures] : 0.0f;
    ++state.updateError;
    StartRoutine(RetryAfter(wait, state.update));
}

platform::Routine GamePathFinding::RetryAfter(float seconds, int& update) {
    // Real time, so a paused or slowed game clock does not stretch the wait.
    co_await platform::WaitForSecondsRealtime{seconds};
    // Goes back through the normal countdown, so a retry also waits its turn behind the other
    // graph's scan.
    update = 2;
}
