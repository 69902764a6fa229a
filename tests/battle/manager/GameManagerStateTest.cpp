/*
 * Examines a GameManager added to a bare object, with no battle started, so its defaults and clock
 * rules show without anything a start would change.
 */
#include "battle/manager/BattleFixture.h"

#include "battle/manager/IGameStage.h"

TEST_F(BattleTest, AFreshManagerHasItsDefaultsAndSilentEvents) {
    GameManager* manager = platform::GameObject::Create("Manager")->AddComponent<GameManager>();
    // The one subscriber is there from construction, which lets the events be invoked before
    // anyone listens.
    EXPECT_EQ(manager->OnLand().Count(), 1u);
    EXPECT_EQ(manager->OnStartPlay().Count(), 1u);
    EXPECT_EQ(manager->OnEntityActivated().Count(), 1u);
    EXPECT_EQ(manager->OnEntityInvalidated().Count(), 1u);
    EXPECT_EQ(manager->OnStartedBuild().Count(), 1u);
    EXPECT_EQ(manager->OnCompletedBuild().Count(), 1u);
    manager->OnLand().Invoke();
    manager->OnStartPlay().Invoke();
    EXPECT_FALSE(manager->IsTest());
    EXPECT_FALSE(manager->IsBattleTest());
    EXPECT_EQ(manager->TestMode(), 0);
    EXPECT_EQ(manager->Tester(), nullptr);
    EXPECT_FALSE(manager->IsTimeOver()) << "no stage";
    EXPECT_EQ(manager->TIME_SCALES[3], 0.5f);
    EXPECT_EQ(manager->EnemyUnitCount(), 0);
    EXPECT_FALSE(manager->IsPlayerValid());
}

TEST_F(BattleTest, TimeOverReadsThePhaseClockInPhaseModesAndRemainTimeAlwaysTheStageClock) {
    GameManager* manager = platform::GameObject::Create("Manager")->AddComponent<GameManager>();
    StandInStageLayout layout;
    layout.timeLimit = 100;
    auto* stage = platform::GameObject::Create("Stage")->AddComponent<StandInStage>();
    stage->Configure(layout);
    manager->Stage = stage;
    manager->StageTime = 100.0f;
    manager->PhaseTime = 20.0f;
    // Reaching the limit exactly already counts as over: stage clock 100 against limit 100.
    EXPECT_TRUE(manager->IsTimeOver());
    // Switching the mode alone changes the answer, as the phase clock of 20 is now compared with
    // the limit.
    manager->IsPhaseMode = true;
    EXPECT_FALSE(manager->IsTimeOver());
    manager->PhaseTime = 100.0f;
    manager->StageTime = 30.0f;
    EXPECT_TRUE(manager->IsTimeOver());
    // Remaining time is 100 - 30 = 70 even in phase mode; the phase clock would have given 0.
    EXPECT_FLOAT_EQ(manager->RemainTime(), 70.0f);
}
