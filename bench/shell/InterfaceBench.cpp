// The page and popup stack's costs: opening a cached page and a new 200-element popup, each within one
// 16 ms frame (target 2 ms), the ordering pass over 30 open elements with child canvases, and an idle
// interface frame, which should allocate nothing.
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "foundation/ShellServices.h"
#include "platform/scene/SceneManager.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/AllocationCounter.h"
#include "BenchShell.h"

namespace {

// Registers templates for a page and a popup, then drives the interface manager through opening,
// ordering and idling. SetUpStack must run first in a benchmark, since the engine, the templates
// and the shell outlive a single run and would carry over the previous one's state. The last part
// of each template path is the class's own kClassName, so the two have to change together. Frame
// moves the engine on by one fixed step, and UntilShown repeats it until a show transition is
// over.
class BenchPage : public UIPage {
public:
    static constexpr const char* kClassName = "BenchPage";
    const char* ClassName() const override { return kClassName; }
};

class BenchPopup : public UIPopup {
public:
    static constexpr const char* kClassName = "BenchPopup";
    const char* ClassName() const override { return kClassName; }
};

// Thirty page classes for the ordering pass.
template <int N> class OrderedPage : public UIPage {
public:
    // The same string ends the template path in RegisterOrdered: for N = 7 the class is
    // OrderedPage7 and its template UI/Page/OrderedPage7.
    static inline const std::string name = "OrderedPage" + std::to_string(N);
    static inline const char* kClassName = name.c_str();
    const char* ClassName() const override { return kClassName; }
};

void Frame() { platform::Engine::Instance().Step(1.0f / 60.0f); }

// Built on first use and then shared by the benchmarks here, so SetUpStack calls Make on the same
// object again for each run.
BenchShell& Shell() {
    static BenchShell shell;
    return shell;
}

// The benchmark library may call a benchmark function several times while it settles on an
// iteration count, so this has to rebuild everything from scratch each time.
void SetUpStack() {
    platform::Engine::Reset();
    platform::Templates::Clear();
    Shell().Make();
    platform::Templates::Register("UI/Page/BenchPage", [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        root.AddComponent<BenchPage>();
    });
    platform::Templates::Register("UI/Popup/BenchPopup", [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        root.AddComponent<BenchPopup>()->layerType = UILayerType::POPUP;
        for (int i = 0; i < 200; ++i) {
            // The children are Element0 to Element199. They are made inside the template's
            // callback, so they hang under the root it is given.
            platform::GameObject::Create("Element" + std::to_string(i), &root.GetTransform())->AddComponent<platform::Image>();
        }
    });
}

// Frames until the element's show transition has ended.
template <class T> void UntilShown(T* element) {
    while (element != nullptr && (element->IsShowing() || !element->IsShown())) Frame();
}

void BM_OpenCachedPage(benchmark::State& state) {
    SetUpStack();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // The page is loaded before the loop, so the timed part covers opening it and not loading it.
    ui->LoadPage(UIClass::Of<BenchPage>(), {});
    for (int i = 0; i < 3; ++i) Frame();
    for (auto _ : state) {
        ui->OpenPage<BenchPage>();
        Frame();  // the show begins a frame later
        UntilShown(ui->GetOpenedPage<BenchPage>());
        // The close is not part of the measured cost, but it must happen in each iteration so that
        // the next one has a closed page to open.
        state.PauseTiming();
        ui->ClosePageImmediately(UIClass::Of<BenchPage>());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCachedPage)->Unit(benchmark::kMillisecond);

void BM_OpenNewPopupOf200Elements(benchmark::State& state) {
    SetUpStack();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    ui->LoadPopup(UIClass::Of<BenchPopup>(), {});
    for (int i = 0; i < 3; ++i) Frame();
    for (auto _ : state) {
        // Filled in by the callback below. It has to be set by the time UntilShown reads it,
        // because a null pointer ends that wait without running a frame.
        BenchPopup* opened = nullptr;
        ui->OpenPopup<BenchPopup>([&](BenchPopup* popup) { opened = popup; });
        UntilShown(opened);
        state.PauseTiming();
        ui->ClosePopupImmediately(opened);
        // One frame runs after the close while the clock is stopped, so whatever the close leaves
        // to that frame is not charged to the next opening.
        Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenNewPopupOf200Elements)->Unit(benchmark::kMillisecond);

// Two folds over the comma operator, each going from the first N to the last. All templates are
// registered before the first page is opened.
template <int... N> void RegisterOrdered(std::integer_sequence<int, N...>) {
    (platform::Templates::Register("UI/Page/" + OrderedPage<N>::name,
                                   [](platform::GameObject& root) {
                                       root.AddComponent<platform::Canvas>();
                                       root.AddComponent<OrderedPage<N>>();
                                       auto* child = platform::GameObject::Create("Child", &root.GetTransform());
                                       auto* canvas = child->AddComponent<platform::Canvas>();
                                       // The child canvas sorts by its own order, 5, instead of
                                       // following its parent, so each page brings a nested canvas
                                       // for the ordering pass to deal with.
                                       canvas->SetOverrideSorting(true);
                                       canvas->SetSortingOrder(5);
                                   }),
     ...);
    (GlobalUIManager::Instance()->OpenPage<OrderedPage<N>>(), ...);
}

void BM_OrderingPassOver30Elements(benchmark::State& state) {
    SetUpStack();
    RegisterOrdered(std::make_integer_sequence<int, 30>{});
    for (int i = 0; i < 6; ++i) Frame();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // No frame runs between calls, so the figure is the pass alone over a stack that stays the
    // same.
    for (auto _ : state) ui->OrderingElements();
    // Taken from the manager and not written as 30, so the report shows how many elements the pass
    // really went over.
    state.counters["elements"] = static_cast<double>(ui->AllElements().size());
}
BENCHMARK(BM_OrderingPassOver30Elements)->Unit(benchmark::kMicrosecond);

void BM_IdleInterfaceFrame(benchmark::State& state) {
    SetUpStack();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    ui->OpenPage<BenchPage>();
    // Ten steps, about 0.17 s of engine time, pass before counting starts, which keeps the page's
    // opening out of the idle figure.
    for (int i = 0; i < 10; ++i) Frame();
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count(&Frame);
    allocations.Report(state, "allocations", 0);
}
BENCHMARK(BM_IdleInterfaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
