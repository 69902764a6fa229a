// The landscaper's work: a fog update on a 60 x 40 stage while 150 viewers each step one cell, beside its
// floor (one pass over the counts finding the changed cells); and the shoreline mesh and wall outline of
// the largest bundled layout, beside a walk over its cells asking each whether it is water. The fog update
// reports allocs_per_frame, the heap allocations of a measured update (budget: none).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/GameLandscaper.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/Tilemap.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;
constexpr int kViewers = 150;
constexpr int kRange = 2;

// Runs before and after each benchmark, so neither sees the other's scene. The layer names are set
// last, after the registries are cleared, because the layouts refer to their layers by name.
void Reset() {
    platform::Engine::Reset();
    platform::SingletonRegistry::ResetAll();
    platform::LayerMask::SetLayerName(8, "Ground");
    platform::LayerMask::SetLayerName(9, "Wall");
}

// Gives every listed tile slot its own tile, named tile0 to tile25 in list order, so no two slots
// share one. Both tilemap templates use the same factory, which hangs a new tilemap under the
// parent it is given.
GameLandscaper* MakeLandscaper() {
    auto* landscaper = platform::GameObject::Create("GameLandscaper")->AddComponent<GameLandscaper>();
    int n = 0;
    for (GameLandscaper::TilePtr* tile :
         {&landscaper->tileOutline1DotB, &landscaper->tileOutline1DotT, &landscaper->tileOutline2Dot,
          &landscaper->tileOutline2DotD, &landscaper->tileOutline2DotB, &landscaper->tileOutline2DotT,
          &landscaper->tileOutline3DotB, &landscaper->tileOutline3DotT, &landscaper->tileOutline4Dot,
          &landscaper->tileOutline1Side, &landscaper->tileOutline1SideB, &landscaper->tileOutline1SideT,
          &landscaper->tileOutline2SideB, &landscaper->tileOutline2SideT, &landscaper->tileOutline3Side,
          &landscaper->tileOutline3SideB, &landscaper->tileOutline3SideT, &landscaper->tileOutlineBridgeH,
          &landscaper->tileOutlineBridgeV, &landscaper->tileOutlineFull, &landscaper->tileFogFull,
          &landscaper->tileFogSide, &landscaper->tileFogSideCorner, &landscaper->tileFogCornerIn,
          &landscaper->tileFogCornerOut, &landscaper->tileFogCornerOut2}) {
        *tile = std::make_shared<platform::Tile>("tile" + std::to_string(n++));
    }
    const auto tilemap = [](platform::Transform* parent) -> platform::Tilemap* {
        return platform::GameObject::Create("template(Clone)", parent)->AddComponent<platform::Tilemap>();
    };
    landscaper->outlineTemplate = OrvAsset::ObjectTemplate<platform::Tilemap>(tilemap);
    landscaper->fogTemplate = OrvAsset::ObjectTemplate<platform::Tilemap>(tilemap);
    return landscaper;
}

