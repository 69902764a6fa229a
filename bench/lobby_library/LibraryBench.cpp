// The library on its bundled page. The encyclopedia's first build after a clean-up over 20 planets of 30
// monsters (two field objects and two stage rules each), and the catalogues of 500 modules and 500 items:
// each within a 16 ms frame, 4 ms aimed at; the baseline is the same tab's refresh once built (a reload).
// A scroll frame of each library list (the progress rows, the story timeline, the encyclopedia's mixed
// rows): the content dragged 37 pixels a frame down and back, budget 0 allocations a frame once warm;
// the baseline is the same frame with the content still.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/FakeShell.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "lobby/pages/library/LibraryEncyclopediaWindow.h"
#include "lobby/pages/library/LibraryPage.h"
#include "lobby/pages/library/LibraryProgressWindow.h"
#include "lobby/pages/library/LibraryStoryWindow.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "playerdata/UserData.h"
#include "shell/ShellClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

// 20 planets of 30 monsters make 600 monster rows, with 40 field objects and 40 stage properties
// beside them.
constexpr int kPlanets = 20;
constexpr int kMonsters = 30;
constexpr int kCatalogue = 500;

// Appends to list in place, with a comma first unless list is still empty. The callers here rely
// on that change and ignore the returned string.
std::string Join(std::string& list, const std::string& row) { return list += (list.empty() ? "" : ",") + row; }

std::string Master() {
    std::string planets, monsters, objects, properties, modules, items;
    static const char* types[] = {"Small", "Large", "Herd"};
    for (int p = 1; p <= kPlanets; ++p) {
        // Numbers are padded to two digits, so 7 gives n07 and 12 gives n12. Record() builds its
        // planet ids with the same expression, and the two must stay alike for the record to match
        // these rows.
        const std::string id = (p < 10 ? "n0" : "n") + std::to_string(p);
        // Every fourth planet is a sub chapter: 4, 8, 12, 16 and 20, which leaves 15 main ones.
        Join(planets, "{ Id: \"" + id + "\", Number: " + std::to_string(p) + ", IsOpen: true, ContentsType: " +
                          (p % 4 == 0 ? "Sub" : "Main") + ", Color: \"#4080c0\", TotalStageCount: 10, MainStageCount: 8, " +
                          "TotalStarCount: 30, DiamondTrophy: 12, GoldTrophy: 6, SilverTrophy: 3, PlatinumTrophy: 9 }");
        for (int m = 0; m < kMonsters; ++m) {
            // Index falls as m rises, from 30 for the first row to 1 for the last, so the rows are
            // written in the reverse of their index order. The three types take turns, ten
            // monsters of each per planet.
            Join(monsters, "{ Id: \"mo_" + id + "_" + std::to_string(m) + "\", PlanetId: \"" + id + "\", Index: " +
                               std::to_string(kMonsters - m) + ", Type: " + types[m % 3] + " }");
        }
        for (int f = 0; f < 2; ++f) {
            Join(objects, "{ Id: \"fo_" + id + "_" + std::to_string(f) + "\", PlanetId: \"" + id + "\", Index: " + std::to_string(f) + " }");
            Join(properties, "{ Id: \"sp_" + id + "_" + std::to_string(f) + "\", PlanetId: \"" + id + "\", Index: " + std::to_string(f) + " }");
        }
    }
    static const char* grades[] = {"Normal", "Special", "Rare", "Unique", "Relic"};
    for (int i = 0; i < kCatalogue; ++i) {
        // Modules are written with falling indices, 500 down to 1, while the items below rise from
        // 0 to 499. Modules give their grade by name and items by number, and both spread evenly,
        // 100 rows to each of five grades.
        Join(modules, "{ Id: \"md_" + std::to_string(i) + "\", Grade: " + grades[i % 5] + ", Index: " + std::to_string(kCatalogue - i) + " }");
        Join(items, "{ Id: \"it_" + std::to_string(i) + "\", Grade: " + std::to_string(i % 5) + ", Index: " + std::to_string(i) + " }");
    }
    return "{ Planet: [" + planets + "], Monster: [" + monsters + "], FieldObject: [" + objects + "], StageProperty: [" +
           properties + "], Module: [" + modules + "], Item: [" + items + R"(], Level: [{ Level: 1, NextExp: 10 }],
        UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 }, ContentsSetting: {},
        PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
        GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
        StrongholdDefenseModeSetting: {} })";
}

