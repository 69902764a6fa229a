/*
 * Checks tutorial command steps against a battle. The fixture starts the battle and hands its
 * manager to Tutorial as the active one; a step is then built on a fresh object and activated.
 * Waiting commands are polled through IsDone before and after the test changes the battle, while
 * acting commands are judged by what they leave on the page, the player or the manager. The active
 * manager is state shared through Tutorial, so it is reset around each test and has to be set
 * before a step runs.
 */
#include <gtest/gtest.h>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameDrone.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/PageFixture.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/stage/GameIndicators.h"
#include "battle/stage/GameStage.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialGameCommandStep.h"

namespace {

using Command = TutorialGameCommandStep::CommandType;

// Each command on the window's battle of n01 main 2 (no tutorial of its own), run as the tutorial's
// battle by a step made for it.
class CommandTest : public PageBattleTest {
protected:
    void SetUp() override {
        PageBattleTest::SetUp();
        Tutorial::ResetForTests();
    }
    // Undoes SetUp in reverse: the tutorial state is dropped while the battle it refers to still
    // exists.
    void TearDown() override {
        Tutorial::ResetForTests();
        PageBattleTest::TearDown();
    }
    // Returns false without touching the tutorial state when the battle does not start, so callers
    // assert on it before they use manager.
    bool Battle() {
        if (!StartBattle()) return false;
        Tutorial::SetActiveGameManager(manager);
        return true;
    }
    // Leaves the step inactive, so a test can still set pause, a parent or skipStepsOnError, which
    // have to be in place before Activate, or destroy the step without ever activating it.
    TutorialGameCommandStep* Make(Command command, const std::string& value = "",
                                  std::vector<TutorialParameter> parameters = {}) {
        platform::GameObject* object = platform::GameObject::Create("Command");
        auto* step = object->AddComponent<TutorialGameCommandStep>();
        step->command = command;
        step->value = value;
        step->parameters = std::move(parameters);
        return step;
    }
    // The step stays in the scene after this returns, so the caller can poll the same wait again
    // once the battle has changed.
    TutorialGameCommandStep* Run(Command command, const std::string& value = "",
                                 std::vector<TutorialParameter> parameters = {}) {
        TutorialGameCommandStep* step = Make(command, value, std::move(parameters));
        step->Activate();
        return step;
    }
    GamePlayer* Player() const { return dynamic_cast<GamePlayer*>(manager->Player.Get()); }
};

// The value says whether touch is allowed, so it is the inverse of IsTouchBlocked: "false" blocks
// the page and "true" frees it. The command is done as soon as it has been activated.
TEST_F(CommandTest, SetTouchBlocksAndAllowsThePage) {
    ASSERT_TRUE(Battle()) << Printed();
    EXPECT_TRUE(Run(Command::SetTouch, "false")->IsDone());
    EXPECT_TRUE(page->IsTouchBlocked);
    Run(Command::SetTouch, "true");
    EXPECT_FALSE(page->IsTouchBlocked);
}

TEST_F(CommandTest, WaitTimeRemainWaitsForTheLastSeconds) {
    ASSERT_TRUE(Battle()) << Printed();
    IGameStage* stage = manager->Stage.Get();
    stage->timeLimit = 300;
    TutorialGameCommandStep* step = Run(Command::WaitTimeRemain, "30");
    // What counts is timeLimit minus StageTime: 300 - 269 leaves 31 seconds, more than the 30
    // asked for, so the step waits; 300 - 270.5 leaves 29.5 and it is done.
    manager->StageTime = 269.0f;
    EXPECT_FALSE(step->IsDone());
    manager->StageTime = 270.5f;
    EXPECT_TRUE(step->IsDone());
}

TEST_F(CommandTest, CreateMonsterMakesTheCountAtTheFirstExit) {
    ASSERT_TRUE(Battle()) << Printed();
    ASSERT_TRUE(LandByTap());
    // Counts are compared with this starting value, because the battle may already hold enemies.
    const int before = manager->EnemyUnitCount();
    Run(Command::CreateMonster, "mo_crawler", {{"count", "0"}});
    Frames(2);
    EXPECT_EQ(manager->EnemyUnitCount(), before);
    Run(Command::CreateMonster, "mo_crawler", {{"count", "3"}});
    Frames(2);
    EXPECT_EQ(manager->EnemyUnitCount(), before + 3);
    // One enemy more than the wanted count is present, so the wait holds: a larger number does not
    // satisfy it.
    TutorialGameCommandStep* wait = Run(Command::WaitMonsterCount, std::to_string(before + 2));
    EXPECT_FALSE(wait->IsDone());
}

// Once landed while a tutorial runs, the battle marks the stage's first monster exit; without one it
// stays hidden.
TEST_F(CommandTest, LandingInATutorialMarksTheFirstMonsterExit) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "a tutorial runs" : "no tutorial");
        // Each pass needs a battle that has not landed yet, so the fixture is rebuilt by hand; the
        // first pass discards the one made before the test body.
        TearDown();
        SetUp();
        HeadlessOptions options;
        options.tutorials = true;
        ASSERT_TRUE(StartBattle(options)) << Printed();
        // Begun after the battle has started but before the landing, since the landing is the
        // moment that decides whether the marker shows.
        if (running) Tutorial::BeginForTests();
        platform::RectTransform* marker = manager->UIManager()->monsterOutIndicator.Get();
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
        ASSERT_TRUE(LandByTap()) << Printed();
        EXPECT_EQ(marker->GetGameObject().ActiveSelf(), running);
        if (!running) continue;
        const std::optional<platform::Vector2> exit = manager->Stage->FirstMonsterOutPosition();
        ASSERT_TRUE(exit.has_value());
        // The marker's centre is the exit's place on the screen.
        const platform::Vector3 screen = manager->GameCamera()->BattleCamera()->WorldToScreenPoint({exit->x, exit->y, 0.0f});
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the
        // marker's size or pivot: corners at x 100 and 140 give 120. One unit of tolerance absorbs
        // rounding.
        const auto corners = marker->GetWorldCorners();
        EXPECT_NEAR((corners[0].x + corners[2].x) / 2, screen.x, 1.0f);
        EXPECT_NEAR((corners[0].y + corners[2].y) / 2, screen.y, 1.0f);
    }
}

