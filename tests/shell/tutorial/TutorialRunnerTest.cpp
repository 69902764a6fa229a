/*
 * Drives the tutorial runner through its ways in: the check made in the lobby, the start of a
 * battle, a direct start and the chain from one tutorial to the next. Tests put a player record in
 * place, register a template where one is needed, start it and advance frames, then read the
 * static state, the stored progress and the log. Progress 100 marks a tutorial as done: the lobby
 * check and the battle start pass over it, while a chained start does not.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "battle/manager/GameManager.h"
#include "popups/LobbyStandInPopups.h"
#include "popups/cutscene/ArtPopup.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "shell/tutorial/TutorialStep.h"

namespace {

using tutorialtest::TutorialTest;
using Type = Tutorial::TutorialType;

class RunnerTest : public TutorialTest {};

TEST_F(RunnerTest, ANewRecordStartsTheFirstLobbyTutorialAndOpensTheCommandView) {
    ui->OpenPage<LobbyPage>();
    Step(5);
    LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Tutorial::CheckOnLobby(), Type::Verud_Main_1_Start);
    EXPECT_NE(dynamic_cast<CommandPage*>(lobby->CurrentPage()), nullptr);
}

// An Easy clear of n01 main 1 is enough; the player's experience is raised through AddExp, which keeps
// nothing at a level without a master row (the bundled levels start at 1).
TEST_F(RunnerTest, TheSecondStartTutorialFollowsAClearOnAnyDifficulty) {
    // Type 11 is Verud_Main_1_Start, stored as done so that it is out of the way. Stage 1 carries
    // only the "ec" flag, which must be enough for the second start.
    UseRecord(R"({"level": 2, "exp": 3, "tutorialInfos": [{"t": 11, "p": 100}],
                  "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true}]})");
    EXPECT_EQ(Tutorial::CheckOnLobby(), Type::Verud_Main_2_Start);
    EXPECT_EQ(Record().Level(), 2);  // only a player below level 1 is raised
    EXPECT_EQ(Record().Exp(), 3);
}

TEST_F(RunnerTest, ClearTutorialsDueTogetherComeOnePerCheckLowerFirst) {
    // Types 11 and 21, the two start tutorials, are already done. Stages 2 and 4 are cleared under
    // different flags, "nc" and "hc", so both clear tutorials are due at once and the lower one
    // must be returned first.
    UseRecord(R"({"level": 3, "tutorialInfos": [{"t": 11, "p": 100}, {"t": 21, "p": 100}],
                  "stageInfos": [{"id": "n01", "sp": false, "no": 1, "nc": true},
                                 {"id": "n01", "sp": false, "no": 2, "nc": true},
                                 {"id": "n01", "sp": false, "no": 4, "hc": true}]})");
    EXPECT_EQ(Tutorial::CheckOnLobby(), Type::Verud_Main_2_Clear);
    // Stored by hand in place of playing it. With 100 in the record the next check passes it over
    // and returns the following one; when none is left the answer is None.
    Record().SetTutorialProgress(static_cast<std::int32_t>(Type::Verud_Main_2_Clear), 100, 1.0f);
    EXPECT_EQ(Tutorial::CheckOnLobby(), Type::Verud_Main_4_Clear);
    Record().SetTutorialProgress(static_cast<std::int32_t>(Type::Verud_Main_4_Clear), 100, 1.0f);
    EXPECT_EQ(Tutorial::CheckOnLobby(), Type::None);
}

TEST_F(RunnerTest, ABattleStartsTheGameTutorialOfItsStageOnce) {
    const std::optional<MasterStage> fourth = MasterData::FindStage(std::string("n01"), 4, false);
    const std::optional<MasterStage> second = MasterData::FindStage(std::string("n01"), 2, false);
    ASSERT_TRUE(fourth && second);
    AddTutorial(Type::Verud_Main_4_Game,
                Sequence("tu_verud_main_4_game", 100, StepNode("Wait", R"("eventKey": "x")")));
    platform::GameObject* host = platform::GameObject::Create("Battle");
    // Switched off before the manager is added, so the component does not wake and no battle runs;
    // the test needs only the pointer.
    host->SetActive(false);
    GameManager* manager = host->AddComponent<GameManager>();

    Tutorial::StartOnGame(*manager, *second);
    EXPECT_FALSE(Tutorial::IsTutorial());
    EXPECT_EQ(Tutorial::ActiveGameManager(), manager);  // set even when no tutorial starts

    Tutorial::StartOnGame(*manager, *fourth);
    EXPECT_TRUE(Tutorial::IsTutorial());
    Step(5);
    ASSERT_NE(Tutorial::ActiveTutorial(), nullptr);
    EXPECT_EQ(static_cast<int>(Tutorial::ActiveTutorial()->Type), 33);
    // Terminate stores no progress, so the completion has to be written by hand before the third
    // start can be refused.
    Tutorial::ActiveTutorial()->Terminate();

    Record().SetTutorialProgress(33, 100, 1.0f);
    Tutorial::StartOnGame(*manager, *fourth);
    EXPECT_FALSE(Tutorial::IsTutorial());
}

TEST_F(RunnerTest, AStartUnderALevelUpPopupIsRefusedAndStillCallsBack) {
    platform::Templates::Register("UI/Popup/LevelUpPopup", [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        root.AddComponent<LevelUpPopup>();
    });
    ui->OpenPopup<LevelUpPopup>();
    Step(5);
    ASSERT_NE(ui->GetOpenedPopup<LevelUpPopup>(), nullptr);
    int finished = 0;
    // The callback runs before the call returns: no frame is stepped, yet the count is already 1.
    // A caller waiting on it can go on even when the start is refused, and starting None behaves
    // the same way.
    EXPECT_FALSE(Tutorial::StartTutorial(Type::Verud_Main_1_Start, [&] { ++finished; }));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Tutorial::IsTutorial());
    EXPECT_FALSE(Tutorial::StartTutorial(Type::None, [&] { ++finished; }));
    EXPECT_EQ(finished, 2);
}

TEST_F(RunnerTest, AMissingTemplateEndsTheStartCleanly) {
    int finished = 0;
    // The start is accepted and counts as running at once; the missing template is noticed only in
    // the frames that follow. By then the state must be cleared, the callback run once and no
    // tutorial page left open.
    EXPECT_TRUE(Tutorial::StartTutorial(Type::Nero_Main_7_Game, [&] { ++finished; }));
    EXPECT_TRUE(Tutorial::IsTutorial());
    Step(10);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "[Tutorial] Can't start tutorial(Nero_Main_7_Game)."));
    EXPECT_FALSE(Tutorial::IsTutorial());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ui->GetOpenedPage<TutorialPage>(), nullptr);
}

TEST_F(RunnerTest, SkippableStepsPassInTheFrameAfterTheFirst) {
    // The tests run as Desktop, so a step limited to Console is skipped. "Note" has no components
    // and is therefore no step; it must not hold the sequence up between A and B.
    const std::string skipped = R"("condition": {"platforms": ["Console"]})";
    AddTutorial(Type::Verud_Main_1_Start, Sequence("tu_verud_main_1_start", 100,
                                                   StepNode("A", skipped) + "," + R"({"name": "Note"})" +
                                                       "," + StepNode("B", skipped)));
    int finished = 0;
    Start(Type::Verud_Main_1_Start, [&] { ++finished; });
    EXPECT_TRUE(Tutorial::IsTutorial());
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_FALSE(Tutorial::IsTutorial());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Progress(Type::Verud_Main_1_Start), 100);
    EXPECT_TRUE(log.Contains("[tu_verud_main_1_start(Clone)] Finished."));
    Step(5);
    EXPECT_EQ(ui->GetOpenedPage<TutorialPage>(), nullptr);
}

TEST_F(RunnerTest, ForceFinishWritesTheEndAndTerminateWritesNothing) {
    // Nothing raises "never", so both tutorials stay on Wait and only the call under test can end
    // them.
    const std::string waiting = StepNode("Wait", R"("eventKey": "never")") + "," + StepNode("Later");
    AddTutorial(Type::Verud_Main_3_Game, Sequence("tu_verud_main_3_game", 100, waiting));
    AddTutorial(Type::Verud_Main_5_Game, Sequence("tu_verud_main_5_game", 100, waiting));

    Start(Type::Verud_Main_3_Game);
    Step(3);
    EXPECT_TRUE(Tutorial::IsTutorial());
    Tutorial::ActiveTutorial()->ForceFinish();
    EXPECT_FALSE(Tutorial::IsTutorial());
    EXPECT_EQ(Progress(Type::Verud_Main_3_Game), 100);
    EXPECT_TRUE(log.Contains("Forced finish."));

    Step(3);
    int finished = 0;
    Start(Type::Verud_Main_5_Game, [&] { ++finished; });
    Tutorial* running = Tutorial::ActiveTutorial();
    running->Terminate();
    EXPECT_FALSE(Tutorial::IsTutorial());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Progress(Type::Verud_Main_5_Game), 0);
    Step();
    EXPECT_EQ(Tutorial::ActiveTutorial(), nullptr);  // its object is gone
    EXPECT_TRUE(log.Contains("Terminated."));
}

TEST_F(RunnerTest, ANextTutorialStartsEvenWhenComplete) {
    // The last argument gives the follower by its type's name. The follower is stored as done
    // below and waits for "b", so it is still running when the test looks at it.
    AddTutorial(Type::Verud_Main_1_Start,
                Sequence("tu_verud_main_1_start", 100, StepNode("A"), "Verud_Main_2_Start"));
    AddTutorial(Type::Verud_Main_2_Start,
                Sequence("tu_verud_main_2_start", 100, StepNode("B", R"("eventKey": "b")")));
    Record().SetTutorialProgress(static_cast<std::int32_t>(Type::Verud_Main_2_Start), 100, 1.0f);
    std::vector<std::string> order;
    Start(Type::Verud_Main_1_Start, [&] {
        // The chained one already starts when the first one's handlers run.
        order.push_back(Tutorial::IsTutorial() ? "finished, next starting" : "finished alone");
    });
    Step(5);
    EXPECT_EQ(order, std::vector<std::string>{"finished, next starting"});
    ASSERT_NE(Tutorial::ActiveTutorial(), nullptr);
    EXPECT_EQ(Tutorial::ActiveTutorial()->Type, Type::Verud_Main_2_Start);
}

TEST_F(RunnerTest, RegisteredObjectsAreFoundByKeyUntilTheyGo) {
    platform::GameObject* first = platform::GameObject::Create("First");
    platform::GameObject* second = platform::GameObject::Create("Second");
    // A second object under a key takes the first one's place. Destroying it leaves the key empty:
    // the lookup does not fall back to the first, though that object still exists.
    Tutorial::AddObject("button", first);
    Tutorial::AddObject("button", second);
    Tutorial::AddObject("none", nullptr);
    EXPECT_EQ(Tutorial::GetObject("button"), second);
    EXPECT_EQ(Tutorial::GetObject(""), nullptr);
    EXPECT_EQ(Tutorial::GetObject("none"), nullptr);
    platform::Object::DestroyImmediate(second);
    EXPECT_EQ(Tutorial::GetObject("button"), nullptr);
}

TEST_F(RunnerTest, InterfaceStatesAndLobbyActionsReadTheOpenPages) {
    EXPECT_TRUE(Tutorial::CheckUIState(Tutorial::UIStateType::None));
    EXPECT_FALSE(Tutorial::CheckUIState(Tutorial::UIStateType::CommandPage_Open));
    EXPECT_TRUE(Tutorial::CheckUIState(Tutorial::UIStateType::ArtPopup_Close));
    ui->OpenPage<CommandPage>();
    Step(30);
    EXPECT_TRUE(Tutorial::CheckUIState(Tutorial::UIStateType::CommandPage_Open));
    EXPECT_TRUE(Tutorial::CheckUIState(Tutorial::UIStateType::CommandPage_Main_Open));
    // The page stays open and only the record's play contents change, so this state needs both the
    // open page and Main as the chosen contents.
    Record().SetPlayContents(MasterPlayContentsType::Expedition);
    EXPECT_FALSE(Tutorial::CheckUIState(Tutorial::UIStateType::CommandPage_Main_Open));

    Tutorial::CustomActionData action;
    action.actionType = Tutorial::CustomActionType::SelectMainPlanet;
    // The value is a planet number counted from 1 and the record keeps an index counted from 0, so
    // "2" is stored as 1 and "3" further down as 2. Selecting a main planet also turns the
    // contents back from Expedition to Main.
    action.value = "2";
    Tutorial::CustomAction(&action);
    EXPECT_EQ(Record().PlayContents(), MasterPlayContentsType::Main);
    EXPECT_EQ(Record().GetPlayContentsInfo(MasterPlayContentsType::Main).planetIndex, 1);
    action.actionType = Tutorial::CustomActionType::MoveToPlanetNumber;
    action.value = "3";
    Tutorial::CustomAction(&action);
    EXPECT_EQ(Record().GetPlayContentsInfo(MasterPlayContentsType::Main).planetIndex, 2);
    Tutorial::CustomAction(nullptr);
}

}  // namespace