// Every planet reached and half cleared; modules, items and the sub chapter unlocked; a third seen.
std::string Record() {
    std::string planets, seenModules, seenItems;
    for (int p = 1; p <= kPlanets; ++p) {
        const std::string id = (p < 10 ? "n0" : "n") + std::to_string(p);
        Join(planets, R"({"id": ")" + id + R"(", "ul": true, "ec": 9, "nc": 5, "mc": 4})");
    }
    // Steps of three mark ids 0, 3, 6 and so on up to 498 as seen: 167 of the 500 in each
    // catalogue.
    for (int i = 0; i < kCatalogue; i += 3) {
        Join(seenModules, "\"md_" + std::to_string(i) + "\"");
        Join(seenItems, "\"it_" + std::to_string(i) + "\"");
    }
    return R"({"level": 50, "unlockedContents": 200, "planetInfos": [)" + planets + R"(], "seenModuleList": [)" +
           seenModules + R"(], "seenItemList": [)" + seenItems + "]}";
}

void Step(int frames) {
    for (int i = 0; i < frames; ++i) platform::Engine::Instance().Step(1.0f / 60.0f);
}

// Owns the global state of one benchmark run. It must be declared before any page is opened and
// stay alive while the page is used, since its destructor resets the engine.
class LibraryStage {
public:
    LibraryStage() {
        platform::Engine::Reset();
        shell_ = std::make_unique<testsupport::FakeShell>();
        MasterData::ResetForTests();
        MasterFixture::Load(Master());
        UserData::SetData(UserData::FromJsonText(Record()));
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
        HangarClasses::Register();
    }
    ~LibraryStage() {
        UserData::SetData(nullptr);
        platform::Templates::Clear();
        // Reset here and not left to the member's own destruction, which would come only after the
        // engine and the singletons had been reset.
        shell_.reset();
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
        MasterData::ResetForTests();
    }
    LibraryPage* Open() {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        ui->OpenPage<LibraryPage>();
        for (int i = 0; i < 240; ++i) {
            LibraryPage* page = ui->GetOpenedPage<LibraryPage>();
            // The page can exist while it or the manager is still in transition, so all three
            // conditions must hold before it is handed out.
            if (page != nullptr && !page->IsTransitioning() && !ui->IsTransitioning()) return page;
            Step(1);
        }
        return nullptr;
    }

private:
    std::unique_ptr<testsupport::FakeShell> shell_;
};

using EncyclopediaTab = LibraryEncyclopediaWindow::TabType;

// Goes through the window's click handlers, so a measured change of tab includes whatever the
// handler does besides building rows.
void ShowTab(LibraryEncyclopediaWindow& window, EncyclopediaTab tab) {
    switch (tab) {
    case EncyclopediaTab::MainChapter: window.OnClickMainChapter(); break;
    case EncyclopediaTab::SubChapter: window.OnClickSubChapter(); break;
    case EncyclopediaTab::Module: window.OnClickModule(); break;
    case EncyclopediaTab::Item: window.OnClickItem(); break;
    }
}

