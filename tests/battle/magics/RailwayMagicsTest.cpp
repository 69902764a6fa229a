/*
 * Runs trains between two railway ends and toggles a wall, checking carriage movement, damage,
 * stun and collider state frame by frame. Pair builds the two ends, a signal on the exit end
 * starts a crossing, and RunTrain steps time until that crossing is over while collecting its
 * carriages. The exit end holds the head, the tail and the carriage list, so the tests read the
 * train from there, and the entry end is read for its crossing display. A second signal only
 * starts a new train once the first crossing has ended.
 */
#include "battle/magics/FieldMagicFixture.h"

#include "battle/magics/RailwayMagics.h"
#include "platform/animation/Animator.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class RailwayMagicsTest : public FieldMagicTest {
protected:
    void SetUp() override {
        FieldMagicTest::SetUp();
        RegisterEffect<StunEffect>("ef_stun");
        // The rectangle is given as corner and size, so it spans -10 to 10 on both axes and leaves
        // room beyond both ends of the track.
        stage->bounds = platform::Rect(-10.0f, -10.0f, 20.0f, 20.0f);
        // The fixture's own units stand off the track.
        MoveTo(*attacker, {-6.0f, 0.0f});
        MoveTo(*target, {6.0f, 0.0f});
    }
    // Two ends five tiles apart on the y axis; the exit end at the top runs its trains down.
    void Pair(const char* duration) {
        RegisterMagic("mg_railway_test", {{"class", "RailwayMagic"}, {"radius", 0.5},
                                          {"toggleCrossing", true}, {"carriageRadius", 0.45}, {"headOffset", 1.5},
                                          {"bodyOffset", 1.0}, {"tailOffset", 2.0}, {"moveSpeed", 4.0}, {"duration", P(duration)},
                                          {"largeMonsterHpDmg", P("mg_railway_large_hp_dmg")}});
        // Subtype 1 is set in the creation callback and makes this the exit end; the other end is
        // created without it and must read IsOut as false.
        exit = Create<RailwayMagic>("mg_railway_test", Team::None, {0.0f, 5.0f}, [](RailwayMagic& end) { end.SetSubType(1); });
        entry = Create<RailwayMagic>("mg_railway_test", Team::None, {0.0f, 0.0f});
        ASSERT_NE(exit, nullptr);
        ASSERT_NE(entry, nullptr);
        // Called by hand once both ends exist, because the exit end looks for its partner and the
        // entry end is created after it.
        exit->OnStartPlay();
    }
    // Runs frames until the crossing ends (at most the seconds given), noting every carriage placed.
    std::vector<GameCarriage*> RunTrain(float seconds) {
        std::vector<GameCarriage*> placed;
        for (int frame = 0; frame < static_cast<int>(seconds * 8.0f); ++frame) {
            // Looks before stepping, so the carriages placed by the signal itself are noted too.
            // Each carriage is kept once, in the order it was first seen, which lets a test
            // compare the result by index.
            for (const auto& kept : exit->carriages) {
                if (std::find(placed.begin(), placed.end(), kept.Get()) == placed.end()) placed.push_back(kept.Get());
            }
            if (!exit->IsCrossing) break;
            Step(1, FRAME);
        }
        return placed;
    }
    RailwayMagic* exit = nullptr;
    RailwayMagic* entry = nullptr;
};

TEST_F(RailwayMagicsTest, TheExitEndFindsTheOtherEndAndSetsTheTrackFromTheirDistance) {
    Pair("mg_railway_duration");
    EXPECT_TRUE(exit->IsOut);
    EXPECT_FALSE(entry->IsOut);
    ASSERT_EQ(exit->targetRailway.Get(), entry);
    exit->OnSignal();
    EXPECT_FLOAT_EQ(exit->distance, 5.0f);
    EXPECT_FLOAT_EQ(exit->positionMin, 3.0f);
    // The ends are 5 apart, so -8 measured from the exit is the same place as -3 measured from the
    // entry, the limit at which the head vanishes below.
    EXPECT_FLOAT_EQ(exit->positionMax, -8.0f);
    EXPECT_TRUE(exit->IsCrossing);
    EXPECT_TRUE(entry->IsCrossing) << "both crossing displays";
    EXPECT_TRUE(entry->toggleCrossing->IsOn());
    EXPECT_NEAR(exit->destination->Position().y, 0.0f, 1e-5f);
    // The head changes frame once below -2.5 and vanishes below -3 in the destination frame.
    GameCarriage* head = exit->head.Get();
    Step(1, FRAME);
    ASSERT_TRUE(head->IsUsing());
    float lastStartY = 100.0f;
    bool changed = false;
    // The cap of 40 frames stops the loop if the head never vanishes. At speed 4 and eight frames
    // a second the head covers half a tile a frame, so 40 frames allow 20 tiles, more than the 11
    // between positionMin and positionMax.
    for (int frame = 0; frame < 40 && head->IsUsing(); ++frame) {
        Step(1, FRAME);
        if (head->IsOnStartTransform) {
            lastStartY = head->GetTransform().LocalPosition().y;
            EXPECT_GE(lastStartY, -2.5f);
        } else if (head->IsUsing()) {
            changed = true;
            EXPECT_GE(head->GetTransform().LocalPosition().y, -3.0f);
        }
    }
    EXPECT_TRUE(changed);
    EXPECT_FALSE(head->IsUsing()) << "gone past the far end";
}

