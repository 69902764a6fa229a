/*
 * Times one engine step of 1/60 s over a crowd of looping animators, once with 100 units and once
 * with 500. Each unit pairs an Animator with a Shooter, whose two methods are registered by name
 * to take the events written in the controller's clips. The controller is parsed before the loop
 * and shared by the units, so the timed part is the step alone.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "support/AllocationCounter.h"

// A battle runs a few hundred animated units at once. Target: a frame of 500 animators, each firing
// an event a few times a second, well under 1 ms; allocs_per_frame counts the measured frames' heap
// allocations (budget: none).

namespace {

class Shooter : public platform::Component {
public:
    Shooter() {
        // A function-local static runs its initializer once, so the first Shooter built registers
        // both methods and later ones skip it.
        static const bool registered = [] {
            platform::AnimationEvents::Register<Shooter>()
                .Method("OnAttackFire", &Shooter::OnAttackFire)
                .Method("OnAttackFinish", &Shooter::OnAttackFinish);
            return true;
        }();
        (void)registered;
    }
    void OnAttackFire(int index) { shots += index; }
    void OnAttackFinish() { ++finished; }
    int shots = 0;
    int finished = 0;
};

// Nothing here sets "moving", so its transition conditions stay as they start. A 0.4 s attack loop
// comes round 2.5 times a second: 500 units looping it raise about 2,500 events a second, some 42
// per step.
const char* kUnit = R"({
  "parameters": [{"name": "moving", "type": "Bool"}],
  "clips": {"attack": {"length": 0.4, "loop": true, "events": [
              {"time": 0.2, "function": "OnAttackFire", "int": 1}, {"time": 0.4, "function": "OnAttackFinish"}]},
            "move": {"length": 0.5, "loop": true}},
  "layers": [{"name": "Base", "states": [
    {"name": "attack", "clip": "attack", "transitions": [{"to": "move", "conditions": [{"parameter": "moving", "mode": "If"}]}]},
    {"name": "move", "clip": "move", "transitions": [{"to": "attack", "conditions": [{"parameter": "moving", "mode": "IfNot"}]}]}]}]
})";

void BM_AnimatedUnitsFrame(benchmark::State& state) {
    platform::Engine::Reset();
    auto controller = platform::AnimatorControllerLibrary::Parse(kUnit);
    const int units = static_cast<int>(state.range(0));
    for (int i = 0; i < units; ++i) {
        auto* go = platform::GameObject::Create("unit");
        go->AddComponent<Shooter>();
        auto* animator = go->AddComponent<platform::Animator>();
        animator->SetController(controller);
        // Ten start offsets, 0.0 to 0.9 (unit 13 gets 0.3), keep the crowd from reaching its
        // events in the same frame.
        animator->Play("attack", 0, static_cast<float>(i % 10) / 10.0f);
    }
    platform::Engine& engine = platform::Engine::Instance();
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([&] { engine.Step(1.0f / 60.0f); });
    state.SetItemsProcessed(state.iterations() * units);
    allocations.Report(state, "allocs_per_frame", 0.0);
    platform::Engine::Reset();
}
BENCHMARK(BM_AnimatedUnitsFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
