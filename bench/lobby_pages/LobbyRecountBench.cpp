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
#include "playerdata/UserData.h"

namespace {

constexpr int kPlanets = 20;
constexpr int kStages = 40;

std::string PlanetId(int planet) {
    return "n" + std::string(planet < 10 ? "0" : "") + std::to_string(planet);
}

void LoadWorld() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::string planets;
    std::string stages;
    std::string stageInfos;
    std::string rewards;
    for (int p = 1; p <= kPlanets; ++p) {
        const std::string id = PlanetId(p);
        planets += (p > 1 ? "," : "") + std::string("{ Id: \"") + id + "\", TotalStageCount: " + std::to_string(kStages) + " }";
        for (int s = 1; s <= kStages; ++s) {
            const std::string stage = "\"id\": \"" + id + "\", \"sp\": false, \"no\": " + std::to_string(s);
            stages += std::string(stages.empty() ? "" : ",") + "{ PlanetId: \"" + id + "\", StageNumber: " +
                      std::to_string(s) + ", StarScore: 90, StarGold: 10 }";
            stageInfos += std::string(stageInfos.empty() ? "" : ",") + "{" + stage +
                          ", \"ec\": true, \"nc\": true, \"hc\": true, \"lm\": true, \"cm\": 2}";
            for (int d = 1; d <= 3; ++d) {
                rewards += std::string(rewards.empty() ? "" : ",") + "{" + stage + ", \"df\": " + std::to_string(d) +
                           ", \"sc\": 90, \"rw\": true}";
            }
        }
    }
    MasterFixture::Load("{ Planet: [" + planets + "], Stage: [" + stages +
                        "], Level: [{ Level: 1, NextExp: 100 }], UserSetting: { Level: 1 }, MobileSetting: {},"
                        " ContentsSetting: {}, PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {},"
                        " GamePlaySetting: {}, GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {},"
                        " EndlessModeSetting: {}, StrongholdDefenseModeSetting: {} }");
    UserData::SetData(UserData::FromJsonText("{\"stageInfos\": [" + stageInfos + "], \"stageRewardInfos\": [" +
                                             rewards + "]}"));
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
