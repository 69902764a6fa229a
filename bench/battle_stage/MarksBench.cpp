// The battle's floating and map marks on the bundled templates: 200 floating marks kept running (numbers,
// critical numbers with their "!", heals, misses, blocks, rewards) and 100 map marks on moving entities,
// one frame of theirs each iteration. There is no floor (nothing cheaper draws the same marks); the
// frame's heap allocations are counted against a budget of none, the pools having grown first.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/StageContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kFloatingMarks = 200;
constexpr int kMapMarks = 100;
constexpr float kFrame = 1.0f / 60.0f;

struct MarksScene {
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;
    GameEffector* effector = nullptr;
    std::vector<GameUnit*> units;
    int played = 0;

    bool Make(std::string* error) {
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
        shell = std::make_unique<HeadlessShell>();
        if (!StageContent::RegisterBundledTemplates(error)) return false;
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
        manager->IsLand = true;
        effector = platform::GameObject::Create("GameEffector")->AddComponent<GameEffector>();
        effector->templateIds = {{"targetMark", "ingame_mark_target"},
                                 {"selectionMark", "ingame_mark_selection"}};
        effector->Initialize(*manager);
        effector->StartRoutine(effector->LoadRoutine());
        platform::Engine::Instance().Step(kFrame);
        for (int i = 0; i < kMapMarks; ++i) {
            auto* unit = platform::GameObject::Create("Unit")->AddComponent<GameUnit>();
            unit->SetEnabled(false);
            unit->IsValid = true;
            unit->EntityId = i + 1;
            unit->GetTransform().SetPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0.0f});
            units.push_back(unit);
            if (i % 2 == 0) {
                effector->SetTargetMark(*unit);
            } else {
                effector->SetSelectionMark(*unit);
            }
        }
        return true;
    }

    // Numbers last 0.8 s and the other marks 1 s, so about 4 a frame keep 200 running.
    void Play(int count) {
        for (int i = 0; i < count; ++i, ++played) {
            const platform::Vector3 at{static_cast<float>(played % 17), static_cast<float>(played % 9), 0.0f};
            switch (played % 6) {
            case 0: effector->PlayDamageMark(1234 + played % 900, at, false); break;
            case 1: effector->PlayDamageMark(88 + played % 20, at, true); break;
            case 2: effector->PlayHealMark(15, at); break;
            case 3: effector->PlayMissMark(at); break;
            case 4: effector->PlayBlockedMark(at); break;
            default: effector->PlayRewardMark(MasterElementType::Gold, 5, at); break;
            }
        }
    }

    void MoveUnits(int frame) {
        const float step = (frame % 120 < 60 ? 1.0f : -1.0f) * 0.02f;
        for (GameUnit* unit : units) {
            const platform::Vector3 at = unit->GetTransform().Position();
            unit->GetTransform().SetPosition({at.x + step, at.y, 0.0f});
        }
    }
};

void BM_MarksFrame(benchmark::State& state) {
    MarksScene scene;
    std::string error;
    if (!scene.Make(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Four seconds grow every pool to its running size (the last copies are made after about three).
    int frame = 0;
    for (; frame < 240; ++frame) {
        scene.Play(frame % 6 == 0 ? 5 : 4);
        scene.MoveUnits(frame);
        platform::Engine::Instance().Step(kFrame);
    }
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        state.PauseTiming();
        scene.MoveUnits(frame);
        state.ResumeTiming();
        allocations.Count([&] {
            scene.Play(frame % 6 == 0 ? 5 : 4);
            platform::Engine::Instance().Step(kFrame);
        });
        ++frame;
    }
    allocations.Report(state, "allocations", 0.0);
    GameManager::ResetForTests();
    GameTemplates::Clear();
    platform::Engine::Reset();
}
BENCHMARK(BM_MarksFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
