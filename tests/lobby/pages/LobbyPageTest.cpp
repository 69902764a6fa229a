/*
 * Exercises the lobby page as a hub: moving between its menu views, dimming and easing its
 * background, picking its music, running its action queue, and carrying progress from the record
 * to further planets. Most tests open the page through the UI manager and give it thirty more
 * frames before looking at it. The refresh tests instead put the component on a bare object and
 * call Refresh directly, which lets them read the changes to the record, and the armed queue,
 * before a frame has run.
 */
#include "LobbyPagesFixture.h"

#include "platform/math/Random.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/hangar/HangarPage.h"
#include "lobby/pages/lab/LabPage.h"
#include "shell/ui/InterfaceRandom.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "foundation/UITransitionComponent.h"

namespace {

using lobbytest::LobbyPagesTest;

// Two chained main planets, the hidden planet whose clear opens the first sub planet, and a last planet;
// nothing is cleared, so no notice is due.
constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", Next: "n02", MainStageCount: 2, TotalStageCount: 2, ContentsType: Main, SilverTrophy: 10,
               GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 },
             { Id: "n02", Next: "n09", MainStageCount: 1, TotalStageCount: 1, ContentsType: Main, SilverTrophy: 10,
               GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 },
             { Id: "n03", TotalStageCount: 1, ContentsType: Main, IsHidden: true },
             { Id: "n09", TotalStageCount: 1, ContentsType: Main },
             { Id: "s01", TotalStageCount: 1, ContentsType: Sub }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }, { PlanetId: "n01", StageNumber: 2 },
            { PlanetId: "n02", StageNumber: 1 }, { PlanetId: "n03", StageNumber: 1 },
            { PlanetId: "n09", StageNumber: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }, { Level: 2, NextExp: 1000 }])";

// Starts each test from a level 1 record without clears, so that the queue holds just what a test
// puts there. A test that needs more changes the record before it opens or refreshes the page.
class HubTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kPlanets);
        UseRecord(R"({"level": 1, "playContents": 1})");
    }
    LobbyPage* OpenLobby() {
        LobbyPage* lobby = Open<LobbyPage>();
        // Open returns two frames after the page has finished showing. The extra frames let the
        // first menu view appear and the first arming of the queue run out, so counts read
        // afterwards already include the opening's tutorial start.
        Step(30);
        return lobby;
    }
    static UIPage* Opened(const UIClass& type) { return GlobalUIManager::Instance()->GetOpenedPage(type); }
    // A null current page also gives false, because dynamic_cast of a null pointer is null.
    template <class T> static bool Current(const LobbyPage& lobby) {
        return dynamic_cast<const T*>(lobby.CurrentPage()) != nullptr;
    }
};

TEST_F(HubTest, OpeningShowsTheHeaderAndTheCommandViewAndArmsTheQueueOnce) {
    int starts = 0;
    // The starter refers to a local of this test. That is fine as long as no frame runs after the
    // test body; the base TearDown clears the starter without stepping.
    LobbyPage::SetTutorialStarter([&starts] { ++starts; });
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(Opened(UIClass::Of<UserInfoPage>()), nullptr);
    EXPECT_TRUE(Current<CommandPage>(*lobby));
    EXPECT_EQ(starts, 1);  // nothing was queued, so the due tutorial starts
    // Arming is used up by the run it starts. Without that the tutorial would start again in later
    // frames.
    EXPECT_FALSE(lobby->IsActionQueueReady());
}

TEST_F(HubTest, MenuTogglesSwitchOnlyFromTheCommandView) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    lobby->OnClickHangar();
    Step(30);
    EXPECT_TRUE(Current<HangarPage>(*lobby));
    lobby->OnClickLab();  // from another menu page: nothing
    Step(30);
    EXPECT_TRUE(Current<HangarPage>(*lobby));
    lobby->OnClickCommand();
    Step(30);
    EXPECT_TRUE(Current<CommandPage>(*lobby));
    // Kept so that the click below can be checked against the very same page object, not merely
    // the same class.
    UIPage* command = lobby->CurrentPage();
    lobby->OnClickCommand();  // already there: nothing
    Step(30);
    EXPECT_EQ(lobby->CurrentPage(), command);
    lobby->OnClickLab();
    Step(30);
    EXPECT_TRUE(Current<LabPage>(*lobby));
    EXPECT_TRUE(lobby->IsCloudColorDimmed());  // a menu page dims the main background
}

