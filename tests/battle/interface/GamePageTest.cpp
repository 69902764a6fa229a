#include "PageFixture.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameStage.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/KeyCode.h"
#include "playerdata/UserData.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

namespace {

const std::vector<std::string> kRelayOrder = {
    "PreInformationPanel", "InformationPanel", "ResourcePanel",      "BonusRewardPanel", "CardPanel",
    "DronePanel",          "SkillPanel",       "ItemPanel",          "StatusPanel",      "TimelinePanel",
    "DamagePanel",         "LandingMissionPanel", "MissionPanel",    "StatisticsPanel",  "SketchToolPanel",
    "HintPanel"};

// The battle's option popup as the page sees it: a popup of that class name.
class FakeOptionPopup final : public UIPopup {
public:
    static constexpr const char* kClassName = "GameOptionPopup";
    const char* ClassName() const override { return kClassName; }
    static inline GamePage* openedBy = nullptr;
    static inline int opened = 0;
};

void RegisterFakeOptionPopup() {
    UIClass::Record(FakeOptionPopup::kClassName, UIClass::Kind::Popup);
    platform::Templates::Register(platform::Templates::UiPath("Popup", FakeOptionPopup::kClassName),
                                  [](platform::GameObject& root) {
                                      root.AddComponent<platform::Canvas>();
                                      root.AddComponent<FakeOptionPopup>();
                                  });
    GamePage::setOptionPopup = [](UIPopup&, GamePage& page) {
        FakeOptionPopup::openedBy = &page;
        ++FakeOptionPopup::opened;
    };
}

UIPopup* OpenOption() {
    return GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named(FakeOptionPopup::kClassName));
}

class GamePageBattleTest : public PageBattleTest {
protected:
    void SetUp() override {
        PageBattleTest::SetUp();
        FakeOptionPopup::openedBy = nullptr;
        FakeOptionPopup::opened = 0;
    }
    void TearDown() override {
        GamePage::setOptionPopup = nullptr;
        PageBattleTest::TearDown();
    }
};

} // namespace

// The page is set up for the battle: the sixteen HUD panels in relay order, each initialised once, and
// the stage's panel seventeenth; before landing only the status panel is processed, afterwards all of
// them in the same order; the landing hooks reach every panel in order.
TEST_F(GamePageBattleTest, PanelsHearTheBattleInRelayOrder) {
    ASSERT_TRUE(StartBattle()) << Printed();
    EXPECT_EQ(Hooks("Initialize"), kRelayOrder);
    ASSERT_EQ(page->gamePanels.size(), 17u);
    ASSERT_TRUE(page->stagePanel);
    EXPECT_EQ(page->gamePanels.back(), page->stagePanel);
    EXPECT_EQ(page->stagePanel->GetGameObject().Name(), "ingame_stage_panel_protection");
    const std::vector<std::string> beforeLanding = Hooks("Process");
    ASSERT_FALSE(beforeLanding.empty());
    for (const std::string& panel : beforeLanding) EXPECT_EQ(panel, "StatusPanel");

    journal.clear();
    ASSERT_TRUE(LandByTap()) << Printed();
    EXPECT_EQ(Hooks("OnSelectLandPoint " + LandingTile().ToString()), kRelayOrder);
    EXPECT_EQ(Hooks("OnStartLand"), kRelayOrder);
    Frames(5);
    EXPECT_EQ(Hooks("OnFinishLand"), kRelayOrder);
    journal.clear();
    Frame();
    EXPECT_EQ(Hooks("Process"), kRelayOrder);
    EXPECT_EQ(page->Command(), GamePage::CommandType::BuildOrSignal);
}

// Mission completion reaches the panels only while the battle is live; a surrender before the time is
// over tells no panel the mission failed.
TEST_F(GamePageBattleTest, MissionHooksFollowTheBattlesState) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap()) << Printed();
    Frames(5);
    journal.clear();
    page->OnMissionComplete();
    EXPECT_EQ(Hooks("OnMissionComplete"), kRelayOrder);
    journal.clear();
    manager->OnGameFinished(GameResultType::Surrendered);
    Frames(2);
    page->OnMissionComplete();
    EXPECT_TRUE(Hooks("OnMissionComplete").empty());
    EXPECT_TRUE(Hooks("OnMissionFailed").empty());
    EXPECT_EQ(page->Command(), GamePage::CommandType::Land);
}

