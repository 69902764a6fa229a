// A leaderboard page as it arrives: 20 entries read from their detail integers and decoded with their
// bonus sums, and 100 entries packed into theirs. Target: under 1 ms together.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "popups/ranking/LeaderBoardFake.h"
#include "popups/ranking/StageRankingViewData.h"

namespace {

// 40 buildings with level-1 rows, 8 modules, 10 skills and items, 64 attack techs, 20 renovation stats.
std::string Master() {
    std::string buildings, statuses, modules, skills, items, techs, stats;
    // Puts a comma before each row except the first, so the joined rows need no trimming when they
    // are set between brackets.
    auto add = [](std::string& list, const std::string& row) { list += (list.empty() ? "" : ",") + row; };
    for (int i = 1; i <= 40; ++i) {
        // The quotes are part of the id, so the same string goes unchanged into the building row
        // and its status row, which keeps the two matched.
        const std::string id = "\"bd_" + std::to_string(i) + "\"";
        add(buildings, "{ Id: " + id + ", Key: " + std::to_string(i) + " }");
        add(statuses, "{ Id: " + id + ", Level: 1, Hp: 100, Att: 10 }");
    }
    for (int i = 1; i <= 8; ++i) add(modules, "{ Id: \"md_" + std::to_string(i) + "\", Key: " + std::to_string(i) + " }");
    for (int i = 1; i <= 10; ++i) {
        add(skills, "{ Id: \"sk_" + std::to_string(i) + "\", Key: " + std::to_string(i) + " }");
        add(items, "{ Id: \"it_" + std::to_string(i) + "\", Key: " + std::to_string(i) + " }");
    }
    for (int i = 1; i <= 64; ++i) {
        add(techs, "{ Id: \"tc_" + std::to_string(i) + "\", Key: " + std::to_string(i) +
                       ", Category: Attack, Type: PhysicsAtt, Value: 1 }");
    }
    // BuildingValue grows with the key, from 5 at key 1 to 100 at key 20, so different stats give
    // different bonuses.
    for (int i = 1; i <= 20; ++i) add(stats, "{ Type: Hp, Key: " + std::to_string(i) + ", BuildingValue: " + std::to_string(i * 5) + " }");
    return "{ Building: [" + buildings + "], BuildingStatus: [" + statuses + "], Module: [" + modules + "], Skill: [" +
           skills + "], Item: [" + items + "], Tech: [" + techs + "], RenovationStat: [" + stats +
           R"(], UserSetting: { Level: 1 }, MobileSetting: {}, ContentsSetting: {}, PriceSetting: {}, BuildingCard: {},
           Renovation: {}, GameStatSetting: {}, GamePlaySetting: {}, GamePlayerSetting: {}, GameDifficultySetting: {},
           GameStageSetting: {}, EndlessModeSetting: {}, StrongholdDefenseModeSetting: {} })";
}

void BM_RankingPageDecodeAndPack(benchmark::State& state) {
    // Master data is global to the process, so it is reset before this small set is loaded and
    // again at the end.
    MasterData::ResetForTests();
    MasterFixture::Load(Master());
    const StageRankingSearchData key{MasterGameModeType::Challenge, MasterDifficultyType::Normal, "n01", false, 2};
    std::vector<StageRankingData> board;
    for (int rank = 1; rank <= 100; ++rank) board.push_back(LeaderBoardFake::StageEntry(key, rank));
    std::vector<std::vector<std::int32_t>> details;
    // Packed once before the timing, so the decoding loop starts from ready integers as a page
    // would; the loop's own packing is measured separately from these.
    for (const StageRankingData& entry : board) details.push_back(entry.SerializeDetailForSteam());
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            // Only the first 20 of the 100 packed entries are decoded, and entry i is given rank i
            // + 1. Each call gets the address of a vector in `details`, which stays unchanged
            // during the loop.
            StageRankingViewData row = StageRankingViewData::Entry(
                key.gameMode, key.difficulty,
                StageRankingData::DeserializeFromSteam("u", "n", UserRelationshipType::None, 1, i + 1, &details[i]));
            // Runs before the deck is looked at; handing techAttack to DoNotOptimize keeps the
            // decoding from being discarded as unused.
            row.ReadData();
            benchmark::DoNotOptimize(row.GetDeck().techAttack);
        }
        for (const StageRankingData& entry : board) benchmark::DoNotOptimize(entry.SerializeDetailForSteam());
    }
    // A constant printed beside the measured time, in the same microseconds. Nothing compares the
    // two, so a slow run does not fail.
    state.counters["target_us"] = 1000;
    MasterData::ResetForTests();
}
BENCHMARK(BM_RankingPageDecodeAndPack)->Unit(benchmark::kMicrosecond);

} // namespace
