// The localization's costs on the bundled master data: a cached Get (target 50 ns a call), and a language
// change over 2,000 localized labels, which must fit in one 16 ms frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

namespace {

// Times repeated lookups and a language switch that reaches many labels. The master data is loaded
// once per process and shared, while each benchmark resets the localization before it sets up its
// own state.
void LoadMaster() {
    if (!MasterData::IsLoaded()) MasterData::LoadFile(MASTER_CONTENT_BUFFER);
}

void BM_CachedGet(benchmark::State& state) {
    LoadMaster();
    Localization::ResetForTests();
    Localization::SetLanguage(LanguageType::Chinese);
    const char* keys[] = {"bd_basic_cannon", "desc_sk_meteor", "game_title", "missing_key"};
    // Looks each key up once before timing, missing_key included, so the loop sees only repeated
    // lookups.
    for (const char* key : keys) benchmark::DoNotOptimize(Localization::Get(key));
    size_t n = 0;
    // The mask works as a remainder because there are four keys: n = 5 gives index 1.
    for (auto _ : state) benchmark::DoNotOptimize(Localization::Get(keys[n++ & 3]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CachedGet)->Iterations(1000000);

void BM_LanguageChangeOver2000Labels(benchmark::State& state) {
    LoadMaster();
    platform::Engine::Reset();
    Localization::ResetForTests();
    const char* keys[] = {"bd_basic_cannon", "desc_sk_meteor", "game_title", "notice", "mo_queen"};
    for (int i = 0; i < 2000; ++i) {
        auto* object = platform::GameObject::Create("label");
        object->AddComponent<platform::Text>()->SetFontSize(20);
        // The five keys go round, so each is shared by 400 labels.
        object->AddComponent<LocalizationText>()->SetKey(keys[i % 5]);
    }
    const LanguageType languages[] = {LanguageType::Chinese, LanguageType::English, LanguageType::Korean};
    size_t n = 0;
    // Neighbours in the cycle differ, also where Korean wraps round to Chinese, so from the second
    // iteration on each call is a real change.
    for (auto _ : state) Localization::SetLanguage(languages[n++ % 3]);
    state.counters["labels"] = double(Localization::ListenerCount());
    platform::Engine::Reset();
    Localization::ResetForTests();
}
BENCHMARK(BM_LanguageChangeOver2000Labels)->Unit(benchmark::kMillisecond);

}  // namespace
