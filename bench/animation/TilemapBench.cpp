/*
 * Generates the JSON of a 60 x 40 stage and times two uses of it: parsing, building and destroying
 * the stage, and visiting the cells of a built one to count those with a grid collider. Both take
 * the same text, so their figures describe the same map.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/StageLayout.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tilemap.h"

// A stage is read once per battle, and the generator fills maps of some 60 x 40 cells. Target: building
// such a map and walking it cell by cell each well under 10 ms.

namespace {

std::string WideLayout(int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        // As 7 and 11 share no factor, each row has '~' at every eleventh column, starting
        // elsewhere in the next row: x = 0, 11, 22 in row 0, x = 9, 20, 31 in row 1. At 60 x 40
        // that makes 218 of 2,400 cells.
        for (int x = 0; x < width; ++x) row += (x * 7 + y * 3) % 11 == 0 ? '~' : 'g';
        rows += (y ? ", \"" : "\"") + row + "\"";
    }
    return R"({"tiles": {"g": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["a", "b", "c"],
                               "m_SpriteTop": ["t"]},
                         "~": {"class": "StairsTile", "colliderType": "Grid", "m_IsAnimated": true,
                               "m_SpriteMain": ["w0", "w1"]}},
               "grid": {"path": "Field"},
               "tilemaps": [{"path": "Field/Ground", "blocks": [{"origin": [0, 0], "legend": {"g": "g", "~": "~"},
                             "rows": [)" +
           rows + "]}]}]}";
}

void BM_StageLayoutParseAndBuild(benchmark::State& state) {
    platform::Engine::Reset();
    const std::string text = WideLayout(60, 40);
    for (auto _ : state) {
        auto layout = platform::StageLayout::Parse(text);
        auto* root = platform::GameObject::Create("stage");
        layout->Build(*root);
        benchmark::DoNotOptimize(root);
        // Destroying the stage belongs to the measured time; without it each iteration would leave
        // one more stage in the scene.
        platform::Object::DestroyImmediate(root);
    }
    platform::Engine::Reset();
}
BENCHMARK(BM_StageLayoutParseAndBuild)->Unit(benchmark::kMillisecond);

void BM_WalkCellBoundsReadingColliders(benchmark::State& state) {
    platform::Engine::Reset();
    auto layout = platform::StageLayout::Parse(WideLayout(60, 40));
    auto* root = platform::GameObject::Create("stage");
    layout->Build(*root);
    const platform::Tilemap* ground = root->GetComponentInChildren<platform::Tilemap>();
    for (auto _ : state) {
        int blocked = 0;
        ground->CellBounds().ForEachPosition([&](platform::Vector3Int cell) {
            // Both tile kinds are StairsTile, so this test drops only cells without a tile, and
            // the collider type is then asked for 'g' and '~' alike.
            if (ground->GetTile<platform::StairsTile>(cell) &&
                ground->GetColliderType(cell) == platform::TileColliderType::Grid) {
                ++blocked;
            }
        });
        benchmark::DoNotOptimize(blocked);
    }
    platform::Engine::Reset();
}
BENCHMARK(BM_WalkCellBoundsReadingColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
