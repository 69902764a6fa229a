// Save and load of a large record: every list of the save at 999 entries, nested lists filled.
// Each is timed beside a cheaper run in alternating runs, so that both see the same machine; "ratio" is
// the time over it.
// - Save: encode, encipher, both synced atomic writes, the partner copy. No floor: the baseline
//   (baseline_ms) is the record's JSON text written by the JSON library from its tree, then enciphered,
//   and writes no file. Goal: within 1.5x.
// - Load: read, decipher, decode, repairs. Floor (floor_ms): decipher, then the JSON library's parse. Goal:
//   within 1.15x.
// A partner copy at its bounds (10,000 stale buildings, fitted modules and decks) is checked, repaired
// and written under a second.
#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

#include "foundation/FileUtility.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"

namespace {

// Size of each list built through `list` and of the season pass rewards; indexes run from 0 to
// 998. The partner copy has a bound of its own.
constexpr int kEntries = 999;

using Json = nlohmann::ordered_json;

// Derives the whole id from i, so lists can refer to each other by calling this with the same
// index: Guid(10) is 0000000a-0000-4000-8000-000000000046, since 10 * 7 is 0x46. The 36 characters
// and the terminator fit the 40-byte buffer.
std::string Guid(int i) {
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", i, i * 7);
    return text;
}

// Three slots of three pairs make nine pairs per owner, so the 999 buildings alone carry 8,991 of
// them, and the weapons as many again.
Json Renovations() {
    Json slots = Json::array();
    for (int s = 0; s < 3; ++s)
        slots.push_back(
            {{"v", Json::array({{{"ty", 6}, {"v", 15}}, {{"ty", 1}, {"v", 200}}, {{"ty", 9}, {"v", 3}}})}});
    return slots;
}

// The large record as its save text, built from the save's keys.
std::string LargeRecordText() {
    Json record = Json::object();
    // Calls make once per index and stores the result under key. The finished array is moved into
    // the record, so its entries are not copied a second time.
    auto list = [&](const char* key, auto make) {
        Json array = Json::array();
        for (int i = 0; i < kEntries; ++i)
            array.push_back(make(i));
        record[key] = std::move(array);
    };
    const auto id = [](const char* prefix, int i) { return std::string(prefix) + std::to_string(i); };
    record["level"] = 30;
    record["gold"] = 1'000'000;
    // Plain values are wrapped with parentheses, because the JSON library can read a braced single
    // value as a one-element array. The braced lists of key and value pairs below become objects.
    list("orderList", [&](int i) { return Json(id("order_", i)); });
    list("boosterTicketInfos", [](int i) { return Json{{"ty", 1 + i % 3}, {"n", i}}; });
    list("planetInfos", [&](int i) {
        return Json{{"id", id("p", i)}, {"ul", true}, {"ss", 3},    {"sp", false}, {"ec", 10}, {"nc", 9},
                    {"hc", 8},          {"lm", 2},    {"es", 30},   {"ns", 27},    {"hs", 24}, {"mc", 12},
                    {"nt", 3},          {"nm", true}, {"nw", true}, {"cr", true}};
    });
    list("stageInfos", [&](int i) {
        return Json{{"id", "n01"}, {"sp", i % 2 == 0}, {"no", i},    {"ec", true},
                    {"nc", true},  {"hc", false},      {"lm", true}, {"cm", 2}};
    });
    list("highScoreInfosV2", [&](int i) {
        return Json{{"id", "n01"},    {"no", i}, {"sp", false},
                    {"gm", 2},        {"df", 3}, {"cm", Json::array({1, 4, 5})},
                    {"sc", 98765 + i}};
    });
    list("stageRewardInfos", [&](int i) {
        return Json{{"id", "n01"}, {"no", i}, {"sp", false}, {"df", 2}, {"sc", 4567}, {"rw", true}};
    });
    list("expeditionInfos", [](int i) { return Json{{"no", i}, {"sl", 3}, {"cl", 4}}; });
    list("operationInfos", [](int i) { return Json{{"ty", 1 + i % 3}, {"sl", 5}, {"cl", 4}}; });
    list("rocketUpgradeInfos", [](int i) { return Json{{"ty", 1 + i % 3}, {"lv", 3}}; });
    list("techDecks", [&](int i) {
        Json techs = Json::array();
        // Twenty techs in each of 999 decks add 19,980 small objects, so this list weighs far more
        // than its entry count suggests.
        for (int t = 0; t < 20; ++t)
            techs.push_back({{"id", id("tc_", t)}});
        return Json{{"name", id("deck", i)}, {"list", techs}};
    });
    // Building i names Guid(i) in m1, and module i below carries that gd and names bd_i back, so
    // the two lists agree. Changing the index on one side breaks the pairing.
    list("buildingInfos", [&](int i) {
        return Json{{"id", id("bd_", i)},
                    {"ul", true},
                    {"eh", 5},
                    {"m1", Guid(i)},
                    {"m2", Guid(i + 1)},
                    {"rs", 2},
                    {"rv", Renovations()},
                    {"ra", 1},
                    {"nt", true},
                    {"tm", 4},
                    {"ts", true},
                    {"rf", true},
                    {"v", 1}};
    });
    list("moduleInfos", [&](int i) {
        // The gd differs per entry while i % 40 repeats the id: entries 0, 40 and 80 are all md_0.
        // The ts base does not fit 32 bits, so the sum is done in 64.
        return Json{{"gd", Guid(i)},
                    {"id", id("md_", i % 40)},
                    {"bd", id("bd_", i)},
                    {"ts", 1'700'000'000'000 + i},
                    {"nt", true}};
    });
    list("skillInfos", [&](int i) {
        return Json{{"id", id("sk_", i)}, {"ul", true}, {"eh", 3}, {"nt", true}, {"v", 1}};
    });
    list("itemInfos", [&](int i) {
        return Json{{"gd", Guid(i)}, {"id", id("it_", i % 40)}, {"ts", 1'700'000'000'000 + i}, {"nt", true}};
    });
    list("buildingCardInfos", [&](int i) {
        // The same Guid(i) values also serve modules and items, so a gd is unique within its own
        // list but not across the record.
        return Json{
            {"gd", Guid(i)}, {"id", id("bd_", i)}, {"lv", 2}, {"ts", 1'700'000'000'000 + i}, {"nt", true}};
    });
    list("buildingDecks", [&](int i) {
        Json deck{{"name", id("deck", i)}};
        // Slots s1 to s12 name bd_1 to bd_12 in each deck, ids that buildingInfos above contains.
        for (int s = 1; s <= 12; ++s)
            deck["s" + std::to_string(s)] = id("bd_", s);
        return deck;
    });
    list("skillDecks", [&](int) {
        return Json{{"name", "U2tpbGw="}, {"s1", "sk_1"}, {"s2", "sk_2"}, {"s3", "sk_3"}};
    });
    list("itemDecks", [&](int i) {
        return Json{{"name", "SXRlbQ=="}, {"s1", Guid(i)}, {"s2", Guid(i + 1)}, {"s3", ""}};
    });
    list("weaponInfos", [&](int i) {
        return Json{{"id", id("wp_", i)},  {"hv", true}, {"eh", 2},   {"rs", 1},
                    {"rv", Renovations()}, {"ra", 1},    {"nt", true}};
    });
    list("skinInfos", [&](int i) { return Json{{"id", id("ps_", i)}}; });
    list("playContentsInfos", [](int i) { return Json{{"type", 1 + i % 4}, {"planetIndex", i}}; });
    // Built by hand because these entries sit inside the seasonPass object, while `list` can only
    // add a key at the top of the record.
    Json rewards = Json::array();
    for (int i = 0; i < kEntries; ++i)
        rewards.push_back({{"level", i}, {"isFreeReceived", true}, {"isPremiumReceived", false}});
    record["seasonPass"] = {{"season", 5}, {"boardId", 2}, {"isPremium", true},
                            {"level", 7},  {"point", 123}, {"rewardInfos", rewards}};
    list("adsInfos", [&](int i) {
        return Json{{"productId", id("ads_", i)},
                    {"current", 2},
                    {"nextTimestamp", 1'704'200'000'000},
                    {"resetTimestamp", 1'704'240'000'000}};
    });
    list("timeSaleInfos", [&](int i) {
        return Json{{"productId", id("sale_", i)},
                    {"time", 3600},
                    {"limitTimestamp", 1'704'300'000'000},
                    {"resetTimestamp", 1'704'400'000'000},
                    {"isShow", true}};
    });
    list("membershipInfos", [&](int i) {
        return Json{{"productId", id("member_", i)},
                    {"endTimestamp", 1'706'000'000'000},
                    {"dailyRewardTimestamp", 1'704'200'000'000}};
    });
    list("levelPackageInfos", [&](int i) { return Json{{"id", id("lp_", i)}, {"level", i}}; });
    list("checkList", [&](int i) { return Json(id("guide_n01_", i)); });
    list("seenModuleList", [&](int i) { return Json(id("md_", i)); });
    list("seenItemList", [&](int i) { return Json(id("it_", i)); });
    list("seenBossList", [&](int i) { return Json(id("mo_", i)); });
    list("tutorialInfos", [](int i) { return Json{{"t", i}, {"p", 100}}; });
    list("achievements", [](int i) { return Json(i); });
    // Without an indent argument the library writes compact text, with the keys in the order they
    // were added above.
    return record.dump();
}

// What the benchmarks share: a private temporary folder that storage is pointed at, the loaded
// master data and the large record's text. The folder lives as long as this object.
struct Setup {
    std::string folder;
    std::string text;

