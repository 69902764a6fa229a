/*
 * Checks a magic that waits on its cell until a signal, then runs over ground cells, hits enemies
 * it finds and ends in a blast. Flying registers a template under the given id and creates the
 * magic from it; OnSignal starts the run and Run or Step moves the battle on. Tests of a single
 * hit skip the run and call Hit directly with a chosen stage time. The blast is read from the
 * recorded shots, so a test that runs two magics clears that list between them.
 */
#include "battle/magics/FieldMagicFixture.h"

#include <cmath>

#include "battle/magics/FlyingHitMagic.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class FlyingHitMagicTest : public FieldMagicTest {
protected:
    void SetUp() override {
        FieldMagicTest::SetUp();
        RegisterEffect<StunEffect>("ef_stun");
    }
    // Entries in extra replace the defaults of the same name and leave the rest as they are. The
    // default argument is an empty object because update accepts only objects, not null.
    FlyingHitMagic* Flying(const std::string& id, Json extra = Json::object(), platform::Vector2 at = {0.0f, 0.0f}) {
        Json fields = {{"class", "FlyingHitMagic"}, {"radius", 0.5}, {"isTileMagic", true}, {"defaultTeam", 2},
                       {"hitAttType", 1}, {"hitDmg", P("mg_flying_hit_dmg")}, {"boomBulletId", "bt_drop"},
                       {"boomAttType", 2}, {"boomDmg", P("mg_flying_hit_boom_dmg")}, {"stun", P("mg_flying_hit_stun")},
                       {"knockBack", P("mg_flying_hit_knockback")}, {"duration", P("mg_flying_hit_duration")},
                       {"speed", 4.0}, {"toggleActivated", true}, {"pivot", true}};
        fields.update(extra);
        RegisterMagic(id, fields);
        return Create<FlyingHitMagic>(id, Team::None, at);
    }
    // Lays a full square centred on the origin: Square(5) gives x and y from -5 to 5, which is 121
    // cells.
    void Square(int half) {
        std::vector<OrvAsset::Point> cells;
        for (int x = -half; x <= half; ++x) {
            for (int y = -half; y <= half; ++y) cells.push_back({x, y});
        }
        stage->SetGround(cells);
    }
    static platform::Vector2 At(const GameEntity& entity) {
        const platform::Vector3 at = entity.GetTransform().Position();
        return {at.x, at.y};
    }
};

TEST_F(FlyingHitMagicTest, ASignalSetsItLooseAndALongFrameMovesItAtMostHalfAUnit) {
    Square(5);
    FlyingHitMagic* flying = Flying("mg_flying_long");
    ASSERT_NE(flying, nullptr);
    EXPECT_FALSE(manager->CanStandAt({0, 0})) << "waiting, it holds its cell";
    flying->OnSignal();
    EXPECT_TRUE(flying->isActivated);
    EXPECT_TRUE(flying->isFormless);
    EXPECT_TRUE(flying->IsTargetExcepted);
    EXPECT_TRUE(manager->CanStandAt({0, 0})) << "running, it holds none";
    EXPECT_TRUE(flying->toggleActivated->IsOn());
    // One frame of 1.5 s at speed 4 would cover 6 units if the step were not capped. The distance
    // is measured with hypot because the test does not fix the heading.
    Step(1, 1.5f);
    const platform::Vector2 at = At(*flying);
    EXPECT_LE(std::hypot(at.x, at.y), FlyingHitMagic::MAX_STEP + 1e-4f);
}

TEST_F(FlyingHitMagicTest, ADeadEndTurnsItBackAndABoxStopsIt) {
    stage->SetGround({{0, 0}, {1, 0}, {2, 0}});
    FlyingHitMagic* flying = Flying("mg_flying_corridor", {{"duration", P("mg_trap_ten")}});
    flying->OnSignal();
    // Set after the signal, so nothing OnSignal does to the heading can replace it.
    flying->direction = DirectionType::Right;
    float most = 0.0f;
    bool back = false;
    for (int frame = 0; frame < 24; ++frame) {
        Step(1, FRAME);
        const platform::Vector2 at = At(*flying);
        EXPECT_NEAR(at.y, 0.0f, 1e-4f) << "never off the corridor";
        most = std::max(most, at.x);
        // Stays true once set. Passing x = 1.4 on the way out does not count, because the farthest
        // point is then still below 1.9; only a drop under 1.5 after nearing the last cell does.
        back = back || (most > 1.9f && at.x < 1.5f);
    }
    EXPECT_LE(most, 2.0f + 1e-4f);
    EXPECT_TRUE(back) << "the dead end sent it back";

    // The ground is now a single cell with no neighbour to run to, so the second magic must stay
    // on its centre.
    stage->SetGround({{5, 5}});
    FlyingHitMagic* boxed = Flying("mg_flying_boxed", {{"duration", P("mg_trap_ten")}}, {5.0f, 5.0f});
    boxed->OnSignal();
    Run(1.0f);
    EXPECT_NEAR(At(*boxed).x, 5.0f, 1e-4f);
    EXPECT_NEAR(At(*boxed).y, 5.0f, 1e-4f);
}

