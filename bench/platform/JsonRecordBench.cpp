/*
 * Times the conversion of a record to JSON text and back, on two payloads: a list of 1,000 nested
 * entries and one map of 1,000 integer keys. Each benchmark receives its payload's builder as a
 * function pointer and calls it before the timed loop, so building the data isn't measured. The
 * read benchmark parses text that the writer has just produced, so both directions work on the
 * same field tables.
 */
#include "platform/records/JsonRecord.h"

#include <benchmark/benchmark.h>

namespace {

enum class Kind : int { Wall, Tower, Gate };

struct Entry {
    std::string id;
    int level = 1;
    float hp = 100.0f;
    Kind kind = Kind::Wall;
    std::optional<int> target;
    std::vector<int> modules;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            platform::JsonField("id", &Entry::id), platform::JsonField("lv", &Entry::level),
            platform::JsonField("hp", &Entry::hp), platform::JsonField("k", &Entry::kind),
            platform::JsonField("t", &Entry::target), platform::JsonField("m", &Entry::modules));
    }
};

struct Base {
    std::string name;
    std::vector<Entry> entries;
    std::map<int, int> counts;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("name", &Base::name),
                               platform::JsonField("entries", &Base::entries),
                               platform::JsonField("counts", &Base::counts));
    }
};

Base MakeBase() {
    Base base;
    base.name = "bench";
    for (int i = 0; i < 1000; ++i) {
        Entry entry;
        entry.id = "building_" + std::to_string(i);
        entry.level = i % 10;
        entry.hp = 0.1f * static_cast<float>(i);
        // The remainder stays within 0 to 2, the range of Kind, so the cast yields a named value
        // each time.
        entry.kind = static_cast<Kind>(i % 3);
        // Odd entries get a target and even ones leave it empty, so both states of the optional
        // are exercised: entry 3 holds 3, entry 4 nothing.
        if (i % 2) entry.target = i;
        entry.modules = {i, i + 1, i + 2};
        base.entries.push_back(std::move(entry));
    }
    return base;
}

// One object with 1,000 keys: nlohmann's ordered object looks each parsed key up linearly, so reading
// such a map costs quadratic time.
Base MakeCounts() {
    Base base;
    for (int i = 0; i < 1000; ++i)
        base.counts[i] = i * 2;
    return base;
}

void BM_WriteText(benchmark::State& state, Base (*make)()) {
    Base base = make();
    for (auto _ : state) {
        std::string text = platform::ToJsonText(base);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(BM_WriteText, entries, MakeBase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WriteText, mapKeys, MakeCounts)->Unit(benchmark::kMicrosecond);

void BM_ReadText(benchmark::State& state, Base (*make)()) {
    std::string text = platform::ToJsonText(make());
    for (auto _ : state) {
        Base base = platform::FromJsonText<Base>(text);
        benchmark::DoNotOptimize(base);
    }
    // The rate counts JSON text consumed, not the size of the Base in memory.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ReadText, entries, MakeBase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadText, mapKeys, MakeCounts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
