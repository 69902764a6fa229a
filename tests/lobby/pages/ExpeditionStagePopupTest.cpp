/*
 * Exercises the expedition stage popup: the level it selects for an area, what it shows for that
 * level, when Play refuses, what a launch charges, and how keys, clicks and drags move it. Most
 * tests use OpenOn, which installs a record and then opens the popup through the expedition page's
 * static function; selections made in the popup are written back to that record. Play leads to the
 * ready popup, and Play there is what starts the game and takes the gold. Tests that must keep
 * changes made to a record open the popup directly, because OpenOn replaces the record.
 */
#include "StageChooserFixture.h"

#include "lobby/pages/LobbyBattleLink.h"
#include "lobby/pages/expedition/ExpeditionStagePopup.h"
#include "foundation/UITransitionComponent.h"
#include "platform/ui/Image.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::StageChooserTest;

// Area 1: three levels on n01; area 2: four levels on n02, a planet the player has not opened.
constexpr const char* kExpeditions = R"(
    Planet: [{ Id: "n01", Number: 1, IsOpen: true, ContentsType: Main, AreaColor: "#2E5C8A", TotalStageCount: 1 },
             { Id: "n02", Number: 2, IsOpen: true, ContentsType: Main, AreaColor: "#8A5A2E", TotalStageCount: 1 }],
    Level: [{ Level: 1, NextExp: 10 }],
    Expedition: [
      { Area: 1, Level: 1, Planet1: "n01", Planet2: "n01", Planet3: "n01", StageTime: 420, GoldCost: 100, Exp: 10, RewardDStone: 1, FirstClearDStone: 5 },
      { Area: 1, Level: 2, Planet1: "n01", Planet2: "n01", Planet3: "n01", StageTime: 450, GoldCost: 200, Exp: 10, RewardDStone: 2, FirstClearDStone: 6 },
      { Area: 1, Level: 3, Planet1: "n01", Planet2: "n01", Planet3: "n01", StageTime: 480, GoldCost: 0, Exp: 10, RewardDStone: 3, FirstClearDStone: 7 },
      { Area: 2, Level: 1, Planet1: "n02", Planet2: "n02", Planet3: "n02", StageTime: 420, GoldCost: 100 },
      { Area: 2, Level: 2, Planet1: "n02", Planet2: "n02", Planet3: "n02", StageTime: 420, GoldCost: 100 },
      { Area: 2, Level: 3, Planet1: "n02", Planet2: "n02", Planet3: "n02", StageTime: 420, GoldCost: 100 },
      { Area: 2, Level: 4, Planet1: "n02", Planet2: "n02", Planet3: "n02", StageTime: 420, GoldCost: 100 }])";

// Area 2 has one level more than area 1 and its planet is missing from the usual record. That
// gives the tests a locked area, and a longer level list to come back from.
class ExpeditionStagePopupTest : public StageChooserTest {
protected:
    void SetUp() override {
        StageChooserTest::SetUp();
        UseChooserMaster(kExpeditions);
    }

    // A player with a deck and gold, n01 open, the area records given.
    static std::string RecordJson(const std::string& expeditions, const std::string& extra = "") {
        // The first argument is the bare text of the area objects, put between the array's
        // brackets. The second follows the closing bracket, so it has to begin with a comma, as in
        // the premium pass cases.
        return R"({"gold": 5000, "buildingDecks": [{"name": "", "s1": "bd_basic_cannon"}],
                   "planetInfos": [{"id": "n01", "ul": true}], "expeditionInfos": [)" + expeditions + "]" + extra + "}";
    }
    // The popup as the expedition page opens it, on an area.
    ExpeditionStagePopup* OpenOn(int area, const std::string& expeditions = "", const std::string& extra = "") {
        // The record has to be in place before the popup opens, since the selected level and the
        // locks follow from it. n02 is not in it, so area 2 opens locked.
        UseRecord(RecordJson(expeditions, extra));
        ExpeditionPage::OpenStagePopup(MasterOperationContentsType::None, area);
        return Popup<ExpeditionStagePopup>();
    }
    static int SelectedLevel(const ExpeditionStagePopup& popup) {
        const ExpeditionStageComponent* selected = popup.SelectedStage();
        // 0 stands for no selection; it cannot be mistaken for a level because the table's levels
        // start at 1.
        return selected != nullptr ? selected->Master().Level() : 0;
    }
    static int Shown(const ExpeditionStagePopup& popup) {
        int shown = 0;
        // Each active button adds one. An empty reference adds nothing and is not followed.
        for (const auto& button : popup.StageComponents()->List()) shown += button && button->GetGameObject().ActiveSelf();
        return shown;
    }
};