TEST_F(RailwayMagicsTest, ATrainOfNoTimeIsAHeadThenTheTail) {
    Pair("mg_railway_no_time");
    exit->OnSignal();
    const std::vector<GameCarriage*> placed = RunTrain(12.0f);
    // Two entries mean that no body carriage came between the head and the tail.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], exit->head.Get());
    EXPECT_EQ(placed[1], exit->tail.Get());
    EXPECT_FALSE(exit->IsCrossing) << "the crossing ends with the last carriage";
    EXPECT_FALSE(entry->IsCrossing);
    EXPECT_FALSE(entry->toggleCrossing->IsOn());
}

// Authored data the content check refuses: the train still ends, one carriage a frame, never a frame without end.
TEST_F(RailwayMagicsTest, ABodyOffsetOfZeroMakesOneCarriageAFrame) {
    Pair("mg_railway_duration");
    exit->bodyOffset = 0.0f;
    exit->OnSignal();
    const std::vector<GameCarriage*> placed = RunTrain(12.0f);
    // At least three means a head, a tail and one or more bodies, even though the bodies have no
    // spacing.
    EXPECT_GE(placed.size(), 3u);
    EXPECT_FALSE(exit->IsCrossing);
}

TEST_F(RailwayMagicsTest, TheHeadKillsSmallAndHerdMonstersAndHitsTheOthersOncePerCrossing) {
    Pair("mg_railway_duration");
    // The four monsters stand on the track one tile apart, in the order in which the head coming
    // down from y = 5 reaches them.
    PlainUnit* small = Unit(Team::Monster, {0.0f, 4.0f});
    PlainUnit* herd = Unit(Team::Monster, {0.0f, 3.0f}, MasterUnitType::Herd);
    PlainUnit* large = Unit(Team::Monster, {0.0f, 2.0f}, MasterUnitType::Large);
    PlainUnit* other = Unit(Team::Monster, {0.0f, 1.0f}, MasterUnitType::Large);
    Step(1, FRAME);
    exit->OnSignal();
    exit->OnSignal();
    EXPECT_EQ(exit->carriageIndex, 0) << "a signal during a train is ignored";
    // Sixteen frames are two seconds, or 8 tiles at speed 4: enough to pass all four monsters
    // while the crossing and its stun are still on.
    Step(16, FRAME);
    EXPECT_TRUE(small->IsDead || !small->IsValid);
    EXPECT_TRUE(herd->IsDead || !herd->IsValid);
    EXPECT_EQ(large->Hp(), 70) << "30 percent of its maximum, once";
    EXPECT_EQ(other->Hp(), 70) << "beside the herd unit";
    EXPECT_EQ(large->GetCustomIntData(RailwayMagic::LARGE_HIT_MARK), 1);
    ASSERT_NE(EffectOf<StunEffect>(*large, "ef_stun"), nullptr);
    EXPECT_GT(EffectOf<StunEffect>(*large, "ef_stun")->remainTime, 0.0f);
    RunTrain(12.0f);
    EXPECT_EQ(large->Hp(), 70) << "not hit again in the same crossing";
    EXPECT_FALSE(exit->IsCrossing);
    EXPECT_EQ(EffectOf<StunEffect>(*large, "ef_stun"), nullptr) << "the crossing's stun ends with it";
    // The mark is what limits the damage to one hit per crossing, so it has to be back at 0 before
    // the next train can hurt the unit.
    EXPECT_EQ(large->GetCustomIntData(RailwayMagic::LARGE_HIT_MARK), 0);
    EXPECT_TRUE(large->isColliderOn);
    exit->OnSignal();
    RunTrain(12.0f);
    // The 30 percent is taken from the maximum of 100 each time: 70 - 30 = 40. Taken from the
    // current 70 it would leave 49.
    EXPECT_EQ(large->Hp(), 40) << "the next train hits it again";
}

TEST_F(RailwayMagicsTest, AWallPlacedHiddenShowsOnASignalAndBlocksOnceItsAnimationRefreshes) {
    RegisterMagic("mg_transform_wall_test", {{"class", "TransformWallMagic"}, {"radius", 0.5}, {"isTileMagic", true},
                                             {"animator", "animation/transform_wall"}, {"animationParam", "isHidden"},
                                             {"shownState", "shown"}, {"hiddenState", "hidden"}});
    // Subtype 1 starts the wall hidden, with its collider off and the animator parameter already
    // set, before any signal.
    auto* wall = Create<TransformWallMagic>("mg_transform_wall_test", Team::None, {3.0f, 3.0f},
                                            [](TransformWallMagic& made) { made.SetSubType(1); });
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(wall->animator.Get(), nullptr);
    EXPECT_TRUE(wall->isHidden);
    EXPECT_FALSE(wall->isColliderOn);
    EXPECT_TRUE(wall->animator->GetBool("isHidden"));
    // A signal flips isHidden at once, but the collider follows only when the animation gets
    // there, hence the second of running time before each collider check.
    wall->OnSignal();
    EXPECT_FALSE(wall->isHidden);
    EXPECT_FALSE(wall->isColliderOn) << "until the animation calls Refresh";
    Run(1.0f);
    EXPECT_TRUE(wall->isColliderOn);
    wall->OnSignal();
    Run(1.0f);
    EXPECT_FALSE(wall->isColliderOn);
}

} // namespace
