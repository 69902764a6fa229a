/*
 * Checks the magics that fight alongside something else: the artifact that depends on the core,
 * the drones that circle a centre, and the attack magic that follows the state of its owner. The
 * helpers register a row and create the magic from it. The tests then step frames and read the
 * bullets fired, the time left, the positions, or the answers to CanBehave and CanAttack. Some
 * frames are made much longer than FRAME, because fire rate and movement have to hold there too.
 */
#include "battle/magics/TriggerFixture.h"

#include <cmath>

#include "battle/magics/EscortMagics.h"

namespace {

class EscortMagicsTest : public TriggerTest {
protected:
    // The fire rate comes from the test, the other attack values and the duration from parameter
    // rows. When creation fails the result is null and core stays as it was.
    ArtifactMagic* Artifact(float fireSpeed) {
        RegisterMagic("mg_artifact_test", {{"class", "ArtifactMagic"}, {"radius", 0.5}, {"bulletId", "bt_test"},
                                           {"att", Param("mg_artifact_att")}, {"pen", Param("mg_artifact_pen")},
                                           {"fireSpeed", fireSpeed}, {"duration", Param("mg_artifact_duration")}});
        ArtifactMagic* artifact = Create<ArtifactMagic>("mg_artifact_test", Team::Player, {0.0f, 0.0f});
        // The battle test has no core: a plain unit stands in for it.
        if (artifact != nullptr) artifact->entity = core = Unit(Team::Player, {0.0f, 0.0f});
        return artifact;
    }
    // duration is the name of a parameter row, not a time.
    DroneMagic* Drone(const std::string& id, const char* duration) {
        RegisterMagic(id, {{"class", "DroneMagic"}, {"radius", 0.3}, {"attType", 1}, {"bulletId", "bt_test"},
                           {"att", Param("mg_sk_drone_att")}, {"pen", Param("mg_sk_drone_pen")},
                           {"delay", Param("mg_sk_drone_delay")}, {"range", Param("mg_sk_drone_range")},
                           {"duration", Param(duration)}, {"lerpSpeed", 4.0}});
        return Create<DroneMagic>(id, Team::Player, {1.0f, 1.0f});
    }
    // The owner is bound in the callback handed to Create. With a null owner the callback does
    // nothing and the magic stays unbound.
    AttackMagic* SubAttacker(GameEntity* owner) {
        RegisterMagic("mg_sub_attack_test", {{"class", "AttackMagic"}, {"radius", 0.3}, {"attType", 1}, {"bulletId", "bt_test"}});
        return Create<AttackMagic>("mg_sub_attack_test", Team::Player, {0.0f, 0.0f}, [owner](AttackMagic& magic) {
            if (owner != nullptr) magic.Configure(*owner);
        });
    }
    // Null until Artifact sets it, so a test has to create the artifact before it touches the
    // core.
    PlainUnit* core = nullptr;
};

TEST_F(EscortMagicsTest, AnArtifactFiresItsRatePerSecondAndCarriesTheRestOfALongFrame) {
    ArtifactMagic* artifact = Artifact(4.0f);
    ASSERT_NE(artifact, nullptr);
    EXPECT_FLOAT_EQ(artifact->RemainTime, 10.0f);
    // 0.6 s at 4 shots a second makes 2.4 shots: two leave in this frame and 0.4 stays in fire for
    // the next.
    Step(1, 0.6f);
    std::vector<GameBullet*> shots;
    manager->ForEachBullet([&shots](GameBullet& bullet) { shots.push_back(&bullet); });
    ASSERT_EQ(shots.size(), 2u) << "two shots leave in one long frame";
    EXPECT_NEAR(artifact->fire, 0.4f, 1e-5f);
    for (GameBullet* shot : shots) {
        const platform::Vector2 from = shot->Attack().position;
        const platform::Vector2 to = shot->TargetPosition();
        EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 1.0f, 1e-4f) << "one unit out, in some direction";
        EXPECT_EQ(shot->Attack().att, 20);
        EXPECT_EQ(shot->Attack().pen, 10);
    }
}

TEST_F(EscortMagicsTest, AnArtifactStopsFiringButKeepsCountingWhileTheCoreIsDead) {
    ArtifactMagic* artifact = Artifact(4.0f);
    ASSERT_NE(artifact, nullptr);
    core->Die(false);
    const auto fired = RunAndRecord(1.0f);
    EXPECT_TRUE(fired.empty());
    // No shots are saved up for later: a second at this rate would make four, yet fire stays at 0.
    // The time left still falls from 10 to 9.
    EXPECT_FLOAT_EQ(artifact->fire, 0.0f);
    EXPECT_NEAR(artifact->RemainTime, 9.0f, 1e-4f);
}

