// The stage minimap of a 60 x 40 stage: a border of space, ground with water and pits, walls, object
// tiles and a dozen locations, classified and drawn on each Set. Target: under 2 ms a Set. No floor
// exists for the classification; the baseline is the Set of no stage (the pool hidden, nothing read).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/stage/GameStage.h"
#include "lobby/widgets/StageMinimap.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

// Plain pointers to components in the tree that Build creates. The struct frees nothing, and the
// bench resets the engine when it is done.
struct Scene {
    StageMinimap* map = nullptr;
    GameStage* stage = nullptr;
};

// The benchmark library may call a bench function several times while it settles the iteration
// count, so this can run repeatedly. The static keeps the master file to one load, while the
// engine is reset and the objects are made anew each time.
Scene Build() {
    static const bool loaded = [] {
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        return true;
    }();
    (void)loaded;
    platform::Engine::Reset();
    Scene scene;
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* object = platform::GameObject::Create("Minimap", &canvas->GetTransform());
    object->AddComponent<platform::RectTransform>();
    scene.map = object->AddComponent<StageMinimap>();
    // The minimap's cell template is a function: each call makes a new cell under the given
    // parent.
    scene.map->image = OrvAsset::ObjectTemplate<platform::Image>([](platform::Transform* parent) {
        platform::GameObject* cell = platform::GameObject::Create("Cell", parent);
        cell->AddComponent<platform::RectTransform>();
        return cell->AddComponent<platform::Image>();
    });
    platform::GameObject* root = platform::GameObject::Create("Stage");
    scene.stage = root->AddComponent<GameStage>();
    platform::GameObject* field = platform::GameObject::Create("Field", &root->GetTransform());
    auto* background = platform::GameObject::Create("Background", &field->GetTransform())->AddComponent<platform::Tilemap>();
    auto* ground = platform::GameObject::Create("Ground", &field->GetTransform())->AddComponent<platform::Tilemap>();
    auto* wall = platform::GameObject::Create("Wall", &field->GetTransform())->AddComponent<platform::Tilemap>();
    auto border = std::make_shared<platform::Tile>("border");
    border->colliderType = platform::TileColliderType::Grid;
    auto plain = std::make_shared<platform::Tile>("ground");
    plain->colliderType = platform::TileColliderType::None;
    auto water = std::make_shared<platform::Tile>("water");
    water->colliderType = platform::TileColliderType::Grid;
    auto pit = std::make_shared<platform::StairsTile>("pit");
    pit->m_NotBuildable = true;
    auto rock = std::make_shared<platform::Tile>("rock");
    rock->colliderType = platform::TileColliderType::Grid;
    auto device = std::make_shared<platform::ObjectTile>("device");
    device->m_Item.objectType = platform::ObjectType::Device;
    device->m_Item.size = 2;
    // A ring one cell wide just outside the field, x from -1 to 60 and y from -1 to 40: 62 * 42 -
    // 60 * 40 = 204 tiles.
    for (int y = -1; y <= kHeight; ++y)
        for (int x = -1; x <= kWidth; ++x)
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) background->SetTile({x, y, 0}, border);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Integer division makes water come in blocks of 7 x 5 cells. Cell (14, 20) gives 2 +
            // 4 = 6 and is water; (7, 0) gives 1 and is not.
            const bool isWater = (x / 7 + y / 5) % 6 == 0;
            // Water is tested before the pit, so (0, 0), which meets both conditions, is water.
            // Cell (13, 1) gives 170, a multiple of 17, and becomes a pit. The casts give all arms
            // of the conditional one pointer type.
            ground->SetTile({x, y, 0}, isWater ? std::shared_ptr<platform::TileBase>(water)
                                       : (x * 13 + y) % 17 == 0 ? std::shared_ptr<platform::TileBase>(pit)
                                                                : std::shared_ptr<platform::TileBase>(plain));
            // Rocks go on their own tilemap and leave the ground tile in place, so (0, 0) has both
            // water and a rock. Row 0 has them at x = 0, 11, 22 and so on, row 1 at 8, 19, 30.
            if ((x + y * 3) % 11 == 0) wall->SetTile({x, y, 0}, rock);
        }
    // Devices stand at x = 5, 13, 21, 29, 37 and 45. None of these cells holds a rock, since (x +
    // 60) % 11 is never 0 for them.
    for (int i = 0; i < 6; ++i) wall->SetTile({5 + i * 8, 20, 0}, device);
    const IGameStage::LocationType types[] = {IGameStage::LocationType::MonsterOut, IGameStage::LocationType::Landing,
                                              IGameStage::LocationType::LandingMission,
                                              IGameStage::LocationType::MagicCrystalMain};
    // The four types take turns, three locations each. The points run from x = 3 to 47 with y
    // cycling through 3, 10, 17, 24 and 31, so all lie inside the field.
    for (int i = 0; i < 12; ++i) {
        auto location = std::make_shared<IGameStage::LocationInfo>();
        location->type = types[i % 4];
        location->point = {3 + i * 4, 3 + (i % 5) * 7};
        scene.stage->locationInfos.push_back(location);
    }
    // A thirteenth location, at the middle of the field.
    auto boss = std::make_shared<IGameStage::LocationInfo>();
    boss->type = IGameStage::LocationType::MonsterBoss;
    boss->point = {30, 20};
    scene.stage->locationInfos.push_back(boss);
    return scene;
}

void BM_StageMinimapSet(benchmark::State& state) {
    Scene scene = Build();
    const bool withStage = state.range(0) == 1;
    // Runs with the stage in both variants and before the timing, so the first filling of the map
    // is not measured and the baseline starts from a filled map.
    scene.map->Set(scene.stage, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    for (auto _ : state) {
        scene.map->Set(withStage ? scene.stage : nullptr, MasterDifficultyType::Normal, MasterGameModeType::Standard);
        benchmark::DoNotOptimize(scene.map->Tiles().Entries().size());
    }
    // Read before the reset below, while the map still exists; it shows the state left by the last
    // Set.
    state.counters["cells"] = static_cast<double>(scene.map->Tiles().Entries().size());
    platform::Engine::Reset();
}
// Arg(1) is the Set with the stage, Arg(0) the baseline without one.
BENCHMARK(BM_StageMinimapSet)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
