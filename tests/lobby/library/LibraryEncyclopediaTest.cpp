/*
 * Runs the library page with a small set of master data and checks the encyclopedia window from
 * its lists down to its layout. OpenEncyclopedia writes the player record, opens the page and
 * steps a few frames; the tests then press tabs and icons and read the window's state and the
 * cells in view. Two further fixtures build on the first: one drives the page from the lobby with
 * pointer, wheel and back key, the other measures rectangles. Master data and player record have
 * to be in place before a page opens, and input needs stepped frames before its effect can be
 * read.
 */
#include "lobby/pages/LobbyPagesFixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "lobby/icons/IconComponentRow.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/library/EncyclopediaTitleViews.h"
#include "lobby/pages/library/LibraryEncyclopediaWindow.h"
#include "lobby/pages/library/LibraryPage.h"
#include "lobby/pages/library/LibraryStoryWindow.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationMapPanels.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/ShellPlayerDataUi.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/TempFolder.h"

namespace {

using lobbytest::LobbyPagesTest;
using Window = LibraryEncyclopediaWindow;

// n01: nine monsters (listed out of order) and a boss, no field objects, two stage rules; a colour that
// does not read. n02: a field object; a planet of no chapter (None) goes with the sub chapter; a
// closed planet is left out. Modules and items: grades before indexes.
constexpr const char* kMaster = R"(
    Planet: [{ Id: "n01", Number: 1, IsOpen: true, ContentsType: Main, Color: "zz0000" },
             { Id: "n02", Number: 2, IsOpen: true, ContentsType: Main, Color: "#336699" },
             { Id: "x01", Number: 50, IsOpen: true, ContentsType: None },
             { Id: "n99", Number: 99, IsOpen: false, ContentsType: Main }],
    Monster: [{ Id: "mo_i", PlanetId: "n01", Index: 9, Type: Small }, { Id: "mo_a", PlanetId: "n01", Index: 1, Type: Small },
              { Id: "mo_b", PlanetId: "n01", Index: 2, Type: Large }, { Id: "mo_c", PlanetId: "n01", Index: 3, Type: Small },
              { Id: "mo_d", PlanetId: "n01", Index: 4, Type: Herd }, { Id: "mo_e", PlanetId: "n01", Index: 5, Type: Small },
              { Id: "mo_f", PlanetId: "n01", Index: 6, Type: Small }, { Id: "mo_g", PlanetId: "n01", Index: 7, Type: Small },
              { Id: "mo_h", PlanetId: "n01", Index: 8, Type: Small }, { Id: "bx_boss", PlanetId: "n01", Index: 0, Type: Boss },
              { Id: "mo_z", PlanetId: "n02", Index: 1, Type: Small }],
    FieldObject: [{ Id: "fo_rock", PlanetId: "n02", Index: 1 }],
    StageProperty: [{ Id: "sp_fog", PlanetId: "n01", Index: 1 }, { Id: "sp_rain", PlanetId: "n01", Index: 2 }],
    Module: [{ Id: "md_rare_2", Grade: Rare, Index: 2 }, { Id: "md_normal_9", Grade: Normal, Index: 9 },
             { Id: "md_rare_1", Grade: Rare, Index: 1 }, { Id: "md_normal_3", Grade: Normal, Index: 3 }],
    Item: [{ Id: "it_b", Grade: 2, Index: 1 }, { Id: "it_a", Grade: 1, Index: 5 }],
    Level: [{ Level: 1, NextExp: 1000 }],
    Text: [{ Id: "name_planet_n01", En: "Verdant" }])";

// Module 8, DimensionTravel 64, Item 128.
constexpr int kEverything = 8 | 64 | 128;

