// Items placed before landing on the window battle, before it lands: the target points of a wall item
// with 30 previews standing, and turning 30 wall previews into buildings at the landing start. Target:
// 0.5 ms each. The stage's size is reported as "cells".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "PageBattle.h"
#include "support/AllocationCounter.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayerItemRecord.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GameItemPanel.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"

namespace {

constexpr size_t kPreviews = 30;

struct PlacingBattle : PageBattle {
    GamePlayerItemInfo wall;
    std::vector<GamePage::ItemPreview> previews;

    bool Start() {
        platform::Engine::Reset();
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
        UserDataRecords::ItemInfo saved;
        saved.gd = "bench";
        saved.id = "it_barricade";
        const std::optional<GamePlayerItemInfo> record = MakeGamePlayerItemInfo(saved, 0);
        if (!record) return false;
        wall = *record;
        const auto* stage = dynamic_cast<const GameStage*>(manager->Stage.Get());
        for (const OrvAsset::Point& point : stage->BuildablePointSet) {
            if (previews.size() == kPreviews) break;
            if (manager->CanBuildAt(point)) previews.push_back({point, wall, {point}, {}});
        }
        return previews.size() == kPreviews;
    }
};

PlacingBattle* Battle() {
    // Never destroyed: at exit the statics its start made (the engine's, the resources') go before it.
    static PlacingBattle& battle = *new PlacingBattle;
    static const bool started = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), battle.Start());
    return started ? &battle : nullptr;
}

void BM_ItemTargetPoints(benchmark::State& state) {
    PlacingBattle* placing = Battle();
    if (placing == nullptr) {
        state.SkipWithError("the battle did not open its page");
        return;
    }
    GamePage& page = *placing->page;
    page.itemPreviewMap = placing->previews;
    size_t shown = 0;
    for (auto _ : state) {
        const std::vector<OrvAsset::Point> targets = page.ItemTargetPoints(placing->wall);
        shown = targets.size();
        benchmark::DoNotOptimize(shown);
    }
    const auto* stage = dynamic_cast<const GameStage*>(placing->manager->Stage.Get());
    state.counters["cells"] = double(stage->GroundPointSet.size() + stage->WallPointSet.size() + stage->WaterPointSet.size());
    state.counters["targets"] = double(shown);
    page.itemPreviewMap.clear();
}

void BM_ActivateThirtyItems(benchmark::State& state) {
    PlacingBattle* placing = Battle();
    if (placing == nullptr) {
        state.SkipWithError("the battle did not open its page");
        return;
    }
    GamePage& page = *placing->page;
    // The first round also loads the templates and the drop's look: allocations count from the second.
    std::int64_t allocations = 0;
    int counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.itemPreviewMap = placing->previews;
        const std::int64_t before = allocationcounter::Count();
        state.ResumeTiming();
        page.ActivateItems();
        state.PauseTiming();
        if (counted++ > 0) allocations += allocationcounter::Count() - before;
        // The drops land first, then the walls go, so the next round starts on free cells.
        placing->Step(90);
        for (const GamePage::ItemCreation& creation : page.ItemCreations()) {
            if (GameEntity* entity = creation.entity.Get()) entity->Deactivate();
        }
        page.itemPreviewMap.clear();
        placing->Step(1);
        state.ResumeTiming();
    }
    if (counted > 1) state.counters["allocations_per_item"] = double(allocations) / double((counted - 1) * kPreviews);
}

BENCHMARK(BM_ItemTargetPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActivateThirtyItems)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
