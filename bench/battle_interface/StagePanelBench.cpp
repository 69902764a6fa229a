// The stage panel's frame on a landed window battle of a counting stage (n01 stage 4, extermination: the
// time number, slider, time gauge, cave count and monster count): with the time running, so the number
// and the slider change every few frames, and in the last seconds, where the time gauge paints its
// gradient every frame. Target: 5 us a frame, no allocation (a count or a number is formatted only when
// it changes, and the sprite digits are reused).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "BattleSession.h"
#include "LiveBattle.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameStagePanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/AllocationCounter.h"

namespace {

struct LandedBattle {
    std::FILE* out = std::tmpfile();
    std::unique_ptr<BattleSession> session;
    std::unique_ptr<LiveBattle> battle;
    GameManager* manager = nullptr;
    GameStagePanel* panel = nullptr;

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) battle->Step(1.0f / 60.0f);
    }
    bool Start() {
        platform::Engine::Reset();
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        HeadlessOptions options;
        options.stage = 4;
        session = std::make_unique<BattleSession>(options, false, out);
        battle = std::make_unique<LiveBattle>(*session);
        battle->Start();
        GamePage* page = nullptr;
        for (int frame = 0; frame < 1200 && page == nullptr; ++frame) {
            Step(1);
            manager = BattleSession::Manager();
            GlobalUIManager* stack = GlobalUIManager::Existing();
            page = stack != nullptr ? dynamic_cast<GamePage*>(stack->GetOpenedPage(UIClass::Named("GamePage")))
                                    : nullptr;
        }
        if (page == nullptr || manager == nullptr) return false;
        Step(60);
        const std::vector<OrvAsset::Point> points = manager->Stage->LandingPoints();
        if (points.empty()) return false;
        manager->Land(points.front());
        for (int frame = 0; frame < 600 && !manager->IsLand; ++frame) Step(1);
        // Past the panel's delayed show.
        Step(240);
        panel = dynamic_cast<GameStagePanel*>(page->stagePanel.Get());
        return manager->IsLand && panel != nullptr && panel->IsShown();
    }
};

LandedBattle* Battle() {
    static LandedBattle battle;
    static const bool started = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), battle.Start());
    return started ? &battle : nullptr;
}

// Frames of the panel alone, the battle's clock moved by hand over a window of seconds that ends before
// the time is over, from `left` seconds before the limit.
void StagePanelFrame(benchmark::State& state, float left) {
    LandedBattle* landed = Battle();
    if (landed == nullptr) {
        state.SkipWithError("the battle did not land, or shows no stage panel");
        return;
    }
    GameManager& manager = *landed->manager;
    GameStagePanel& panel = *landed->panel;
    const float start = static_cast<float>(manager.Stage->timeLimit) - left;
    const float dt = 1.0f / 60.0f;
    float t = 0.0f;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        t = std::fmod(t + dt, 5.0f);
        manager.StageTime = manager.PhaseTime = start + t;
        allocations.Count([&] { panel.Process(dt); });
    }
    allocations.Report(state, "allocations", 0.0);
}

void BM_StagePanelTimeRunning(benchmark::State& state) { StagePanelFrame(state, 120.0f); }
void BM_StagePanelTimeAlert(benchmark::State& state) { StagePanelFrame(state, 8.0f); }

BENCHMARK(BM_StagePanelTimeRunning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StagePanelTimeAlert)->Unit(benchmark::kMicrosecond);

} // namespace
