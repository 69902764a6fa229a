#include "LobbyPagesFixture.h"

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "lobby/pages/StageComponent.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/popups/DifficultyPopup.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/widgets/ChallengeModePanel.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/tutorial/Tutorial.h"

namespace {

using lobbytest::LobbyPagesTest;

// n01: a tutorial stage 1, stage 2, an extermination stage 3 (no endless play) and a tutorial stage 4 (a
// number no tutorial replays).
constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", IsOpen: true, ContentsType: Main, Number: 1, TotalStageCount: 4, MainStageCount: 4,
               SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 }],
    Stage: [{ PlanetId: "n01", ContentsType: Main, StageNumber: 1, StageType: Protection, IsTutorial: true },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 2, StageType: Protection },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 3, StageType: Extermination },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 4, StageType: Protection, IsTutorial: true }])";

// The battle's refusals as the lobby would show them.
class RecordingLobby final : public IBattleLobby {
public:
    explicit RecordingLobby(std::vector<std::string>& shown) : shown_(shown) {}
    void OnLeaveForBattle() override {}
    void CloseForBattle() override {}
    void OpenLobbyPage(bool) override {}
    void EndStageSelectionCover() override {}
    void OpenOperationStagePopup(MasterOperationContentsType) override {}
    void OpenExpeditionStagePopup(int) override {}
    void OpenCommonPopup(const std::string&, const std::string& message, const std::string&) override {
        shown_.push_back(message);
    }

private:
    std::vector<std::string>& shown_;
};

class StageSelectionPlayTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kPlanets);
        StandInStages();
        Localization::SetDebugMode(true);
        Tutorial::ResetForTests();
        GameManager::LastGameSetting = GameSetting::Default();
        BattleServices::SetLobby(std::make_unique<RecordingLobby>(refusals));
        replayed.clear();
        StageSelectionPage::SetTutorialReplay([this](std::int32_t tutorial) { replayed.push_back(tutorial); });
    }
    void TearDown() override {
        StageSelectionPage::SetTutorialReplay({});
        Tutorial::ResetForTests();
        GameManager::LastGameSetting = GameSetting::Default();
        Localization::SetDebugMode(false);
        BattleServices::Reset();
        LobbyPagesTest::TearDown();
    }

    // A player with a deck, n01 open, stages 1 and 2 cleared as the case says, the mode and difficulty saved.
    static std::string RecordJson(int stage, const std::string& extra, int mode, int difficulty,
                                  const std::string& planetExtra = "") {
        return R"({"gameMode": )" + std::to_string(mode) + R"(, "difficulty": )" + std::to_string(difficulty) +
               R"(, "buildingDecks": [{"name": "", "s1": "bd_basic_cannon"}],
                   "planetInfos": [{"id": "n01", "ul": true, "ss": )" +
               std::to_string(stage) + planetExtra + "}]" + extra + "}";
    }
    StageSelectionPage* OpenOn(int stage, const std::string& extra = "", int mode = 1, int difficulty = 2,
                               const std::string& planetExtra = "") {
        UseRecord(RecordJson(stage, extra, mode, difficulty, planetExtra));
        StageSelectionPage* page = Open<StageSelectionPage>();
        if (page != nullptr) page->Set("n01", MasterPlayContentsType::Main);
        return page;
    }
    // Steps until a popup of class T is open and shown.
    template <class T> T* Popup() {
        for (int i = 0; i < 120; ++i) {
            T* popup = GlobalUIManager::Instance()->GetOpenedPopup<T>();
            if (popup != nullptr && !popup->IsTransitioning()) return popup;
            Step();
        }
        return nullptr;
    }
    // The message of the open message popup, or "none".
    std::string Message() {
        CommonPopup* popup = Popup<CommonPopup>();
        return popup != nullptr && popup->textMessage ? popup->textMessage->GetText() : "none";
    }
    // The stage and difficulty launched, or "none".
    std::string Launched() {
        Step(3);
        const GameSetting& last = GameManager::LastGameSetting;
        if (!last.masterStage.ByteBuffer()) return "none";
        return "stage " + std::to_string(last.masterStage.StageNumber()) + " " +
               MasterSchema::EnumNameMasterDifficultyType(last.difficulty);
    }

    std::vector<std::string> refusals;
    std::vector<std::int32_t> replayed;
};

