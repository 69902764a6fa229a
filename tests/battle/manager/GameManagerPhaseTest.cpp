/*
 * Checks what a phase change does, first to the manager's records alone and then to the player,
 * landmarks and interface of a battle. The first fixture puts a bare manager on an object and
 * loads small settings, so sums can be worked out by hand; it also serves the help bubbles and a
 * check of the bundled settings. The second works in a battle with a stage, a player and a
 * recording wave generator. Both go through StartNextPhase, which takes its action from the game
 * mode and stage type set just before the call.
 */
#include "battle/manager/UISystemFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/manager/GameManager.h"
#include "foundation/UITransitionComponent.h"
#include "battle/manager/StandInStage.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterFixture.h"
#include "platform/scene/GameObject.h"

using ::testing::ElementsAre;

namespace {

// The manager alone on an object, outside a battle: a phase change touches only its phase records.
class PhaseRecordTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        MasterData::ResetForTests();
        // There is no stage or player here, so StartNextPhase has to cope with their absence and
        // still advance its phase records.
        manager = platform::GameObject::Create("manager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        // Settings and the manager's static state outlast a test, so both are reset before the
        // base fixture shuts down.
        MasterData::ResetForTests();
        GameManager::ResetForTests();
        ShellTest::TearDown();
    }
    GameManager* manager = nullptr;
};

} // namespace

TEST_F(PhaseRecordTest, EndlessPhasesStepTheStatIndexAtTheirThresholdsAndAccumulate) {
    MasterFixture::Load(R"({ EndlessModeSetting: { EndlessStatPhase: [3, 6], EndlessMonsterHp: [10, 20, 40],
        EndlessMonsterHpRatio: [0.5, 1.0, 2.0], EndlessMonsterDef: [1, 2, 3], EndlessMonsterAtt: [1, 2, 3],
        EndlessMonsterAttRatio: [0.5, 1.0, 2.0], EndlessMonsterMove: [1, 2, 3], EndlessMonsterMoveRatio: [0.5, 1.0, 2.0],
        EndlessMonsterResist: [1, 2, 3] } })");
    manager->GameMode = MasterGameModeType::Endless;
    // Phases 1 and 2 add index 0, phase 3 moves to 1, phase 6 to 2, and later phases stay there.
    const std::vector<std::pair<int, int>> expected = {{0, 10}, {0, 20}, {1, 40}, {1, 60}, {1, 80}, {2, 120}, {2, 160}};
    // The index moves before the entry is added, so phase 3 already adds 20. The hp total runs 10,
    // 20, then 40, 60, 80 at index 1, then 120 and 160 at index 2.
    for (size_t phase = 0; phase < expected.size(); ++phase) {
        manager->StartNextPhase();
        EXPECT_EQ(manager->PhaseIndex, static_cast<int>(phase) + 1);
        EXPECT_EQ(manager->EndlessMode().statIndex, expected[phase].first) << "phase " << phase + 1;
        EXPECT_EQ(manager->EndlessMode().hp, expected[phase].second) << "phase " << phase + 1;
    }
    const GameManager::EndlessModeData data = manager->EndlessMode();
    // The factors 2, 3 and 2 are the numbers of phases spent at indexes 0, 1 and 2. For def this
    // gives 2 + 6 + 6 = 14.
    EXPECT_FLOAT_EQ(data.hpRatio, 2 * 0.5f + 3 * 1.0f + 2 * 2.0f);
    EXPECT_EQ(data.def, 2 * 1 + 3 * 2 + 2 * 3);
    EXPECT_EQ(data.move, data.def);
    EXPECT_EQ(data.resist, data.def);
    EXPECT_EQ(manager->StrongholdDefenseMode().hp, 0) << "only the mode's own record grows";
}

