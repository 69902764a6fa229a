/*
 * Checks the library page's progress window by feeding it a small master table and a player record
 * written as JSON, then reading the gauges, toggles and rows it shows. The fixture installs the
 * table before each test. The test supplies its record and opens the page, in that order, so the
 * page finds its data on opening. Window gauges sum over planets, while a row shows a single
 * planet and is looked up by id among the list's cells. Steps run between an action and the checks
 * on rows, giving the list time to fill its cells.
 */
#include "lobby/pages/LobbyPagesFixture.h"

#include <string>
#include <vector>

#include "lobby/pages/library/LibraryPage.h"
#include "lobby/pages/library/LibraryProgressWindow.h"
#include "platform/device/Storage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/ShellPlayerDataUi.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/TempFolder.h"

namespace {

using lobbytest::LobbyPagesTest;

// Four open main planets (n04 without stages), a sub planet and a closed one. n01 has 3 tutorial
// stages of 20 and medal thresholds 3, 6, 9, 12; n02 has no landing missions.
constexpr const char* kMaster = R"(
    Planet: [{ Id: "n01", Number: 1, IsOpen: true, ContentsType: Main, TotalStageCount: 20, TutorialStageCount: 3,
               TotalStarCount: 60, TotalLandingMissionCount: 4, SilverTrophy: 3, GoldTrophy: 6, PlatinumTrophy: 9, DiamondTrophy: 12 },
             { Id: "n02", Number: 2, IsOpen: true, ContentsType: Main, TotalStageCount: 2, TotalStarCount: 6,
               SilverTrophy: 1, GoldTrophy: 2, PlatinumTrophy: 3, DiamondTrophy: 4 },
             { Id: "n03", Number: 3, IsOpen: true, ContentsType: Main, TotalStageCount: 5, TotalStarCount: 15,
               TotalLandingMissionCount: 1, SilverTrophy: 5, GoldTrophy: 6, PlatinumTrophy: 7, DiamondTrophy: 8 },
             { Id: "n04", Number: 4, IsOpen: true, ContentsType: Main },
             { Id: "s01", Number: 101, IsOpen: true, ContentsType: Sub, TotalStageCount: 3, DiamondTrophy: 0 },
             { Id: "n99", Number: 99, IsOpen: false, ContentsType: Main, TotalStageCount: 3 }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }],
    Module: [{ Id: "md_a", Index: 1 }, { Id: "md_b", Index: 2 }],
    Item: [{ Id: "it_a", Index: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }],
    Text: [{ Id: "name_planet_n01", En: "Verdant" }])";

// Shared set-up for the progress tests. The storage path points into the temporary folder member,
// which outlives TearDown because members are destroyed only with the fixture object.
class LibraryProgressTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        platform::Storage::SetPersistentDataPath(folder.Path());
        UseMaster(kMaster);
        // The master's Text rows carry only En strings, so expected names such as "Verdant" depend
        // on English being selected.
        Localization::SetLanguage(LanguageType::English);
    }
    // Undoes SetUp in reverse: localization is reset while the base fixture is still up, and the
    // base goes last.
    void TearDown() override {
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }

    // Splices planets into the planetInfos array and extra after its closing bracket, so extra
    // must begin with a comma to keep the JSON valid. An empty planets string gives a record with
    // no planets. The result can be null, which callers assert on before use.
    LibraryPage* OpenLibrary(const std::string& planets, const std::string& extra = "") {
        UseRecord(R"({"level": 1, "planetInfos": [)" + planets + "]" + extra + "}");
        return Open<LibraryPage>();
    }
    // Gives a gauge as "value/max", so one string comparison covers both numbers. An unset
    // reference yields "none" and fails the comparison instead of being dereferenced.
    static std::string Shown(const platform::Ref<ProgressComponent>& gauge) {
        return gauge ? std::to_string(gauge->Value()) + "/" + std::to_string(gauge->Max()) : "none";
    }
    // The row of a planet among the list's cells.
    static LibraryPlanetView* Row(LibraryPage& page, const std::string& id) {
        for (const auto& cell : page.progressWindow->scroller->Cells()) {
            auto* view = dynamic_cast<LibraryPlanetView*>(cell.Get());
            // Inactive cells are passed over because they may still hold the data of a planet
            // shown earlier. Null means no active cell shows the id.
            if (view != nullptr && view->GetGameObject().ActiveSelf() && view->Data().planetId == id) return view;
        }
        return nullptr;
    }

    TempFolder folder;
};