TEST_F(StageSelectionPlayTest, PlayRefusesWithTheReasonOfTheFirstFailingCheck) {
    struct Case {
        const char* name;
        int stage;
        std::string record;
        int mode;
        bool tutorialRunning;
        bool emptyDeck;
        std::string message;
        std::string refusal;
    };
    const std::string cleared1 = R"(, "stageInfos": [{"id": "n01", "no": 1, "ec": true}])";
    const Case cases[] = {
        {"a tutorial runs", 2, cleared1, 1, true, false, "none", ""},
        {"no stage selected", 9, cleared1, 1, false, false, "error_alert_p1", ""},
        {"the stage before is not cleared", 3, cleared1, 1, false, false, "clear_prev_stage_first", ""},
        {"no endless play on the stage", 3, cleared1, 3, false, false, "endless_mode_invalid_stage", ""},
        {"the deck is empty", 2, cleared1, 1, false, true, "none", "building_deck_empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageSelectionPage* page = OpenOn(c.stage, c.record, c.mode);
        ASSERT_NE(page, nullptr);
        if (c.tutorialRunning) Tutorial::BeginForTests();
        if (c.emptyDeck) {
            ASSERT_EQ(Record().ClearBuildingDeck(Record().BuildingDeckIndex()), ResultCode::Success);
        }
        refusals.clear();
        page->OnClickPlay();
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(refusals, c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
        EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), nullptr);
        EXPECT_EQ(Launched(), "none");
        Tutorial::ResetForTests();
        GlobalUIManager::Instance()->CloseAllPopups(true);
        Step(2);
    }
}

TEST_F(StageSelectionPlayTest, ATutorialStageInChallengeIsRefusedForWantOfChallengeModes) {
    // Medals give n01 its trophy, so the saved Challenge stands; the tutorial stage has no challenge list.
    StageSelectionPage* page =
        OpenOn(1, "", 2, 2, R"(, "mc": 10)");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GameMode(), MasterGameModeType::Challenge);
    page->OnClickPlay();
    EXPECT_EQ(refusals, std::vector<std::string>{"need_challenge_mode_set"});
    EXPECT_EQ(Launched(), "none");
}

TEST_F(StageSelectionPlayTest, AnUnclearedTutorialStageLaunchesAtOnceAndAClearedOneOffersItsTutorialAgain) {
    StageSelectionPage* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    page->OnClickPlay();
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), nullptr);
    EXPECT_EQ(Launched(), "stage 1 Normal");

    struct Case {
        int stage;
        std::int32_t tutorial;
    };
    for (const Case c : {Case{1, 11}, Case{4, 0}}) {
        SCOPED_TRACE(c.stage);
        GameManager::LastGameSetting = GameSetting::Default();
        replayed.clear();
        page = OpenOn(c.stage, R"(, "stageInfos": [{"id": "n01", "no": 1, "nc": true}, {"id": "n01", "no": 2, "ec": true},
                                                    {"id": "n01", "no": 3, "ec": true}, {"id": "n01", "no": 4, "hc": true}])");
        ASSERT_NE(page, nullptr);
        page->OnClickPlay();
        Common2Popup* question = Popup<Common2Popup>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->textMessage->GetText(), "tutorial_replay_question");
        question->Confirm();
        Step(2);
        EXPECT_EQ(replayed, c.tutorial == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.tutorial});
        EXPECT_EQ(Record().GetTutorialProgress(11), c.tutorial == 11 ? 40 : 0);
        EXPECT_EQ(Launched(), "none") << "a replay leads through its tutorial, not a launch";
    }
}

TEST_F(StageSelectionPlayTest, AStageWithADifficultyLaunchesFromTheReadyPopupOnlyAfterItsPlay) {
    StageSelectionPage* page = OpenOn(2, R"(, "stageInfos": [{"id": "n01", "no": 1, "ec": true}])");
    ASSERT_NE(page, nullptr);
    page->OnClickPlay();
    GameReadyPopup* ready = Popup<GameReadyPopup>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(Launched(), "none");
    ASSERT_TRUE(ready->Setting().boosters.has_value());
    EXPECT_TRUE(ready->Setting().boosters->empty());

    // A refused check keeps the popup open; the record is checked at the press, not at the opening.
    ASSERT_EQ(Record().ClearBuildingDeck(Record().BuildingDeckIndex()), ResultCode::Success);
    ready->OnClickPlay();
    EXPECT_EQ(refusals, std::vector<std::string>{"building_deck_empty"});
    EXPECT_FALSE(ready->IsCloseRequested());
    EXPECT_EQ(Launched(), "none");

    UseRecord(RecordJson(2, R"(, "stageInfos": [{"id": "n01", "no": 1, "ec": true}])", 1, 2));
    ready->OnClickPlay();
    ready->OnClickPlay();
    EXPECT_TRUE(ready->IsCloseRequested());
    EXPECT_EQ(Launched(), "stage 2 Normal");
}