// With no record, or with sl 0, level 1 is selected. A stored level is taken as it is, so 7 in an
// area of three levels matches no button and leaves nothing selected.
TEST_F(ExpeditionStagePopupTest, TheLevelSelectedIsTheAreasStoredOneAndAClickStoresIt) {
    struct Case {
        const char* name;
        std::string record;
        int selected;
    };
    const Case cases[] = {
        {"no record", "", 1},
        {"sl 0", R"({"no": 1, "sl": 0})", 1},
        {"sl 1", R"({"no": 1, "sl": 1})", 1},
        {"sl 3", R"({"no": 1, "sl": 3, "cl": 2})", 3},
        {"a level the area lacks", R"({"no": 1, "sl": 7})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpeditionStagePopup* popup = OpenOn(1, c.record);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->AreaNumber(), 1);
        EXPECT_EQ(Shown(*popup), 3);
        EXPECT_EQ(SelectedLevel(*popup), c.selected);
        CloseAll();
    }
    ExpeditionStagePopup* popup = OpenOn(1);
    ASSERT_NE(popup, nullptr);
    popup->SelectStage(2);
    EXPECT_EQ(Record().GetExpeditionInfo(1).sl, 2);
    CloseAll();
    // Opened without OpenOn, which would replace the record and lose the level 2 just stored.
    ExpeditionPage::OpenStagePopup(MasterOperationContentsType::None, 1);
    popup = Popup<ExpeditionStagePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SelectedLevel(*popup), 2) << "reopening selects the stored level";
}

// The record starts on the cleared level 1 and one step leads to the uncleared level 2, so the
// same popup has to bring the first-clear panel back.
TEST_F(ExpeditionStagePopupTest, ASelectionShowsItsTimeFieldsRewardsAndFirstClearUntilCleared) {
    ExpeditionStagePopup* popup = OpenOn(1, R"({"no": 1, "sl": 1, "cl": 1})");
    ASSERT_NE(popup, nullptr);
    // StageTime is in seconds: 420 reads as 7:00, and the 450 of level 2 as 7:30.
    EXPECT_EQ(popup->textStageTime->GetText(), "7:00");
    // White is the look of a field whose planet is open; a locked planet's field is black.
    EXPECT_EQ(popup->imageField1->GetColor(), platform::Color::White());
    EXPECT_FALSE(popup->firstClearRewardPanel->GetGameObject().ActiveSelf()) << "level 1 is cleared";
    EXPECT_GT(popup->normalRewardPanel->Count(), 0);
    popup->OnClickNextStage();
    EXPECT_EQ(SelectedLevel(*popup), 2);
    EXPECT_EQ(popup->textStageTime->GetText(), "7:30");
    EXPECT_TRUE(popup->firstClearRewardPanel->GetGameObject().ActiveSelf()) << "the next uncleared level";
    EXPECT_GT(popup->firstClearRewardPanel->Count(), 0);
    // The area tint follows the planet's colour.
    ASSERT_FALSE(popup->areaPanelBackground.empty());
    // The AreaColor of n01, #2E5C8A, byte by byte and with full alpha.
    EXPECT_EQ(popup->areaPanelBackground[0]->GetColor(), (platform::Color32{0x2E, 0x5C, 0x8A, 255}.ToColor()));
}