// The input and layout fixtures inherit the master data, the storage folder and the clean-up from
// here, so a change to kMaster reaches their tests too.
class LibraryEncyclopediaTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        // Anything stored during a test goes to the fixture's temporary folder.
        platform::Storage::SetPersistentDataPath(folder.Path());
        // The chapter, module and item lists are checked against these rows, so they must be
        // loaded before any test opens the page.
        UseMaster(kMaster);
        // The planet title test expects "Verdant", which exists only as an English text.
        Localization::SetLanguage(LanguageType::English);
    }
    void TearDown() override {
        // Removes the interface that the locked tab test installs; clearing it when none was set
        // is part of every other test's run.
        PlayerDataServices::SetUi(nullptr);
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }

    // The extra text is pasted in behind planetInfos, so it must begin with a comma. With
    // kEverything, 8 + 64 + 128, the record says "unlockedContents": 200. Planet n01 is the only
    // one reached.
    Window* OpenEncyclopedia(int unlocked, const std::string& extra = "") {
        UseRecord(R"({"level": 1, "unlockedContents": )" + std::to_string(unlocked) +
                  R"(, "planetInfos": [{"id": "n01", "ul": true}])" + extra + "}");
        page = Open<LibraryPage>();
        // A page that does not open gives null here, which the tests catch with ASSERT_NE before
        // using the window.
        if (page == nullptr) return nullptr;
        page->OnClickEncyclopediaTab();
        Step(3);
        return page->encyclopediaWindow.Get();
    }
    // The kind of each row of a chapter list, and the ids of its places ("-" for an empty one).
    static std::vector<std::string> Rows(const Window::PlanetViewList& list, int rowSize) {
        std::vector<std::string> rows;
        // Cuts the flat list into rows. A last row may be shorter, which the inner loop's second
        // condition allows for.
        for (size_t start = 0; start < list.size(); start += size_t(rowSize)) {
            std::string row;
            for (size_t i = start; i < start + size_t(rowSize) && i < list.size(); ++i) {
                const Window::PlanetViewData* entry = list[i].get();
                if (!row.empty()) row += " ";
                // A null entry is padding that pushes the next title, heading or group to the
                // start of a row. A title alone in a row of seven reads "title:n01 - - - - - -".
                if (entry == nullptr) {
                    row += "-";
                } else if (auto* title = dynamic_cast<const Window::PlanetTitleViewData*>(entry)) {
                    row += "title:" + title->data.Id().value_or("");
                } else if (auto* heading = dynamic_cast<const Window::PlanetSubTitleViewData*>(entry)) {
                    row += "heading:" + heading->textKey;
                } else if (auto* monster = dynamic_cast<const Window::PlanetMonsterViewData*>(entry)) {
                    row += monster->data.Id().value_or("");
                } else if (auto* object = dynamic_cast<const Window::PlanetFieldObjectViewData*>(entry)) {
                    row += object->data.Id().value_or("");
                } else if (auto* property = dynamic_cast<const Window::PlanetStagePropertyViewData*>(entry)) {
                    row += property->data.Id().value_or("");
                }
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Finds the cell that currently displays a row. The result is null when the row has no active
    // cell, and also when the cell is of another kind than T, since the cast fails then.
    template <class T> static T* Shown(platform::RecyclingList& list, int index) {
        for (const auto& cell : list.Cells()) {
            // Cells are reused, so the index alone is not enough: an inactive cell may still carry
            // the number of a row it showed earlier.
            if (cell && cell->GetGameObject().ActiveSelf() && cell->DataIndex() == index) return dynamic_cast<T*>(cell.Get());
        }
        return nullptr;
    }
    // Looks before each step, for at most 120 frames, so a popup that is already open costs no
    // frame. Null means that none came.
    CommonPopup* WaitForMessage() {
        for (int i = 0; i < 120; ++i) {
            if (CommonPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>()) return popup;
            Step();
        }
        return nullptr;
    }

    // Lives as long as the fixture object, which is destroyed only after TearDown, so the folder
    // outlasts the page that may write to it.
    TempFolder folder;
    // Null until OpenEncyclopedia or a test sets it; At() uses it without a check.
    LibraryPage* page = nullptr;
};

TEST_F(LibraryEncyclopediaTest, ChapterListsHoldEachPlanetsTitleMonstersWithoutBossesAndHeadedSectionsInRowsOfSeven) {
    Window* window = OpenEncyclopedia(kEverything);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Tab(), Window::TabType::MainChapter);
    const std::vector<std::string> main = Rows(window->MainChapterDatas(), 7);
    // Planet n01 has nine monsters, which fill one row of seven and two places of the next. The
    // master data lists mo_i first, but its index 9 puts it last, and bx_boss is left out in spite
    // of its index 0. A heading appears only for a section with entries: n01 has no field objects
    // and n02 no stage rules.
    const std::vector<std::string> expected = {
        "title:n01 - - - - - -",
        "mo_a mo_b mo_c mo_d mo_e mo_f mo_g",
        "mo_h mo_i - - - - -",
        "heading:stage_property - - - - - -",
        "sp_fog sp_rain - - - - -",
        "title:n02 - - - - - -",
        "mo_z - - - - - -",
        "heading:field_object - - - - - -",
        "fo_rock - - - - - -",
    };
    EXPECT_EQ(main, expected);
    // The planet of no chapter is a sub chapter planet; the closed one is nowhere.
    EXPECT_EQ(Rows(window->SubChapterDatas(), 7), (std::vector<std::string>{"title:x01 - - - - - -"}));
    // Each row is as tall as its kind's template: titles, headings and icon rows differ.
    platform::RecyclingList& list = *window->scrollerMainChapter;
    // The list counts rows and not entries: nine rows stand for 63 places.
    EXPECT_EQ(list.Count(), 9);
    auto* title = Shown<EncyclopediaPlanetTitleView>(list, 0);
    auto* heading = Shown<EncyclopediaPlanetSubTitleView>(list, 3);
    auto* icons = Shown<IconComponentRow>(list, 1);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(icons, nullptr);
    const float titleHeight = title->rectTransform()->GetRect().height;
    const float headingHeight = heading->rectTransform()->GetRect().height;
    const float rowHeight = icons->rectTransform()->GetRect().height;
    // If these heights were equal, the sum below could not tell whether each row got the height of
    // its own kind.
    EXPECT_NE(titleHeight, rowHeight);
    EXPECT_NE(headingHeight, rowHeight);
    // Rows 0 and 5 are titles, 3 and 7 headings, and 1, 2, 4, 6 and 8 hold icons. The content is
    // exactly their sum, so no spacing is expected between rows.
    EXPECT_FLOAT_EQ(list.Scroll()->Content()->GetRect().height, 2 * titleHeight + 2 * headingHeight + 5 * rowHeight);
    // The second monster row shows two icons and hides the five empty places.
    auto* second = Shown<IconComponentRow>(list, 2);
    ASSERT_NE(second, nullptr);
    const auto active = std::count_if(second->monsterComponents.begin(), second->monsterComponents.end(),
                                      [](const auto& icon) { return icon->GetGameObject().ActiveSelf(); });
    EXPECT_EQ(active, 2);
}

TEST_F(LibraryEncyclopediaTest, OpeningSelectsTheFirstIconInViewAndAClickMovesTheSelectionAndThePanel) {
    Window* window = OpenEncyclopedia(kEverything);
    ASSERT_NE(window, nullptr);
    // Row 0 is the title of n01, which cannot be selected, so the first icon is the one at the
    // start of row 1.
    EXPECT_EQ(window->Selected(), std::optional<std::string>("mo_a"));
    ASSERT_TRUE(window->informationMonsterPanel);
    EXPECT_TRUE(window->informationMonsterPanel->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->informationMonsterPanel->Data().Id().value_or(""), "mo_a");
    // Row 4 holds sp_fog and sp_rain, so position 1 is sp_rain. Choosing it also changes the kind
    // of panel, from monster to stage property.
    auto* row = Shown<IconComponentRow>(*window->scrollerMainChapter, 4);
    ASSERT_NE(row, nullptr);
    row->SelectButton(1);
    EXPECT_EQ(window->Selected(), std::optional<std::string>("sp_rain"));
    EXPECT_TRUE(window->informationStagePropertyPanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->informationMonsterPanel->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->informationStagePropertyPanel->Data().Id().value_or(""), "sp_rain");
    // The rows redraw with the mark on the chosen icon only.
    EXPECT_TRUE(row->stagePropertyComponents[1]->IsSelected());
    EXPECT_FALSE(row->stagePropertyComponents[0]->IsSelected());
    // This icon was the opening selection and sits in a different row, so the redraw must reach
    // more than the row that was pressed.
    EXPECT_FALSE(Shown<IconComponentRow>(*window->scrollerMainChapter, 1)->monsterComponents[0]->IsSelected());
    // Leaving the window forgets the selection.
    page->OnClickProgressTab();
    EXPECT_FALSE(window->Selected().has_value());
}

TEST_F(LibraryEncyclopediaTest, APlanetTitleShowsItsNameAndColourOnceReachedAndAColourThatDoesNotReadIsWhite) {
    Window* window = OpenEncyclopedia(kEverything);
    ASSERT_NE(window, nullptr);
    platform::RecyclingList& list = *window->scrollerMainChapter;
    auto* n01 = Shown<EncyclopediaPlanetTitleView>(list, 0);
    ASSERT_NE(n01, nullptr);
    EXPECT_EQ(n01->textTitle->Text()->GetText(), "Verdant");
    // The picture keeps its full colour because n01 is unlocked in the player record.
    EXPECT_EQ(n01->image->GetColor().r, 1.0f);
    const platform::Color white = n01->background->GetColor();
    // A channel of a plain colour goes up to 1, so a sum of 3 means white, the fallback for
    // "zz0000".
    EXPECT_EQ(white.r + white.g + white.b, 3.0f);
    // Row 5 may lie below the view, where it has no cell to inspect. The steps after the scroll
    // give the list time to assign one.
    list.ScrollToIndex(5);
    Step(2);
    auto* n02 = Shown<EncyclopediaPlanetTitleView>(list, 5);
    ASSERT_NE(n02, nullptr);
    // The record does not mention n02, so its name stays hidden. The picture is black but opaque,
    // a silhouette and not an invisible image.
    EXPECT_EQ(n02->textTitle->Text()->GetText(), "???");
    EXPECT_EQ(n02->image->GetColor().r, 0.0f);
    EXPECT_EQ(n02->image->GetColor().a, 1.0f);
    // Blue is the last pair of "#336699": 0x99 is 153, and 153 / 255 is 0.6. The colour is shown
    // even though the planet is not reached.
    EXPECT_NEAR(n02->background->GetColor().b, 0x99 / 255.0f, 1e-4);
}

TEST_F(LibraryEncyclopediaTest, TheSubChapterBeforeItsUnlockShowsTheCoverAndSelectsNothing) {
    // Without 64 the sub chapter is closed, while modules and items stay open.
    Window* window = OpenEncyclopedia(8 | 128);
    ASSERT_NE(window, nullptr);
    window->OnClickSubChapter();
    // The tab does change here, unlike a locked module or item tab: the player gets the empty list
    // under the cover and no information panel.
    EXPECT_EQ(window->Tab(), Window::TabType::SubChapter);
    EXPECT_TRUE(window->toggleEmpty->IsOn());
    EXPECT_TRUE(window->toggleSubChapterTab->IsOn());
    EXPECT_FALSE(window->toggleMainChapterTab->IsOn());
    EXPECT_TRUE(window->scrollerSubChapter->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->scrollerMainChapter->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->informationMonsterPanel->GetGameObject().ActiveSelf());
    // Back on the main chapter the cover goes and its first icon is chosen again.
    window->OnClickMainChapter();
    EXPECT_FALSE(window->toggleEmpty->IsOn());
    EXPECT_EQ(window->Selected(), std::optional<std::string>("mo_a"));
}

TEST_F(LibraryEncyclopediaTest, ALockedModuleTabRefusesWithTheLockedMessageAndTheCyclingButtonStaysOnTheSubChapter) {
    // Only the sub chapter is open, so the module and item tabs both have to show their locks.
    Window* window = OpenEncyclopedia(64);
    ASSERT_NE(window, nullptr);
    // Installed before the presses, because the refusal is expected to bring up a message that
    // WaitForMessage can find.
    PlayerDataServices::SetUi(std::make_unique<ShellPlayerDataUi>());
    EXPECT_TRUE(window->toggleModuleLock->IsOn());
    EXPECT_TRUE(window->toggleItemLock->IsOn());
    window->OnClickChangeTab();
    EXPECT_EQ(window->Tab(), Window::TabType::SubChapter);
    // Next after the sub chapter would be the locked module tab. The press is refused and not
    // passed on to items, so the tab stays.
    window->OnClickChangeTab();
    EXPECT_EQ(window->Tab(), Window::TabType::SubChapter);
    CommonPopup* popup = WaitForMessage();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->GetText(), "locked_content");
    // The direct press on the item tab has to be refused just like the step of the cycling button.
    window->OnClickItem();
    EXPECT_EQ(window->Tab(), Window::TabType::SubChapter);
}

