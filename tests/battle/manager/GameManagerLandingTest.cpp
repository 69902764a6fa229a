/*
 * Takes a battle from the start of a landing to the start of play and checks what happens to the
 * player, magics, landmarks, music and path scan on the way. The fixture subscribes to both
 * landing events and records them in one list, so their relative order can be read. Land begins
 * the work and later frames finish it, so tests step the engine until IsLand turns true. Calls to
 * the camera, shell and effects are read back from the journal, filtered by a piece of text.
 */
#include "battle/manager/EntityFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/StandInStage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using ::testing::ElementsAre;
using Team = GameEntity::TeamType;

namespace {

// A battle on the stand-in stage whose stage made the player (a test player with a test lander).
class LandingTest : public EntityTest {
protected:
    // The test framework constructs the fixture before it calls SetUp, so the flag is already set
    // when the base SetUp runs.
    LandingTest() { stageMakesPlayer = true; }

    void SetUp() override {
        EntityTest::SetUp();
        events.clear();
        // The returned subscriptions are kept in members because the handlers capture this; they
        // must not outlive the fixture.
        land = manager->OnLand().Subscribe([this] { events.push_back("OnLand"); });
        startPlay = manager->OnStartPlay().Subscribe([this] { events.push_back("OnStartPlay"); });
    }

    // Lands at the point and runs frames until play has started.
    void LandAt(OrvAsset::Point point) {
        // Land returns before play has started, so the frames that follow have to be stepped. A
        // failed ASSERT leaves this helper but not the calling test, whose later checks would
        // still run.
        manager->Land(point);
        ASSERT_TRUE(StepUntil([this] { return manager->IsLand; }));
    }

    std::vector<std::string> events;
    platform::Subscription land;
    platform::Subscription startPlay;
};

} // namespace