// A level that cannot be played can still be selected, so the refusal has to come from Play. The
// lock reasons show a message; a running tutorial stops Play without one.
TEST_F(ExpeditionStagePopupTest, PlayRefusesLockedLevelsWithTheirReason) {
    struct Case {
        const char* name;
        int area;
        int level;
        std::string record;
        std::string message;
    };
    // In the first case cl 1 opens level 2, so level 3 still waits for its predecessor. In the
    // second the planet is locked, and its message is shown although level 1 has no level before
    // it.
    const Case cases[] = {
        {"level 3 after a clear of 1", 1, 3, R"({"no": 1, "cl": 1})", "clear_prev_stage_first"},
        {"level 1 of a locked planet", 2, 1, "", "available_after_chapter_clear_p1"},
        {"a tutorial runs", 1, 1, "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpeditionStagePopup* popup = OpenOn(c.area, c.record);
        ASSERT_NE(popup, nullptr);
        popup->SelectStage(c.level);
        ASSERT_EQ(SelectedLevel(*popup), c.level);
        // Begun after the popup is open and the level chosen, so that it bears on the Play press
        // alone. The word none is both the mark of this case and what Message gives when nothing
        // was shown.
        if (c.message == "none") Tutorial::BeginForTests();
        popup->OnClickPlay();
        Step();
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), nullptr);
        // Tutorial state outlives the popup, so it is reset in each round before the next one
        // opens.
        Tutorial::ResetForTests();
        CloseAll();
    }
    ExpeditionStagePopup* popup = OpenOn(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->imageField1->GetColor(), platform::Color::Black()) << "the fields of a locked planet";
}

// The setting is built anew at each request, so two in a row differ in their seed while the
// contents and the level come from the current selection.
TEST_F(ExpeditionStagePopupTest, EachLaunchRecordHasANewSeedAndPlayLaunchesThroughTheReadyPopupChargingOnce) {
    ExpeditionStagePopup* popup = OpenOn(1, R"({"no": 1, "sl": 2, "cl": 1})");
    ASSERT_NE(popup, nullptr);
    const GameSetting first = popup->GetGameSetting();
    const GameSetting second = popup->GetGameSetting();
    EXPECT_NE(first.seed, second.seed);
    EXPECT_EQ(first.playContents, MasterPlayContentsType::Expedition);
    EXPECT_EQ(first.gameMode, MasterGameModeType::Expedition);
    EXPECT_EQ(first.difficulty, MasterDifficultyType::Normal);
    EXPECT_EQ(first.masterExpedition.Level(), 2);
    EXPECT_EQ(first.gameIndex, 0);

    popup->OnClickPlay();
    GameReadyPopup* ready = Popup<GameReadyPopup>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->Setting().masterExpedition.Level(), 2);
    ready->OnClickPlay();
    // The second press follows with no frame between, when a double charge would be likeliest.
    // Level 2 costs 200, so 4800 of the 5000 gold must remain.
    ready->OnClickPlay();
    Step(3);
    EXPECT_EQ(GameManager::LastGameSetting.masterExpedition.Level(), 2);
    EXPECT_EQ(GameManager::LastGameSetting.playContents, MasterPlayContentsType::Expedition);
    EXPECT_EQ(Record().Gold(), 5000 - 200) << "the level's gold, once";
}

// The pass takes away the cells but not the gold. Level 1 costs 100 gold and keeps its line with
// the pass; level 3 costs none, so nothing is left to pay and the whole line goes.
TEST_F(ExpeditionStagePopupTest, TheCostLineShowsGoldAndCellsAndGoesWithThePremiumPassAndNoGold) {
    // Has to come before the popups are opened, since the cells are a cost of the phone and not of
    // the desktop.
    UsePhone();
    struct Case {
        const char* name;
        int level;
        std::string extra;
        bool shown, cells, gold;
    };
    const Case cases[] = {
        {"cells and gold", 1, "", true, true, true},
        {"premium, gold", 1, R"(, "isPremiumPass": true)", true, false, true},
        {"premium, no gold", 3, R"(, "isPremiumPass": true)", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpeditionStagePopup* popup = OpenOn(1, R"({"no": 1, "cl": 3})", c.extra);
        ASSERT_NE(popup, nullptr);
        popup->SelectStage(c.level);
        EXPECT_EQ(popup->togglePlayCost->IsOn(), c.shown);
        // The parts are compared just where the line as a whole is shown; a hidden line leaves
        // their state open.
        if (c.shown) {
            EXPECT_EQ(popup->togglePlayCostHyperCell->IsOn(), c.cells);
            EXPECT_EQ(popup->togglePlayCostGold->IsOn(), c.gold);
        }
        CloseAll();
    }
}

// Next must stop at the last level of the current area. After area 2 with its four levels, area 1
// shows three again, and level 3 is the end.
TEST_F(ExpeditionStagePopupTest, NextOnTheHighestLevelDoesNothingAlsoAfterALargerArea) {
    UserData& user = UseRecord(RecordJson(R"({"no": 1, "sl": 3, "cl": 3})"));
    // n02 is opened so that the start in area 2 is an unlocked one. The popup is then opened
    // directly to keep this change in the record.
    user.SetPlanetUnlocked("n02");
    ExpeditionPage::OpenStagePopup(MasterOperationContentsType::None, 2);
    ExpeditionStagePopup* popup = Popup<ExpeditionStagePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), 4);
    popup->OnClickPrevArea();
    Step(60);
    ASSERT_EQ(popup->AreaNumber(), 1);
    EXPECT_EQ(Shown(*popup), 3);
    EXPECT_EQ(SelectedLevel(*popup), 3);
    popup->OnClickNextStage();
    EXPECT_EQ(SelectedLevel(*popup), 3);
    // Area 1 is stored as index 0.
    EXPECT_EQ(user.GetPlayContentsInfo(MasterPlayContentsType::Expedition).planetIndex, 0) << "the area is stored";
}