TEST_F(LibraryEncyclopediaTest, CatalogueTabsListEveryRecordByGradeThenIndexWithTheSeenCount) {
    // Two of the seen ids are chosen for the count: md_rare_1 exists in the master data and
    // md_gone does not, so modules must give 1 of 4 and not 2.
    Window* window = OpenEncyclopedia(kEverything, R"(, "seenModuleList": ["md_rare_1", "md_gone"], "seenItemList": ["it_a", "it_b"])");
    ASSERT_NE(window, nullptr);
    // The chapter tabs have no seen count, so the text is empty until a catalogue tab opens.
    EXPECT_EQ(window->textProgress->GetText(), "");
    EXPECT_FALSE(window->toggleCollection->IsOn());
    window->OnClickModule();
    ASSERT_EQ(window->Tab(), Window::TabType::Module);
    std::vector<std::string> ids;
    for (const auto& module : window->ModuleDatas()) {
        ids.push_back(module.id);
        EXPECT_TRUE(module.nt);
        EXPECT_TRUE(module.gd.empty());
    }
    // Grade decides before index: md_normal_9 stands ahead of md_rare_1, although 9 is greater
    // than 1.
    EXPECT_EQ(ids, (std::vector<std::string>{"md_normal_3", "md_normal_9", "md_rare_1", "md_rare_2"}));
    // A seen id without a master module does not count.
    EXPECT_EQ(window->textProgress->GetText(), "1/4");
    EXPECT_TRUE(window->toggleCollection->IsOn());
    EXPECT_TRUE(window->informationModulePanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->informationItemPanel->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->Selected(), std::optional<std::string>("md_normal_3"));
    // All four modules fit into one row, and the list counts rows.
    EXPECT_EQ(window->scrollerModule->Count(), 1);
    window->OnClickChangeTab();
    ASSERT_EQ(window->Tab(), Window::TabType::Item);
    EXPECT_EQ(window->ItemDatas().front().id, "it_a");
    EXPECT_EQ(window->textProgress->GetText(), "2/2");
    EXPECT_TRUE(window->informationItemPanel->GetGameObject().ActiveSelf());
    // Item cycles back to the main chapter, whose count is empty again.
    window->OnClickChangeTab();
    EXPECT_EQ(window->Tab(), Window::TabType::MainChapter);
    EXPECT_EQ(window->textProgress->GetText(), "");
}

