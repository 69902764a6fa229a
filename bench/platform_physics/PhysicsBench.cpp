// One battle-sized physics frame: 1,000 moving bodies stepped once, then 200 circle overlaps.

#include <benchmark/benchmark.h>

#include <array>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Singleton.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

namespace {

void BM_ThousandBodiesWithTwoHundredOverlaps(benchmark::State& state) {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    SeededRandom random(7);
    for (int i = 0; i < 1000; ++i) {
        GameObject* unit = GameObject::Create("unit");
        unit->GetTransform().SetPosition({random.NextFloat() * 60.0f, random.NextFloat() * 40.0f});
        unit->AddComponent<CircleCollider2D>(0.3f);
        auto* body = unit->AddComponent<Rigidbody2D>();
        body->SetDrag(4.0f);
        body->SetVelocity({random.NextFloat() * 2.0f - 1.0f, random.NextFloat() * 2.0f - 1.0f});
    }
    std::array<Vector2, 200> probes;
    for (Vector2& p : probes) p = {random.NextFloat() * 60.0f, random.NextFloat() * 40.0f};
    std::array<Collider2D*, 64> results{};

    long found = 0;
    for (auto _ : state) {
        Engine::Instance().Step(0.02f);  // one fixed step
        for (const Vector2& p : probes) found += Physics2D::OverlapCircle(p, 1.5f, results);
    }
    benchmark::DoNotOptimize(found);
    state.counters["overlaps/frame"] = 200;
    state.counters["hits/overlap"] =
        benchmark::Counter(static_cast<double>(found) / 200.0, benchmark::Counter::kAvgIterations);
    Engine::Reset();
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_ThousandBodiesWithTwoHundredOverlaps)->Unit(benchmark::kMillisecond);

}  // namespace