// A launch with nothing to start has to undo what a press of Play leaves behind: input comes back,
// one message is shown and the gold stays whole.
TEST_F(ExpeditionStagePopupTest, ARefusedLaunchGivesInputBackAndChargesNothing) {
    ExpeditionStagePopup* popup = OpenOn(1);
    ASSERT_NE(popup, nullptr);
    // Input is taken away first, so finding it on afterwards can only be the work of the refused
    // launch.
    popup->SetInteractable(false);
    GameSetting setting = popup->GetGameSetting();
    setting.masterExpedition = MasterExpedition{};  // no row to launch
    popup->Launch(setting);
    EXPECT_TRUE(popup->IsInteractable());
    EXPECT_EQ(refusals, std::vector<std::string>{"error_alert_p1"});
    EXPECT_EQ(Record().Gold(), 5000);
}

TEST_F(ExpeditionStagePopupTest, HelpOpensTheExpeditionGuideAndTheBackKeyCloses) {
    ExpeditionStagePopup* popup = OpenOn(1);
    ASSERT_NE(popup, nullptr);
    popup->OnClickHelp();
    EXPECT_EQ(guide.pages, std::vector<std::string>{"expedition +categories"});
    EXPECT_TRUE(popup->BackKey());
    // Closing runs over several frames, so the popup is looked for after a wait.
    Step(30);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<ExpeditionStagePopup>(), nullptr);
}

// Follows the link both ways: it opens the popup on the area it is given, then clears the popup
// and the page when a battle begins.
TEST_F(ExpeditionStagePopupTest, BackFromABattleThePopupOpensOnItsAreaAndIntoOneTheMenuPageCloses) {
    UserData& user = UseRecord(RecordJson(""));
    user.SetPlanetUnlocked("n02");
    // The record from RecordJson opens neither n02 nor expeditions, so both are added before the
    // link is asked for area 2.
    user.SetUnlockContents(UserData::ContentsType::Expedition);
    LobbyBattleLink link;
    link.OpenExpeditionStagePopup(2);
    ExpeditionStagePopup* popup = Popup<ExpeditionStagePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AreaNumber(), 2) << "the area just played, not the one stored";
    // The page is opened as well, so that leaving has both a popup and a page to close.
    ASSERT_NE(Open<ExpeditionPage>(), nullptr);

    // Leaving goes in two stages with frames between them, first the notice and then the closing.
    // The checks come after both.
    link.OnLeaveForBattle();
    Step(30);
    link.CloseForBattle();
    Step(2);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<ExpeditionStagePopup>(), nullptr);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPage<ExpeditionPage>(), nullptr) << "nothing of the lobby over the battle";
}