TEST_F(LibraryEncyclopediaTest, ListsAreBuiltOncePerCleanUpAndTheTabSurvivesUntilThen) {
    Window* window = OpenEncyclopedia(kEverything);
    ASSERT_NE(window, nullptr);
    window->OnClickModule();
    // The address of the first entry serves as identity: finding the same one after coming back
    // means the list was not built again. The pointer belongs to the window's list and must not be
    // used once that list is cleaned up.
    const Window::PlanetViewData* first = window->MainChapterDatas().front().get();
    page->OnClickProgressTab();
    page->OnClickEncyclopediaTab();
    EXPECT_EQ(window->Tab(), Window::TabType::Module);
    EXPECT_EQ(window->MainChapterDatas().front().get(), first);
    // Entering the lobby is the moment of the clean-up. Afterwards the window starts on the main
    // chapter again and builds its nine rows anew.
    GlobalUIManager::Instance()->InvokeOnLobbyEntered();
    page->OnClickEncyclopediaTab();
    EXPECT_EQ(window->Tab(), Window::TabType::MainChapter);
    EXPECT_EQ(Rows(window->MainChapterDatas(), 7).size(), 9u);
}

// As a player browses it from the lobby: pointer presses on the tabs, the wheel over the lists, and the
// back key to the command page.
class LibraryInputTest : public LibraryEncyclopediaTest {
protected:
    // Corners 0 and 2 lie opposite each other, so their average is the middle: (10, 20) and (30,
    // 60) give (20, 40). The result is used directly as a mouse position.
    static platform::Vector2 Centre(platform::GameObject& object) {
        const auto corners = platform::RectTransform::Of(object).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Presses the middle of an object as a player would, so the click has to find its way through
    // whatever lies on top of it.
    void Click(LibraryPage& library, const char* path) {
        platform::Transform* found = library.GetTransform().Find(path);
        // A failed ASSERT leaves only this helper. The test goes on, and its next check on the tab
        // then fails as well.
        ASSERT_NE(found, nullptr) << path;
        const platform::Vector2 at = Centre(found->GetGameObject());
        // Press and release need a frame each; within a single frame the page would see only the
        // final state of the button.
        for (const bool held : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, held);
            Step();
        }
        Step(2);
    }
    // A negative amount moves down the list. Four frames of -3 add up to -12, and the callers
    // check only that the offset has grown.
    void Wheel(platform::RecyclingList& list, float amount) {
        const platform::Vector2 at = Centre(list.GetGameObject());
        for (int i = 0; i < 4; ++i) {
            platform::Input::BeginFrame();
            // The pointer stays over the middle of the list, since the wheel is meant for what
            // lies under it.
            platform::Input::SetMousePosition(at);
            platform::Input::AddScroll({0, amount});
            Step();
        }
        Step(2);
    }
    void PressBack() {
        for (const bool down : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetKey(platform::KeyCode::Escape, down);
            Step();
        }
        // Leaves 30 frames for the change of page before the caller asks which page is current.
        Step(30);
    }
};

