// The build and command panels on the landed window battle, a frame of each with what it shows: the
// build ring open on an empty tile (its twelve buttons refreshed), the management ring on a tower, the
// sketch panel and the drone, skill and resource panels. Target: 0.05 ms a frame for all of them, no
// allocation once warm (a steady frame formats no text). The baseline is the same frame with nothing
// selected, where both rings stay closed. Two battles: the bundled stage of the window, whose deck fills
// few of the build ring's buttons, and the heavy battle (its stage and crowd, bench/battle_heavy_frame),
// where the player's deck fills all twelve and some 150 buildings stand, so every button prices and
// counts a building among many.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "PageBattle.h"
#include "battle_heavy_frame/HeavyCrowd.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildComponent.h"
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
#include "platform/ui/events/EventHandlers.h"
#include "playerdata/UserData.h"
#include "support/AllocationCounter.h"

namespace {

enum class Kind { Bundled, Heavy };

// Twelve deck slots open (the three bought with the record's gold) and filled from the heavy battle's
// buildings.
bool TwelveSlotDeck(UserData& user, std::string& error) {
    user.ModifyGold(1'000'000);
    for (int number = 10; number <= 12; ++number) {
        if (user.UnlockBuildingSlot(number) != ResultCode::Success) {
            error = "building slot " + std::to_string(number) + " cannot be bought";
            return false;
        }
    }
    const int deck = user.GameBuildingDeck();
    user.ClearBuildingDeck(deck);
    int slot = 0;
    for (const std::string& id : heavybattle::BuildingIds()) {
        if (slot == UserData::BUILDING_SLOT_COUNT) break;
        if (user.SetBuildingSlot(deck, slot, id) == ResultCode::Success) ++slot;
    }
    if (slot < UserData::BUILDING_SLOT_COUNT) {
        error = "the deck holds " + std::to_string(slot) + " buildings";
        return false;
    }
    return true;
}

struct LandedBattle {
    PageBattle landed;
    heavybattle::Crowd crowd;
    OrvAsset::Point emptyTile = OrvAsset::Point::max;
    OrvAsset::Point towerTile = OrvAsset::Point::max;
    std::string error;

    std::optional<OrvAsset::Point> FreeTile(OrvAsset::Point near) const {
        std::optional<OrvAsset::Point> best;
        long long bestDistance = 0;
        for (const OrvAsset::Point& point : landed.manager->Stage->GroundPoints()) {
            const long long dx = point.x - near.x;
            const long long dy = point.y - near.y;
            if (dx % 2 != 0 || dy % 2 != 0 || !landed.manager->CanBuildAt(point)) continue;
            if (!best || dx * dx + dy * dy < bestDistance) {
                best = point;
                bestDistance = dx * dx + dy * dy;
            }
        }
        return best;
    }
    bool Fail(const char* why) {
        error = why;
        return false;
    }
    bool Start(Kind kind) {
        const bool heavy = kind == Kind::Heavy;
        if (!landed.Start(heavy ? heavybattle::Options() : HeadlessOptions{}, 240,
                          heavy ? BattleSession::PreparePlayer(TwelveSlotDeck) : BattleSession::PreparePlayer())) {
            return Fail("the battle did not land");
        }
        GameManager& manager = *landed.manager;
        if (heavy && !crowd.Make(manager, error)) return false;
        const OrvAsset::Point landing = manager.Stage->LandingPoints().front();
        landed.player->ModifyResource(10000.0f);
        const std::optional<OrvAsset::Point> tower = FreeTile(landing);
        int price = 0;
        if (!tower || landed.player->Build(0, *tower, price) == nullptr) return Fail("no tower was built");
        towerTile = *tower;
        // The tower goes up; in the heavy battle the pools grow and the crowd meets the base meanwhile.
        for (int frame = 0; frame < heavybattle::kWarmUp; ++frame) {
            if (heavy) crowd.TopUpBullets();
            landed.Step(1);
        }
        const std::optional<OrvAsset::Point> empty = FreeTile(landing);
        if (!empty) return Fail("no empty tile is left");
        emptyTile = *empty;
        return true;
    }
    // A tap through the page's grid handler, as the touch panel hands it over.
    void Tap(OrvAsset::Point point) {
        platform::PointerEventData data;
        const platform::Vector2 world = point.ToVector();
        landed.page->TouchGrid(&data, GamePage::TouchType::Down, point, {world.x, world.y, 0.0f});
        landed.page->TouchGrid(&data, GamePage::TouchType::Up, point, {world.x, world.y, 0.0f});
        // The ring opens on the next frames; its transition runs out before the measured ones.
        landed.Step(60);
    }
};

// One battle at a time (each starts the engine anew), kept while the cases ask for the same kind.
LandedBattle* Battle(Kind kind) {
    // Never destroyed: at exit the statics its start made (the engine's, the resources') go before it.
    static std::unique_ptr<LandedBattle>& battle = *new std::unique_ptr<LandedBattle>;
    static std::optional<Kind> current;
    static const bool loaded = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), true);
    (void)loaded;
    if (current != kind) {
        battle.reset();
        battle = std::make_unique<LandedBattle>();
        current = kind;
        battle->Start(kind);
    }
    return battle.get();
}