TEST_F(EscortMagicsTest, ADroneOfNoDurationLastsAndSpiralsOutWithoutOvershooting) {
    DroneMagic* drone = Drone("mg_drone_test", "mg_sk_drone_duration");
    ASSERT_NE(drone, nullptr);
    EXPECT_FLOAT_EQ(drone->RemainTime, DroneMagic::ENDLESS_TIME);
    EXPECT_EQ(drone->property.range, 300);
    EXPECT_EQ(drone->AttType, MasterAttackType::Physics);
    EXPECT_FLOAT_EQ(drone->distance, 0.0f);
    float last = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        // The frames alternate between 0.125 s and 0.5 s. With a lerpSpeed of 4 the long one gives
        // a factor of 4 * 0.5 = 2, twice the whole way, so a lerp without a limit would carry the
        // drone past its circle.
        Step(1, frame % 2 == 0 ? FRAME : 0.5f);
        EXPECT_GE(drone->distance, last);
        EXPECT_LE(drone->distance, drone->rotationDistance);
        const platform::Vector2 from = drone->Center;
        EXPECT_NEAR(std::hypot(drone->position.x - from.x, drone->position.y - from.y), drone->distance, 1e-4f);
        last = drone->distance;
    }
    EXPECT_NEAR(last, 0.5f, 1e-3f);
}

TEST_F(EscortMagicsTest, DronesOfOneLaunchStandEvenlyOnTheirCircle) {
    std::vector<DroneMagic*> drones;
    for (int i = 0; i < 4; ++i) {
        DroneMagic* drone = Drone("mg_drone_ring", "mg_sk_drone_duration");
        ASSERT_NE(drone, nullptr);
        GameEntityProperty launched;
        launched.att = 7;
        // The last argument is the drone's share of a full turn: 0, 0.25, 0.5 and 0.75. The 3 s
        // given here take the place of the row's duration.
        drone->ConfigureLaunch(launched, 3.0f, static_cast<float>(i) / 4.0f);
        drones.push_back(drone);
    }
    // Eight frames make one second, which leaves 2 of the 3 s. It also takes the drones away from
    // the centre, where the dot products below would be 0 at any angle.
    Step(8, FRAME);
    for (int i = 0; i < 4; ++i) {
        const DroneMagic& a = *drones[static_cast<size_t>(i)];
        const DroneMagic& b = *drones[static_cast<size_t>((i + 1) % 4)];
        const platform::Vector2 da{a.position.x - a.Center.x, a.position.y - a.Center.y};
        const platform::Vector2 db{b.position.x - b.Center.x, b.position.y - b.Center.y};
        // A dot product of 0 means a right angle whatever the radius. The index (i + 1) % 4 also
        // sets the last drone against the first.
        EXPECT_NEAR(da.x * db.x + da.y * db.y, 0.0f, 1e-4f) << "a quarter turn apart";
        EXPECT_NEAR(a.RemainTime, 2.0f, 1e-4f) << "the launch's time";
        EXPECT_EQ(a.property.att, 7);
    }
}

TEST_F(EscortMagicsTest, ASubAttackerBehavesByItsOwnersRule) {
    PlainUnit* owner = Unit(Team::Player, {0.0f, 0.0f});
    // An attack of 0 takes away the owner's right to attack but not to behave, so the two answers
    // have to differ.
    owner->OriginalAtt = 0;
    AttackMagic* silent = SubAttacker(owner);
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->CanBehave()) << "silent: its owner still behaves";
    EXPECT_FALSE(silent->CanAttack()) << "silent: its owner cannot attack";
    EXPECT_EQ(silent->AttType, MasterAttackType::Physics);
    EXPECT_EQ(silent->BulletId, "bt_test");

    AttackMagic* absent = SubAttacker(nullptr);
    EXPECT_TRUE(absent->CanBehave()) << "absent: its own state alone";
    EXPECT_TRUE(absent->CanAttack());

    PlainUnit* armed = Unit(Team::Player, {1.0f, 0.0f});
    armed->OriginalAtt = 10;
    AttackMagic* bound = SubAttacker(armed);
    EXPECT_TRUE(bound->CanAttack());
    const int kept = armed->EntityId;
    armed->Deactivate();
    EXPECT_FALSE(bound->CanBehave()) << "gone";
    EXPECT_FALSE(bound->CanAttack());
    // The same object comes back under a new EntityId. A magic that went by the pointer alone
    // would find a live unit and obey it, so the binding has to tell the two lives apart.
    armed->Activate();
    EXPECT_NE(armed->EntityId, kept);
    EXPECT_FALSE(bound->CanBehave()) << "reused: the copy handed out again is another owner";
    EXPECT_FALSE(bound->CanMove());
    bound->Deactivate();
    EXPECT_EQ(bound->Owner(), nullptr) << "deactivation forgets the owner";
}

} // namespace
