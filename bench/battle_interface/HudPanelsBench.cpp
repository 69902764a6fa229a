// The build and command panels on the landed window battle, a frame of each with what it shows: the
// build ring open on an empty tile (its twelve buttons refreshed), the management ring on a tower, and
// the drone, skill and resource panels. Target: 0.05 ms a frame for all of them, no allocation once warm
// (a steady frame formats no text). The baseline is the same frame with nothing selected, where both rings
// stay closed. Each build button's count walks the player's buildings: this battle has few, and a battle
// with many pays that walk per button.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "BattleSession.h"
#include "LiveBattle.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildPanel.h"
#include "battle/interface/GameControlPanel.h"
#include "battle/interface/GameDronePanel.h"
#include "battle/interface/GameManagementPanel.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameResourcePanel.h"
#include "battle/interface/GameSkillPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/EventHandlers.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/AllocationCounter.h"

namespace {

struct LandedBattle {
    std::FILE* out = std::tmpfile();
    std::unique_ptr<BattleSession> session;
    std::unique_ptr<LiveBattle> battle;
    GamePage* page = nullptr;
    GameManager* manager = nullptr;
    GamePlayer* player = nullptr;
    OrvAsset::Point emptyTile = OrvAsset::Point::max;
    OrvAsset::Point towerTile = OrvAsset::Point::max;

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) battle->Step(1.0f / 60.0f);
    }
    std::optional<OrvAsset::Point> FreeTile(OrvAsset::Point near) const {
        std::optional<OrvAsset::Point> best;
        long long bestDistance = 0;
        for (const OrvAsset::Point& point : manager->Stage->GroundPoints()) {
            const long long dx = point.x - near.x;
            const long long dy = point.y - near.y;
            if (dx % 2 != 0 || dy % 2 != 0 || !manager->CanBuildAt(point)) continue;
            if (!best || dx * dx + dy * dy < bestDistance) {
                best = point;
                bestDistance = dx * dx + dy * dy;
            }
        }
        return best;
    }
    bool Start() {
        platform::Engine::Reset();
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        session = std::make_unique<BattleSession>(HeadlessOptions{}, false, out);
        battle = std::make_unique<LiveBattle>(*session);
        battle->Start();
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
        Step(240);
        player = dynamic_cast<GamePlayer*>(manager->Player.Get());
        if (!manager->IsLand || player == nullptr) return false;
        player->ModifyResource(10000.0f);
        const std::optional<OrvAsset::Point> tower = FreeTile(points.front());
        int price = 0;
        if (!tower || player->Build(0, *tower, price) == nullptr) return false;
        towerTile = *tower;
        Step(600);
        const std::optional<OrvAsset::Point> empty = FreeTile(points.front());
        if (!empty) return false;
        emptyTile = *empty;
        return true;
    }
    // A tap through the page's grid handler, as the touch panel hands it over.
    void Tap(OrvAsset::Point point) {
        platform::PointerEventData data;
        const platform::Vector2 world = point.ToVector();
        page->TouchGrid(&data, GamePage::TouchType::Down, point, {world.x, world.y, 0.0f});
        page->TouchGrid(&data, GamePage::TouchType::Up, point, {world.x, world.y, 0.0f});
        // The ring opens on the next frames; its transition runs out before the measured ones.
        Step(60);
    }
};

// One battle for every case; null when it did not land.
LandedBattle* Battle() {
    static LandedBattle battle;
    static const bool started = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), battle.Start());
    return started ? &battle : nullptr;
}

void PanelsFrame(benchmark::State& state, int selection) {
    LandedBattle* landed = Battle();
    if (landed == nullptr) {
        state.SkipWithError("the battle did not land");
        return;
    }
    LandedBattle& battle = *landed;
    battle.page->CancelEntitySelection();
    battle.Step(30);
    if (selection == 1) battle.Tap(battle.emptyTile);
    if (selection == 2) battle.Tap(battle.towerTile);
    GameUIManager& ui = *battle.manager->UIManager();
    GamePage& page = *battle.page;
    const auto* build = dynamic_cast<GameBuildPanel*>(ui.buildPanel.Get());
    const auto* management = dynamic_cast<GameManagementPanel*>(ui.managementPanel.Get());
    const bool buildOpen = build != nullptr && build->controlPanel && build->controlPanel->IsShown();
    const bool managementOpen = management != nullptr && management->controlPanel && management->controlPanel->IsShown();
    if (buildOpen != (selection == 1) || managementOpen != (selection == 2)) {
        state.SkipWithError("the rings are not as the case asks");
        return;
    }
    const float dt = 1.0f / 60.0f;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        allocations.Count([&] {
            ui.buildPanel->Process(dt);
            ui.managementPanel->Process(dt);
            page.dronePanel->Process(dt);
            page.skillPanel->Process(dt);
            page.resourcePanel->Process(dt);
        });
    }
    allocations.Report(state, "allocations", 0.0);
}

void BM_HudPanelsBuildRingOpen(benchmark::State& state) { PanelsFrame(state, 1); }
void BM_HudPanelsManagementRingOpen(benchmark::State& state) { PanelsFrame(state, 2); }
void BM_HudPanelsBaseline(benchmark::State& state) { PanelsFrame(state, 0); }

BENCHMARK(BM_HudPanelsBuildRingOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPanelsManagementRingOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPanelsBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