// The player's road through the page with synthetic input only: a tap on a landing tile chooses it and
// shows the land button, a tap on the button (on that tile) lands, Esc opens the option popup (which
// pauses the battle), a second Esc closes it and resumes, and the popup's surrender ends the battle.
TEST_F(GamePageBattleTest, APlayerLandsPausesSurrendersAndSeesTheResult) {
    RegisterFakeOptionPopup();
    ASSERT_TRUE(StartBattle()) << Printed();
    const OrvAsset::Point tile = LandingTile();
    Tap(tile);
    EXPECT_EQ(page->LandPoint, tile);
    EXPECT_TRUE(manager->UIManager()->IsLandButtonShown());
    EXPECT_FALSE(manager->IsLand);
    Frames(30);
    Tap(tile);
    for (int frame = 0; frame < 600 && !manager->IsLand; ++frame) Frame();
    ASSERT_TRUE(manager->IsLand) << Printed();
    Frames(60);

    PressKey(static_cast<int>(platform::KeyCode::Escape));
    Frames(10);
    ASSERT_NE(OpenOption(), nullptr);
    EXPECT_EQ(FakeOptionPopup::opened, 1);
    EXPECT_EQ(FakeOptionPopup::openedBy, page);
    EXPECT_TRUE(manager->IsPaused);
    // The option button while the popup is open does nothing.
    page->OnClickOption();
    Frames(10);
    EXPECT_EQ(FakeOptionPopup::opened, 1);

    PressKey(static_cast<int>(platform::KeyCode::Escape));
    Frames(30);
    EXPECT_EQ(OpenOption(), nullptr);
    EXPECT_FALSE(manager->IsPaused);

    PressKey(static_cast<int>(platform::KeyCode::Escape));
    Frames(10);
    ASSERT_NE(OpenOption(), nullptr);
    // Surrender, as the popup's button does; the popup closes with it.
    FakeOptionPopup::openedBy->OnOptionExit();
    (void)GlobalUIManager::Instance()->ClosePopup(OpenOption());
    for (int frame = 0; frame < 1800 && !session->Finished(); ++frame) Frame();
    // A surrender leaves for the lobby without a result (the battle's finish skips it); the battle is gone.
    manager = nullptr;
    EXPECT_NE(Printed().find("finished: Surrendered"), std::string::npos) << Printed();
    EXPECT_NE(Printed().find("lobby opens"), std::string::npos) << Printed();
    EXPECT_EQ(KeptResultPopups::results, 0);
}

// A battle that ends otherwise opens the result popup; the option button after the end does nothing.
TEST_F(GamePageBattleTest, ALostBattleShowsTheResult) {
    RegisterFakeOptionPopup();
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap()) << Printed();
    // Lost with the time over: the panels hear the mission failed only when it is not done (a protection
    // stage's mission counts done while the core stands).
    manager->StageTime = float(manager->Stage->timeLimit);
    ASSERT_TRUE(manager->IsTimeOver());
    const bool done = manager->Stage->IsMissionCompleted();
    journal.clear();
    manager->OnGameFinished(GameResultType::Failed);
    EXPECT_EQ(Hooks("OnMissionFailed"), done ? std::vector<std::string>{} : kRelayOrder);
    for (int frame = 0; frame < 1800 && KeptResultPopups::results == 0; ++frame) Frame();
    EXPECT_EQ(KeptResultPopups::results, 1);
    EXPECT_EQ(KeptResultPopups::lastResult, GameResultType::Failed);
    page->OnClickOption();
    Frames(10);
    EXPECT_EQ(FakeOptionPopup::opened, 0);
    EXPECT_EQ(page->Command(), GamePage::CommandType::Land);
}

// A drag on the map moves the camera by -delta x 2 x size / height and its release chooses nothing.
TEST_F(GamePageBattleTest, ADragMovesTheCameraAndNeverLands) {
    ASSERT_TRUE(StartBattle()) << Printed();
    auto* camera = dynamic_cast<GameCamera*>(manager->GameCamera());
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 before = camera->GetTransform().Position();
    const float size = camera->OrthographicSize();
    const OrvAsset::Point tile = LandingTile();
    page->MoveCamera(64.0f, 0.0f);
    const platform::Vector3 moved = camera->GetTransform().Position();
    EXPECT_NEAR(moved.x - before.x, -64.0f * 2.0f * size / 720.0f, 1e-3f);
    Drag({tile.x + 2, tile.y}, tile);
    Frames(2);
    EXPECT_EQ(page->LandPoint, OrvAsset::Point::max);
    EXPECT_FALSE(manager->UIManager()->IsLandButtonShown());
}

// The speed button wraps around the battle's speeds both ways and shows the scale.
TEST_F(GamePageBattleTest, TheSpeedButtonWraps) {
    ASSERT_TRUE(StartBattle()) << Printed();
    const int speeds = static_cast<int>(manager->TIME_SCALES.size());
    ASSERT_GT(speeds, 1);
    const int steps = speeds - 1 - manager->TimeIndex;
    for (int i = 0; i < steps; ++i) page->OnClickTime(false);
    ASSERT_EQ(manager->TimeIndex, speeds - 1);
    page->OnClickTime(false);
    EXPECT_EQ(manager->TimeIndex, 0);
    page->OnClickTime(true);
    EXPECT_EQ(manager->TimeIndex, speeds - 1);
    ASSERT_TRUE(page->textTimeScale);
    Frame();
}