TEST_F(LibraryInputTest, APlayerBrowsesEveryTabWithPointerAndWheelAndTheBackKeyReturnsToTheCommandPage) {
    LobbyPage::SetTutorialQuery({});
    UseRecord(R"({"level": 1, "lastLevel": 1, "unlockedContents": )" + std::to_string(kEverything) +
              R"(, "planetInfos": [{"id": "n01", "ul": true, "ec": 2}]})");
    LobbyPage* lobby = Open<LobbyPage>();
    ASSERT_NE(lobby, nullptr);
    // Closing one popup can make room for the next, so the six names are tried in 20 rounds with
    // 10 frames between them. An open popup could take the pointer presses meant for the page.
    for (int i = 0; i < 20; ++i) {
        for (const char* name : {"UnlockPopup", "LevelUpPopup", "RewardPopup", "PackagePopup", "AttendancePopup", "CommonPopup"}) {
            if (UIPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named(name))) GlobalUIManager::Instance()->ClosePopup(popup);
        }
        Step(10);
    }
    lobby->OnClickLibrary();
    Step(60);
    // The cast gives null if the lobby is showing another page, which the next line turns into a
    // failure.
    auto* library = dynamic_cast<LibraryPage*>(lobby->CurrentPage());
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Tab(), LibraryPage::TabType::Progress);

    Click(*library, "Tabs/Story");
    ASSERT_EQ(library->Tab(), LibraryPage::TabType::Story);
    platform::RecyclingList& story = *library->storyWindow->scroller;
    Wheel(story, -3.0f);
    EXPECT_GT(story.ScrollOffset(), 0.0f);

    Click(*library, "Tabs/Encyclopedia");
    ASSERT_EQ(library->Tab(), LibraryPage::TabType::Encyclopedia);
    LibraryEncyclopediaWindow& window = *library->encyclopediaWindow;
    EXPECT_EQ(window.Selected(), std::optional<std::string>("mo_a"));
    // A press on the third monster's icon selects it.
    auto* row = Shown<IconComponentRow>(*window.scrollerMainChapter, 1);
    ASSERT_NE(row, nullptr);
    // Row 1 runs from mo_a to mo_g, so place 2 is mo_c. The position is taken before the wheel
    // turns, because scrolling moves the icon away from it.
    const platform::Vector2 icon = Centre(row->monsterComponents[2]->GetGameObject());
    for (const bool held : {true, false}) {
        platform::Input::BeginFrame();
        platform::Input::SetMousePosition(icon);
        platform::Input::SetMouseButton(0, held);
        Step();
    }
    EXPECT_EQ(window.Selected(), std::optional<std::string>("mo_c"));
    Wheel(*window.scrollerMainChapter, -3.0f);
    EXPECT_GT(window.scrollerMainChapter->ScrollOffset(), 0.0f);
    // These clicks aim at the window's own tabs, whose paths start below Windows; the page's tabs
    // are under Tabs.
    Click(*library, "Windows/Encyclopedia/ModuleTab");
    EXPECT_EQ(window.Tab(), LibraryEncyclopediaWindow::TabType::Module);
    Click(*library, "Windows/Encyclopedia/ItemTab");
    EXPECT_EQ(window.Tab(), LibraryEncyclopediaWindow::TabType::Item);
    Click(*library, "Tabs/Progress");
    EXPECT_EQ(library->Tab(), LibraryPage::TabType::Progress);

    PressBack();
    EXPECT_EQ(dynamic_cast<CommandPage*>(lobby->CurrentPage()) != nullptr, true);
    // Pointer and key states are shared through static calls, so they are cleared for the tests
    // that follow.
    platform::Input::Reset();
}

} // namespace

