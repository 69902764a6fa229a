// Loading master data in place from its zero-copy buffer, side by side with parsing the same
// content from JSON text and indexing it by key (what a JSON-based loader would have to do). The
// generated buffer's load is measured beside its floor, the verifier alone (which every load must
// run before anything is replaced), and the file read beside one read of the whole file.
#include "masterdata/MasterData.h"

#include "platform/device/Log.h"
#include "support/FloorTimer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

namespace {

constexpr int kRowsPerTable = 25000; // four tables: 100,000 rows

// Binary mode keeps the bytes as stored, so the reported size is the file's own. A file that
// cannot be opened gives an empty text, on which the JSON parse throws.
std::string ReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The same rows as a FlatBuffers buffer and as the JSON the content tools compile from.
struct Generated {
    // Each row is written to both members from the same loop values. A change to one side has to
    // be made on the other too, or the two loads no longer compare like with like.
    std::vector<std::uint8_t> buffer;
    std::string json;
};

// Built on the first call and kept until the program ends, so the benches share one copy and may
// hold references to it. Each bench asks for it before its timed loop, which keeps the generation
// out of the measurements.
const Generated& GeneratedContent() {
    static const Generated generated = [] {
        // Starts at 16 MiB to spare the builder most regrowth; it still grows if the rows need
        // more.
        flatbuffers::FlatBufferBuilder builder(16 << 20);
        nlohmann::json root;
        std::vector<flatbuffers::Offset<MasterSchema::MasterText>> texts;
        std::vector<flatbuffers::Offset<MasterSchema::MasterMonster>> monsters;
        std::vector<flatbuffers::Offset<MasterSchema::MasterBuildingStatus>> statuses;
        std::vector<flatbuffers::Offset<MasterSchema::MasterStage>> stages;
        for (int i = 0; i < kRowsPerTable; ++i) {
            const std::string n = std::to_string(i);
            const std::string textId = "text_" + n;
            const std::string line = "The text number " + n;
            // The null argument leaves that string out of the row, and the JSON row likewise names
            // only the id and the six lines.
            texts.push_back(MasterSchema::CreateMasterTextDirect(builder, textId.c_str(), nullptr,
                                                                 line.c_str(), line.c_str(), line.c_str(),
                                                                 line.c_str(), line.c_str(), line.c_str()));
            root["Text"].push_back({{"Id", textId},
                                    {"Ko", line},
                                    {"En", line},
                                    {"ZhCN", line},
                                    {"Ja", line},
                                    {"Es", line},
                                    {"Ru", line}});

            const std::string monsterId = "mo_" + n;
            // Levels run from 1 to 9 and hit points from 100 to 149, so neighbouring rows differ.
            // The arguments are positional, so their order has to follow the schema's fields.
            monsters.push_back(MasterSchema::CreateMasterMonsterDirect(
                builder, monsterId.c_str(), i, 1 + i % 9, "n01", true, 1.5f, MasterUnitType::Small,
                100 + i % 50, 2, 0, MasterAttackType::Physics, 10, 1, 100, 300, 120));
            root["Monster"].push_back({{"Id", monsterId},
                                       {"Index", i},
                                       {"Level", 1 + i % 9},
                                       {"PlanetId", "n01"},
                                       {"Generation", true},
                                       {"Power", 1.5},
                                       {"Type", "Small"},
                                       {"Hp", 100 + i % 50},
                                       {"Def", 2},
                                       {"AttType", "Physics"},
                                       {"Att", 10},
                                       {"Pen", 1},
                                       {"Delay", 100},
                                       {"Range", 300},
                                       {"Move", 120}});

            // Three rows in a row share an id and differ in level: rows 0, 1 and 2 are bd_0 at
            // levels 1, 2 and 3. The last row, 24999, is bd_8333 at level 1 and stands alone.
            const std::string buildingId = "bd_" + std::to_string(i / 3);
            statuses.push_back(MasterSchema::CreateMasterBuildingStatusDirect(
                builder, buildingId.c_str(), i, MasterBuildingType::Tower, false, 1, 1 + i % 3, 50, 3.0f, 300,
                5, 0, MasterAttackType::Physics, 12, 2, 1, 100, 450));
            root["BuildingStatus"].push_back({{"Id", buildingId},
                                              {"Index", i},
                                              {"Type", "Tower"},
                                              {"UnlockLevel", 1},
                                              {"Level", 1 + i % 3},
                                              {"Price", 50},
                                              {"BuildTime", 3.0},
                                              {"Hp", 300},
                                              {"Def", 5},
                                              {"AttType", "Physics"},
                                              {"Att", 12},
                                              {"Pen", 2},
                                              {"AttCount", 1},
                                              {"Delay", 100},
                                              {"Range", 450}});

            // Rows pair up on a stage number, first the normal stage and then the special one:
            // rows 0 and 1 are stage 1, rows 2 and 3 stage 2, up to 12500. Number and special flag
            // together are unique.
            stages.push_back(MasterSchema::CreateMasterStageDirect(builder, MasterPlayContentsType::Main,
                                                                   "n01", 1, i % 2 == 1, i / 2 + 1, false,
                                                                   MasterStageType::Protection));
            root["Stage"].push_back({{"ContentsType", "Main"},
                                     {"PlanetId", "n01"},
                                     {"PlanetNumber", 1},
                                     {"IsSpecial", i % 2 == 1},
                                     {"StageNumber", i / 2 + 1},
                                     {"StageType", "Protection"}});
        }
        // FlatBuffers does not allow a vector to be created while a table is open, so all four are
        // finished before the root's builder starts.
        auto textVector = builder.CreateVector(texts);
        auto monsterVector = builder.CreateVector(monsters);
        auto statusVector = builder.CreateVector(statuses);
        auto stageVector = builder.CreateVector(stages);
        MasterSchema::MasterBuilder master(builder);
        master.add_Text(textVector);
        master.add_Monster(monsterVector);
        master.add_BuildingStatus(statusVector);
        master.add_Stage(stageVector);
        builder.Finish(master.Finish());
        Generated out;
        // The builder owns its memory and goes away with this lambda, so the finished bytes are
        // copied out.
        out.buffer.assign(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
        out.json = root.dump();
        return out;
    }();
    return generated;
}

// Times the load alone. The load consumes the vector it is given, so each iteration needs a new
// copy, made while the clock is paused. The log capture is emptied in the same way, so that
// messages do not pile up over many iterations.
void LoadBuffer(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    platform::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> copy = bytes;
        state.ResumeTiming();
        MasterData::Load(std::move(copy));
        benchmark::DoNotOptimize(MasterData::IsLoaded());
        state.PauseTiming();
        quiet.Clear();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// Parses the text and keys every row that has an "Id", as the loader keys its tables.
void ParseJson(benchmark::State& state, const std::string& text) {
    // Tree and index are both created and destroyed inside the iteration, so freeing them is part
    // of the measured time. The index holds pointers into the tree and is declared after it, so it
    // is destroyed first.
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(text);
        std::unordered_map<std::string, const nlohmann::json*> index;
        for (const auto& [table, rows] : root.items()) {
            // Tables that are not arrays have no rows to key and are passed over.
            if (!rows.is_array()) continue;
            for (const auto& row : rows) {
                auto id = row.find("Id");
                // The table name in the key keeps equal ids of different tables apart, as in
                // "Monster:mo_5". emplace keeps the first row of a repeated key, so the generated
                // text gives 25000 + 25000 + 8334 = 58334 entries; its stages have no "Id" and add
                // none.
                if (id != row.end() && id->is_string())
                    index.emplace(table + ":" + id->get<std::string>(), &row);
            }
        }
        benchmark::DoNotOptimize(index.size());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_LoadBundledBuffer(benchmark::State& state) {
    // Static, so the file is read once, before any timing, even when the library calls the bench
    // again.
    static const std::vector<std::uint8_t> bytes = MasterData::ReadFile(MASTER_CONTENT_BUFFER);
    LoadBuffer(state, bytes);
}

void BM_ParseBundledJson(benchmark::State& state) {
    static const std::string text = ReadText(MASTER_CONTENT_JSON);
    ParseJson(state, text);
}

// Load and floor run in turn within each iteration, so both meet the same machine conditions. The
// copy is made outside both timed calls.
void BM_LoadGeneratedBuffer100k(benchmark::State& state) {
    platform::LogCapture quiet;
    const std::vector<std::uint8_t>& bytes = GeneratedContent().buffer;
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        std::vector<std::uint8_t> copy = bytes;
        timer.Measured("", [&] { MasterData::Load(std::move(copy)); });
        timer.Floor("", [&] {
            // Checks the shared bytes, since the copy has been moved from by now. A new verifier
            // starts its table count at zero; the 100,001 tables here stay below the library's
            // default limit of one million.
            flatbuffers::Verifier verifier(bytes.data(), bytes.size());
            benchmark::DoNotOptimize(MasterSchema::VerifyMasterBuffer(verifier));
        });
        timer.EndIteration(state);
        quiet.Clear();
    }
    timer.Report(state);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The generated buffer as a file, read back through MasterData::ReadFile; the floor is one read of
// the whole file into memory made ready for it.
void BM_ReadGeneratedFile100k(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = GeneratedContent().buffer;
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench-master.bin";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // on disk before the first read.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Sized once, ahead of the loop, so the floor pays for no allocation, while ReadFile has to
    // produce its own vector on each call.
    std::vector<std::uint8_t> into(bytes.size());
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        timer.Measured("", [&] { benchmark::DoNotOptimize(MasterData::ReadFile(path).size()); });
        timer.Floor("", [&] {
            // Opening and closing are inside the floor too, as no read of the file can do without
            // them.
            std::FILE* file = std::fopen(path.c_str(), "rb");
            benchmark::DoNotOptimize(std::fread(into.data(), 1, into.size(), file));
            std::fclose(file);
        });
        timer.EndIteration(state);
    }
    timer.Report(state);
    // Removed only after the last iteration, since each one opens the file again.
    std::filesystem::remove(path);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_ParseGeneratedJson100k(benchmark::State& state) {
    ParseJson(state, GeneratedContent().json);
}

// Reading a row's fields through its view, the cost the zero-copy choice moves to every read.
void BM_ReadMonsterFields(benchmark::State& state) {
    platform::LogCapture quiet;
    // The generated content is const, so passing its buffer cannot empty it for the other benches.
    MasterData::Load(GeneratedContent().buffer);
    const auto& monsters = *MasterData::MonsterList();
    std::size_t i = 0;
    for (auto _ : state) {
        // Walks the rows in order and starts over after the last, so any number of iterations is
        // possible.
        const MasterMonster& monster = monsters[i++ % monsters.size()];
        // The sum makes all four reads count, so the compiler cannot drop one. Row 0 gives 100 +
        // 10 + 100 + 120 = 330.
        benchmark::DoNotOptimize(monster.Hp() + monster.Att() + monster.Delay() + monster.Move());
    }
}

void BM_GetMonsterById(benchmark::State& state) {
    platform::LogCapture quiet;
    MasterData::Load(GeneratedContent().buffer);
    std::vector<std::string> ids;
    // The ids are built ahead of the loop, so forming the strings is not timed. Steps of 17 spread
    // them from mo_0 to mo_16983, all below the 25000 generated rows, so each lookup finds its
    // monster. Lowering the row count below 16984 would turn some into misses.
    for (int i = 0; i < 1000; ++i)
        ids.push_back("mo_" + std::to_string(i * 17));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MasterData::GetMonster(ids[i++ % ids.size()]).ByteBuffer());
}

} // namespace

BENCHMARK(BM_LoadBundledBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseBundledJson)->Unit(benchmark::kMicrosecond);
// This bench and the file read time themselves through FloorTimer, hence the manual time; the
// others use the library's own clock.
BENCHMARK(BM_LoadGeneratedBuffer100k)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGeneratedFile100k)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseGeneratedJson100k)->Unit(benchmark::kMillisecond);
// The last two keep the default unit of nanoseconds, as one iteration is a single row or lookup.
BENCHMARK(BM_ReadMonsterFields);
BENCHMARK(BM_GetMonsterById);

// Defines main, so no other source linked into the same program may define one.
BENCHMARK_MAIN();