void PanelsFrame(benchmark::State& state, Kind kind, int selection) {
    LandedBattle& battle = *Battle(kind);
    if (!battle.error.empty()) {
        state.SkipWithError(battle.error.c_str());
        return;
    }
    battle.landed.page->CancelEntitySelection();
    battle.landed.Step(30);
    if (selection == 1) battle.Tap(battle.emptyTile);
    if (selection == 2) battle.Tap(battle.towerTile);
    GameUIManager& ui = *battle.landed.manager->UIManager();
    GamePage& page = *battle.landed.page;
    const auto* build = dynamic_cast<GameBuildPanel*>(ui.buildPanel.Get());
    const auto* management = dynamic_cast<GameManagementPanel*>(ui.managementPanel.Get());
    const bool buildOpen = build != nullptr && build->controlPanel && build->controlPanel->IsShown();
    const bool managementOpen = management != nullptr && management->controlPanel && management->controlPanel->IsShown();
    if (buildOpen != (selection == 1) || managementOpen != (selection == 2)) {
        state.SkipWithError("the rings are not as the case asks");
        return;
    }
    int filled = 0;
    if (build != nullptr) {
        for (const platform::Ref<GameBuildComponent>& button : build->buildButtons) filled += button && button->IsValid();
    }
    if (kind == Kind::Heavy && filled != UserData::BUILDING_SLOT_COUNT) {
        state.SkipWithError("the heavy battle's build ring does not hold twelve buildings");
        return;
    }
    IGamePanel* sketch = ui.sketchPanel.Get();
    const float dt = 1.0f / 60.0f;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        allocations.Count([&] {
            ui.buildPanel->Process(dt);
            ui.managementPanel->Process(dt);
            if (sketch != nullptr) sketch->Process(dt);
            page.dronePanel->Process(dt);
            page.skillPanel->Process(dt);
            page.resourcePanel->Process(dt);
        });
    }
    allocations.Report(state, "allocations", 0.0);
    state.counters["filled_buttons"] = filled;
    state.counters["player_buildings"] = double(battle.landed.player->Buildings().size());
    state.counters["ally_buildings"] = battle.landed.manager->AllyBuildingCount();
}

void BM_HudPanelsBuildRingOpen(benchmark::State& state) { PanelsFrame(state, Kind::Bundled, 1); }
void BM_HudPanelsManagementRingOpen(benchmark::State& state) { PanelsFrame(state, Kind::Bundled, 2); }
void BM_HudPanelsBaseline(benchmark::State& state) { PanelsFrame(state, Kind::Bundled, 0); }
void BM_HudPanelsHeavyBuildRingOpen(benchmark::State& state) { PanelsFrame(state, Kind::Heavy, 1); }
void BM_HudPanelsHeavyManagementRingOpen(benchmark::State& state) { PanelsFrame(state, Kind::Heavy, 2); }
void BM_HudPanelsHeavyBaseline(benchmark::State& state) { PanelsFrame(state, Kind::Heavy, 0); }

BENCHMARK(BM_HudPanelsBuildRingOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPanelsManagementRingOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPanelsBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPanelsHeavyBuildRingOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPanelsHeavyManagementRingOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPanelsHeavyBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
