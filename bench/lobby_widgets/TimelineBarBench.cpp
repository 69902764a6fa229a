// The timeline bar with about 60 items on it (the dots and the clips a second apart within a span of
// 50 s of a 180 s stage), refreshed frame after frame as the stage time runs. Target: under 0.05 ms a frame
// and no allocation once the pools are warm. The baseline is a refresh at a time past every item.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "lobby/widgets/TimelineBar.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpan = 50.0f;

const char* const kBar = R"({
  "name": "Bar",
  "components": [
    { "class": "RectTransform" },
    { "class": "TimelineBar",
      "smallDotTemplate": { "parent": "Items", "object": { "name": "SmallDot",
        "components": [{ "class": "RectTransform" }, { "class": "Image" }, { "class": "TimelineDot" }] } },
      "largeDotTemplate": { "parent": "Items", "object": { "name": "LargeDot",
        "components": [{ "class": "RectTransform" }, { "class": "Image" }, { "class": "TimelineDot", "textTime": "Time" }],
        "children": [{ "name": "Time", "components": [{ "class": "RectTransform" }, { "class": "Text" }] }] } },
      "iconTemplate": { "parent": "Items", "object": { "name": "Icon",
        "components": [{ "class": "RectTransform" },
                       { "class": "TimelineIcon", "spriteLargeUnit": "plate_large", "spriteNormalUnit": "plate_normal",
                         "imageBack": "Back", "image": "Back/Monster", "textCount": "Count" }],
        "children": [
          { "name": "Back", "components": [{ "class": "RectTransform" }, { "class": "Image" }],
            "children": [{ "name": "Monster", "components": [{ "class": "RectTransform" }, { "class": "Image" }] }] },
          { "name": "Count", "components": [{ "class": "RectTransform" }, { "class": "Text" }] }] } } }
  ],
  "children": [{ "name": "Items", "components": [{ "class": "RectTransform" }] }]
})";

struct Scene {
    TimelineBar* bar = nullptr;
    GameStage* stage = nullptr;
};

Scene Build() {
    static const bool loaded = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), true);
    (void)loaded;
    platform::Engine::Reset();
    platform::ObjectLayout::RegisterClassAfterChildren("TimelineBar", &TimelineBar::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("TimelineDot", &TimelineDot::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("TimelineIcon", &TimelineIcon::Read);
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    Scene scene;
    platform::GameObject* bar = platform::ObjectLayout::Build(nlohmann::ordered_json::parse(kBar), &canvas->GetTransform());
    scene.bar = bar != nullptr ? bar->GetComponent<TimelineBar>() : nullptr;
    scene.stage = platform::GameObject::Create("Stage")->AddComponent<GameStage>();
    scene.stage->timeLimit = 180;
    auto& clips = scene.stage->GetMonsterSequence(MasterDifficultyType::Normal)->Clips();
    for (int i = 0; i < 180; ++i) {
        GameMonsterGenerationClip clip;
        clip.time = i;
        clip.id = i % 3 == 0 ? "mo_crawler" : "mo_no_such_monster";
        clip.count = 1 + i % 4;
        clip.isShield = i % 5 == 0;
        clips.push_back(clip);
    }
    return scene;
}

// Runs the stage time over its first second again and again (a rewind at each wrap), so 60 or 61 items
// sit on the bar; Arg(0) refreshes at a time past every item.
void BM_TimelineBarRefresh(benchmark::State& state) {
    Scene scene = Build();
    if (scene.bar == nullptr) {
        state.SkipWithError("no timeline bar");
        return;
    }
    const bool pastEverything = state.range(0) == 0;
    scene.bar->Initialize(scene.stage, MasterDifficultyType::Normal);
    // One whole pass warms the pools.
    for (float t = 0.0f; t < 180.0f; t += kFrame) scene.bar->Refresh({0.0f, 520.0f}, kSpan, t);
    scene.bar->Rewind();
    float t = pastEverything ? 1000.0f : 0.0f;
    scene.bar->Refresh({0.0f, 520.0f}, kSpan, t);
    state.counters["items"] = static_cast<double>(scene.bar->Dots().size() + scene.bar->Icons().size());
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        if (!pastEverything) {
            t += kFrame;
            if (t >= 1.0f) {
                t = 0.0f;
                scene.bar->Rewind();
            }
        }
        allocations.Count([&] { scene.bar->Refresh({0.0f, 520.0f}, kSpan, t); });
    }
    allocations.Report(state, "allocations", 0.0);
    platform::Engine::Reset();
}
BENCHMARK(BM_TimelineBarRefresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