TEST_F(FlyingHitMagicTest, AnEnemyIsHitAgainOnlyWhenTwoChecksFindingItAreMoreThanAPeriodApart) {
    FlyingHitMagic* flying = Flying("mg_flying_period");
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    // The checks are 0.3, 0.4 and 0.8 s apart. At 0.7 the last hit is 0.7 s old but the last check
    // only 0.4 s, and no hit is expected; at 1.5 the gap since the last check is 0.8 s and the hit
    // lands.
    struct Case {
        float time;
        bool hit;
    };
    int hp = monster->Hp();
    for (const Case& c : {Case{0.0f, true}, Case{0.3f, false}, Case{0.7f, false}, Case{1.5f, true}}) {
        // The clock is set by hand and no frame runs, so only this time decides whether Hit does
        // damage.
        manager->StageTime = c.time;
        flying->Hit(*monster);
        EXPECT_EQ(monster->Hp() < hp, c.hit) << c.time;
        // Each check is compared with the HP left by the one before, not with the starting HP.
        hp = monster->Hp();
    }
}

TEST_F(FlyingHitMagicTest, AHitStunReplacesALongerStun) {
    FlyingHitMagic* flying = Flying("mg_flying_stun");
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    StunEffect* stun = manager->AddEffect<StunEffect>(monster, "ef_stun");
    ASSERT_NE(stun, nullptr);
    // Far longer than the magic's own stun of 1 s, so keeping the longer of the two would leave 5
    // and adding them would give 6.
    stun->remainTime = 5.0f;
    flying->Hit(*monster);
    EXPECT_FLOAT_EQ(stun->remainTime, 1.0f);
}

TEST_F(FlyingHitMagicTest, TheRunEndsInAKnockBackBlastOrSilentlyWithoutABullet) {
    Square(5);
    FlyingHitMagic* flying = Flying("mg_flying_boom");
    flying->OnSignal();
    Run(2.0f);
    ASSERT_EQ(RecordingBullet::shots.size(), 1u);
    EXPECT_EQ(RecordingBullet::shots[0].record.knockBack, 3);
    EXPECT_EQ(RecordingBullet::shots[0].record.att, 50);
    EXPECT_EQ(RecordingBullet::shots[0].record.pen, 9999);
    // Either state counts as ended, since the two seconds may also cover what follows the death.
    EXPECT_TRUE(flying->IsDead || !flying->IsValid);

    // Drops the first magic's blast, which would otherwise be counted against the second.
    RecordingBullet::shots.clear();
    FlyingHitMagic* silent = Flying("mg_flying_silent", {{"boomBulletId", ""}});
    silent->OnSignal();
    Run(2.0f);
    EXPECT_TRUE(RecordingBullet::shots.empty());
    EXPECT_TRUE(silent->IsDead || !silent->IsValid);
}

TEST_F(FlyingHitMagicTest, AReusedCopyWaitsHoldingItsCellAgain) {
    Square(5);
    FlyingHitMagic* flying = Flying("mg_flying_reuse");
    flying->OnSignal();
    Run(3.0f);
    // The copy must be out of use before the next Create, or the pool could not hand it out again.
    ASSERT_FALSE(flying->IsUsing());
    // Uses Create rather than Flying so that the template is not registered a second time.
    FlyingHitMagic* again = Create<FlyingHitMagic>("mg_flying_reuse", Team::None, {3.0f, 3.0f});
    ASSERT_EQ(again, flying) << "the pooled copy is handed out again";
    EXPECT_FALSE(again->isFormless);
    EXPECT_FALSE(again->isActivated);
    EXPECT_FALSE(manager->CanStandAt({3, 3}));
}

} // namespace