TEST_F(CommandTest, SetResourceAtLeastOnlyTopsUp) {
    ASSERT_TRUE(Battle()) << Printed();
    ASSERT_TRUE(LandByTap());
    GamePlayer* player = Player();
    ASSERT_NE(player, nullptr);
    // Adding the difference to the present amount sets the resource to exactly 250, whatever the
    // landing left. That is above the floor of 200, so the command must not lower it; from 120 it
    // raises the amount to 200 and does not add 200.
    player->ModifyResource(250.0f - player->Resource);
    Run(Command::SetResourceAtLeast, "200");
    EXPECT_FLOAT_EQ(player->Resource, 250.0f);
    player->ModifyResource(120.0f - player->Resource);
    Run(Command::SetResourceAtLeast, "200");
    EXPECT_FLOAT_EQ(player->Resource, 200.0f);
}

TEST_F(CommandTest, PlayerInvincibleIgnoresItsValue) {
    ASSERT_TRUE(Battle()) << Printed();
    ASSERT_TRUE(LandByTap());
    GameBuilding* core = Player()->Entity.Get();
    ASSERT_NE(core, nullptr);
    // Even "false" turns immortality on, so this command cannot be used to switch it off again.
    Run(Command::PlayerInvincible, "false");
    EXPECT_TRUE(core->GetTestSettings().isImmortal);
}

TEST_F(CommandTest, WaitBuildCompleteHearsTheBattleUntilTheStepGoes) {
    ASSERT_TRUE(Battle()) << Printed();
    ASSERT_TRUE(LandByTap());
    GamePlayer* player = Player();
    GameBuilding* core = player->Entity.Get();
    ASSERT_NE(core, nullptr);
    TutorialGameCommandStep* built = Run(Command::WaitBuildComplete);
    TutorialGameCommandStep* destroyed = Run(Command::WaitBuildingDestroy);
    EXPECT_FALSE(built->IsDone());
    // The event is raised by hand with the core as its argument, so nothing has to be built. Only
    // the step waiting for that event finishes; the one waiting for a destroyed building is
    // unaffected.
    player->OnBuildComplete().Invoke(*core);
    EXPECT_TRUE(built->IsDone());
    EXPECT_FALSE(destroyed->IsDone());
    // Destroyed at once, not at the end of a frame, so the step is already gone when the next
    // event fires. A subscription that outlived it would call into a dead object.
    platform::Object::DestroyImmediate(&destroyed->GetGameObject());
    player->OnBuildingDestroy().Invoke(*core);  // the gone step hears nothing
}