// n01 has 12 medals and meets 3, 6, 9 and 12 alike. n02 has none, and n03 has 4, one short of its
// silver threshold of 5, so neither adds to a medal trophy.
TEST_F(LibraryProgressTest, TrophyTotalsCountEveryOpenPlanetAndTestEachThresholdOnItsOwn) {
    LibraryPage* page = OpenLibrary(
        R"({"id": "n01", "ul": true, "mc": 12, "nc": 20, "lm": 3},
           {"id": "n02", "ul": true, "mc": 0, "nc": 2},
           {"id": "n03", "ul": true, "mc": 4, "nc": 5, "lm": 1})");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tab(), LibraryPage::TabType::Progress);
    LibraryProgressWindow& window = *page->progressWindow;
    // Five open planets: n01 at its diamond threshold; the sub planet's thresholds of 0 count it too.
    EXPECT_EQ(Shown(window.progressDiamondTrophy), "2/5");
    // The lower trophies give the same 2 because a planet past its diamond threshold still counts
    // for platinum, gold and silver, not just for its highest one.
    EXPECT_EQ(Shown(window.progressPlatinumTrophy), "2/5");
    EXPECT_EQ(Shown(window.progressGoldTrophy), "2/5");
    EXPECT_EQ(Shown(window.progressSilverTrophy), "2/5");
    // Bronze needs every stage on Normal and every landing: n02 (no landings) and n03, not n01 (3 of 4).
    EXPECT_EQ(Shown(window.progressBronzeTrophy), "2/5");
    EXPECT_EQ(window.Datas().size(), 4u);  // main planets only, the closed one left out
    // Switches from the main chapter shown on opening to the sub chapter. The row list and both
    // toggles must change together, leaving s01 as the only row.
    window.OnClickChangeChapter();
    ASSERT_EQ(window.Datas().size(), 1u);
    EXPECT_EQ(window.Datas()[0].planetId, "s01");
    EXPECT_TRUE(window.toggleSubChapter->IsOn());
    EXPECT_FALSE(window.toggleMainChapter->IsOn());
}

// The 3 tutorial stages come off the maximum, 20 - 3 = 17, and off the standard count, 10 - 3 = 7.
// The wild count is shown as recorded, 17 of 17. Stars add es and ns: 20 + 10 = 30 of 60.
TEST_F(LibraryProgressTest, ARowShowsItsGaugesWithoutTheTutorialStages) {
    LibraryPage* page = OpenLibrary(
        R"({"id": "n01", "ul": true, "nc": 10, "hc": 17, "lm": 4, "mc": 6, "es": 20, "ns": 10},
           {"id": "n02", "ul": true, "nc": 2, "hc": 2, "mc": 4, "es": 6},
           {"id": "n03", "ul": true, "nc": 1})");
    ASSERT_NE(page, nullptr);
    Step(5);
    LibraryPlanetView* n01 = Row(*page, "n01");
    ASSERT_NE(n01, nullptr);
    EXPECT_EQ(n01->textName->GetText(), "Verdant");
    EXPECT_EQ(Shown(n01->progressStandardClear), "7/17");
    EXPECT_EQ(Shown(n01->progressWildClear), "17/17");
    EXPECT_EQ(Shown(n01->progressStar), "30/60");
    EXPECT_EQ(Shown(n01->progressMedal), "6/12");
    EXPECT_TRUE(n01->progressLandingMission->GetGameObject().ActiveSelf());
    // The gold mark carries its threshold, 6, and stands at that share of the diamond threshold: 6
    // / 12 = 0.5 of the gauge's width.
    EXPECT_EQ(n01->goldMedal->textCount->GetText(), "6");
    EXPECT_FLOAT_EQ(n01->goldMedal->GetGameObject().GetComponent<platform::RectTransform>()->AnchorMin().x, 0.5f);
    EXPECT_FALSE(n01->toggleFullCompleted->IsOn());
    // No landing missions: the gauge hides and the planet can still be complete.
    LibraryPlanetView* n02 = Row(*page, "n02");
    ASSERT_NE(n02, nullptr);
    EXPECT_FALSE(n02->progressLandingMission->GetGameObject().ActiveSelf());
    EXPECT_TRUE(n02->toggleFullCompleted->IsOn());
    // A record behind its tutorial stages reads 0, never below.
    UseRecord(R"({"level": 1, "planetInfos": [{"id": "n01", "ul": true, "nc": 1}]})");
    // The new record reaches the open page only through Refresh. With nc 1 the subtraction gives 1
    // - 3 = -2, which must be clamped to 0. The row is looked up afresh because cells may be
    // rebound.
    page->Refresh();
    Step(5);
    EXPECT_EQ(Shown(Row(*page, "n01")->progressStandardClear), "0/17");
}