TEST_F(HubTest, TheBackKeyOnAMenuPageReturnsToTheCommandView) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // False means the key was not used here, so the caller may offer it to something else; true
    // below means the page has dealt with it.
    EXPECT_FALSE(lobby->BackKey());  // the command view leaves it to others
    lobby->OnClickHangar();
    Step(30);
    ASSERT_TRUE(Current<HangarPage>(*lobby));
    EXPECT_TRUE(lobby->BackKey());
    Step(30);
    EXPECT_TRUE(Current<CommandPage>(*lobby));
}

TEST_F(HubTest, DimmingTheMainBackgroundDarkensTheCloudTarget) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        float y;
        float dimmedY;
    };
    // The dimmed y is no fixed offset: 0.4 drops to -0.5, -0.6 drops to -0.8, and -3 is raised to
    // -1. In all three cases z loses 0.18 and x stays as it was.
    for (const Case c : {Case{0.4f, -0.5f}, Case{-0.6f, -0.8f}, Case{-3.0f, -1.0f}}) {
        // Dimming is switched off first so that each case goes from plain to dimmed; after the
        // first round it would otherwise still be on when the new colour is set.
        lobby->SetBackgroundDimmed(false);
        lobby->SetBackgroundColor(0.1f, c.y, 0.3f, true);
        lobby->SetBackgroundDimmed(true);
        EXPECT_FLOAT_EQ(lobby->CloudColorTarget().y, c.dimmedY) << c.y;
        EXPECT_FLOAT_EQ(lobby->CloudColorTarget().z, 0.3f - 0.18f) << c.y;
        EXPECT_FLOAT_EQ(lobby->CloudColorTarget().x, 0.1f) << c.y;
    }
    // The plain colour has to survive the dimming unchanged. The -3.0 of the last case comes back
    // as given, not as the -1.0 it was shown with.
    lobby->SetBackgroundDimmed(false);
    EXPECT_FLOAT_EQ(lobby->CloudColorTarget().y, -3.0f);
}

TEST_F(HubTest, DimmingOnTheSubContentsShowsTheSubLayerAndLeavesTheCloudColour) {
    // Set before the opening, so the page comes up on the sub contents. There dimming is done by a
    // layer of its own, and the cloud colour must not be darkened as well.
    Record().SetPlayContents(MasterPlayContentsType::Sub);
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    lobby->SetBackgroundColor(0.0f, 0.4f, 0.0f, true);
    lobby->SetBackgroundDimmed(true);
    Step(60);
    ASSERT_NE(lobby->backgroundSubMenu.Get(), nullptr);
    EXPECT_TRUE(lobby->backgroundSubMenu->IsShown());
    EXPECT_FALSE(lobby->IsCloudColorDimmed());
    EXPECT_FLOAT_EQ(lobby->CloudColorTarget().y, 0.4f);
}

TEST_F(HubTest, TheCloudColourEasesTowardsItsTargetAndStopsWithinAHundredth) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    const platform::MaterialPtr& material = lobby->CreatedCloudMaterial();
    ASSERT_NE(material, nullptr);
    // With true the colour is applied at once, which gives a known start of 0. With false it is a
    // target to ease towards, so one frame later y lies strictly between 0 and 0.5.
    lobby->SetBackgroundColor(0.0f, 0.0f, 0.0f, true);
    lobby->SetBackgroundColor(0.0f, 0.5f, 0.0f, false);
    Step();
    const float eased = material->GetVector(LobbyPage::HSLA_ADJUST).y;
    EXPECT_GT(eased, 0.0f);
    EXPECT_LT(eased, 0.5f);

    // Within 0.01 of the target (squared distance below 0.0001) it is no longer written.
    material->SetVector(LobbyPage::HSLA_ADJUST, {0.0f, 0.495f, 0.0f, 0.0f});
    // 0.495 is 0.005 short of the target, and 0.005 squared is 0.000025, below the 0.0001 limit.
    // Five frames must therefore leave the value exactly as written; easing on would move it
    // closer to 0.5.
    Step(5);
    EXPECT_FLOAT_EQ(material->GetVector(LobbyPage::HSLA_ADJUST).y, 0.495f);
}

