// The battle page's own frame once landed: its Process over its seventeen panels (the sixteen HUD panels
// and a stage panel, each counting what it hears) with a touch on the map every frame, alternating press
// and release, plus the touch panel's finger check. Target: 0.05 ms a frame, no allocation once warm. No
// floor exists below the page's own work; the baseline is the same frame without the touches.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BattleSession.h"
#include "LiveBattle.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/EventHandlers.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/AllocationCounter.h"

namespace {

// A panel that only counts its frames, as a HUD panel's cheapest Process would.
class CountingPanel final : public GamePanel {
public:
    void Process(float) override { ++frames; }
    long long frames = 0;
};

struct PageBattle {
    std::FILE* out = std::tmpfile();
    std::unique_ptr<BattleSession> session;
    std::unique_ptr<LiveBattle> battle;
    GamePage* page = nullptr;
    GameManager* manager = nullptr;

    bool Start() {
        platform::Engine::Reset();
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        session = std::make_unique<BattleSession>(HeadlessOptions{}, false, out);
        battle = std::make_unique<LiveBattle>(*session);
        battle->Start();
        for (int frame = 0; frame < 1200 && page == nullptr; ++frame) {
            battle->Step(1.0f / 60.0f);
            manager = BattleSession::Manager();
            GlobalUIManager* stack = GlobalUIManager::Existing();
            page = stack != nullptr ? dynamic_cast<GamePage*>(stack->GetOpenedPage(UIClass::Named("GamePage")))
                                    : nullptr;
        }
        if (page == nullptr || manager == nullptr) return false;
        for (int frame = 0; frame < 60; ++frame) battle->Step(1.0f / 60.0f);
        const std::vector<OrvAsset::Point> points = manager->Stage->LandingPoints();
        if (points.empty()) return false;
        manager->Land(points.front());
        for (int frame = 0; frame < 600 && !manager->IsLand; ++frame) battle->Step(1.0f / 60.0f);
        for (int frame = 0; frame < 120; ++frame) battle->Step(1.0f / 60.0f);
        if (!manager->IsLand) return false;
        // Seventeen panels, the stage panel's place included.
        page->gamePanels.clear();
        for (int i = 0; i < 17; ++i) {
            page->gamePanels.emplace_back(platform::GameObject::Create("panel")->AddComponent<CountingPanel>());
        }
        return true;
    }
};

void PageFrame(benchmark::State& state, bool touches) {
    static PageBattle battle;
    static const bool started = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), battle.Start());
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
