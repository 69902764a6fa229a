/*
 * Checks the library's story timeline: which entries it lists, when their pictures and videos
 * unlock, and what a click opens. The fixture replaces the window's openers with lambdas that
 * append a line to a list, so a test compares that list instead of looking for real popups. Tests
 * open the story tab with a given record, scroll to an entry by index and read its cell. Cells are
 * used one at a time, because scrolling to another entry may rebind them.
 */
#include "lobby/pages/LobbyPagesFixture.h"

#include <string>
#include <vector>

#include "lobby/pages/library/LibraryPage.h"
#include "lobby/pages/library/LibraryStoryWindow.h"
#include "platform/device/Storage.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/TempFolder.h"

namespace {

using lobbytest::LobbyPagesTest;

// n01 opens its first art after 10 Easy stages of 12; n09 is the ninth main planet.
constexpr const char* kMaster = R"(
    Planet: [{ Id: "n01", Number: 1, IsOpen: true, ContentsType: Main, MainStageCount: 10, TotalStageCount: 12 },
             { Id: "n02", Number: 2, IsOpen: true, ContentsType: Main, MainStageCount: 2, TotalStageCount: 3 },
             { Id: "n09", Number: 9, IsOpen: true, ContentsType: Main, MainStageCount: 2, TotalStageCount: 4 }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }],
    Text: [{ Id: "name_planet_n01", En: "Verdant" }, { Id: "video_ending", En: "Ending" }])";

// Shared set-up for the story tests. The opened list records clicks in order, each prefixed with
// the kind of opener that ran.
class LibraryStoryTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        platform::Storage::SetPersistentDataPath(folder.Path());
        UseMaster(kMaster);
        Localization::SetLanguage(LanguageType::English);
        // The order matters: art, video, credits. The first two receive the key of what to open,
        // the last takes nothing.
        LibraryStoryWindow::SetOpeners({[this](const std::string& art) { opened.push_back("art " + art); },
                                        [this](const std::string& video) { opened.push_back("video " + video); },
                                        [this] { opened.push_back("credits"); }});
    }
    void TearDown() override {
        // The openers are static and their lambdas capture this fixture, so they must be dropped
        // before it is destroyed or a later click would call into a dead object.
        LibraryStoryWindow::SetOpeners({});
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }

    // Opens the library with the given planets and moves to the story tab, since the page starts
    // on Progress. Returns null when the page did not open.
    LibraryStoryWindow* OpenStory(const std::string& planets) {
        UseRecord(R"({"level": 1, "planetInfos": [)" + planets + "]}");
        LibraryPage* page = Open<LibraryPage>();
        if (page == nullptr) return nullptr;
        page->OnClickStoryTab();
        Step(5);
        return page->storyWindow.Get();
    }
    // The cell showing the entry at index, after scrolling it into view.
    LibraryStoryCell* Cell(LibraryStoryWindow& window, int index) {
        // The scroller may hold cells only for entries near the view, so the entry is brought in
        // and given a few steps to be bound before the search.
        window.scroller->ScrollToIndex(index);
        Step(3);
        for (const auto& cell : window.scroller->Cells()) {
            // DataIndex is the position in the timeline, not in the cell list, and inactive cells
            // may carry a stale one.
            if (cell && cell->GetGameObject().ActiveSelf() && cell->DataIndex() == index) return dynamic_cast<LibraryStoryCell*>(cell.Get());
        }
        return nullptr;
    }
    static std::string Title(const platform::Ref<LocalizationText>& label) { return label ? label->Text()->GetText() : "none"; }

    TempFolder folder;
    std::vector<std::string> opened;
};

// The master has just three planets and the record none, yet twelve entries appear, so the length
// does not follow the planet rows.
TEST_F(LibraryStoryTest, TheTimelineHasTwelveEntriesAfterEveryCleanUp) {
    LibraryStoryWindow* window = OpenStory("");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Datas().size(), 12u);
    EXPECT_TRUE(window->Datas().back()->isLast);
    GlobalUIManager::Instance()->InvokeOnLobbyEntered();
    // After the lobby event the list is built again. Twelve once more shows that it neither stayed
    // empty nor was appended to, which would give 24.
    window->Refresh();
    EXPECT_EQ(window->Datas().size(), 12u);
    EXPECT_EQ(window->scroller->Count(), 12);
}

