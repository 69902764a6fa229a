// The effector's delayed credit of killed monsters' resource: 1,000 kills in one frame, then the frames
// until every credit has reached the player (each mark plays a pooled particle as well).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/stage/GameEffector.h"
#include "foundation/PoolableParticle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/render/ParticleSystem.h"

namespace {

constexpr int kKills = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Registers a bare template under the given id: a pooled particle bound to its own particle
// system, lasting 1 s. The id is copied into a string because a view does not own its characters.
void RegisterParticle(std::string_view id) {
    GameTemplates::Register(GameTemplates::Kind::GameSystem, std::string(id), [](platform::GameObject& root) {
        auto* particle = root.AddComponent<OrvAsset::PoolableParticle>();
        auto* system = root.AddComponent<platform::ParticleSystem>();
        system->SetDuration(1.0f);
        particle->SetParticleSystem(system);
    });
}

void BM_CreditQueue(benchmark::State& state) {
    platform::Engine::Reset();
    platform::SingletonRegistry::ResetAll();
    auto shell = std::make_unique<HeadlessShell>();
    for (std::string_view id : {GameEffector::RESOURCE_MARK_1, GameEffector::RESOURCE_MARK_2, GameEffector::RESOURCE_MARK_5,
                                GameEffector::RESOURCE_MARK_10, GameEffector::GOLD_MARK_SMALL, GameEffector::GOLD_MARK_LARGE}) {
        RegisterParticle(id);
    }
    auto* manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The manager serves as the effector's context and holds the resource setting; disabled, it
    // adds no battle frame of its own.
    manager->SetEnabled(false);
    manager->GameSetting_SmallMonsterKillResource = 12;
    auto* effector = platform::GameObject::Create("GameEffector")->AddComponent<GameEffector>();
    effector->Initialize(*manager);
    // The templates have to be registered before this routine starts, and the step after it gives
    // the routine a frame before the first kill.
    effector->StartRoutine(effector->LoadRoutine());
    platform::Engine::Instance().Step(kFrame);

    // The credit callbacks hold a reference to this total, so it is declared outside the loop and
    // keeps adding up over the iterations.
    long long credited = 0;
    for (auto _ : state) {
        for (int i = 0; i < kKills; ++i) {
            effector->PlayResourceMark(MasterUnitType::Small, false, false, {static_cast<float>(i % 20), 0.0f, 0.0f},
                                       [&credited](int amount) { credited += amount; });
        }
        int frames = 0;
        // The drain is part of the timed work. The cap of 600 frames at 1/60 s is the 10 s named
        // in the error, and keeps a credit that never arrives from hanging the run.
        while (effector->PendingCredits() > 0 && frames < 600) {
            effector->Process(kFrame);
            platform::Engine::Instance().Step(kFrame);
            ++frames;
        }
        if (effector->PendingCredits() > 0) state.SkipWithError("credits still pending after 10 s");
    }
    benchmark::DoNotOptimize(credited);
    // This is the fixed number of kills in one iteration, not the amount credited.
    state.counters["credits"] = static_cast<double>(kKills);
    GameManager::ResetForTests();
    GameTemplates::Clear();
    platform::Engine::Reset();
}
BENCHMARK(BM_CreditQueue)->Unit(benchmark::kMillisecond);

} // namespace