TEST_F(HubTest, LobbyMusicAfterATutorialStageFromLevelTwoIsThePlainOneElseFourInTen) {
    // A roll of 0 would pick the second tune, so this line shows that the rule for tutorial stages
    // comes before the roll. At level 1 that rule does not hold and the roll of 0.1 decides. The
    // limit itself is excluded: 0.39 gives the second tune, 0.4 the plain one.
    EXPECT_EQ(LobbyPage::ChooseBGM(true, 2, 0.0f), "bgm/bgm_lobby");
    EXPECT_EQ(LobbyPage::ChooseBGM(true, 1, 0.1f), "bgm/bgm_lobby_02");
    EXPECT_EQ(LobbyPage::ChooseBGM(false, 5, 0.39f), "bgm/bgm_lobby_02");
    EXPECT_EQ(LobbyPage::ChooseBGM(false, 5, 0.4f), "bgm/bgm_lobby");

    // A fixed seed makes the count repeatable. With four in ten, about 400 of the 1000 rolls
    // should give the second tune, and the bounds allow 50 either way.
    InterfaceRandom::Seed(11);
    int second = 0;
    for (int i = 0; i < 1000; ++i) {
        second += LobbyPage::ChooseBGM(false, 1, InterfaceRandom::Generator().NextFloat()) == "bgm/bgm_lobby_02";
    }
    EXPECT_GT(second, 350);
    EXPECT_LT(second, 450);
    InterfaceRandom::ResetForTests();
}

TEST_F(HubTest, OpeningTheLobbyLeavesTheBattleGeneratorAlone) {
    platform::Random::InitState(7);
    // Drawing a number changes the generator's state, so an equal state after the opening shows
    // that the lobby took its music roll from somewhere else.
    const platform::RandomState before = platform::Random::GetState();
    ASSERT_NE(OpenLobby(), nullptr);
    EXPECT_TRUE(platform::Random::GetState() == before);
    EXPECT_TRUE(LobbyPage::BGM == "bgm/bgm_lobby" || LobbyPage::BGM == "bgm/bgm_lobby_02");
}

TEST_F(HubTest, TheMenuBarFollowsThePlayContentsAndMarksOnlyTaughtContent) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // Called directly to bring the menu bar in line with the record. On the main contents the
    // command toggle is hidden and the expedition toggle is shown.
    lobby->OnRefreshContents();
    EXPECT_FALSE(lobby->commandPageToggle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(lobby->expeditionPageToggle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(lobby->backgroundMain->ActiveSelf());
    EXPECT_FALSE(lobby->backgroundSub->ActiveSelf());
    // Before their tutorials the contents are marked seen, so no badge shows.
    EXPECT_TRUE(Record().CheckElement("new_contents_armory"));
    EXPECT_FALSE(lobby->armoryPageToggle->Badge()->IsOn());
    EXPECT_FALSE(lobby->labPageToggle->Badge()->IsOn());
    // The desktop build has no monetization: the shop never shows a badge.
    EXPECT_FALSE(lobby->shopPageToggle->Badge()->IsOn());
}

TEST_F(HubTest, AQueuedEntryRunsBeforeTheTutorialAndTheNextArmingStartsIt) {
    int starts = 0;
    LobbyPage::SetTutorialStarter([&starts] { ++starts; });
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    std::vector<std::string> ran;
    // This plain action takes the place of the tutorial in the chain the next Refresh arms. The
    // count stays at 1 through that chain and goes to 2 when a later Refresh finds the queue
    // empty.
    lobby->Enqueue([&ran] { ran.push_back("first"); });
    lobby->Refresh();
    Step(3);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_EQ(starts, 1);  // only the opening's arming
    lobby->Refresh();
    Step(3);
    EXPECT_EQ(starts, 2);
}

TEST_F(HubTest, ABattleLaunchHidesTheSceneLayerAndClosesTheHubAndItsExitShowsItAgain) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // The launch closes the page, but the manager keeps the object and hands it out again. What
    // the launch hid would therefore stay hidden if the call with false did not show it again.
    lobby->OnSceneChange(true);
    Step(60);
    EXPECT_EQ(Opened(UIClass::Of<LobbyPage>()), nullptr);
    LobbyPage* again = OpenLobby();
    ASSERT_EQ(again, lobby);  // the cached page
    again->OnSceneChange(false);
    Step(60);
    EXPECT_TRUE(again->sceneChangePanel->IsShown());
}