namespace {

// World rectangles: left, bottom, right, top.
struct Box {
    // With bottom below top, y grows upwards, which Within and Below rely on.
    float left, bottom, right, top;
};
// Sorting the two opposite corners keeps left <= right and bottom <= top even for a mirrored
// object. A rotated one would not be described correctly by two corners.
Box BoxOf(platform::Transform& transform) {
    const auto corners = platform::RectTransform::Of(transform.GetGameObject()).GetWorldCorners();
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y), std::max(corners[0].x, corners[2].x),
            std::max(corners[0].y, corners[2].y)};
}
// Lets a failed check print the rectangles themselves.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.bottom << ")..(" << box.right << ", " << box.top << ")";
}
// Tolerance in world units for rounding in the layout, applied at each edge.
constexpr float kSlack = 0.5f;
// Touching edges count as inside. With the outer right edge at 100, an inner edge at 100.4 passes
// and one at 100.6 does not.
bool Within(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack && inner.bottom >= outer.bottom - kSlack &&
           inner.top <= outer.top + kSlack;
}
// Compares heights only, so two boxes side by side horizontally can still be one below the other.
bool Below(const Box& low, const Box& high) { return low.top <= high.bottom + kSlack; }

// These are the names of the row objects under each Status object, used as the last part of a
// path. The last one, targeting, also marks where the effect lines may begin.
constexpr const char* kStatusRows[] = {"hp", "def", "shield", "att", "pen", "delay", "range", "targeting"};