// The end of landing shows its groups of panels at once, after 0.5 s and after 1 s of real time, also
// while the battle is paused.
TEST_F(GamePageBattleTest, LandingShowsItsPanelGroupsInRealTime) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap()) << Printed();
    for (int frame = 0; frame < 600 && Hooks("Show").empty(); ++frame) Frame();
    // The special-product panel is off the recorded list: the page shows it with this group too.
    ASSERT_EQ(Hooks("Show"), (std::vector<std::string>{"ResourcePanel", "StatusPanel", "TimelinePanel"}));
    manager->Pause();
    Frames(12); // 0.2 s
    EXPECT_EQ(Hooks("Show").size(), 3u);
    Frames(20); // 0.53 s: the drone and skill panels show themselves on landing, so this group shows none
    EXPECT_EQ(Hooks("Show").size(), 3u);
    Frames(30); // 1.03 s
    EXPECT_EQ(Hooks("Show"),
              (std::vector<std::string>{"ResourcePanel", "StatusPanel", "TimelinePanel", "MissionPanel"}));
    EXPECT_EQ(page->Command(), GamePage::CommandType::BuildOrSignal);
}

// Focus loss on the windowed desktop opens no popup (the flag is dropped); in exclusive full screen it
// opens the option popup.
TEST_F(GamePageBattleTest, FocusLossOnTheWindowedDesktopOpensNoPopup) {
    RegisterFakeOptionPopup();
    ASSERT_TRUE(StartBattle()) << Printed();
    GlobalUIManager::Instance()->SetApplicationPaused();
    Frames(10);
    EXPECT_EQ(OpenOption(), nullptr);
    // The page's own late step threw the stale flag away.
    EXPECT_FALSE(GlobalUIManager::Instance()->CheckApplicationPaused());
    // In exclusive full screen the same loss opens the option popup.
    GamePage::isExclusiveFullScreen = [] { return true; };
    GlobalUIManager::Instance()->SetApplicationPaused();
    Frames(10);
    GamePage::isExclusiveFullScreen = nullptr;
    EXPECT_NE(OpenOption(), nullptr);
}

// With the stage's automatic showing off, the end of landing shows no panel group.
TEST_F(GamePageBattleTest, NoAutoShowKeepsThePanelsHidden) {
    ASSERT_TRUE(StartBattle()) << Printed();
    auto* stage = dynamic_cast<GameStage*>(manager->Stage.Get());
    ASSERT_NE(stage, nullptr);
    stage->SetDisablePanelAutoShow(true);
    ASSERT_TRUE(LandByTap()) << Printed();
    Frames(90);
    EXPECT_EQ(Hooks("OnFinishLand"), kRelayOrder);
    EXPECT_TRUE(Hooks("Show").empty());
    EXPECT_TRUE(page->backgroundPanel->IsShown());
}

// The speed button while its guide is due clears the guide for good.
TEST_F(GamePageBattleTest, TheSpeedButtonEndsItsGuide) {
    ASSERT_TRUE(StartBattle()) << Printed();
    manager->AutoGuide_GameSpeed = true;
    manager->AutoGuideCount = 1;
    page->OnClickTime(false);
    EXPECT_FALSE(manager->AutoGuide_GameSpeed);
    EXPECT_EQ(manager->AutoGuideCount, 0);
    EXPECT_EQ(manager->TimeIndex, 1);
}

// Skipping the tutorial on "n01" stage 2 at level 1: the stage counts cleared on Easy and Normal once,
// the player reaches exactly the next level's experience, and a second skip changes no clear count.
TEST_F(GamePageBattleTest, SkippingTheTutorialOnTheSecondStageCountsItCleared) {
    ASSERT_TRUE(StartBattle()) << Printed();
    UserData* data = UserData::Data();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Level(), 1);
    const UserData::PlanetInfo before = data->GetPlanetInfo("n01");
    page->ApplyTutorialSkip();
    const UserData::StageInfo stage = data->GetStageInfo("n01", false, 2);
    EXPECT_TRUE(stage.ec);
    EXPECT_TRUE(stage.nc);
    const UserData::PlanetInfo after = data->GetPlanetInfo("n01");
    EXPECT_EQ(after.ec, before.ec + 1);
    EXPECT_EQ(after.nc, before.nc + 1);
    EXPECT_EQ(data->Level(), 2) << data->Exp();
    page->ApplyTutorialSkip();
    EXPECT_EQ(data->GetPlanetInfo("n01").ec, after.ec);
    EXPECT_EQ(data->GetPlanetInfo("n01").nc, after.nc);
}
