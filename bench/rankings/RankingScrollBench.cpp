// The stage ranking popup scrolled through all 100 rows of its board, a third of a row a frame, down
// and up again: each frame moves the recycling list, refills the rows that come into view (ranks,
// names, scores, the deck's 18 icons and the tech counts) and runs the popup's paging check. Once the
// board's pages are loaded and every row was shown once, a frame allocates nothing (budget 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Screen.h"
#include "popups/BattlePopups.h"
#include "popups/ranking/LeaderBoardFake.h"
#include "popups/ranking/StageRankingPopup.h"
#include "shell/ShellClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

MasterStage FirstPlayableStage() {
    for (const MasterStage& stage : *MasterData::StageList()) {
        if (!stage.IsTutorial()) return stage;
    }
    return MasterStage();
}

// Frames until every request is answered.
void Settle(StageRankingPopup& popup, LeaderBoardFake& fake) {
    for (int i = 0; i < 600 && (popup.Board().request > 0 || fake.Pending() > 0 || i < 2); ++i) {
        fake.Tick();
        platform::Engine::Instance().Step(kFrame);
    }
}

// Scrolls to either end until the board has no page left there.
void LoadEveryPage(StageRankingPopup& popup, LeaderBoardFake& fake) {
    platform::RecyclingList& list = *popup.scroller;
    for (int page = 0; page < 20 && !(popup.Board().isNoMoreInTop && popup.Board().isNoMoreInBottom); ++page) {
        list.ScrollToOffset(popup.Board().isNoMoreInTop ? list.ScrollRoom() : 0.0f);
        Settle(popup, fake);
    }
}

void BM_RankingScroll100Rows(benchmark::State& state) {
    platform::Engine::Reset();
    platform::SingletonRegistry::ResetAll();
    auto shell = std::make_unique<testsupport::FakeShell>();
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    platform::Screen::SetResolution(1280, 720);
    platform::Templates::Clear();
    UiLayouts::Install();
    ShellClasses::Register();
    RegisterPopupClasses();
    GlobalPlatformManager::ResetForTests();
    auto fake = std::make_shared<LeaderBoardFake>(std::vector<int>{1});
    GlobalPlatformManager::Instance().InstallLeaderBoardService(fake);

    const MasterStage stage = FirstPlayableStage();
    StageRankingPopup* popup = nullptr;
    GlobalUIManager::Instance()->OpenPopup<StageRankingPopup>([&popup, stage](StageRankingPopup* opened) {
        popup = opened;
        if (opened != nullptr) opened->Set(MasterDifficultyType::None, MasterGameModeType::Challenge, stage);
    });
    for (int i = 0; i < 30; ++i) platform::Engine::Instance().Step(kFrame);  // its show
    if (popup == nullptr || !popup->scroller || !stage.ByteBuffer()) {
        state.SkipWithError("the popup or a stage is missing");
        return;
    }
    Settle(*popup, *fake);
    LoadEveryPage(*popup, *fake);
    platform::RecyclingList& list = *popup->scroller;
    if (list.Count() != LeaderBoardFake::ENTRY_COUNT) {
        state.SkipWithError("the board's pages did not all load");
        return;
    }

    const float step = list.CellLength() / 3.0f;
    float offset = 0.0f;
    float direction = 1.0f;
    auto frame = [&] {
        offset += direction * step;
        if (offset >= list.ScrollRoom() || offset <= 0.0f) direction = -direction;
        list.ScrollToOffset(offset);
        platform::Engine::Instance().Step(kFrame);
    };
    // Warm: every row shown once, down and back up.
    const int pass = static_cast<int>(2.0f * list.ScrollRoom() / step) + 2;
    for (int i = 0; i < pass; ++i) frame();

    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count(frame);
    allocations.Report(state, "allocs_per_frame", 0.0);
    state.counters["rows"] = static_cast<double>(list.Count());

    popup->RequestClose();
    for (int i = 0; i < 30; ++i) platform::Engine::Instance().Step(kFrame);
    GlobalPlatformManager::ResetForTests();
    platform::Templates::Clear();
    shell.reset();
    MasterData::ResetForTests();
}
BENCHMARK(BM_RankingScroll100Rows)->Unit(benchmark::kMicrosecond);

} // namespace