// n03 is open in the master but absent from the record, and that absence alone makes it locked.
// Its row is still listed, with name and picture hidden.
TEST_F(LibraryProgressTest, ALockedPlanetShowsQuestionMarksOnABlackPicture) {
    LibraryPage* page = OpenLibrary(R"({"id": "n02", "ul": true, "nc": 2, "hc": 2, "mc": 4, "es": 6})");
    ASSERT_NE(page, nullptr);
    Step(5);
    LibraryPlanetView* row = Row(*page, "n03");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textName->GetText(), "???");
    EXPECT_EQ(row->image->GetColor().r, 0.0f);
    EXPECT_FALSE(row->toggleUnlocked->IsOn());
    EXPECT_FALSE(row->toggleFullCompleted->IsOn());
}

// The mark is built by hand, without a page, so SetCount can be checked alone. Its position is the
// horizontal anchor count / max: 3 / 12 = 0.25. A max of 0 gives 1 whatever the count, avoiding a
// division by zero.
TEST_F(LibraryProgressTest, AMedalMarkStandsAtItsShareOrAtTheEndWithNothingToDivide) {
    platform::GameObject* object = platform::GameObject::Create("Mark");
    object->AddComponent<platform::RectTransform>();
    auto* mark = object->AddComponent<MedalIndicator>();
    struct Case {
        int count, max;
        float x;
    };
    for (const Case& c : {Case{3, 12, 0.25f}, Case{0, 0, 1.0f}, Case{5, 0, 1.0f}}) {
        mark->SetCount(c.count, c.max);
        EXPECT_FLOAT_EQ(object->GetComponent<platform::RectTransform>()->AnchorMin().x, c.x) << c.count << "/" << c.max;
        // The anchor's top stays at 1 in each case; only the horizontal position follows the
        // count.
        EXPECT_FLOAT_EQ(object->GetComponent<platform::RectTransform>()->AnchorMax().y, 1.0f);
    }
    // A fixed mark ignores its share: 6 of 12 would put it at 0.5, yet it stays at the end. The
    // flag is set first because SetCount is what places the mark.
    mark->isFixed = true;
    mark->SetCount(6, 12);
    EXPECT_FLOAT_EQ(object->GetComponent<platform::RectTransform>()->AnchorMin().x, 1.0f);
    // No page owns this object, so the test removes it itself.
    platform::Object::Destroy(object);
}