// range(0): the tab (0 main chapter, 2 modules, 3 items).
void BM_EncyclopediaFirstBuild(benchmark::State& state) {
    LibraryStage stage;
    LibraryPage* page = stage.Open();
    if (page == nullptr || !page->encyclopediaWindow) {
        state.SkipWithError("the library did not open");
        return;
    }
    page->OnClickEncyclopediaTab();
    LibraryEncyclopediaWindow& window = *page->encyclopediaWindow;
    // The argument is cast straight to the enum, so the values passed to Arg must follow any
    // change in the enum's order.
    const auto tab = static_cast<EncyclopediaTab>(state.range(0));
    // The tab is shown once and five frames run before timing starts, so one-time work of the
    // first showing stays out of the measured builds.
    ShowTab(window, tab);
    Step(5);
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        // The clean-up lies outside both timed calls. Each iteration needs it, because without it
        // the next refresh would find the tab already built.
        window.CleanUp();
        // After a clean-up the window starts on the main chapter; another tab is built by its click.
        if (tab == EncyclopediaTab::MainChapter) {
            timer.Measured("", [&] { window.Refresh(); });
        } else {
            // This refresh is left untimed because it works on the main chapter. Only the click
            // that follows, which builds the wanted tab, is measured.
            window.Refresh();
            timer.Measured("", [&] { ShowTab(window, tab); });
        }
        // Runs straight after the measured build with the same tab showing, so it times a refresh
        // of rows that already exist.
        timer.Baseline("", [&] { window.Refresh(); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    // Read after the loop, so the counter describes the last build. Arguments 0, 2 and 3 each
    // reach their own branch.
    state.counters["rows"] = static_cast<double>(tab == EncyclopediaTab::MainChapter ? window.MainChapterDatas().size() / 7
                                                 : tab == EncyclopediaTab::Module    ? window.ModuleDatas().size()
                                                                                     : window.ItemDatas().size());
}
// With manual time the library uses the durations given to it through the state, not the wall time
// of the loop body, which here also holds the clean-up and the baseline.
BENCHMARK(BM_EncyclopediaFirstBuild)->Arg(0)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

// range(0): 0 the progress rows, 1 the story timeline, 2 the encyclopedia's main chapter.
void BM_LibraryScrollFrame(benchmark::State& state) {
    LibraryStage stage;
    LibraryPage* page = stage.Open();
    if (page == nullptr) {
        state.SkipWithError("the library did not open");
        return;
    }
    // Stays null when the chosen window is absent, and the check after the switch then skips the
    // run.
    platform::RecyclingList* list = nullptr;
    switch (state.range(0)) {
    case 0:
        page->OnClickProgressTab();
        list = page->progressWindow ? page->progressWindow->scroller.Get() : nullptr;
        break;
    case 1:
        page->OnClickStoryTab();
        list = page->storyWindow ? page->storyWindow->scroller.Get() : nullptr;
        break;
    default:
        page->OnClickEncyclopediaTab();
        list = page->encyclopediaWindow ? page->encyclopediaWindow->scrollerMainChapter.Get() : nullptr;
        break;
    }
    // A list whose content fits its view has no room to scroll. Warming up and measuring on it
    // would tell nothing about moving rows.
    if (list == nullptr || list->Scroll() == nullptr || list->ScrollRoom() <= 0.0f) {
        state.SkipWithError("no list to scroll");
        return;
    }
    // Read once, so the drag assumes that the length of the content does not change during the
    // run.
    const float end = list->ScrollRoom();
    float at = 0.0f;
    float step = 37.0f;
    int turns = 0;
    const auto move = [&] {
        at += step;
        // Past either end the direction flips, and two steps the new way land one step before the
        // last valid offset. With a room of 100 the offsets run 37, 74, then 111 becomes 37, then
        // 0, then -37 becomes 37.
        if (at > end || at < 0.0f) {
            step = -step;
            at += 2.0f * step;
            ++turns;
        }
        list->ScrollToOffset(at);
        // The engine frame is part of the move, so the measured side and the still baseline both
        // contain one Step(1) and differ by the scrolling.
        Step(1);
    };
    // Warm: down to the end and back, so every cell has shown every kind of row and every picture has
    // been asked for.
    while (turns < 2) move();
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        // Allocations are counted around the moving frame only; the still frame below is outside
        // the count. The offset carries on from where the last iteration left it.
        timer.Measured("", [&] { allocations.Count(move); });
        timer.Baseline("", [&] { Step(1); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    state.counters["cells"] = static_cast<double>(list->Cells().size());
}
BENCHMARK(BM_LibraryScrollFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
