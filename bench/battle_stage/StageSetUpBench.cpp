// The stage's set-up of the largest bundled layout (a boss stage of 45 x 27 world units with its walls,
// portals, landing points and waves) on Hard, so the landing points are pruned too, beside its floor: the
// first step alone, reading the tilemaps into the point sets. The layout is built anew (untimed) for each
// iteration; the battle's other systems are absent, so no portal object or gauge is made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/StageContent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/physics/LayerMask.h"
#include "support/FloorTimer.h"

namespace {

constexpr const char* kLayout = "Ingame/Stage/Prefab/n02/n02_stage_05";

struct Battle {
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;
};

Battle Set() {
    platform::Engine::Reset();
    platform::SingletonRegistry::ResetAll();
    platform::LayerMask::SetLayerName(8, "Ground");
    platform::LayerMask::SetLayerName(9, "Wall");
    Battle battle;
    battle.shell = std::make_unique<HeadlessShell>();
    battle.manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    battle.manager->SetEnabled(false);
    battle.manager->GameMode = MasterGameModeType::Standard;
    battle.manager->Difficulty = MasterDifficultyType::Hard;
    return battle;
}

GameStage* Place(const GameStageLayouts::Layout& layout, GameManager& manager) {
    auto* root = platform::GameObject::Create("n02_stage_05");
    GameStageLayouts::Build(layout, *root);
    auto* stage = root->GetComponent<GameStage>();
    manager.Stage = stage;
    return stage;
}

void BM_StageInitialize(benchmark::State& state) {
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    std::string error;
    if (!GameTemplates::RegisterBundled(&error)) state.SkipWithError(error.c_str());
    const auto layout = GameStageLayouts::Load(kLayout);
    if (layout == nullptr) {
        state.SkipWithError("no bundled layout");
        return;
    }
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        Battle battle = Set();
        GameStage* floor = Place(*layout, *battle.manager);
        timer.Floor("initialize", [floor] { floor->RefreshTilemaps(); });
        GameStage* stage = Place(*layout, *battle.manager);
        timer.Measured("initialize", [stage, &battle] { stage->Initialize(*battle.manager); });
        benchmark::DoNotOptimize(stage->LandingPointSet.size());
        timer.EndIteration(state);
    }
    timer.Report(state);
    MasterData::ResetForTests();
}
BENCHMARK(BM_StageInitialize)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
