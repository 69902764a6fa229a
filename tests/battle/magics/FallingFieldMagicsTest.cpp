/*
 * Checks two field magics that drop bullets on ground cells: rocks that fall at a fixed pace for a
 * limited time, and meteors whose end starts a quake that spreads from cell to cell. A test lays
 * the ground, steps the field and reads the bullets from RecordingBullet::shots. A recorded bullet
 * ends when the test calls End on it, which lets the test choose when a quake begins. Cells picks
 * the shots by attack type: Physics for the meteors, Energy for the quake waves.
 */
#include "battle/magics/FieldMagicFixture.h"

#include "battle/magics/FallingFieldMagics.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;
using OrvAsset::Point;

class FallingFieldMagicsTest : public FieldMagicTest {
protected:
    // The bullet starts at the target cell plus fallingOffset, here 1 to the side and 5 up.
    // Period, attack and stun come from parameter rows, so the tests compare with those rows where
    // they can.
    GameFieldMagic_FallingRock* Rocks() {
        RegisterMagic("mg_rock_test", {{"class", "GameFieldMagic_FallingRock"}, {"isFormless", true},
                                       {"fallingOffset", {{"x", 1.0}, {"y", 5.0}}}, {"bulletId", "bt_drop"},
                                       {"period", P("mg_falling_rock_period")}, {"att", P("mg_falling_rock_att")},
                                       {"pen", P("mg_falling_rock_pen")}, {"stun", P("mg_falling_rock_stun")},
                                       {"duration", P("mg_falling_rock_duration")}});
        return Create<GameFieldMagic_FallingRock>("mg_rock_test", Team::None, {0.0f, 0.0f});
    }
    // A quake field that drops no meteor of its own (count reads from the row given).
    GameFieldMagic_HellQuake* Quake(const char* countRow, float quakePeriod = 0.25f) {
        RegisterMagic("mg_quake_test",
                      {{"class", "GameFieldMagic_HellQuake"}, {"isFormless", true}, {"bulletId", "bt_drop"},
                       {"fallingOffset", {{"x", 0.0}, {"y", 8.0}}}, {"period", 1.0}, {"count", P(countRow)},
                       {"attRock", P("mg_hell_quake_att_rock")}, {"penRock", P("mg_hell_quake_pen_rock")},
                       {"quakeBulletId", "bt_wave"}, {"quakePeriod", quakePeriod},
                       {"attQuake", P("mg_hell_quake_att_quake")}, {"penQuake", P("mg_hell_quake_pen_quake")},
                       {"stun", P("mg_hell_quake_stun")}});
        return Create<GameFieldMagic_HellQuake>("mg_quake_test", Team::None, {0.0f, 0.0f});
    }
    // Cells on the line y = 0, both ends included: Row(-2, 2) gives five.
    static std::vector<Point> Row(int from, int to) {
        std::vector<Point> cells;
        for (int x = from; x <= to; ++x) cells.emplace_back(x, 0);
        return cells;
    }
};

TEST_F(FallingFieldMagicsTest, RocksFallEveryPeriodFromTheFirstFrameUntilTheDurationEnds) {
    stage->SetGround(Row(-3, 3));
    GameFieldMagic_FallingRock* rocks = Rocks();
    ASSERT_NE(rocks, nullptr);
    std::vector<float> times;
    // 80 frames of 0.125 s are 10 s, well past the duration of 7 s, so a rock falling too late
    // would be caught. The next one would be due at 8 s. The times can be compared exactly because
    // 0.125 and its multiples have exact float values.
    for (int frame = 0; frame < 80; ++frame) {
        const size_t before = RecordingBullet::shots.size();
        Run(FRAME);
        if (RecordingBullet::shots.size() > before) times.push_back(static_cast<float>(frame + 1) * FRAME);
    }
    EXPECT_EQ(times, (std::vector<float>{FRAME, 2.0f, 4.0f, 6.0f})) << "the first on the first frame, then every 2 s";
    EXPECT_FALSE(rocks->IsValid) << "period 2, duration 7";
    const auto& shot = RecordingBullet::shots.front();
    EXPECT_TRUE(shot.record.isTargetAll) << "a rock hits every team";
    EXPECT_EQ(shot.record.attType, MasterAttackType::Physics);
    EXPECT_EQ(shot.record.att, Parameter("mg_falling_rock_att").IntValue());
    EXPECT_EQ(shot.record.position, shot.target + platform::Vector2(1.0f, 5.0f)) << "from the offset to the cell";
}

TEST_F(FallingFieldMagicsTest, RocksLandOnlyOnFreeGroundAndTheirStunReplacesALongerOne) {
    stage->SetGround(Row(0, 1));
    // The building takes one of the two cells, which leaves the rock a single place to fall and
    // makes its target certain.
    Building(Team::Player, {1.0f, 0.0f});
    GameFieldMagic_FallingRock* rocks = Rocks();
    EXPECT_EQ(rocks->GroundPoints(), (std::vector<Point>{{0, 0}})) << "the occupied cell is not free";
    Run(FRAME);
    ASSERT_EQ(RecordingBullet::shots.size(), 1u);
    PlainUnit* monster = Unit(Team::Monster, {0.0f, 0.0f});
    // The unit is already stunned for 5 s when the rock hits. The time left must then be the
    // rock's own stun, neither the longer of the two nor their sum.
    manager->FindOrAddEffect<StunEffect>(monster, "ef_stun", [](StunEffect& e) { e.remainTime = 5.0f; });
    RecordingBullet::shots.front().bullet->Hit(*monster);
    EXPECT_FLOAT_EQ(EffectOf<StunEffect>(*monster, "ef_stun")->remainTime, Parameter("mg_falling_rock_stun").FloatValue());
}