TEST_F(CommandTest, HighlightRegionCoversTheCellsInclusively) {
    ASSERT_TRUE(Battle()) << Printed();
    // Both end cells belong to the region, so the width is 4 - 2 + 1 = 3 and the height 5 - 3 + 1
    // = 3.
    Run(Command::HighlightRegion, "", {{"x1", "2"}, {"y1", "3"}, {"x2", "4"}, {"y2", "5"}});
    GameRegionIndicator* shown = platform::FindObjectOfType<GameRegionIndicator>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->Rect().x, 2.0f);
    EXPECT_FLOAT_EQ(shown->Rect().y, 3.0f);
    EXPECT_FLOAT_EQ(shown->Rect().width, 3.0f);
    EXPECT_FLOAT_EQ(shown->Rect().height, 3.0f);
}

TEST_F(CommandTest, LandingAndTheWaitsReadTheBattle) {
    ASSERT_TRUE(Battle()) << Printed();
    TutorialGameCommandStep* landed = Run(Command::WaitLanding);
    EXPECT_FALSE(landed->IsDone());
    TutorialGameCommandStep* selected = Run(Command::WaitSelectHighlight);
    EXPECT_FALSE(selected->IsDone());
    ASSERT_TRUE(LandByTap());
    EXPECT_TRUE(landed->IsDone());
    EXPECT_FALSE(Run(Command::WaitMotherShip)->IsDone());
    // A command value cast from a bare number is done at once, so it does not hold a tutorial up.
    EXPECT_TRUE(Run(static_cast<Command>(99))->IsDone());
}

// In a battle a pausing step pauses the battle and resumes it when it goes; one passed over without
// activation leaves alone a pause someone else made.
TEST_F(CommandTest, APausingStepPausesTheBattleAndUndoesOnlyItsOwnPause) {
    ASSERT_TRUE(Battle()) << Printed();
    TutorialGameCommandStep* pausing = Make(Command::None);
    // Set before Activate, which is where the pause is made; destroying the step then resumes the
    // battle.
    pausing->pause = true;
    pausing->Activate();
    EXPECT_TRUE(manager->IsPaused);
    platform::Object::DestroyImmediate(&pausing->GetGameObject());
    EXPECT_FALSE(manager->IsPaused);

    manager->Pause();  // an option popup's pause
    // Never activated, so it holds no pause of its own, and its destruction must not resume the
    // battle that was paused above.
    TutorialGameCommandStep* skipped = Make(Command::None);
    skipped->pause = true;
    platform::Object::DestroyImmediate(&skipped->GetGameObject());
    EXPECT_TRUE(manager->IsPaused);
    manager->Resume();
}

TEST_F(CommandTest, WithoutABattleEveryCommandIsDone) {
    ASSERT_TRUE(Battle()) << Printed();
    // The battle itself goes on; only the tutorial's link to it is cut. Commands that would
    // otherwise wait then report done, so a tutorial cannot hang on a battle it does not have.
    Tutorial::SetActiveGameManager(nullptr);
    for (const Command command : {Command::WaitLanding, Command::WaitDroneBuild, Command::WaitTimeRemain}) {
        EXPECT_TRUE(Run(command, "10")->IsDone());
    }
}

TEST_F(CommandTest, HighlightBuildingWithoutABuildingMarksTheErrorSteps) {
    ASSERT_TRUE(Battle()) << Printed();
    platform::GameObject* tutorial = platform::GameObject::Create("Tutorial");
    TutorialGameCommandStep* highlight = Make(Command::HighlightBuilding, "bd_nothing");
    highlight->GetTransform().SetParent(&tutorial->GetTransform());
    // Steps to skip are named by their object and looked up beside the failing step, so both
    // objects share one parent and "Later" has to exist before Activate runs.
    highlight->skipStepsOnError = {"Later"};
    platform::GameObject* later = platform::GameObject::Create("Later", &tutorial->GetTransform());
    auto* laterStep = later->AddComponent<TutorialStep>();
    highlight->Activate();
    EXPECT_TRUE(laterStep->IsSkip);
}

}  // namespace
