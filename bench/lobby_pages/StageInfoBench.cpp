// The stage information popup's Set on the largest bundled layout (n02's boss stage 5) on Hard: the
// waves' monsters and the field objects read from the stage, the companion table applied, the icons
// made and sorted and the first selected. Target: under 1 ms a Set. A fresh popup is built (untimed)
// for each iteration, since a popup is set once per opening.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "popups/BattlePopups.h"
#include "popups/StageInfoPopup.h"
#include "shell/ShellClasses.h"
#include "shell/ui/UiLayouts.h"

namespace {

constexpr const char* kLayout = "Ingame/Stage/Prefab/n02/n02_stage_05";

void BM_StageInfoSet(benchmark::State& state) {
    platform::Engine::Reset();
    platform::SingletonRegistry::ResetAll();
    platform::LayerMask::SetLayerName(8, "Ground");
    platform::LayerMask::SetLayerName(9, "Wall");
    auto shell = std::make_unique<testsupport::FakeShell>();
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    std::string error;
    if (!GameTemplates::RegisterBundled(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::Templates::Clear();
    UiLayouts::Install();
    ShellClasses::Register();
    RegisterPopupClasses();
    const auto layout = GameStageLayouts::Load(kLayout);
    if (layout == nullptr) {
        state.SkipWithError("no bundled layout");
        return;
    }
    auto* root = platform::GameObject::Create("n02_stage_05");
    GameStageLayouts::Build(*layout, *root);
    GameStage* stage = root->GetComponent<GameStage>();
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();

    size_t icons = 0;
    for (auto _ : state) {
        platform::GameObject* made = platform::Templates::Instantiate("UI/Popup/StageInfoPopup", &canvas->GetTransform());
        StageInfoPopup* popup = made != nullptr ? made->GetComponent<StageInfoPopup>() : nullptr;
        if (popup == nullptr || stage == nullptr) {
            state.SkipWithError("the popup or the stage could not be built");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        popup->Set(stage, MasterDifficultyType::Hard);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        icons = popup->monsterComponents.size() + popup->fieldObjectComponents.size();
        platform::Object::Destroy(made);
        platform::Engine::Instance().Step(1.0f / 60.0f);
    }
    state.counters["icons"] = static_cast<double>(icons);
    platform::Object::Destroy(root);
    platform::Object::Destroy(canvas);
    platform::Engine::Instance().Step(1.0f / 60.0f);
    platform::Templates::Clear();
    shell.reset();
    MasterData::ResetForTests();
}
BENCHMARK(BM_StageInfoSet)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