class LibraryLayoutTest : public LibraryEncyclopediaTest {
protected:
    // Paths start at the page, which must be open: each layout test asserts on OpenEncyclopedia
    // first.
    platform::Transform& At(const std::string& path) {
        platform::Transform* found = page->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        // A wrong path is reported once, and the page itself stands in for the object so that the
        // reference stays valid and the remaining paths are still tried.
        return found != nullptr ? *found : page->GetTransform();
    }
};

// The lists and the information panel stand on the page's board, which ends where the lobby's menu bar
// begins.
TEST_F(LibraryLayoutTest, TheEncyclopediasListsAndPanelStayOnThePageBoard) {
    ASSERT_NE(OpenEncyclopedia(kEverything), nullptr);
    const Box board = BoxOf(At("Background"));
    // The lists of tabs that are not open are measured too, since their rectangles matter as soon
    // as the player changes the tab.
    for (const char* name : {"MainList", "SubList", "ModuleList", "ItemList", "Empty", "Info"}) {
        const Box box = BoxOf(At(std::string("Windows/Encyclopedia/") + name));
        EXPECT_TRUE(Within(box, board)) << name << " " << box << " on the board " << board;
    }
}

// Every statistic row and the start of the effect lines fall inside the information panel; the monster's
// difficulty pages are as wide as the panel and its page dots sit below them.
TEST_F(LibraryLayoutTest, TheInformationPanelsKeepTheirRowsInsideAndTheMonsterDotsBelowItsPages) {
    ASSERT_NE(OpenEncyclopedia(kEverything), nullptr);
    const std::string info = "Windows/Encyclopedia/Info";
    const Box panel = BoxOf(At(info));
    const Box swipe = BoxOf(At(info + "/MonsterPanel/Swipe"));
    const Box dots = BoxOf(At(info + "/MonsterPanel/Dots"));
    EXPECT_TRUE(Within(swipe, panel)) << swipe << " in " << panel;
    EXPECT_TRUE(Within(dots, panel)) << dots << " in " << panel;
    EXPECT_TRUE(Below(dots, swipe)) << "dots " << dots << ", pages " << swipe;
    std::vector<std::string> areas;
    // Inside this loop page is the name of a difficulty page and hides the fixture's page pointer.
    // Three pages and three other panels make six areas with eight rows each.
    for (const char* page : {"Page0", "Page1", "Page2"}) areas.push_back(info + "/MonsterPanel/Swipe/" + page + "/Status");
    for (const char* other : {"FieldObjectPanel", "SpecialProductPanel", "StagePropertyPanel"}) areas.push_back(info + "/" + other + "/Status");
    for (const std::string& area : areas) {
        // The pages stand side by side in the swipe: only their heights are the panel's.
        const Box limit = area.find("/Swipe/") != std::string::npos ? Box{-1e9f, swipe.bottom, 1e9f, swipe.top} : panel;
        for (const char* row : kStatusRows) {
            // The row's name is part of the path, so a renamed or missing row fails in At() before
            // its box is compared.
            const Box box = BoxOf(At(area + "/" + row));
            EXPECT_TRUE(Within(box, limit)) << area << "/" << row << " " << box << " in " << limit;
        }
        // Room for an effect line (22 high) below the rows.
        const Box effects = BoxOf(At(area + "/Effects"));
        // With the lower limit at 100, the effects must start at 121.5 or higher to leave room for
        // one line.
        EXPECT_GE(effects.top - 22.0f, limit.bottom - kSlack) << area << " effects at " << effects.top;
        // The effects may overlap the last statistic row by no more than the tolerance.
        EXPECT_LE(effects.top, BoxOf(At(area + "/targeting")).bottom + kSlack) << area;
    }
}

} // namespace