// The medal gauge's count is drawn clear of every medal mark standing in the gauge.
TEST_F(LibraryProgressTest, TheMedalCountStandsBesideTheMarksNotUnderThem) {
    LibraryPage* page = OpenLibrary(R"({"id": "n01", "ul": true, "mc": 6})");
    ASSERT_NE(page, nullptr);
    Step(5);
    LibraryPlanetView* row = Row(*page, "n01");
    ASSERT_NE(row, nullptr);
    platform::Text& count = *row->progressMedal->text;
    ASSERT_EQ(count.GetText(), "6/12");
    const auto box = platform::RectTransform::Of(count.GetGameObject()).GetWorldCorners();
    const float width = count.PreferredWidth();
    // A width of 0 would shrink the count to a point, and the overlap check below could pass
    // without proving anything.
    ASSERT_GT(width, 0.0f);
    // The glyphs' reach along the label's rectangle by its alignment: left, centre or right.
    const int column = static_cast<int>(count.Alignment()) % 3;
    const float left = column == 0 ? box[0].x : column == 1 ? (box[0].x + box[2].x - width) / 2 : box[2].x - width;
    for (MedalIndicator* mark : {row->silverMedal.Get(), row->goldMedal.Get(), row->platinumMedal.Get(), row->diamondMedal.Get()}) {
        const auto line = platform::RectTransform::Of(mark->GetGameObject()).GetWorldCorners();
        // Two spans are clear of each other when one ends at or before the start of the other;
        // touching edges pass. Only horizontal positions are compared.
        EXPECT_TRUE(left + width <= line[0].x || line[2].x <= left)
            << mark->textCount->GetText() << ": mark " << line[0].x << ".." << line[2].x << ", count " << left << ".." << left + width;
    }
}

// The maximum comes from the master's rows and the value from the record's seen lists: one of two
// modules, one of one item.
TEST_F(LibraryProgressTest, CollectionGaugesCountSeenModulesAndItems) {
    LibraryPage* page = OpenLibrary("", R"(, "seenModuleList": ["md_b"], "seenItemList": ["it_a"])");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page->progressWindow->progressModule), "1/2");
    EXPECT_EQ(Shown(page->progressWindow->progressItem), "1/1");
}

TEST_F(LibraryProgressTest, TheChapterSurvivesReopeningUntilTheLobbyIsEnteredAgain) {
    LibraryPage* page = OpenLibrary("");
    ASSERT_NE(page, nullptr);
    // The sub chapter is chosen because it is not the tab a fresh library starts on, so finding it
    // after reopening proves the choice was kept.
    page->progressWindow->OnClickSubChapter();
    GlobalUIManager::Instance()->ClosePage(page);
    Step(30);
    page = Open<LibraryPage>();
    EXPECT_EQ(page->progressWindow->Tab(), LibraryProgressWindow::TabType::SubChapter);
    GlobalUIManager::Instance()->InvokeOnLobbyEntered();
    // Entering the lobby resets the remembered chapter, and Refresh brings the open window in line
    // with it.
    page->Refresh();
    EXPECT_EQ(page->progressWindow->Tab(), LibraryProgressWindow::TabType::MainChapter);
}

TEST_F(LibraryProgressTest, TheStatisticsButtonIsNotReadyYet) {
    LibraryPage* page = OpenLibrary("");
    ASSERT_NE(page, nullptr);
    // The click reports through the player-data services, so a UI able to show popups must be
    // installed before it.
    PlayerDataServices::SetUi(std::make_unique<ShellPlayerDataUi>());
    page->progressWindow->OnClickStatistics();
    CommonPopup* popup = nullptr;
    // The popup need not exist right after the click, so it is polled for at most 120 rounds, with
    // a step after each look.
    for (int i = 0; i < 120 && popup == nullptr; ++i) {
        popup = GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>();
        Step();
    }
    ASSERT_NE(popup, nullptr);
    // The player-data side passes the text key along; this fixture installs no translation for it.
    EXPECT_EQ(popup->textMessage->GetText(), "under_dev");
    // The installed UI is shared static state, so it is cleared for the tests that follow.
    PlayerDataServices::SetUi(nullptr);
}

} // namespace
