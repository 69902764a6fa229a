// The battle page's own frame once landed: its Process over its seventeen panels (the sixteen HUD panels
// and a stage panel, each counting what it hears) with a touch on the map every frame, alternating press
// and release, plus the touch panel's finger check. Target: 0.05 ms a frame, no allocation once warm. No
// floor exists below the page's own work; the baseline is the same frame without the touches.
#include <benchmark/benchmark.h>

#include "PageBattle.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GamePage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/EventHandlers.h"
#include "support/AllocationCounter.h"

namespace {

// A panel that only counts its frames, as a HUD panel's cheapest Process would.
class CountingPanel final : public GamePanel {
public:
    void Process(float) override { ++frames; }
    long long frames = 0;
};

// The landed battle with seventeen panels in place of the page's, the stage panel's place included.
bool StartWithCountingPanels(PageBattle& battle) {
    if (!battle.Start(HeadlessOptions{}, 120)) return false;
    battle.page->gamePanels.clear();
    for (int i = 0; i < 17; ++i) {
        battle.page->gamePanels.emplace_back(platform::GameObject::Create("panel")->AddComponent<CountingPanel>());
    }
    return true;
}

void PageFrame(benchmark::State& state, bool touches) {
    // Never destroyed: at exit the statics its start made (the engine's, the resources') go before it.
    static PageBattle& battle = *new PageBattle;
    static const bool started = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), StartWithCountingPanels(battle));
    if (!started) {
        state.SkipWithError("the battle did not land");
        return;
    }
    GamePage& page = *battle.page;
    platform::PointerEventData data;
    data.position = {640.0f, 360.0f};
    allocationcounter::FrameAllocations allocations;
    long long frame = 0;
    for (auto _ : state) {
        allocations.Count([&] {
            if (touches) {
                frame % 2 == 0 ? page.OnTouchDown(data) : page.OnTouchUp(data);
            }
            page.Process(1.0f / 60.0f);
        });
        ++frame;
    }
    allocations.Report(state, "allocations", 0.0);
}

void BM_PageFrameWithTouches(benchmark::State& state) { PageFrame(state, true); }
void BM_PageFrameBaseline(benchmark::State& state) { PageFrame(state, false); }

BENCHMARK(BM_PageFrameWithTouches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageFrameBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
