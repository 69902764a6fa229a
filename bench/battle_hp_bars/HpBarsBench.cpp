// 400 hit-point bars (5 % of them hit each frame, every bar processed) and 150 time gauges counting down,
// as a crowded battle's entities and owners feed them: target under 0.1 ms a frame and no allocation once
// warm. The bars and gauges are built from nodes of the bundled shapes; the frame is the bars' Refresh and
// Process and the gauges' Refresh, which redraw and write labels only on a change.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/entities/GameHpBar.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTimeGauge.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/AllocationCounter.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kBars = 400;
constexpr int kGauges = 150;
constexpr int kHitPerFrame = kBars / 20;
constexpr float kFrame = 1.0f / 60.0f;

const char* const kBarNode = R"({"name": "HpBar", "position": [0, 0.43], "components": [{"class": "GameHpBar",
    "spriteFill": "Fill", "spriteFillWidth": 0.5, "shieldSpriteBackground": "ShieldBack",
    "shieldSpriteFill": "ShieldFill", "shieldSpriteFillWidth": 0.5, "maintainTime": 2}],
    "children": [
      {"name": "Back", "scale": [0.56, 1], "components": [{"class": "SpriteRenderer", "sprite": "back", "sortingOrder": 100}]},
      {"name": "Fill", "scale": [0.5, 1], "components": [{"class": "SpriteRenderer", "sprite": "fill", "sortingOrder": 101}]},
      {"name": "ShieldBack", "position": [0, 0.1], "scale": [0.56, 1], "components": [{"class": "SpriteRenderer", "sprite": "sback", "sortingOrder": 100}]},
      {"name": "ShieldFill", "position": [0, 0.1], "scale": [0.5, 1], "components": [{"class": "SpriteRenderer", "sprite": "sfill", "sortingOrder": 101}]}]})";

const char* const kGaugeNode = R"({"name": "BuildTimeGauge", "components": [{"class": "GameTimeGauge",
    "gauge": "Fill", "gaugeWidth": 0.8, "text": "Seconds"}],
    "children": [
      {"name": "Back", "position": [0, -0.42], "scale": [0.86, 1], "components": [{"class": "SpriteRenderer", "sprite": "back", "sortingOrder": 100}]},
      {"name": "Fill", "position": [0, -0.42], "scale": [0.8, 1], "components": [{"class": "SpriteRenderer", "sprite": "fill", "sortingOrder": 101}]},
      {"name": "Seconds", "position": [0, -0.42], "components": [{"class": "Text"}]}]})";

template <class T> T* Build(const Json& node, platform::Transform* parent) {
    auto made = platform::GameObject::CreateDetached(node["name"].get<std::string>());
    GameScene::FillObject(node, *made);
    platform::GameObject* object = platform::GameObject::Attach(std::move(made), parent);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

struct Crowd {
    std::vector<GameHpBar*> bars;
    std::vector<int> hp;
    std::vector<GameTimeGauge*> gauges;
    std::vector<float> left;
    int next = 0;

    bool Make() {
        platform::Engine::Reset();
        // Any class will do: the first call registers the battle's scene classes.
        GameScene::ResetComponentsForTests();
        platform::GameObject* root = platform::GameObject::Create("Battle");
        const Json bar = Json::parse(kBarNode);
        const Json gauge = Json::parse(kGaugeNode);
        for (int i = 0; i < kBars; ++i) {
            platform::GameObject* entity = platform::GameObject::Create("Entity", &root->GetTransform());
            GameHpBar* made = Build<GameHpBar>(bar, &entity->GetTransform());
            if (made == nullptr) return false;
            made->Set(true, 1000, 1000, i % 4 == 0 ? 200 : 0, i % 4 == 0 ? 200 : 0);
            bars.push_back(made);
            hp.push_back(1000);
        }
        for (int i = 0; i < kGauges; ++i) {
            GameTimeGauge* made = Build<GameTimeGauge>(gauge, &root->GetTransform());
            if (made == nullptr) return false;
            made->Activate({static_cast<float>(i), 0.0f, 0.0f});
            gauges.push_back(made);
            // Staggered, so that a few whole seconds turn every frame.
            left.push_back(5.0f + static_cast<float>(i) * 0.37f);
        }
        return true;
    }

    void Frame() {
        for (int i = 0; i < kHitPerFrame; ++i) {
            const size_t hit = static_cast<size_t>((next + i * 19) % kBars);
            hp[hit] = hp[hit] > 1 ? hp[hit] - 1 : 1000;
        }
        next = (next + 1) % kBars;
        for (size_t i = 0; i < bars.size(); ++i) {
            bars[i]->Refresh(hp[i], 1000, i % 4 == 0 ? 200 : 0, i % 4 == 0 ? 200 : 0);
            bars[i]->Process(kFrame);
        }
        for (size_t i = 0; i < gauges.size(); ++i) {
            left[i] = left[i] > kFrame ? left[i] - kFrame : 60.0f;
            gauges[i]->Refresh(left[i], 60.0f);
        }
    }
};

void BM_HpBarsAndTimeGauges(benchmark::State& state) {
    Crowd crowd;
    if (!crowd.Make()) {
        state.SkipWithError("the bars were not built");
        return;
    }
    // Warm: every bar shown and hidden once, every label written.
    for (int frame = 0; frame < 300; ++frame) crowd.Frame();
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([&] { crowd.Frame(); });
    allocations.Report(state, "allocations", 0.0);
    int shown = 0;
    for (const GameHpBar* bar : crowd.bars) shown += bar->IsShown() ? 1 : 0;
    state.counters["bars_shown"] = shown;
    platform::Engine::Reset();
}
BENCHMARK(BM_HpBarsAndTimeGauges)->Unit(benchmark::kMicrosecond);

} // namespace