TEST_F(PhaseRecordTest, StatVectorsReadPastTheirEndAddNothing) {
    // One entry fewer than the data needs: index 1 lies past every vector's end.
    MasterFixture::Load(R"({ EndlessModeSetting: { EndlessStatPhase: [1], EndlessMonsterHp: [10],
        EndlessMonsterHpRatio: [0.5] },
        StrongholdDefenseModeSetting: { StatPhase: [2], MonsterHp: [7], MonsterShield: [3], PhaseResource: 50 } })");
    manager->GameMode = MasterGameModeType::Endless;
    // The threshold is 1, so the very first phase moves to index 1. The hp vector has one entry,
    // at index 0, so both phases add nothing and the total stays 0.
    manager->StartNextPhase();
    manager->StartNextPhase();
    EXPECT_EQ(manager->EndlessMode().statIndex, 1);
    EXPECT_EQ(manager->EndlessMode().hp, 0);
    EXPECT_FLOAT_EQ(manager->EndlessMode().hpRatio, 0.0f);

    manager->GameMode = MasterGameModeType::StrongholdDefense;
    // The two endless phases left the index at 2. Without this reset the next phase would be 3,
    // beyond the threshold of 2, and entry 0 would never be added.
    manager->PhaseIndex = 0;
    manager->StartNextPhase();  // phase 1: index 0
    manager->StartNextPhase();  // phase 2: index 1, past the end
    EXPECT_EQ(manager->StrongholdDefenseMode().statIndex, 1);
    EXPECT_EQ(manager->StrongholdDefenseMode().hp, 7);
    EXPECT_EQ(manager->StrongholdDefenseMode().shield, 3);
}

TEST_F(PhaseRecordTest, AHelpBubbleRemovedTwiceIsHiddenOnceAndTheSecondCallDoesNothing) {
    auto* bubble = platform::GameObject::Create("help_game_speed")->AddComponent<OrvAsset::UITransitionComponent>();
    // Shown at once, so that the removal below has a visible bubble to hide.
    bubble->ShowImmediately();
    EXPECT_FALSE(manager->IsHelpBubbleExist());
    EXPECT_TRUE(manager->AddHelpBubble("guide_game_speed", bubble));
    auto* other = platform::GameObject::Create("other")->AddComponent<OrvAsset::UITransitionComponent>();
    EXPECT_FALSE(manager->AddHelpBubble("guide_game_speed", other)) << "the key keeps its bubble";
    EXPECT_TRUE(manager->IsHelpBubbleExist());

    // Taken before the removal, because the plain pointer may not be followed once the object is
    // destroyed, while the Ref then reads as null.
    const platform::Ref<OrvAsset::UITransitionComponent> held(bubble);
    manager->RemoveHelpBubble("guide_game_speed");
    EXPECT_FALSE(manager->IsHelpBubbleExist()) << "the key goes at once";
    manager->RemoveHelpBubble("guide_game_speed");
    // A key that was never added is ignored, just like one already removed.
    manager->RemoveHelpBubble("guide_game_sketch");
    // The key is gone immediately, but hiding and destroying the object take frames, hence the
    // steps before the check.
    Step(3);
    EXPECT_EQ(held.Get(), nullptr) << "destroyed once hidden";
    EXPECT_NE(platform::Ref<OrvAsset::UITransitionComponent>(other).Get(), nullptr);
}

namespace {

class PhaseTest : public UISystemTest {};

} // namespace

TEST_F(PhaseTest, APhaseCarriesTheTimeBeyondTheLimitIntoTheNextPhase) {
    manager->GameMode = MasterGameModeType::Endless;
    // With a limit of 60 and a phase clock of 61.5 the next phase starts at 1.5, so a late change
    // does not lengthen the battle.
    manager->Stage->timeLimit = 60;
    manager->PhaseTime = 61.5f;
    manager->StartNextPhase();
    EXPECT_FLOAT_EQ(manager->PhaseTime, 1.5f);
    EXPECT_THAT(Calls("page.OnStartNextPhase"), ElementsAre("page.OnStartNextPhase"));
    EXPECT_TRUE(generator->phaseBuilds.empty()) << "endless keeps its waves";

    manager->GameMode = MasterGameModeType::Standard;
    // In this mode the phase index stays as it was, yet the call still reaches the pages.
    manager->StartNextPhase();
    EXPECT_EQ(manager->PhaseIndex, 1) << "no phase outside the phase modes and landmark stages";
    EXPECT_EQ(Calls("page.OnStartNextPhase").size(), 2u) << "the systems still hear of it";
}

