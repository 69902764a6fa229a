// The pointer over a screen of 500 standard buttons: each frame the event system hit-tests the pointer
// and sends the hover change, the press or the release with its click to the buttons (their sounds,
// animations and hover count). Target: 0.2 ms a frame. The floor is the hit test alone at the same
// points, the least any dispatch costs. Allocations are counted for the measured frame (the buttons'
// sounds and animations start there), for the hit test alone, and for a frame at rest after it (the
// pointer still, nothing pressed or released): the last two allocate nothing once warm.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchShell.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycast.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "shell/widgets/CommonButton.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr float kCell = 32.0f;

BenchShell& Shell() {
    static BenchShell shell;
    return shell;
}

// 500 buttons of 30 x 30 pixels on a 25 x 20 grid; their curves are their own, so no asset is read.
platform::EventSystem* SetUpButtons(std::vector<platform::Vector2>& centres) {
    platform::Engine::Reset();
    platform::Input::Reset();
    platform::Screen::SetResolution(kColumns * int(kCell), kRows * int(kCell));
    Shell().Make();
    auto* events = platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    events->SetEnabled(false);  // driven by hand, once a frame
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    CommonButtonData curves{OrvAsset::FromToCurve::DefaultLinear(), OrvAsset::FromToCurve::DefaultLinear(),
                            OrvAsset::WeightCurve::DefaultLinear()};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            platform::GameObject* object = platform::GameObject::Create("Button", &canvas->GetTransform());
            object->SetActive(false);
            object->AddComponent<platform::Image>();
            platform::RectTransform& rect = platform::RectTransform::Of(*object);
            const platform::Vector2 centre{(float(column) + 0.5f) * kCell, (float(row) + 0.5f) * kCell};
            rect.SetAnchoredPosition({centre.x - kColumns * kCell / 2, centre.y - kRows * kCell / 2});
            rect.SetSizeDelta({kCell - 2, kCell - 2});
            object->AddComponent<platform::Button>();
            auto* button = object->AddComponent<CommonButton>();
            button->data = curves;
            button->onOverSound = true;
            object->SetActive(true);
            centres.push_back(centre);
        }
    }
    platform::Engine::Instance().Step(1.0f / 60.0f);
    return events;
}

// Frame n: the pointer on the n-th button (every frame a new one), pressed on even frames, released on odd.
void Input(const std::vector<platform::Vector2>& centres, size_t frame) {
    platform::Input::BeginFrame();
    platform::Input::SetMousePosition(centres[(frame / 2 * 7) % centres.size()]);
    platform::Input::SetMouseButton(0, frame % 2 == 0);
}

void BM_PointerOver500Buttons(benchmark::State& state) {
    std::vector<platform::Vector2> centres;
    platform::EventSystem* events = SetUpButtons(centres);
    std::vector<platform::Graphic*> hits;
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations frameAllocations;
    allocationcounter::FrameAllocations raycastAllocations;
    allocationcounter::FrameAllocations restAllocations;
    size_t frame = 0;
    for (auto _ : state) {
        Input(centres, frame);
        timer.Measured("", [&] { frameAllocations.Count([&] { events->Process(); }); });
        timer.Floor("", [&] {
            raycastAllocations.Count(
                [&] { platform::GraphicRaycast::RaycastAll(platform::Input::MousePosition(), hits); });
        });
        benchmark::DoNotOptimize(hits.data());
        platform::Engine::Instance().Step(1.0f / 60.0f);  // the animations move on
        platform::Input::BeginFrame();
        restAllocations.Count([&] { events->Process(); });
        timer.EndIteration(state);
        ++frame;
    }
    timer.Report(state);
    frameAllocations.Report(state, "allocs_per_frame", 0.0);
    raycastAllocations.Report(state, "raycast_allocs_per_frame", 0.0);
    restAllocations.Report(state, "rest_allocs_per_frame", 0.0);
    state.counters["buttons"] = static_cast<double>(centres.size());
}
BENCHMARK(BM_PointerOver500Buttons)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