TEST_F(LandingTest, TheStageMakesThePlayerHiddenOutsideTheMapAndTheLandingMovesItsCoreThere) {
    // The call order is part of the contract: data first, then Initialize, then Configure. The
    // core exists from then on, but the object stays inactive until a landing shows it.
    EXPECT_THAT(player->calls, ElementsAre("SetTestData", "Initialize", "Configure"));
    EXPECT_EQ(player->test, nullptr) << "no harness, no test data";
    ASSERT_NE(player->CoreEntity(), nullptr);
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    EXPECT_EQ(player->CoreEntity()->GetGameObject().Name(), "ps_default");
    // The stand-in's ground starts at grid point (-10, -5), its lower left cell one further down and left.
    EXPECT_EQ(player->CoreEntity()->GetTransform().Position(), platform::Vector3(-12.0f, -7.0f, 0.0f));

    LandAt({3, 1});
    EXPECT_TRUE(player->GetGameObject().ActiveSelf());
    EXPECT_EQ(player->CoreEntity()->GetTransform().Position(), platform::Vector3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(manager->Player.Get(), player) << "the same player, moved and shown";
}

TEST_F(LandingTest, OnLandComesAsTheLandingBeginsAndOnStartPlayOnlyAfterThePathScan) {
    RecordingPathFinding::scanFrames = 4;
    // These counters are static and may hold values from earlier work, so the test compares
    // against the starting count instead of expecting 1.
    const int realUpdates = RecordingPathFinding::realUpdates;
    const int idealUpdates = RecordingPathFinding::idealUpdates;
    manager->Land({0, 0});
    EXPECT_TRUE(manager->IsLanding);
    EXPECT_THAT(events, ElementsAre("OnLand"));
    EXPECT_EQ(RecordingPathFinding::scans, 1);
    // With a four-frame scan, frames 0 to 2 must still show OnLand alone. The wait below then
    // allows five more frames for the scan to end and play to start.
    for (int frame = 0; frame < 3; ++frame) {
        platform::Engine::Instance().Step(1.0f / 60.0f);
        EXPECT_THAT(events, ElementsAre("OnLand")) << "frame " << frame;
    }
    ASSERT_TRUE(StepUntil([this] { return manager->IsLand; }, 5));
    EXPECT_FALSE(manager->IsLanding);
    EXPECT_THAT(events, ElementsAre("OnLand", "OnStartPlay"));
    EXPECT_EQ(RecordingPathFinding::realUpdates, realUpdates + 1) << "queued at touch-down";
    EXPECT_EQ(RecordingPathFinding::idealUpdates, idealUpdates + 1);
    EXPECT_THAT(Calls("camera.On"), ElementsAre("camera.OnStartLand Point (0, 0)", "camera.OnFinishLand"));
    EXPECT_THAT(Calls("effector.OnFinishLand"), ElementsAre("effector.OnFinishLand"));
}

TEST_F(LandingTest, AMagicWithCellsOnTheLandingPointDiesAtTouchDownAndAFormlessOneStays) {
    TestMagic* onCell = Magic(Team::None, {2, 0});
    TestMagic* formless = Magic(Team::None, {2, 0});
    // Shares the point (2, 0) with the magic that dies, so being formless is the one difference
    // that saves it.
    formless->isFormless = true;
    TestMagic* elsewhere = Magic(Team::None, {5, 0});
    LandAt({2, 0});
    EXPECT_FALSE(onCell->IsValid) << "it died";
    EXPECT_TRUE(formless->IsValid);
    EXPECT_TRUE(elsewhere->IsValid);
}

TEST_F(LandingTest, TheMusicIsTheStagesOwnKeyOrElseThePlanetsBattleMusic) {
    struct Case {
        std::string customBgm;
        std::string played;
    };
    // A key of blanks counts as no key: both "" and "  " fall back to the battle music, while
    // "bgm_boss_theme" gains the "bgm/" prefix and is played.
    for (const Case& c : {Case{"", "shell.PlayBGM bgm/bgm_ingame_n01"}, Case{"  ", "shell.PlayBGM bgm/bgm_ingame_n01"},
                          Case{"bgm_boss_theme", "shell.PlayBGM bgm/bgm_boss_theme"}}) {
        journal.clear();
        Stage()->customBgm = c.customBgm;
        manager->OnReadyToStartPlay();
        EXPECT_THAT(Calls("shell.PlayBGM"), ElementsAre(c.played)) << "custom key '" << c.customBgm << "'";
    }
}

TEST_F(LandingTest, ALandmarkBecomesTheCoreAndOnlyALaterPhaseMarksItAsTheNewTarget) {
    GameBuilding* first = manager->CreateLandmark({-4, 0, 0}, "landmark_a");
    GameBuilding* second = manager->CreateLandmark({4, 0, 0}, "landmark_a");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A new landmark is excepted from targeting; making it the player's core lifts that, as the
    // check after SetUpPlayerEntity shows.
    EXPECT_TRUE(first->IsTargetExcepted);

    EXPECT_EQ(manager->SetUpPlayerEntity(*first), player);
    EXPECT_EQ(player->CoreEntity(), first);
    EXPECT_FALSE(first->IsTargetExcepted);
    EXPECT_THAT(Calls("effector.Play ingame_defense_target"), ElementsAre());

    // The target effect depends on the phase index: at 0 the first landmark took over silently, at
    // 1 the second one plays the effect at its own position, (4, 0).
    manager->PhaseIndex = 1;
    manager->SetUpPlayerEntity(*second);
    EXPECT_EQ(player->CoreEntity(), second);
    EXPECT_THAT(Calls("effector.Play ingame_defense_target"), ElementsAre("effector.Play ingame_defense_target (4, 0)"));
}

TEST_F(LandingTest, LandingWithChosenLandmarksDropsTheOthersAndKeepsTheChoiceInOrder) {
    GameBuilding* a = manager->CreateLandmark({-4, 0, 0}, "landmark_a");
    GameBuilding* b = manager->CreateLandmark({0, 3, 0}, "landmark_a");
    GameBuilding* c = manager->CreateLandmark({4, 0, 0}, "landmark_a");
    // The choice is c, a while the creation order was a, b, c. The final list must therefore
    // follow the choice; merely filtering out b would give a, c and fail.
    const std::vector<platform::Ref<GameBuilding>> chosen{c, a};
    manager->Land({0, 0}, &chosen);
    EXPECT_FALSE(b->IsValid);
    EXPECT_TRUE(a->IsValid);
    ASSERT_EQ(manager->Landmarks.size(), 2u);
    EXPECT_EQ(manager->Landmarks[0].Get(), c);
    EXPECT_EQ(manager->Landmarks[1].Get(), a);
}

TEST_F(LandingTest, CleanUpEndsThePlayerAndDestroysItsObjectAndTheRestartedStageMakesANewOne) {
    // The Ref turns false once the object is destroyed, so the wait below can watch it. The raw
    // player pointer must not be followed after that.
    const platform::Ref<TestPlayer> old(player);
    TestPlayer::cleanUps = 0;
    manager->Restart();
    ASSERT_TRUE(StepUntil([&old] { return !old; }));
    EXPECT_EQ(TestPlayer::cleanUps, 1);
    // The restart spans frames: the old player goes first, and the new one is looked up once the
    // battle is active again.
    ASSERT_TRUE(StepUntil([this] { return GameManager::IsActivate; }));
    EXPECT_NE(manager->Player.Get(), nullptr);
}