// Writes a layout of 40 rows of 60 ground cells with its first cell at the origin. The first row
// goes without a leading comma, which keeps the joined rows a valid JSON array.
std::string GroundLayout() {
    std::string rows;
    for (int y = 0; y < kHeight; ++y) rows += (y == 0 ? "\"" : ", \"") + std::string(kWidth, 'g') + "\"";
    return R"({"tiles": {"g": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["g0"]}},
               "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
               "tilemaps": [{"path": "Field/Ground", "layer": "Ground",
                             "blocks": [{"origin": [0, 0], "legend": {"g": "g"}, "rows": [)" +
           rows + R"(]}]}],
               "stage": {"type": "Protection", "planetId": "n01"}})";
}

// Builds the layout under a new root and reads its tilemaps into the stage before anyone uses it.
// The layout has to yield a GameStage on the root, as the result is used without a null check. The
// stage lives on that root object, so destroying the object ends it.
GameStage* Build(const GameStageLayouts::Layout& layout, const std::string& name) {
    auto* root = platform::GameObject::Create(name);
    GameStageLayouts::Build(layout, *root);
    auto* stage = root->GetComponent<GameStage>();
    stage->RefreshTilemaps();
    return stage;
}

// Adds (or takes away) a viewer's 5 x 5 square around its grid point, as the battle counts them.
void View(IGameLandscaper::FogOfWarCounts& counts, OrvAsset::Point centre, int delta) {
    // With a range of 2, a viewer at (1, 1) covers -1 to 3 on both axes, so keys outside the stage
    // occur too. Indexing creates a missing count at zero, and a count that falls back to zero
    // keeps its entry.
    for (int y = centre.y - kRange; y <= centre.y + kRange; ++y) {
        for (int x = centre.x - kRange; x <= centre.x + kRange; ++x) counts[{x, y}] += delta;
    }
}

// Times the landscaper's update alone: moving the viewers and copying the counts happen outside
// both timed sections. The fog is generated once, after the stage is set and before the first
// update.
void BM_FogUpdateSixtyByForty(benchmark::State& state) {
    Reset();
    std::string error;
    const auto layout = GameStageLayouts::Parse(GroundLayout(), &error);
    if (layout == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameLandscaper* landscaper = MakeLandscaper();
    landscaper->stage = Build(*layout, "field");
    landscaper->GenerateFogOfWar();
    std::vector<OrvAsset::Point> viewers;
    // A fixed seed puts the viewers in the same places on every run. The unsigned arithmetic wraps
    // by design, and the shift by 8 drops the low bits, the least random ones of such a generator.
    // The results lie in 1 to 60 for x and 1 to 40 for y.
    unsigned seed = 12345u;
    for (int i = 0; i < kViewers; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = 1 + static_cast<int>((seed >> 8) % kWidth);
        seed = seed * 1103515245u + 12345u;
        viewers.emplace_back(x, 1 + static_cast<int>((seed >> 8) % kHeight));
    }
    IGameLandscaper::FogOfWarCounts counts;
    for (const OrvAsset::Point& viewer : viewers) View(counts, viewer, 1);
    // The starting counts go through one untimed update, so the first measured one already begins
    // from a field with viewers.
    landscaper->UpdateFogOfWar(counts);
    IGameLandscaper::FogOfWarCounts previous = counts;

    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    int step = 1;
    for (auto _ : state) {
        // The old square must be taken away before x changes, or the wrong cells would be lowered.
        // A viewer going from x = 10 to 11 leaves column 8 and enters column 13; the columns
        // between lose one and gain one, so only 10 cells differ.
        for (OrvAsset::Point& viewer : viewers) {
            View(counts, viewer, -1);
            viewer.x += step;
            View(counts, viewer, 1);
        }
        // Turning back each time keeps the viewers swinging between two positions, so they never
        // drift off the stage however many iterations run, and the map of counts stops gaining
        // keys after the first.
        step = -step;
        // A cell counts as changed if it is new or its count differs from the last iteration's.
        // The sum is handed to DoNotOptimize so the pass cannot be dropped as unused.
        timer.Floor("fog", [&counts, &previous] {
            int changed = 0;
            for (const auto& entry : counts) {
                const auto found = previous.find(entry.first);
                changed += found == previous.end() || found->second != entry.second ? 1 : 0;
            }
            benchmark::DoNotOptimize(changed);
        });
        timer.Measured("fog", [&] { allocations.Count([&] { landscaper->UpdateFogOfWar(counts); }); });
        // Copied only after both timed sections: taken earlier, it would equal the new counts and
        // the floor would find no change.
        previous = counts;
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    Reset();
}
BENCHMARK(BM_FogUpdateSixtyByForty)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The layout is loaded once, but each iteration dresses a newly built stage with the same
// landscaper, so the work never starts from an already dressed stage. Building and destroying the
// stage stay outside the timed sections.
void BM_ShorelineAndOutlineOfLargestLayout(benchmark::State& state) {
    Reset();
    const auto layout = GameStageLayouts::Load("Ingame/Stage/Prefab/n02/n02_stage_05");
    if (layout == nullptr) {
        state.SkipWithError("no bundled layout");
        return;
    }
    GameLandscaper* landscaper = MakeLandscaper();
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        GameStage* stage = Build(*layout, "n02_stage_05");
        landscaper->stage = stage;
        // Walks the cell bounds with the upper edges excluded and adds one for each water cell. It
        // reads the same stage the measured step dresses next, so both cover the same cells.
        timer.Floor("dress", [stage] {
            const platform::Tilemap& ground = *stage->GroundTilemap();
            const platform::BoundsInt bounds = stage->CellBounds();
            int water = 0;
            for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
                for (int x = bounds.xMin(); x < bounds.xMax(); ++x) water += GameLandscaper::IsWaterTile(ground, {x, y, 0});
            }
            benchmark::DoNotOptimize(water);
        });
        timer.Measured("dress", [landscaper] {
            benchmark::DoNotOptimize(landscaper->GenerateWaterShorelineMesh());
            landscaper->GenerateWallOutline();
        });
        // No engine frame runs in this loop, so the stage is destroyed at once rather than left
        // for a later frame. The landscaper still holds the old pointer until the next iteration
        // assigns a new stage, which must happen before it is used again.
        platform::Object::DestroyImmediate(&stage->GetGameObject());
        timer.EndIteration(state);
    }
    timer.Report(state);
    Reset();
}
BENCHMARK(BM_ShorelineAndOutlineOfLargestLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