TEST_F(StageSelectionPlayTest, WithoutADifficultyThePickIsCheckedAgainBeforeTheLaunch) {
    const std::string cleared = R"(, "stageInfos": [{"id": "n01", "no": 1, "ec": true}])";
    for (const bool deckEmptiedMeanwhile : {false, true}) {
        SCOPED_TRACE(deckEmptiedMeanwhile ? "the deck emptied while the popup was open" : "the deck kept");
        GameManager::LastGameSetting = GameSetting::Default();
        refusals.clear();
        StageSelectionPage* page = OpenOn(2, cleared, 1, 0);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->Difficulty(), MasterDifficultyType::None);
        page->OnClickPlay();
        DifficultyPopup* picker = Popup<DifficultyPopup>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->Difficulty(), MasterDifficultyType::Easy);
        EXPECT_EQ(Record().Difficulty(), MasterDifficultyType::Easy) << "the pick is written at once";
        if (deckEmptiedMeanwhile) {
            ASSERT_EQ(Record().ClearBuildingDeck(Record().BuildingDeckIndex()), ResultCode::Success);
        }
        picker->OnClickClose();
        // The launch waits for the end of the popup's hide.
        Step(30);
        EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), nullptr);
        EXPECT_EQ(page->Difficulty(), MasterDifficultyType::Easy);
        EXPECT_EQ(Launched(), deckEmptiedMeanwhile ? "none" : "stage 2 Easy");
        EXPECT_EQ(refusals, deckEmptiedMeanwhile ? std::vector<std::string>{"building_deck_empty"}
                                                 : std::vector<std::string>{});
    }
}

TEST_F(StageSelectionPlayTest, ALaunchTheBattleRefusesMakesThePageInteractableAgain) {
    StageSelectionPage* page = OpenOn(2);
    ASSERT_NE(page, nullptr);
    page->SetInteractable(false);
    // A record without its master stage has no contents record to launch.
    GameSetting setting = GameSetting::Default();
    setting.playContents = MasterPlayContentsType::Main;
    setting.gameMode = MasterGameModeType::Standard;
    setting.difficulty = MasterDifficultyType::Normal;
    page->Launch(setting);
    EXPECT_TRUE(page->IsInteractable());
    EXPECT_EQ(refusals, std::vector<std::string>{"error_alert_p1"});
}

// In Challenge the bundled page's challenge button opens the chooser, and the modes chosen there go into the
// launch record, so Play goes on to the ready popup instead of asking for a mode.
TEST_F(StageSelectionPlayTest, InChallengeTheChooserOfTheBundledPagePicksTheModesPlayCarries) {
    std::string settings(lobbytest::kSettings);
    settings.replace(settings.find("ContentsSetting: {}"), 19, "ContentsSetting: { MaxChallengeMedalPerStage: 3 }");
    MasterFixture::Load("{" + std::string(kPlanets) +
                        R"(, ChallengeMode: [{ Type: Hardness, Value1: 5 }, { Type: Strong, Value1: 10 }],)" + settings + "}");
    StandInStages();
    StageSelectionPage* page = OpenOn(2, R"(, "stageInfos": [{"id": "n01", "no": 1, "ec": true}])", 2, 2, R"(, "mc": 10)");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GameMode(), MasterGameModeType::Challenge);
    ASSERT_NE(page->toggleChallengeMode.Get(), nullptr);
    EXPECT_TRUE(page->toggleChallengeMode->IsOn());
    ChallengeModePanel* chooser = page->challengeModePanel.Get();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->GetGameObject().ActiveSelf());
    platform::Transform* open = page->GetTransform().Find("Content/Info/ChallengeMode/Button");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->GetGameObject().ActiveInHierarchy()) << "the toggle shows the button";
    open->GetGameObject().GetComponent<platform::Button>()->OnClick().Invoke();
    EXPECT_TRUE(chooser->GetGameObject().ActiveSelf());
    ASSERT_FALSE(chooser->Icons().empty());
    chooser->OnClickChallengeMode(chooser->Icons().front().Get());
    platform::Transform* close = page->GetTransform().Find("Content/ChallengePanel/Close");
    ASSERT_NE(close, nullptr);
    close->GetGameObject().GetComponent<platform::Button>()->OnClick().Invoke();
    EXPECT_FALSE(chooser->GetGameObject().ActiveSelf());

    const GameSetting setting = page->GetGameSetting();
    ASSERT_TRUE(setting.challengeModes.has_value());
    ASSERT_EQ(setting.challengeModes->size(), 1U);
    EXPECT_EQ(setting.challengeModes->front().Type(), MasterChallengeType::Hardness);
    page->OnClickPlay();
    EXPECT_NE(Popup<GameReadyPopup>(), nullptr);
    EXPECT_EQ(refusals, std::vector<std::string>{});
}