    Setup() {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and `folder`
        // is taken only afterwards. A failure aborts, since the storage path would otherwise name
        // a folder that was never created.
        std::string pattern = (std::filesystem::temp_directory_path() / "playerdata-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        platform::Storage::SetPersistentDataPath(folder);
        platform::LogCapture quiet;
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        text = LargeRecordText();
    }
    ~Setup() {
        // The error_code overload reports a failed removal instead of throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// The static is built on the first call and destroyed at normal exit. Callers fetch it before
// their timed loop, so the master data load and the building of the text stay out of the
// measurements.
Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_Decode(benchmark::State& state) {
    const std::string& text = Shared().text;
    for (auto _ : state)
        benchmark::DoNotOptimize(UserData::FromJsonText(text));
    // Total bytes over all iterations, from which the library derives a throughput; the text has
    // the same length in each one.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    // Decoded once, outside the loop, so only encoding is timed. The json_bytes counter is
    // therefore the length of the re-encoded record, not of the text it came from.
    const auto record = UserData::FromJsonText(Shared().text);
    std::size_t size = 0;
    for (auto _ : state)
        size = record->ToJsonText().size();
    state.counters["json_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

// A view of the same memory without a copy: the text must outlive the span, so pass a named string
// that stays alive for the whole call.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Uses the steady clock, which is not moved by changes to the system time.
double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times the work and a cheaper run (its floor, or a baseline, reported as `cheaper`) in turn; the
// iteration time is the work's.
void AgainstCheaper(benchmark::State& state, const char* cheaper, const std::function<void()>& floor,
                    const std::function<void()>& work) {
    double floorTotal = 0.0;
    double workTotal = 0.0;
    for (auto _ : state) {
        // Both runs happen in each iteration, the cheaper one first, and only the work's seconds
        // go to SetIterationTime. That value counts only for benchmarks registered with
        // UseManualTime, as both callers are.
        floorTotal += Seconds(floor);
        const double seconds = Seconds(work);
        workTotal += seconds;
        state.SetIterationTime(seconds);
    }
    // Mean milliseconds per cheaper run: 0.5 s over 100 iterations gives 5. The ratio is taken
    // from the two totals, so 0.6 s of work against 0.4 s gives 1.5.
    state.counters[cheaper] = 1000.0 * floorTotal / static_cast<double>(state.iterations());
    state.counters["ratio"] = workTotal / floorTotal;
}

void BM_Save(benchmark::State& state) {
    // Save takes no argument and works on the current data, so the record is installed first and
    // cleared again at the end.
    UserData::SetData(UserData::FromJsonText(Shared().text));
    // The baseline makes the same text as the save, from the JSON library's own tree of it.
    const std::string saved = UserData::Data()->ToJsonText();
    // The ordered tree keeps the keys in the order of the saved text. The library's default tree
    // sorts them, and the equality check below would then fail.
    const auto tree = nlohmann::ordered_json::parse(saved);
    const auto dump = [&tree] {
        // No indentation, non-ASCII characters left unescaped, and invalid UTF-8 replaced rather
        // than raised as an exception.
        return tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    // The ratio means something only if both sides produce the same bytes, so any difference stops
    // the run.
    if (dump() != saved) std::abort();
    platform::LogCapture quiet;
    AgainstCheaper(
        state, "baseline_ms",
        [&] {
            const std::string text = dump();
            benchmark::DoNotOptimize(FileUtility::AESEncrypt(Bytes(text)));
        },
        [] { UserData::Save(); });
    UserData::SetData(nullptr);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Load(benchmark::State& state) {
    UserData::SetData(UserData::FromJsonText(Shared().text));
    platform::LogCapture quiet;
    // Writes the file that both sides start from, so it has to come before the read below and
    // before the first Load.
    UserData::Save();
    // Read once, ahead of the timing: the floor starts from bytes already in memory, while Load
    // also pays for reading the file.
    const std::optional<std::vector<uint8_t>> file =
        platform::Storage::ReadFile(FileUtility::DataPath() + "/" + std::string(UserData::DATA_FILE_NAME));
    if (!file) std::abort();
    AgainstCheaper(
        state, "floor_ms",
        [&] {
            // The faster of the library's two trees is the floor.
            benchmark::DoNotOptimize(nlohmann::json::parse(FileUtility::AESDecryptExact(*file)));
        },
        [] { UserData::Load(); });
    UserData::SetData(nullptr);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseManualTime();

// Every building unknown to master data, so the repairs must clear every deck slot and module.
std::string PartnerCopyAtBounds() {
    constexpr int kBound = 10000;
    Json buildings = Json::array();
    Json modules = Json::array();
    Json decks = Json::array();
    for (int i = 0; i < kBound; ++i) {
        const std::string id = "bd_stale_" + std::to_string(i);
        buildings.push_back({{"id", id}, {"eh", 3}, {"ts", true}, {"v", 1}});
        modules.push_back({{"gd", Guid(i)}, {"id", "md"}, {"bd", id}});
        Json deck{{"name", ""}};
        // The modulo keeps each slot on a building in this copy: deck 9995 at slot 12 gives 10007
        // % 10000, so bd_stale_7. In all, 120,000 slots are filled.
        for (int s = 1; s <= 12; ++s)
            deck["s" + std::to_string(s)] = "bd_stale_" + std::to_string((i + s) % kBound);
        decks.push_back(std::move(deck));
    }
    return Json{{"buildingInfos", buildings}, {"moduleInfos", modules}, {"buildingDecks", decks}}.dump();
}

void BM_PartnerCopyAtBounds(benchmark::State& state) {
    const std::string copy = PartnerCopyAtBounds();
    platform::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        // Clears what the previous iteration wrote, with the clock paused, so each write starts
        // from the same state and the deletion is not counted.
        UserData::Delete();
        state.ResumeTiming();
        // A refused copy returns false and is reported as an error, so that a quick refusal cannot
        // pass for a good time.
        if (!UserData::WriteToSDKData(copy)) state.SkipWithError("the copy was refused");
    }
}
BENCHMARK(BM_PartnerCopyAtBounds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