TEST_F(PhaseTest, AStrongholdPhasePaysItsResourceAndTellsTheInterfaceOfTheNewWaves) {
    manager->GameMode = MasterGameModeType::StrongholdDefense;
    manager->StartNextPhase();
    // The player starts with no resource, so after one phase the amount equals a single payment.
    EXPECT_EQ(player->resource, MasterData::StrongholdDefenseModeSetting().PhaseResource());
    ASSERT_EQ(generator->phaseBuilds.size(), 1u);
    EXPECT_EQ(generator->phaseBuilds[0].first.phase, 1);
    EXPECT_EQ(generator->phaseBuilds[0].second, generator->phaseBuilds[0].first.seed + 1);
    EXPECT_THAT(Calls("page.OnChangeMonsterSequence"), ElementsAre("page.OnChangeMonsterSequence"));
    EXPECT_THAT(Calls("sketch.OnChangeMonsterSequence"), ElementsAre("sketch.OnChangeMonsterSequence"));
    // One phase has passed and the first stat entry has been added, so the total is exactly entry
    // 0.
    EXPECT_EQ(manager->StrongholdDefenseMode().hp, MasterData::StrongholdDefenseModeSetting().MonsterHp(0));
}

TEST_F(PhaseTest, OnALandmarkStageThePhaseMakesTheNextLandmarkTheLanderAndRefreshesTheIndicators) {
    // The stage type alone is enough for phases to advance here, since the standard mode by itself
    // would leave the index unchanged.
    manager->StageType = MasterStageType::Landmark;
    manager->GameMode = MasterGameModeType::Standard;
    const auto landmarks = MakeLandmarks({{0, 0}, {2, 0}, {4, 0}});
    ui->MakeLandmarkIndicators();
    // The call raises the index to 2, which is used as a zero-based position in the landmark list
    // and so picks the third one.
    manager->PhaseIndex = 1;
    manager->StartNextPhase();
    EXPECT_EQ(manager->PhaseIndex, 2);
    EXPECT_EQ(player->CoreEntity(), landmarks[2].Get()) << "the third landmark is the lander";
    EXPECT_EQ(Calls("effector.Play ingame_defense_target").size(), 1u) << "played after the first phase";
    for (int i = 0; i < 3; ++i) {
        const GameLandmarkIndicator* mark = ui->LandmarkIndicator(*landmarks[static_cast<size_t>(i)]);
        ASSERT_NE(mark, nullptr);
        // Numbers shown to the player count from 1, while positions in the list count from 0.
        EXPECT_EQ(mark->Number(), i + 1);
        EXPECT_FALSE(mark->IsWaiting());
    }
}

// A list of N thresholds divides the phases into N + 1 ranges, and each range needs its own stat
// entry: thresholds 3 and 6 need three. An entry too few would raise no error, since reading past
// the end adds nothing, so the shipped data is checked here.
TEST_F(PhaseRecordTest, TheBundledPhaseSettingsHoldOneEntryMoreThanTheirThresholds) {
    // Replaces the settings held by MasterData with the bundled ones; TearDown resets them for the
    // next test.
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    const MasterEndlessModeSetting& endless = MasterData::EndlessModeSetting();
    const int endlessEntries = endless.EndlessStatPhaseLength() + 1;
    for (const int length : {endless.EndlessMonsterHpLength(), endless.EndlessMonsterHpRatioLength(),
                             endless.EndlessMonsterDefLength(), endless.EndlessMonsterAttLength(),
                             endless.EndlessMonsterAttRatioLength(), endless.EndlessMonsterMoveLength(),
                             endless.EndlessMonsterMoveRatioLength(), endless.EndlessMonsterResistLength()}) {
        EXPECT_EQ(length, endlessEntries);
    }
    const MasterStrongholdDefenseModeSetting& stronghold = MasterData::StrongholdDefenseModeSetting();
    const int strongholdEntries = stronghold.StatPhaseLength() + 1;
    for (const int length : {stronghold.MonsterHpLength(), stronghold.MonsterHpRatioLength(),
                             stronghold.MonsterShieldLength(), stronghold.MonsterShieldRatioLength(),
                             stronghold.MonsterAttLength(), stronghold.MonsterAttRatioLength(),
                             stronghold.MonsterResistLength()}) {
        EXPECT_EQ(length, strongholdEntries);
    }
    // At zero a stronghold phase would pay the player nothing.
    EXPECT_GT(stronghold.PhaseResource(), 0);
}
