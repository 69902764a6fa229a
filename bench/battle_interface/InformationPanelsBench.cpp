// The HUD's information panels on the landed window battle, each frame as a running battle feeds it: the
// status panel re-reading a selected building at 100 Hz, the statistics list ranking 150 actors once a
// second, the timeline over a wave sequence of 200 clips, and a row of 20 time icons. Target: under
// 0.1 ms a frame each, no allocation once warm (a label is formatted only when its number changes, and the
// timeline's items come from pools).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "PageBattle.h"
#include "battle/entities/GameBuilding.h"
#include "battle/interface/GameStageInformationPanel.h"
#include "battle/interface/GameStatisticsPanel.h"
#include "battle/interface/GameStatusPanel.h"
#include "battle/interface/GameTimelinePanel.h"
#include "lobby/widgets/TimelineBar.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

PageBattle* Battle() {
    // Never destroyed: at exit the statics its start made (the engine's, the resources') go before it.
    static PageBattle& battle = *new PageBattle;
    static const bool started = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), battle.Start({}, 120));
    return started ? &battle : nullptr;
}

std::string LargeMonster() {
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        if (monster.Type() == MasterUnitType::Large) return monster.Id().value_or("");
    }
    return {};
}

void BM_StatusPanelBuildingAt100Hz(benchmark::State& state) {
    PageBattle* landed = Battle();
    GameStatusPanel* status = landed != nullptr ? landed->page->statusPanel.Get() : nullptr;
    if (status == nullptr || landed->player->CoreEntity() == nullptr) {
        state.SkipWithError("no landed battle with a status panel");
        return;
    }
    GamePage& page = *landed->page;
    page.IsSelected = true;
    page.SelectedEntity = landed->player->CoreEntity();
    status->refreshTime = 0.0f;
    status->refreshFactor = GameStatusPanel::RefreshFactorOf(0.0f);
    // The tick follows the engine's clock, which the loop moves by stepping the panel's refresh by hand.
    GameEntity& core = *landed->player->CoreEntity();
    status->Set(core);
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        allocations.Count([&] { status->Set(core); });
    }
    allocations.Report(state, "allocations", 0.0);
}

void BM_StatisticsOf150Actors(benchmark::State& state) {
    PageBattle* landed = Battle();
    auto* panel = landed != nullptr ? dynamic_cast<GameStatisticsPanel*>(landed->page->statisticsPanel.Get()) : nullptr;
    if (panel == nullptr || !panel->toggleStatistics) {
        state.SkipWithError("no statistics panel");
        return;
    }
    GameManager& manager = *landed->manager;
    manager.GameStatisticsDataMap.clear();
    const auto picture = std::make_shared<platform::Sprite>("actor", nullptr);
    GameStatisticsPanel::loadPicture = [picture](GameActorType, const std::string&) { return picture; };
    for (int i = 0; i < 150; ++i) {
        const GameActorType actor = i % 3 == 0 ? GameActorType::Skill : GameActorType::Building;
        manager.GetStatisticData(actor, "actor_" + std::to_string(i)).totalHit = 1000 + (i * 37) % 500;
    }
    panel->toggleStatistics->SetIsOn(true);
    panel->Refresh();
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        // A frame a sixtieth of the period: every sixtieth frame ranks the list again.
        allocations.Count([&] { panel->Process(panel->updatePeriod / 60.0f + 1e-6f); });
    }
    allocations.Report(state, "allocations", 0.0);
    GameStatisticsPanel::loadPicture = nullptr;
}

void BM_TimelineOf200Clips(benchmark::State& state) {
    PageBattle* landed = Battle();
    auto* timeline = landed != nullptr ? dynamic_cast<GameTimelinePanel*>(landed->page->timelinePanel.Get()) : nullptr;
    auto* stage = landed != nullptr ? dynamic_cast<GameStage*>(landed->manager->Stage.Get()) : nullptr;
    if (timeline == nullptr || stage == nullptr || !timeline->timelineBar) {
        state.SkipWithError("no timeline panel");
        return;
    }
    GameManager& manager = *landed->manager;
    GameMonsterSequence* sequence = stage->GetMonsterSequence(manager.Difficulty);
    const std::string large = LargeMonster();
    sequence->Clips().clear();
    for (int i = 0; i < 200; ++i) {
        GameMonsterGenerationClip clip;
        clip.time = i * stage->timeLimit / 200;
        clip.id = i % 10 == 0 ? large : "mo_crawler";
        clip.count = 1 + i % 4;
        sequence->Clips().push_back(clip);
    }
    timeline->timelineBar->Initialize(stage, manager.Difficulty);
    manager.IsPhaseMode = false;
    const float limit = static_cast<float>(stage->timeLimit);
    // One pass to warm the pools, then the battle's time runs over the whole stage, again and again.
    float t = 0.0f;
    for (; t < limit; t += kFrame) {
        manager.StageTime = t;
        timeline->Process(kFrame);
    }
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        t += kFrame;
        if (t >= limit) {
            t = 0.0f;
            timeline->timelineBar->Rewind();
        }
        manager.StageTime = t;
        allocations.Count([&] { timeline->Process(kFrame); });
    }
    allocations.Report(state, "allocations", 0.0);
}

void BM_TwentyTimeIcons(benchmark::State& state) {
    PageBattle* landed = Battle();
    auto* info = landed != nullptr ? dynamic_cast<GameStageInformationPanel*>(landed->page->informationPanel.Get()) : nullptr;
    auto* stage = landed != nullptr ? dynamic_cast<GameStage*>(landed->manager->Stage.Get()) : nullptr;
    if (info == nullptr || stage == nullptr) {
        state.SkipWithError("no stage information panel");
        return;
    }
    GameManager& manager = *landed->manager;
    GameMonsterSequence* sequence = stage->GetMonsterSequence(manager.Difficulty);
    const std::string large = LargeMonster();
    sequence->Clips().clear();
    for (int i = 0; i < 20; ++i) {
        GameMonsterGenerationClip clip;
        clip.time = 100 + i;
        clip.id = large;
        clip.count = 2;
        sequence->Clips().push_back(clip);
    }
    info->monsterIconTime = 30.0f;
    info->RebuildMonsterInfo();
    manager.PhaseTime = 95.0f;
    info->Process(kFrame);
    if (info->monsterTimeIcons.size() != 20) {
        state.SkipWithError("the twenty icons did not come");
        return;
    }
    float t = 0.0f;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        t = std::fmod(t + kFrame, 4.0f);
        manager.PhaseTime = 95.0f + t;
        allocations.Count([&] { info->Process(kFrame); });
    }
    allocations.Report(state, "allocations", 0.0);
}

BENCHMARK(BM_StatusPanelBuildingAt100Hz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsOf150Actors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimelineOf200Clips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwentyTimeIcons)->Unit(benchmark::kMicrosecond);

} // namespace
