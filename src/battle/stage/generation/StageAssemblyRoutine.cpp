/*
 * Runs the assembly of a generated stage as a routine spread over several frames and reports the
 * result through a callback. Generate obtains the data and passes it to GenerateStage, which wraps
 * everything in a shared state and starts Assemble. Assemble picks and reads a canvas, pastes the
 * field into it, and has BuildStage paint and decorate the stage from a recipe. That recipe stays
 * with the stage, so copies can be built from the same input. Since the scene can change between
 * frames, the parent and the new stage are held by Ref and tested after each wait.
 */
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
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

namespace {

// Shared by GenerateStage and the routine, so it outlives the call that created it. The parent is
// a Ref because it may be destroyed while the routine waits.
struct AssemblyState {
    GameStageGenerationParam param;
    std::shared_ptr<GameStageData> data;
    platform::Ref<platform::GameObject> parent;
    GameStageGenerator::StageCallback onGenerate;
    // Set by the routine's first statement; GenerateStage reads it to learn whether the routine
    // ran at all.
    bool started = false;
    bool calledBack = false;

    // Exactly once: with the stage, or with none when it could not be built.
    void CallBack(GameStage* stage) {
        if (calledBack) return;
        // Set before the call, so a callback that leads back here is not run a second time.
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
    // Returning here destroys the object just built. On success the stage pointer refers into the
    // returned object and is valid only as long as that lives.
    if (stage == nullptr) return nullptr;
    stage->RefreshTilemaps();
    return object;
}

// What the stage is painted from once the canvas is pasted, kept so the stage can be built again as its
// copy: the same tiles, locations, extras and props, drawn from the generator as it stood before them.
struct StageRecipe {
    // Paste must be finished before the data is stored here, because the painting expects
    // canvas-sized grids.
    std::shared_ptr<const GameStageData> data;
    std::shared_ptr<const GameStageResourceAsset> resources;
    std::string name;
    int xMin = 0;
    int yMin = 0;
    // Held by value. BuildStage draws from a copy of it, so each build starts at the same state
    // and picks the same props.
    GenerationRandom propRand{0};
};

// The stage under parent, painted and dressed, without its waves; null, with the reason, on failure.
GameStage* BuildStage(const std::shared_ptr<const StageRecipe>& recipe, platform::Transform& parent,
                      std::string& failure) {
    const GameStageData& data = *recipe->data;
    GameStage* stage = nullptr;
    std::unique_ptr<platform::GameObject> built = BuildLayout(GameStageLayouts::EmptyStagePrefabPath(data.planetId), stage);
    if (!built) {
        failure = "no empty stage layout";
        return nullptr;
    }
    built->SetName(recipe->name);
    stage->isSpecial = false;
    stage->stageNumber = 1;
    stage->type = MasterStageType::Protection;
    stage->timeLimit = data.stageTime;
    // The field magic comes from the planet's stage 1. If that layout cannot be loaded, the value
    // the empty stage came with stays.
    if (auto first = GameStageLayouts::Load(BattleServices::StagePrefabPath(data.planetId, 1, false)))
        stage->fieldMagicId = first->settings.fieldMagicId;
    // Paint appends its locations, so any that came with the layout have to go first.
    stage->locationInfos.clear();
    // Ownership passes to the scene here. The raw stage pointer stays usable, and no failure is
    // reported after this point.
    platform::GameObject::Attach(std::move(built), &parent);
    // Paint precedes PlaceProp, which chooses its spots from the painted ground and walls and
    // keeps clear of the portals recorded here.
    StageAssembly::Paint(*stage, data, recipe->xMin, recipe->yMin, *recipe->resources);
    GenerationRandom rand = recipe->propRand;
    StageAssembly::PlaceProp(*stage, *recipe->resources, rand);
    // Captures the recipe, not this stage, so the recipe lives as long as the builder does. A copy
    // passes through BuildStage too and thereby gets a builder of its own.
    stage->copyBuilder = [recipe](platform::Transform& copyParent) -> IGameStage* {
        std::string reason;
        GameStage* copy = BuildStage(recipe, copyParent, reason);
        if (copy == nullptr) {
            GlobalLogger::LogError(LogCategory::Game, "[GameStageGenerator] The stage cannot be copied: " + reason);
            return nullptr;
        }
        const GameStageData& source = *recipe->data;
        if (source.monsterSequence) {
            // Cloned so that the copy does not share one sequence object with the first stage,
            // which is given the data's own.
            copy->SetMonsterSequence(source.monsterSequence->Clone());
        } else {
            copy->SetMonsterSequence(std::make_shared<GameMonsterSequence>());
        }
        copy->disableMonsterSequence = false;
        return copy;
    };
    return stage;
}

platform::Routine Assemble(std::shared_ptr<AssemblyState> state) {
    // The state is taken by value, so the coroutine frame keeps it alive across every wait.
    state->started = true;
    if (!state->data) co_return state->Fail("no generated data");
    GameStageData& data = *state->data;
    auto resources = GenerationResources::Current().LoadResourceAsset(GenerationResources::kResourceAssetPath +
                                                                      data.planetId);
    if (!resources) co_return state->Fail("no resource asset");
    // The canvas pick is the first draw and the props continue from there. The same seed and
    // candidate list therefore give the same canvas, and an extra draw in between would change the
    // props.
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
    // The canvas now holds its own grids and name, so the source stage can go. canvasStage dangles
    // from here on and must not be used again.
    canvasObject.reset();
    if (!StageAssembly::Paste(canvas, data)) co_return state->Fail("the field is larger than its canvas " + canvas.name);
    co_await platform::NextFrame{};

    // Looked up only now, after the waits, since the parent may have been destroyed in the
    // meantime.
    platform::GameObject* parent = state->parent.Get();
    if (parent == nullptr) co_return state->Fail("the stage's parent is gone");
    auto recipe = std::make_shared<StageRecipe>();
    recipe->data = state->data;
    recipe->resources = resources;
    recipe->name = canvas.name;
    recipe->xMin = canvas.xMin;
    recipe->yMin = canvas.yMin;
    // Copied after the canvas draw, so the props of the stage and of its copies start from the
    // same state.
    recipe->propRand = rand;
    std::string failure;
    GameStage* stage = BuildStage(recipe, parent->GetTransform(), failure);
    if (stage == nullptr) co_return state->Fail(failure);
    // The stage already hangs in the scene and can be destroyed during the next wait; the raw
    // pointer alone would not show it.
    const platform::Ref<GameStage> made(stage);
    co_await platform::NextFrame{};

    if (!made) co_return state->Fail("the stage was destroyed while it was assembled");
    // The stage gets an empty sequence when the data has none, so it never receives null. The
    // callback comes last and hands over a stage with its waves in place.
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
    // Shared so that the handler stays copyable, and so that its const capture still lets the
    // callback be moved out below.
    auto callback = std::make_shared<StageCallback>(std::move(onGenerate));
    GenerateData(param, [param, holder, callback](std::unique_ptr<GameStageData> data) {
        platform::GameObject* parentObject = holder.Get();
        // Missing data and a destroyed parent look the same to the caller: a null stage.
        if (!data || parentObject == nullptr) {
            if (*callback) (*callback)(nullptr);
            return;
        }
        GenerateStage(param, std::move(data), parentObject->GetTransform(), std::move(*callback));
    });
}
