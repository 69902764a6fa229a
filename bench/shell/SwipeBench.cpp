// One frame of a swipe under the finger: the event system's drag reaches the panel, which lays out its five
// item views and refreshes each for its index. No floor exists (the layout is the work); the baseline is the
// same interface frame with the finger held still, which sends no drag. The panel's layout allocates nothing:
// the counts are the event system's (its frame with a held pointer, and its dispatch of the drag).
#include <benchmark/benchmark.h>

#include "BenchShell.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/EventSystem.h"
#include "shell/widgets/SwipePanel.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

class BenchView : public SwipeComponent {
public:
    void Refresh(int index) override { shown = index; }
    int shown = 0;
};

BenchShell& Shell() {
    static BenchShell shell;
    return shell;
}

void Frame(platform::Vector2 pointer) {
    platform::Input::BeginFrame();
    platform::Input::SetMousePosition(pointer);
    platform::Input::SetMouseButton(0, true);
    platform::Engine::Instance().Step(1.0f / 60.0f);
}

void BM_SwipeDragFrame(benchmark::State& state) {
    platform::Engine::Reset();
    platform::Input::Reset();
    Shell().Make();
    platform::Screen::SetResolution(1280, 720);
    platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* object = platform::GameObject::Create("Panel", &canvas->GetTransform());
    object->SetActive(false);
    platform::RectTransform::Of(*object).SetSizeDelta({1280, 720});
    object->AddComponent<platform::Image>();
    SwipePanel* panel = object->AddComponent<SwipePanel>();
    for (int i = 0; i < 5; ++i) {
        auto* view = platform::GameObject::Create("View", &object->GetTransform())->AddComponent<BenchView>();
        panel->components.emplace_back(view);
    }
    panel->spacing = 300.0f;
    panel->indexRange = {0, 99};
    panel->isLoop = true;
    panel->restrictFactor = 0.8f;
    object->SetActive(true);

    platform::Vector2 pointer{640, 360};
    Frame(pointer);
    pointer.x -= 40.0f;
    Frame(pointer);  // the drag has begun
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    allocationcounter::FrameAllocations still;
    float step = -7.0f;
    for (auto _ : state) {
        if (pointer.x < 100.0f || pointer.x > 1180.0f) step = -step;
        pointer.x += step;
        timer.Measured("drag", [&] { allocations.Count([&] { Frame(pointer); }); });
        timer.Baseline("drag", [&] { still.Count([&] { Frame(pointer); }); });
        timer.EndIteration(state);
    }
    benchmark::DoNotOptimize(panel->position);
    timer.Report(state);
    allocations.Report(state, "allocations", 8);
    still.Report(state, "still_allocations", 5);
    platform::Input::Reset();
    platform::Engine::Reset();
}
BENCHMARK(BM_SwipeDragFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