// The bundled page and its buttons bind every part they show: the rewards, the skin, the badges of each
// stage button, and the star button that opens the stage's star rewards.
TEST_F(StageSelectionPlayTest, TheBundledPageBindsItsRewardsSkinBadgesAndStarButton) {
    std::vector<int> rewardsOpened;
    StageSelectionPage::SetStageRewardOpener(
        [&rewardsOpened](const MasterStage& stage) { rewardsOpened.push_back(stage.StageNumber()); });
    StageSelectionPage* page = OpenOn(2, R"(, "stageInfos": [{"id": "n01", "no": 1, "nc": true}])");
    ASSERT_NE(page, nullptr);
    for (const auto* panel : {&page->normalRewardPanel, &page->firstClearRewardPanel, &page->landingMissionRewardPanel,
                              &page->phaseRewardPanel}) {
        EXPECT_NE(panel->Get(), nullptr);
    }
    EXPECT_NE(page->tutorialRewardAlert.Get(), nullptr);
    EXPECT_NE(page->landingMissionRewardAlert.Get(), nullptr);
    EXPECT_NE(page->stageIcon.Get(), nullptr);
    EXPECT_NE(page->stageSubtype.Get(), nullptr);
    EXPECT_NE(page->toggleHardClearBonus.Get(), nullptr);
    EXPECT_NE(page->imageHardClearBonusSkinLander.Get(), nullptr);
    EXPECT_NE(page->textHardClearBonusSkinEffect.Get(), nullptr);
    for (const auto* list : {page->MainStages(), page->SpecialStages()}) {
        for (const auto& button : list->List()) {
            EXPECT_NE(button->stageBackground.Get(), nullptr);
            EXPECT_NE(button->stageBackgroundGold.Get(), nullptr);
            EXPECT_NE(button->stageIcon.Get(), nullptr);
            EXPECT_NE(button->toggleTutorialCleared.Get(), nullptr);
            EXPECT_NE(button->toggleLandingMission.Get(), nullptr);
            EXPECT_NE(button->toggleHardMedal.Get(), nullptr);
            EXPECT_NE(button->toggleStarMedal.Get(), nullptr);
            EXPECT_NE(button->toggleChallengeMedal.Get(), nullptr);
            EXPECT_EQ(button->stars.size(), 3U);
            EXPECT_EQ(button->medals.size(), 4U);
            EXPECT_EQ(button->difficultyComponents.size(), 1U);
        }
    }
    for (const auto* badge : {&page->gameModeInfo.imageTitle, &page->gameModeInfo.imageIcon,
                              &page->gameModeInfo.imageBack, &page->difficultyInfo.imageTitle,
                              &page->difficultyInfo.imageIcon, &page->difficultyInfo.imageBack}) {
        EXPECT_EQ(badge->size(), 1U);
    }
    EXPECT_EQ(page->gameModeInfo.button.size(), 1U);
    EXPECT_EQ(page->difficultyInfo.button.size(), 1U);
    EXPECT_EQ(page->difficultyInfo.toggleTutorial.size(), 1U);
    EXPECT_EQ(page->gameModeInfo.sprites.size(), 3U);
    EXPECT_EQ(page->difficultyInfo.sprites.size(), 4U);
    platform::Transform* star = page->GetTransform().Find("Content/Info/Star/Row/Info");
    ASSERT_NE(star, nullptr);
    star->GetGameObject().GetComponent<platform::Button>()->OnClick().Invoke();
    EXPECT_EQ(rewardsOpened, std::vector<int>{2});
    StageSelectionPage::SetStageRewardOpener({});
}

} // namespace