TEST_F(FallingFieldMagicsTest, AQuakeOnALoneCellHitsItOnceAndEndsAfterOnePeriod) {
    stage->SetGround({{0, 0}});
    GameFieldMagic_HellQuake* quake = Quake("mg_hell_quake_count");
    ASSERT_NE(quake, nullptr);
    // Cleared so that the shots read below come from the quake started by hand.
    RecordingBullet::shots.clear();
    quake->StartQuake({0, 0});
    EXPECT_EQ(Cells(MasterAttackType::Energy), (std::vector<Point>{{0, 0}}));
    const auto& wave = RecordingBullet::shots.back().record;
    EXPECT_EQ(wave.targetTeam, Team::Player);
    EXPECT_FALSE(wave.isTargetAll);
    EXPECT_EQ(wave.att, Parameter("mg_hell_quake_att_quake").IntValue());
    PlainUnit* hit = Unit(Team::Player, {0.0f, 0.0f});
    RecordingBullet::shots.back().bullet->Hit(*hit);
    ASSERT_NE(EffectOf<StunEffect>(*hit, "ef_stun"), nullptr) << "a quake wave stuns";
    EXPECT_FLOAT_EQ(EffectOf<StunEffect>(*hit, "ef_stun")->remainTime, Parameter("mg_hell_quake_stun").FloatValue());
    // Half a quake period: the quake still runs, although the lone cell has no neighbour to spread
    // to. The second half completes the 0.25 s and the counter goes to 1.
    Step(1, 0.125f);
    EXPECT_EQ(quake->QuakeCounter(), 0);
    Step(1, 0.125f);
    EXPECT_EQ(quake->QuakeCounter(), 1) << "ends after one quake period";
    EXPECT_EQ(Cells(MasterAttackType::Energy).size(), 1u);
}

TEST_F(FallingFieldMagicsTest, AQuakeOnAFiveCellCorridorReachesTheMiddleCellTwice) {
    stage->SetGround(Row(-2, 2));
    GameFieldMagic_HellQuake* quake = Quake("mg_hell_quake_count");
    RecordingBullet::shots.clear();
    quake->StartQuake({0, 0});
    // The first ring is fired inside StartQuake itself, before any step.
    std::vector<std::vector<Point>> rings{Cells(MasterAttackType::Energy)};
    for (int ring = 0; ring < 4; ++ring) {
        const size_t before = Cells(MasterAttackType::Energy).size();
        // Two steps make one quake period, so each round adds at most one ring. The shots beyond
        // the earlier count are that ring.
        Step(2, 0.125f);
        const std::vector<Point> all = Cells(MasterAttackType::Energy);
        rings.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    // From 0 the wave goes to -1 and 1, and from those to both their neighbours, which brings it
    // back to 0 as well as out to -2 and 2. The next ring could only reach -1 and 1 again, and
    // these are not hit twice. The two empty rings show that the quake has stopped.
    EXPECT_EQ(rings, (std::vector<std::vector<Point>>{
                         {{0, 0}}, {{-1, 0}, {1, 0}}, {{-2, 0}, {0, 0}, {2, 0}}, {}, {}}));
    EXPECT_EQ(quake->QuakeCounter(), 1);
}

TEST_F(FallingFieldMagicsTest, TheFieldEndsOnceEveryMeteorHasFallenAndEveryQuakeEnded) {
    stage->SetGround(Row(-1, 1));
    // mg_polluted_slime_count reads 2: two meteors, one every second.
    GameFieldMagic_HellQuake* quake = Quake("mg_polluted_slime_count");
    // The first meteor falls on the first frame, with no wait for the period of 1 s.
    Run(FRAME);
    ASSERT_EQ(Cells(MasterAttackType::Physics).size(), 1u);
    const auto& meteor = RecordingBullet::shots.front();
    EXPECT_FALSE(meteor.record.isTargetAll) << "a meteor only hits the player's side";
    EXPECT_EQ(meteor.record.targetTeam, Team::Player);
    // The pointer is copied out because End is called on this bullet later, after more shots have
    // been recorded.
    RecordingBullet* first = meteor.bullet;
    PlainUnit* hit = Unit(Team::Player, {5.0f, 5.0f});
    first->Hit(*hit);
    EXPECT_EQ(EffectOf<StunEffect>(*hit, "ef_stun"), nullptr) << "a meteor does not stun";
    Run(1.0f);
    ASSERT_EQ(Cells(MasterAttackType::Physics).size(), 2u);
    EXPECT_EQ(quake->FallCount(), 2);
    RecordingBullet* second = RecordingBullet::shots.back().bullet;
    // Ending the first meteor starts its quake. The second is left in the air, so the 3 s see one
    // quake finish while the field has to stay.
    first->End();
    Run(3.0f);
    EXPECT_EQ(quake->QuakeCounter(), 1);
    EXPECT_TRUE(quake->IsValid) << "a meteor not yet ended keeps the field";
    EXPECT_EQ(Cells(MasterAttackType::Physics).size(), 2u) << "no more than count meteors";
    second->End();
    // The last meteor's quake needs time to run out before the field may end. Both conditions are
    // then met: two meteors fallen and no quake left.
    Run(3.0f);
    EXPECT_FALSE(quake->IsValid);
}

} // namespace
