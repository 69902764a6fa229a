// A lobby opening on the lobby world (20 planets of 40 stages, all cleared and scored): the header's
// Refresh, the progress recount with its write-back and the command page's Refresh (its carousel set
// again on the saved planet), each part reported beside the whole. Target: well within a 16 ms frame,
// 3 ms aimed at. Then the stage page's Set on a planet of 40 stages, each with its stage template: target
// under 1 ms, with the allocations of a warm Set of the stage already shown reported against a budget of none,
// and a new selection of another stage on the bundled page with its allocations.
// Last, the refresh with a full queue of notices, and the expedition page's once-a-second tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "LobbyWorld.h"
#include "battle/stage/GameStage.h"
#include "foundation/FakeShell.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/LobbyProgressRecount.h"
#include "lobby/pages/StageComponent.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Templates.h"
#include "masterdata/MasterData.h"
#include "shell/ResourcePaths.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/ShellClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "support/AllocationCounter.h"

namespace {

void Step(int frames) {
    for (int i = 0; i < frames; ++i) platform::Engine::Instance().Step(1.0f / 60.0f);
}

// The engine with the bundled layouts, the lobby's classes and the lobby world's record.
class LobbyStage {
public:
    LobbyStage() {
        platform::Engine::Reset();
        shell_ = std::make_unique<testsupport::FakeShell>();
        lobbyworld::Load();
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
    }
    ~LobbyStage() {
        UserData::SetData(nullptr);
        platform::Templates::Clear();
        shell_.reset();
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
    }
    template <class T> T* Open() {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        ui->OpenPage<T>();
        for (int i = 0; i < 240; ++i) {
            T* page = ui->GetOpenedPage<T>();
            if (page != nullptr && !page->IsTransitioning() && !ui->IsTransitioning()) return page;
            Step(1);
        }
        return nullptr;
    }

private:
    std::unique_ptr<testsupport::FakeShell> shell_;
};

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_LobbyOpening(benchmark::State& state) {
    LobbyStage stage;
    UserInfoPage* header = stage.Open<UserInfoPage>();
    CommandPage* command = stage.Open<CommandPage>();
    if (header == nullptr || command == nullptr) {
        state.SkipWithError("the lobby's pages did not open");
        return;
    }
    UserData& user = *UserData::Data();
    LobbyProgressRecount::Counters counters;
    std::unique_ptr<std::vector<ElementInfo>> collected;
    double headerUs = 0.0;
    double recountUs = 0.0;
    double commandUs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        header->Refresh();
        const auto afterHeader = std::chrono::steady_clock::now();
        LobbyProgressRecount::Count(user, counters, collected);
        benchmark::DoNotOptimize(LobbyProgressRecount::WriteBack(user, counters));
        const auto afterRecount = std::chrono::steady_clock::now();
        command->Refresh();
        const auto end = std::chrono::steady_clock::now();
        headerUs += Microseconds(afterHeader - start);
        recountUs += Microseconds(afterRecount - afterHeader);
        commandUs += Microseconds(end - afterRecount);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["header_us"] = headerUs / n;
    state.counters["recount_us"] = recountUs / n;
    state.counters["command_us"] = commandUs / n;
}
BENCHMARK(BM_LobbyOpening)->Unit(benchmark::kMillisecond);

void BM_StageSelectionSet(benchmark::State& state) {
    LobbyStage stage;
    platform::GameObject* root = platform::GameObject::Create("StageSelectionPage");
    auto* page = root->AddComponent<StageSelectionPage>();
    const auto maker = OrvAsset::ObjectTemplate<StageComponent>([](platform::Transform* parent) {
        return platform::GameObject::Create("Stage", parent)->AddComponent<StageComponent>();
    });
    page->mainStageTemplate = maker;
    page->specialStageTemplate = maker;
    page->mainStageParent = platform::GameObject::Create("Main", &root->GetTransform());
    page->specialStageParent = platform::GameObject::Create("Special", &root->GetTransform());
    page->Load();
    const std::string planet = lobbyworld::PlanetId(1);
    // Each selection reads its stage's authored template, as the game's stages have one.
    for (const MasterStage& stage : *MasterData::StageList()) {
        if (stage.PlanetId() != planet) continue;
        platform::Templates::Register(ResourcePaths::StagePrefab(planet, stage.StageNumber(), stage.IsSpecial()),
                                      [](platform::GameObject& made) { made.AddComponent<GameStage>()->timeLimit = 180; });
    }
    for (int i = 0; i < 3; ++i) page->Set(planet, MasterPlayContentsType::Main);
    if (page->MainStages() == nullptr || page->MainStages()->List().size() < lobbyworld::kStages) {
        state.SkipWithError("the stage page did not fill its list");
        return;
    }
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([&] { page->Set(planet, MasterPlayContentsType::Main); });
    allocations.Report(state, "allocations", 0.0);
    platform::Object::Destroy(root);
}
BENCHMARK(BM_StageSelectionSet)->Unit(benchmark::kMicrosecond);

// A new selection on the bundled page: two stages of a cleared planet picked in turn, each showing its
// details and its play reward (experience, gold and parts). The stage's template is read again at each
// pick, as a selection must; the reward list reuses its rows and its elements.
void BM_StageSelectionNewStage(benchmark::State& state) {
    LobbyStage stage;
    const std::string planet = lobbyworld::PlanetId(1);
    for (const MasterStage& s : *MasterData::StageList()) {
        if (s.PlanetId() != planet) continue;
        platform::Templates::Register(ResourcePaths::StagePrefab(planet, s.StageNumber(), s.IsSpecial()),
                                      [](platform::GameObject& made) { made.AddComponent<GameStage>()->timeLimit = 180; });
    }
    StageSelectionPage* page = stage.Open<StageSelectionPage>();
    if (page == nullptr) {
        state.SkipWithError("the stage page did not open");
        return;
    }
    page->Set(planet, MasterPlayContentsType::Main);
    for (int i = 0; i < 4; ++i) page->SelectStage(false, 1 + i % 2);
    const ElementPanel* rewards = page->normalRewardPanel.Get();
    if (page->SelectedStage() == nullptr || rewards == nullptr || rewards->Count() != 3) {
        state.SkipWithError("the selection did not show its reward");
        return;
    }
    allocationcounter::FrameAllocations allocations;
    int next = 1;
    for (auto _ : state) {
        allocations.Count([&] { page->SelectStage(false, next); });
        next = 3 - next;
    }
    allocations.Report(state, "allocations", 0.0);
}
BENCHMARK(BM_StageSelectionNewStage)->Unit(benchmark::kMicrosecond);

// The lobby's refresh with its queue of notices full: no content unlocked and no trophy announced on any
// planet, the stars' rewards not yet taken, so the first refresh queues every unlock, trophy and the star
// rewards, and each refresh after it runs every check again over that full queue (a keyed notice already
// waiting is not queued twice). Target: within a 16 ms frame, 3 ms aimed at.
void BM_LobbyRefreshFullQueue(benchmark::State& state) {
    LobbyStage stage;
    lobbyworld::Load(false);
    LobbyPage* lobby = stage.Open<LobbyPage>();
    if (lobby == nullptr) {
        state.SkipWithError("the lobby did not open");
        return;
    }
    lobby->Refresh();
    const size_t queued = lobby->QueuedNotices().size();
    if (queued < 20) {
        state.SkipWithError("the refresh did not fill the queue");
        return;
    }
    for (auto _ : state) lobby->Refresh();
    state.counters["queued"] = static_cast<double>(lobby->QueuedNotices().size());
}
BENCHMARK(BM_LobbyRefreshFullQueue)->Unit(benchmark::kMillisecond);

// The expedition page's once-a-second tick as the page runs it: the three operation cards' daily state
// written to their texts, toggles and buttons, on the bundled page. Target: under 0.1 ms, no allocation.
void BM_ExpeditionPageTick(benchmark::State& state) {
    LobbyStage stage;
    ExpeditionPage* page = stage.Open<ExpeditionPage>();
    OperationPanel* operations = page != nullptr ? page->operationPanel.Get() : nullptr;
    if (operations == nullptr) {
        state.SkipWithError("the expedition page did not open");
        return;
    }
    operations->RefreshStates();
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([&] { operations->RefreshStates(); });
    allocations.Report(state, "allocations", 0.0);
}
BENCHMARK(BM_ExpeditionPageTick)->Unit(benchmark::kMicrosecond);

} // namespace