// Keys as on the stage page: Left and Right step the areas of the carousel, Up and Down the levels of
// the list.
TEST_F(ExpeditionStagePopupTest, TheAreasStepByLeftAndRightAndTheLevelsByUpAndDown) {
    ASSERT_TRUE(platform::InputMapping::Load("desktop/input_mapping"));
    ExpeditionStagePopup* popup = OpenOn(1);
    ASSERT_NE(popup, nullptr);
    // Lets the opening finish before the first key.
    Step(60);
    struct Case {
        platform::KeyCode key;
        int area;
        int level;
    };
    // The cases run on one popup, each from where the last one ended. Right leads to level 1 of
    // area 2, which has no stored level; a second Right finds no third area; Left returns to area
    // 1 and to level 2, the one last chosen there.
    for (const Case c : {Case{platform::KeyCode::DownArrow, 1, 2}, Case{platform::KeyCode::DownArrow, 1, 3},
                         Case{platform::KeyCode::UpArrow, 1, 2}, Case{platform::KeyCode::RightArrow, 2, 1},
                         Case{platform::KeyCode::RightArrow, 2, 1}, Case{platform::KeyCode::LeftArrow, 1, 2}}) {
        Key(c.key);
        Step(60);
        EXPECT_EQ(popup->AreaNumber(), c.area) << platform::KeyCodes::Name(c.key);
        EXPECT_EQ(SelectedLevel(*popup), c.level) << platform::KeyCodes::Name(c.key);
    }
}

// Return is both the selection's submit and Play's key: on a clicked arrow it presses the arrow alone,
// with nothing selected it is Play.
TEST_F(ExpeditionStagePopupTest, ReturnPressesTheClickedArrowAloneAndIsPlayWithNothingSelected) {
    ASSERT_TRUE(platform::InputMapping::Load("desktop/input_mapping"));
    // With cl 3 each level can be played, so a Return that reached Play would open the ready
    // popup. That makes its absence a real check.
    ExpeditionStagePopup* popup = OpenOn(1, R"({"no": 1, "cl": 3})");
    ASSERT_NE(popup, nullptr);
    Step(60);
    // Looks the popup up anew at each call, because the answer changes between the checks.
    const auto ready = [] { return GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(); };
    Click(popup->GetTransform().Find("Content/Info/NextStage")->GetGameObject());
    Step(10);
    ASSERT_EQ(SelectedLevel(*popup), 2);
    Key(platform::KeyCode::Return);
    Step(10);
    EXPECT_EQ(SelectedLevel(*popup), 3) << "the level arrow pressed again";
    EXPECT_EQ(ready(), nullptr) << "and no launch";
    CloseAll();

    popup = OpenOn(1);
    ASSERT_NE(popup, nullptr);
    Step(60);
    Key(platform::KeyCode::Return);
    Step(30);
    EXPECT_NE(ready(), nullptr) << "nothing selected: Return is Play";
}

// The lock cover of a closed area lies over the carousel: a drag across it swipes the areas as a drag
// across an open one does, and a click on it still tells when the area opens.
TEST_F(ExpeditionStagePopupTest, ADragOverALockedAreaSwipesTheCarouselAndAClickOnTheCoverExplains) {
    // A negative distance leads to the next area, a positive one back to the area before. The lock
    // has to match the area at both ends of the drag.
    struct Case {
        const char* name;
        int from;
        float dx;
        int to;
    };
    for (const Case c : {Case{"open to locked", 1, -300, 2}, Case{"locked to open", 2, 300, 1}}) {
        SCOPED_TRACE(c.name);
        ExpeditionStagePopup* popup = OpenOn(c.from);
        ASSERT_NE(popup, nullptr);
        Step(60);
        ASSERT_EQ(popup->areaPanel->lockedPanel->IsShown(), c.from == 2);
        Drag(popup->areaPanel->swipePanel->GetGameObject(), c.dx);
        Step(60);
        EXPECT_EQ(popup->AreaNumber(), c.to);
        EXPECT_EQ(popup->areaPanel->lockedPanel->IsShown(), c.to == 2);
        // A click on the cover would show the reason for the lock, so no message means that the
        // drag was not taken for one.
        EXPECT_EQ(Message(), "none") << "a drag is no click";
        CloseAll();
    }
    ExpeditionStagePopup* popup = OpenOn(2);
    ASSERT_NE(popup, nullptr);
    Step(60);
    // No drag this time: the click explains the lock and leaves the carousel on area 2.
    Click(popup->areaPanel->lockedPanel->GetGameObject());
    Step(5);
    EXPECT_EQ(Message(), "available_after_chapter_clear_p1");
    EXPECT_EQ(popup->AreaNumber(), 2);
}

} // namespace

