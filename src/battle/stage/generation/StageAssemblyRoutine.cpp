#include <memory>
#include <string>
#include <utility>

#include "battle/manager/BattleServices.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/GenerationResources.h"
#include "battle/stage/generation/StageAssembly.h"
#include "battle/stage/generation/StageProps.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Transform.h"

namespace {

struct AssemblyState {
    GameStageGenerationParam param;
    std::unique_ptr<GameStageData> data;
    platform::Ref<platform::GameObject> parent;
    GameStageGenerator::StageCallback onGenerate;
    bool started = false;
    bool calledBack = false;

    // Exactly once: with the stage, or with none when it could not be built.
    void CallBack(GameStage* stage) {
        if (calledBack) return;
        calledBack = true;
        if (onGenerate) onGenerate(stage);
    }
    void Fail(const std::string& reason) {
        GlobalLogger::LogError(LogCategory::Game, "[GameStageGenerator] No stage for planet " +
                                                      (data ? data->planetId : std::string("(none)")) + ": " +
                                                      reason);
        CallBack(nullptr);
    }
};

// A layout built outside every scene; null, logged by the loader, when there is none.
std::unique_ptr<platform::GameObject> BuildLayout(const std::string& path, GameStage*& stage) {
    stage = nullptr;
    std::shared_ptr<const GameStageLayouts::Layout> layout = GameStageLayouts::Load(path);
    if (!layout) return nullptr;
    auto object = platform::GameObject::CreateDetached(std::string(StageProps::TemplateName(path)));
    GameStageLayouts::Build(*layout, *object);
    stage = object->GetComponent<GameStage>();
    if (stage == nullptr) return nullptr;
    stage->RefreshTilemaps();
    return object;
}

platform::Routine Assemble(std::shared_ptr<AssemblyState> state) {
    state->started = true;
    if (!state->data) co_return state->Fail("no generated data");
    GameStageData& data = *state->data;
    auto resources = GenerationResources::Current().LoadResourceAsset(GenerationResources::kResourceAssetPath +
                                                                      data.planetId);
    if (!resources) co_return state->Fail("no resource asset");
    GenerationRandom rand(state->param.seed);
    const std::vector<MasterStage> candidates = StageAssembly::CanvasCandidates();
    if (candidates.empty()) co_return state->Fail("no main stage to frame the field with");
    const MasterStage& picked = candidates[rand.Next(static_cast<int>(candidates.size()))];
    GameStage* canvasStage = nullptr;
    std::unique_ptr<platform::GameObject> canvasObject = BuildLayout(
        BattleServices::StagePrefabPath(picked.PlanetId().value_or(""), picked.StageNumber(), picked.IsSpecial()),
        canvasStage);
    if (!canvasObject) co_return state->Fail("the canvas stage has no layout");
    co_await platform::NextFrame{};

    StageAssembly::Canvas canvas = StageAssembly::ReadCanvas(*canvasStage);
    canvasObject.reset();
    if (!StageAssembly::Paste(canvas, data)) co_return state->Fail("the field is larger than its canvas " + canvas.name);
    co_await platform::NextFrame{};

    platform::GameObject* parent = state->parent.Get();
    if (parent == nullptr) co_return state->Fail("the stage's parent is gone");
    GameStage* stage = nullptr;
    std::unique_ptr<platform::GameObject> built = BuildLayout(GameStageLayouts::EmptyStagePrefabPath(data.planetId), stage);
    if (!built) co_return state->Fail("no empty stage layout");
    built->SetName(canvas.name);
    stage->isSpecial = false;
    stage->stageNumber = 1;
    stage->type = MasterStageType::Protection;
    stage->timeLimit = data.stageTime;
    if (auto first = GameStageLayouts::Load(BattleServices::StagePrefabPath(data.planetId, 1, false)))
        stage->fieldMagicId = first->settings.fieldMagicId;
    stage->locationInfos.clear();
    platform::GameObject::Attach(std::move(built), &parent->GetTransform());
    const platform::Ref<GameStage> made(stage);
    StageAssembly::Paint(*stage, data, canvas.xMin, canvas.yMin, *resources);
    StageAssembly::PlaceProp(*stage, *resources, rand);
    co_await platform::NextFrame{};

    if (!made) co_return state->Fail("the stage was destroyed while it was assembled");
    stage->SetMonsterSequence(data.monsterSequence ? data.monsterSequence : std::make_shared<GameMonsterSequence>());
    stage->disableMonsterSequence = false;
    state->CallBack(stage);
}

} // namespace

void GameStageGenerator::GenerateStage(const GameStageGenerationParam& param, std::unique_ptr<GameStageData> data,
                                       platform::Transform& parent, StageCallback onGenerate) {
    auto state = std::make_shared<AssemblyState>();
    state->param = param;
    state->data = std::move(data);
    state->parent = &parent.GetGameObject();
    state->onGenerate = std::move(onGenerate);
    ShellServices::Main(Assemble(state));
    // Without a host to run on the assembly never starts; the caller still hears of it.
    if (!state->started) state->CallBack(nullptr);
}

void GameStageGenerator::Generate(const GameStageGenerationParam& param, platform::Transform& parent,
                                  StageCallback onGenerate) {
    const platform::Ref<platform::GameObject> holder(&parent.GetGameObject());
    auto callback = std::make_shared<StageCallback>(std::move(onGenerate));
    GenerateData(param, [param, holder, callback](std::unique_ptr<GameStageData> data) {
        platform::GameObject* parentObject = holder.Get();
        if (!data || parentObject == nullptr) {
            if (*callback) (*callback)(nullptr);
            return;
        }
        GenerateStage(param, std::move(data), parentObject->GetTransform(), std::move(*callback));
    });
}
