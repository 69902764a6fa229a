#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/manager/IGamePathFinding.h"
#include "foundation/SafeCoroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/pathfinding/GraphMask.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/math/Vector4.h"
#include "platform/render/Mesh.h"

class GameStage;

// The battle's two path graphs: "Real" holds every obstacle, "Ideal" the map without the player's
// buildings. It sizes both to the stage and scans them once at landing; afterwards whatever changes an
// obstacle asks for a rescan of one graph, which starts two frames later, one graph at a time, and is
// retried after a growing wait when it fails. Path requests are the entities', limited to one graph by
// the masks published here.
//
// The graphs are the active path finder's. A node is blocked by the colliders of its graph's collision
// mask and by every stage tilemap cell with a Grid collider whose object's layer is in that mask.
class GamePathFinding final : public IGamePathFinding {
public:
    static constexpr std::string_view REAL_GRAPH_NAME = "Real";
    static constexpr std::string_view IDEAL_GRAPH_NAME = "Ideal";
    // Seconds before retrying a failed rescan, by the failures in a row before it; 0 past the end.
    static constexpr std::array<float, 7> GRAPH_UPDATE_RETRY_TIME{0.0f, 1.0f, 2.0f, 2.0f, 2.0f, 3.0f, 5.0f};

    // Authored with the battle scene. The path blocker is the template stage set-up places on blocked
    // cells; the plane and the collider are switched on only during the full scan (nothing reads them:
    // the scan reads physics layers).
    platform::Ref<platform::GameObject> pathBlocker;
    platform::Ref<platform::GameObject> plane;
    platform::Ref<platform::GameObject> colliderTemplate;
    // Inset and half thickness of each box of GenerateMesh.
    float sizeOffset = 0.0f;
    float zOffset = 0.5f;

    // Set by the full scan; until then they select nothing.
    platform::GraphMask GraphMask_Real = platform::GraphMask::Nothing();
    platform::GraphMask GraphMask_Ideal = platform::GraphMask::Nothing();

    // Puts this class in the battle scene's registry in place of the null path finding.
    static void RegisterComponent();

    // Stores the manager and hides the path-blocker template; ends at once.
    platform::Routine Ready(GameManager& manager) override;
    // The full scan, on the application's main object; onEnd runs once it is done.
    OrvAsset::SafeCoroutine Scan(std::function<void()> onEnd = nullptr) override;
    // A rescan of that graph, two frames from now (again two frames from now when one is pending).
    void UpdateRealGraph() override { realGraphUpdate = 2; }
    void UpdateIdealGraph() override { idealGraphUpdate = 2; }

    // Entity path searches on the graph the request names, through its seeker
    // (GamePathFindingRequests.cpp). The nearest-node distance limit of a limited request, world units.
    float maxNearestNodeDistance = 100.0f;
    bool StartPath(const GamePathRequest& request, GamePathCallback callback) override;
    void PostProcess(platform::Path& path) const override;
    void Claim(const std::shared_ptr<platform::Path>& path) override;
    void Release(const std::shared_ptr<platform::Path>& path) override;
    // Paths claimed and not yet released.
    size_t ClaimedPathCount() const { return claimedPaths.size(); }

    // Sizes and scans "Real" at once, before the landing, so that a landing point can be tested for the
    // monsters' reach; false when it cannot. The landing's full scan scans it again.
    bool ScanRealGraphNow();
    platform::GridGraph* RealGraph() const;
    platform::GridGraph* IdealGraph() const;
    platform::GameObject* PathBlocker() const { return pathBlocker.Get(); }
    // The colliders owned here; destroyed after each full scan.
    std::vector<platform::Ref<platform::GameObject>>& Colliders() { return colliders; }

    // Eight vertices and twelve triangles for every blocked cell of the stage.
    platform::Mesh GenerateMesh(const GameStage& stage) const;

    // Width and depth in nodes over a stage of world size X × Y: (X − 12) / n and (Y − 8) / n, or X / n and
    // Y / n in a battle test, each rounded half to even.
    static platform::Vector2Int GraphDimensions(float sizeX, float sizeY, float nodeSize, bool isBattleTest);

    // The rescan state of each graph, for the battle test harness and the tests.
    int RealGraphUpdate() const { return realGraphUpdate; }
    int IdealGraphUpdate() const { return idealGraphUpdate; }
    bool IsRealGraphScanning() const { return realGraphScanning; }
    bool IsIdealGraphScanning() const { return idealGraphScanning; }
    int RealGraphUpdateError() const { return realGraphUpdateError; }
    int IdealGraphUpdateError() const { return idealGraphUpdateError; }

protected:
    void Update() override;

private:
    // One graph's rescan counters.
    struct GraphRescan {
        int& update;
        bool& scanning;
        int& updateError;
    };

    platform::Routine FullScan(std::function<void()> onEnd);
    bool PrepareGraphs(std::string& error);
    void StepRescan(platform::GridGraph* graph, GraphRescan state);
    platform::Routine Rescan(platform::GridGraph* graph, GraphRescan state);
    platform::Routine RetryAfter(float seconds, int& update);

    platform::Ref<GameManager> gameManager;
    platform::Ref<platform::PathFinder> pathFinder;
    platform::GridGraph* realGraph = nullptr;
    platform::GridGraph* idealGraph = nullptr;
    std::vector<platform::Ref<platform::GameObject>> colliders;
    std::vector<uint64_t> claimedPaths;
    int realGraphUpdate = 0;
    int idealGraphUpdate = 0;
    bool realGraphScanning = false;
    bool idealGraphScanning = false;
    int realGraphUpdateError = 0;
    int idealGraphUpdateError = 0;
};
