// The lobby's progress recount and write-back, as every lobby opening runs them, over 20 planets of 40
// stages each with every stage cleared and scored on the three difficulties. Target: 3 ms of a 16 ms
// frame for the whole opening; the recount is its largest part. The baseline is the same walk over the
// stage records alone (`GetStageInfo` per stage), which the recount cannot do without.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "lobby/pages/LobbyProgressRecount.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "LobbyWorld.h"
#include "playerdata/UserData.h"

namespace {

void LoadWorld() {
    if (UserData::Data() == nullptr) lobbyworld::Load();
}

void BM_LobbyRecountAndWriteBack(benchmark::State& state) {
    LoadWorld();
    UserData& user = *UserData::Data();
    LobbyProgressRecount::Counters counters;
    std::unique_ptr<std::vector<ElementInfo>> collected;
    for (auto _ : state) {
        LobbyProgressRecount::Count(user, counters, collected);
        benchmark::DoNotOptimize(LobbyProgressRecount::WriteBack(user, counters));
    }
}
BENCHMARK(BM_LobbyRecountAndWriteBack)->Unit(benchmark::kMillisecond);

void BM_StageRecordWalkBaseline(benchmark::State& state) {
    LoadWorld();
    const UserData& user = *UserData::Data();
    const auto stages = MasterData::FindAllStage().value_or(std::vector<MasterStage>{});
    for (auto _ : state) {
        int cleared = 0;
        for (const MasterStage& stage : stages) {
            cleared += user.GetStageInfo(stage.PlanetId().value_or(""), stage.IsSpecial(), stage.StageNumber()).ec;
        }
        benchmark::DoNotOptimize(cleared);
    }
}
BENCHMARK(BM_StageRecordWalkBaseline)->Unit(benchmark::kMillisecond);

} // namespace