// With ec 10, n01 reaches its MainStageCount of 10 but not its TotalStageCount of 12, so the start
// picture is open and the end picture locked.
TEST_F(LibraryStoryTest, APlanetsPicturesOpenByItsEasyClears) {
    LibraryStoryWindow* window = OpenStory(R"({"id": "n01", "ul": true, "ec": 10}, {"id": "n02", "ec": 3})");
    ASSERT_NE(window, nullptr);
    LibraryStoryCell* n01 = Cell(*window, 1);
    ASSERT_NE(n01, nullptr);
    LibraryStoryPlanetView& view = *n01->planetView;
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_FALSE(n01->videoView->GetGameObject().ActiveSelf());
    EXPECT_EQ(Title(view.textTitle), "Verdant");
    EXPECT_TRUE(view.toggleStart->IsOn());
    EXPECT_FALSE(view.toggleEnd->IsOn());
    // True asks for the start picture and false for the end one. Only the first call may reach the
    // opener, so the list holds a single line.
    view.OnClickShow(true);
    view.OnClickShow(false);  // still locked: ignored
    EXPECT_EQ(opened, std::vector<std::string>{"art art_verud_start"});
    // Not unlocked: unknown, whatever its clears.
    LibraryStoryCell* n02 = Cell(*window, 2);
    // n02 has ec 3, equal to its total of 3, but no ul, and the lock outweighs the clears.
    ASSERT_NE(n02, nullptr);
    EXPECT_EQ(Title(n02->planetView->textTitle), "???");
    EXPECT_FALSE(n02->planetView->toggleStart->IsOn());
    EXPECT_FALSE(n02->planetView->toggleEnd->IsOn());
}

// The ending needs n09's full total of 4. With ec 3 it passes the MainStageCount of 2 and still
// stays closed.
TEST_F(LibraryStoryTest, TheEndingOpensWithTheNinthPlanetAndTheCreditsOpenTheirOwnPopup) {
    struct Case {
        int ec;
        bool endingOpen;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        // Both rounds share the fixture, so the clicks recorded in the first must not leak into
        // the second.
        opened.clear();
        LibraryStoryWindow* window = OpenStory(R"({"id": "n09", "ul": true, "ec": )" + std::to_string(c.ec) + "}");
        ASSERT_NE(window, nullptr);
        LibraryStoryCell* ending = Cell(*window, 10);
        ASSERT_NE(ending, nullptr);
        EXPECT_EQ(ending->videoView->toggleView->IsOn(), c.endingOpen);
        EXPECT_EQ(Title(ending->videoView->textTitle), c.endingOpen ? "Ending" : "???");
        // Clicked in both rounds; while the ending is closed the click must add nothing to the
        // list.
        ending->videoView->OnClickPlay();
        LibraryStoryCell* credits = Cell(*window, 11);
        ASSERT_NE(credits, nullptr);
        // The credits are the last entry, index 11 of 12, so no connecting line is drawn from
        // them.
        EXPECT_FALSE(credits->videoView->line->ActiveSelf());
        credits->videoView->OnClickPlay();
        // The credits open in both rounds, whatever the ending's state, and come after the video
        // because they are clicked second.
        const std::vector<std::string> expected =
            c.endingOpen ? std::vector<std::string>{"video video_ending", "credits"} : std::vector<std::string>{"credits"};
        EXPECT_EQ(opened, expected) << c.ec;
        // Closes the page and lets it finish, so the next round opens the library anew with its
        // own record.
        GlobalUIManager::Instance()->ClosePage(GlobalUIManager::Instance()->GetOpenedPage<LibraryPage>());
        Step(30);
    }
}

} // namespace