class RefreshTest : public HubTest {
protected:
    // Builds the page on first use and returns the same one afterwards, so a test can refresh
    // twice with different records on one component. It does not go through the UI manager, so
    // there is no opening and no menu view.
    LobbyPage& Hub() {
        if (!host_) host_ = platform::GameObject::Create("Hub");
        if (!hub_) hub_ = host_->AddComponent<LobbyPage>();
        return *hub_;
    }

private:
    platform::GameObject* host_ = nullptr;
    LobbyPage* hub_ = nullptr;
};

// Both stages of n01 have their Easy clear, so its Next, n02, must become open. n09 is just as
// complete but has no Next, which makes it the check that the last planet gets no mark.
TEST_F(RefreshTest, AClearedPlanetOpensTheNextOneAndMarksItsCompleteNoticeOnce) {
    UseRecord(R"({"level": 1, "planetInfos": [{"id": "n01", "ul": true}, {"id": "n09", "ul": true}],
                  "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true},
                                 {"id": "n01", "sp": false, "no": 2, "ec": true},
                                 {"id": "n09", "sp": false, "no": 1, "ec": true}]})");
    Hub().Refresh();
    EXPECT_TRUE(Record().GetPlanetInfo("n02").ul);
    EXPECT_TRUE(Record().GetPlanetInfo("n01").nm);
    // The last planet (no next) is skipped entirely.
    EXPECT_FALSE(Record().GetPlanetInfo("n09").nm);
    // No frame has run since Refresh, so the queue is armed but not yet used up.
    EXPECT_TRUE(Hub().IsActionQueueReady());
}

TEST_F(RefreshTest, TheHiddenPlanetsClearOpensTheFirstSubPlanet) {
    UseRecord(R"({"level": 1, "stageInfos": [{"id": "n03", "sp": false, "no": 1, "nc": true}]})");
    Hub().Refresh();
    EXPECT_FALSE(Record().GetPlanetInfo("s01").ul);  // a Normal clear is no Easy clear
    // The same stage with ec in place of nc. Nothing else differs, so the Easy clear is what opens
    // s01.
    UseRecord(R"({"level": 1, "stageInfos": [{"id": "n03", "sp": false, "no": 1, "ec": true}]})");
    Hub().Refresh();
    EXPECT_TRUE(Record().GetPlanetInfo("s01").ul);
}

TEST_F(RefreshTest, TheRecountedStarsAndMedalsReachTheRecordsTotals) {
    UseRecord(R"({"level": 1, "stageInfos": [{"id": "n01", "sp": false, "no": 1, "hc": true, "cm": 1}]})");
    Hub().Refresh();
    // The record stores no count for n01. The Hard clear gives 1 and the challenge medal 1, and
    // Refresh must write the 2 to the planet before the total can include it.
    EXPECT_EQ(Record().GetPlanetInfo("n01").mc, 2);
    EXPECT_EQ(Record().GetAvailableMedalCount(), 2);
}

} // namespace
