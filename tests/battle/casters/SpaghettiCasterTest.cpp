/*
 * Follows a caster that seizes a small monster of its own side with a tentacle, swings it and lets
 * it fly to another cell. Process looks for a victim when nextActivationTime has run out, sets
 * target and puts NoMoveEffect on the victim; Run then plays the reach, swing, flight and rewind.
 * The landing turns the colliders on and frees the monster. One test calls Throw directly to look
 * at the landing alone.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/SpaghettiCaster.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/manager/IGameStage.h"
#include "platform/physics/Physics2D.h"

// The tentacle grab-and-throw caster.
class SpaghettiCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        // A grab puts this effect on its victim, so the id must be registered before a test's
        // first grab.
        RegisterEffect<NoMoveEffect>("ef_no_move");
    }
    // A spaghetti unit with three quick tentacles; after a grab it waits long.
    Caster_Spaghetti* Spaghetti(platform::Vector2 at, const std::string& params) {
        auto* spaghetti = CasterUnit<Caster_Spaghetti>(at, {});
        platform::Transform& root = spaghetti->GetTransform();
        // The stages are short: 0.1 s of reach, 0.2 s of swing, 0.1 s of rewind, and 0.2 s of
        // flight set below. Even one after the other they take 0.6 s, so Run(1.0f) covers a whole
        // throw.
        for (int i = 0; i < 3; ++i) {
            Caster_Spaghetti::SplineInfo info;
            platform::GameObject* line = platform::GameObject::Create("line", &root);
            info.line = line->AddComponent<platform::LineRenderer>();
            info.splineStart = &platform::GameObject::Create("start", &root)->GetTransform();
            info.throwTarget = &platform::GameObject::Create("throw", &root)->GetTransform();
            info.throwTarget.Get()->SetLocalPosition({0, 2, 0});
            info.catchCurve.duration = 0.1f;
            info.throwCurve.duration = 0.2f;
            info.rewindDuration = 0.1f;
            spaghetti->splineInfos.push_back(info);
        }
        spaghetti->flyTime = 0.2f;
        spaghetti->Configure(params);
        return spaghetti;
    }
    // A monster of the spaghetti's side with a main collider, so it can be grabbed.
    PlainUnit* Small(platform::Vector2 at, MasterUnitType type = MasterUnitType::Small) {
        PlainUnit* unit = Unit(GameEntity::TeamType::Monster, at, type);
        unit->collider = unit->GetGameObject().AddComponent<platform::CircleCollider2D>(0.2f);
        // Brings the physics side up to date, so that the new collider can be found at its place
        // without waiting for a physics step.
        platform::Physics2D::SyncTransforms();
        return unit;
    }
    static OrvAsset::Point CellOf(const GameEntity& entity) {
        return IGameStage::GetGridPoint(entity.position.x, entity.position.y, 1);
    }
};

TEST_F(SpaghettiCasterTest, LandingCellsAreTheCornerBlocksOutsideThrowMin) {
    auto* spaghetti = Spaghetti({0, 0}, R"({"range": 2, "periodMin": 100, "periodMax": 100, "throwMin": 1, "throwMax": 3})");
    PlainUnit* small = Small({1, 0});
    for (int round = 0; round < 16; ++round) {
        // The monster stands 0.1 and 0.2 off the centre of cell (1, 0), and the throw keeps that
        // offset: landing in cell (2, -3) puts it at (2.1, -2.8).
        MoveTo(*small, {1.1f, 0.2f});
        // Switched off beforehand, so that the check below proves the landing switched them on.
        small->SetCollider(false, false);
        spaghetti->Throw(*small);
        Run(0.5f);
        const OrvAsset::Point cell = CellOf(*small);
        // With throwMin 1 and throwMax 3 both axes must be 2 or 3 cells away, which gives four
        // corner blocks of 2 x 2 cells. A cell such as (3, 0) is not allowed.
        EXPECT_TRUE(std::abs(cell.x) >= 2 && std::abs(cell.x) <= 3 && std::abs(cell.y) >= 2 && std::abs(cell.y) <= 3)
            << cell.x << "," << cell.y;
        EXPECT_NEAR(small->position.x - static_cast<float>(cell.x), 0.1f, 1e-4f);
        EXPECT_NEAR(small->position.y - static_cast<float>(cell.y), 0.2f, 1e-4f);
        EXPECT_TRUE(small->collider.Get()->Enabled()) << "colliders on at the landing";
    }
}

TEST_F(SpaghettiCasterTest, GrabsOnlySmallMonstersWithTheirColliderOn) {
    auto* spaghetti = Spaghetti({0, 0}, R"({"range": 2, "periodMin": 100, "periodMax": 100, "throwMin": 1, "throwMax": 2})");
    Small({1, 0}, MasterUnitType::Large);
    Small({-1, 0}, MasterUnitType::Boss);
    PlainUnit* held = Small({0, 1});
    held->SetCollider(false, false);
    Unit(GameEntity::TeamType::Monster, {0, -1}); // no main collider
    Building(GameEntity::TeamType::Monster, {1, 1});
    spaghetti->Process(0.1f);
    EXPECT_EQ(spaghetti->target.Get(), nullptr);
    EXPECT_FLOAT_EQ(spaghetti->nextActivationTime, 0.5f) << "a new search in 0.5 s";
    // The collider is the one thing changed about this monster, so it alone explains the earlier
    // refusal.
    held->SetCollider(true, false);
    // Skips the half second until the next search.
    spaghetti->nextActivationTime = 0.0f;
    spaghetti->Process(0.1f);
    EXPECT_EQ(spaghetti->target.Get(), held);
    // Equal periodMin and periodMax make the next time exact.
    EXPECT_FLOAT_EQ(spaghetti->nextActivationTime, 100.0f);
    EXPECT_NE(held->FindEffect<NoMoveEffect>("ef_no_move"), nullptr);
}

TEST_F(SpaghettiCasterTest, AStunnedSpaghettiGrabsNothingAndItsScheduleWaits) {
    auto* spaghetti = Spaghetti({0, 0}, R"({"range": 2, "periodMin": 100, "periodMax": 100, "throwMin": 1, "throwMax": 2})");
    Small({1, 0});
    spaghetti->entity.Get()->property.isStunned = true;
    spaghetti->Process(0.1f);
    EXPECT_EQ(spaghetti->target.Get(), nullptr);
    // Neither the period nor the 0.5 s retry was set, so the grab is still due when the stun ends.
    EXPECT_FLOAT_EQ(spaghetti->nextActivationTime, 0.0f);
}

TEST_F(SpaghettiCasterTest, TentaclesAreUsedInTurn) {
    auto* spaghetti = Spaghetti({0, 0}, R"({"range": 3, "periodMin": 0, "periodMax": 0, "throwMin": 1, "throwMax": 2})");
    spaghetti->entity.Get()->baseProperty.move = 0;
    // Four grabs with three tentacles show the wrap: splineIndex names the next one to use and
    // reads 1, 2, 0, 1.
    for (int grab = 0; grab < 4; ++grab) {
        Small({1, static_cast<float>(grab) * 0.1f});
        spaghetti->Process(0.1f);
        EXPECT_EQ(spaghetti->splineIndex, (grab + 1) % 3);
        // The grab number also serves as an index here and is valid for the three tentacles alone.
        if (grab < 3) {
            EXPECT_TRUE(spaghetti->splineInfos[static_cast<size_t>(grab)].line.Get()->Enabled());
        }
        // With a period of 0 the caster would grab again during Run. The high value holds it back
        // until the throw and rewind are over, and the 0 below makes the next grab due.
        spaghetti->nextActivationTime = 1000.0f;
        Run(1.0f);
        spaghetti->nextActivationTime = 0.0f;
    }
    for (const Caster_Spaghetti::SplineInfo& info : spaghetti->splineInfos) {
        EXPECT_FALSE(info.line.Get()->Enabled()) << "rewound and off";
    }
}

TEST_F(SpaghettiCasterTest, LeavingTakesAlongOnlyAMonsterStillHeldOrInFlight) {
    auto* spaghetti = Spaghetti({0, 0}, R"({"range": 2, "periodMin": 100, "periodMax": 100, "throwMin": 1, "throwMax": 2})");
    PlainUnit* flying = Small({1, 0});
    spaghetti->Process(0.1f);
    ASSERT_EQ(spaghetti->target.Get(), flying);
    // The release comes at about 0.2 s and the landing at about 0.4 s, so 0.25 s falls in the
    // flight.
    Run(0.25f); // the reach and half the swing: let go, in the air
    spaghetti->Invalidate();
    EXPECT_FALSE(flying->IsValid) << "in flight: taken out of the battle";

    auto* other = Spaghetti({0, 3}, R"({"range": 2, "periodMin": 100, "periodMax": 100, "throwMin": 1, "throwMax": 2})");
    PlainUnit* landed = Small({1, 3});
    other->Process(0.1f);
    ASSERT_EQ(other->target.Get(), landed);
    // Far beyond the landing, so the monster is no longer the caster's to take along.
    Run(1.5f);
    EXPECT_EQ(landed->FindEffect<NoMoveEffect>("ef_no_move"), nullptr) << "the landing frees it";
    other->Invalidate();
    EXPECT_TRUE(landed->IsValid) << "a landed monster stays";
}
