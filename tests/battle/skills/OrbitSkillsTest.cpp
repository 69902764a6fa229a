/*
 * Drives the two orbiting-ball skills and the no-recover skill through a battle manager and checks
 * ball count, turning, hits, and the return of the balls to their pool. A test adds a skill from a
 * JSON text, puts still targets on the circle, moves time on with Run and then reads the hits the
 * targets noted. Time runs in fixed frames of 0.05 s, so turning and hit counts can be worked out
 * by hand. The attacker stays at the origin throughout, which lets target positions be read
 * directly as places on the circle.
 */
#include "battle/skills/SkillFixture.h"

#include <cmath>
#include <vector>

#include "battle/entities/GameIconEffect.h"
#include "battle/skills/NoRecoverAttackSkill.h"
#include "battle/skills/OrbitSkills.h"
#include "battle/stage/GameEffector.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace {

using Team = GameEntity::TeamType;

// A unit that notes the hits it takes.
class OrbitTarget final : public GameUnit {
public:
    // Copies in order of arrival, so front() is the oldest hit since the last clear().
    std::vector<GameAttackInfo> hits;
    // The base class is not called, so a hit takes no hp here and a target can be hit again and
    // again without dying.
    void BeHit(WeaponType, const GameAttackInfo& info, bool) override { hits.push_back(info); }
};

// Gives each test an attacker at the origin whose range comes to a circle of 1 unit, so {1, 0},
// {0, 1} and {0, -1} are places a ball passes or rests on.
class OrbitSkillsTest : public SkillTest {
protected:
    // The base set-up goes first, because the lines after it already use the attacker.
    void SetUp() override {
        SkillTest::SetUp();
        RegisterEffect<NoRecoverEffect>("ef_no_recover");
        // The orbit's centre stays where it is.
        attacker->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        // An entity holds its place twice, in the transform and in this field, and both must
        // agree.
        attacker->position = {0.0f, 0.0f};
        // A range of 100 comes to 1 unit. It is written to the base property and reaches the
        // values in force through RecalculateProperty, so the call has to follow the change.
        attacker->baseProperty.range = 100;
        attacker->RecalculateProperty();
    }

    // A still unit with a collider of radius 0.25 on the layer.
    OrbitTarget* Target(Team team, platform::Vector2 at, const char* layer) {
        // The unit and its collider sit on two objects: the layer goes on the child "Body", since
        // it is the collider's object that a physics check finds.
        platform::GameObject* object = platform::GameObject::Create("orbit target", &manager->GetTransform());
        auto* unit = object->AddComponent<OrbitTarget>();
        platform::GameObject* body = platform::GameObject::Create("Body", &object->GetTransform());
        body->SetLayer(platform::LayerMask::NameToLayer(layer));
        auto* shape = body->AddComponent<platform::CircleCollider2D>(0.25f);
        // The shape is entered in the slot that belongs to its layer and the other slot is not set
        // here, so a target can be found on one layer only.
        if (std::string(layer) == "Unit") {
            unit->collider = shape;
        } else {
            unit->targetCollider = shape;
        }
        unit->radius = 0.25f;
        unit->Initialize(*manager);
        unit->Id = unit->ActorId = "mo_test";
        unit->Team = team;
        unit->baseProperty = GameEntity::Property();
        unit->baseProperty.hp = unit->baseProperty.hpMax = 100;
        unit->property = unit->baseProperty;
        object->GetTransform().SetPosition({at.x, at.y, 0.0f});
        unit->Activate();
        // Set after Activate, so the field holds the asked place whatever activation did to it.
        unit->position = at;
        // Run moves the battle before it syncs, so without this the first frame would check
        // against a collider not yet in place.
        platform::Physics2D::SyncTransforms();
        return unit;
    }

    // This class takes delay and range from its own text, so a test can stop the turning with
    // delay 0 without touching the attacker.
    static std::string More(int count, int delay, int range = 100) {
        return R"({"id":"sk_circular_more_attack","ball":"fx_orbit_ball","hit":"fx_orbit_hit","attType":2,"attRatio":50,"pen":3,"delay":)" +
               std::to_string(delay) + R"(,"range":)" + std::to_string(range) + R"(,"count":)" + std::to_string(count) + "}";
    }
    // Only the count is given; the circle and the turning speed follow the attacker's range and
    // delay.
    static std::string Circular(int count) {
        return R"({"id":"sk_circular_attack","ball":"fx_orbit_ball","hit":"fx_orbit_hit","count":)" +
               std::to_string(count) + "}";
    }

    // Frames of 0.05 s with the colliders following the balls.
    void Run(float seconds) {
        // The small slack absorbs float error in the sum of the steps, which could otherwise add a
        // frame. Run(0.1f) makes two frames, at t = 0 and 0.05, and stops at 0.1.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            manager->Process(0.05f);
            platform::Physics2D::SyncTransforms();
        }
    }
    static size_t Hits(const OrbitTarget* unit) { return unit->hits.size(); }
};

// Calls the attack hook directly and returns what the skill left in the flag; true means that the
// entity's own shot is held back.
bool Blocked(GameSkill* skill) {
    bool blocked = false;
    skill->OnEntityAttack(0, nullptr, {}, blocked);
    return blocked;
}

} // namespace

TEST_F(OrbitSkillsTest, NoBallsWithCountZeroAndTheEntityStillNeverFires) {
    auto* circular = Add<CircularAttackSkill>(attacker, Circular(0));
    ASSERT_NE(circular, nullptr);
    // The foe stands right on the entity, so a single ball starting at the centre would be enough
    // to hit it.
    OrbitTarget* foe = Target(Team::Monster, {0.0f, 0.0f}, "Unit");
    Run(1.0f);
    EXPECT_TRUE(circular->IsActivated());
    EXPECT_EQ(circular->BallCount(), 0);
    EXPECT_EQ(circular->Rotation(), 0.0f);
    EXPECT_EQ(Hits(foe), 0u);
    // Holding back the entity's shots does not depend on having balls.
    EXPECT_TRUE(Blocked(circular));
}

TEST_F(OrbitSkillsTest, ABlueprintHasNoBallsAndBuiltTheyStartAtTheCentre) {
    attacker->IsBluePrint = true;
    auto* circular = Add<CircularAttackSkill>(attacker, Circular(4));
    ASSERT_NE(circular, nullptr);
    Run(0.5f);
    EXPECT_EQ(circular->BallCount(), 0);
    // The skill is not added again: it sees the cleared flag by itself, and one frame is enough to
    // make the balls.
    attacker->IsBluePrint = false;
    Run(0.05f);
    ASSERT_EQ(circular->BallCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const platform::Vector3 at = circular->Ball(i)->GetTransform().LocalPosition();
        EXPECT_EQ(at.x, 0.0f);
        EXPECT_EQ(at.y, 0.0f);
    }
    Run(3.0f);
    // Out on the entity's range (1 unit) by now.
    const platform::Vector3 out = circular->Ball(0)->GetTransform().Position();
    EXPECT_NEAR(std::hypot(out.x, out.y), attacker->RealRange, 0.01f);
    // Turning back into a blueprint takes the balls away and also ends the skill, again within one
    // frame.
    attacker->IsBluePrint = true;
    Run(0.05f);
    EXPECT_EQ(circular->BallCount(), 0);
    EXPECT_FALSE(circular->IsActivated());
}

TEST_F(OrbitSkillsTest, ThePivotTurnsByWholeDegreesPerSecondOverTheBalls) {
    struct Case {
        bool more;
        int count;
        int delay;
        float perSecond;
    };
    const Case cases[] = {
        {false, 4, 100, 90.0f},   // a full turn in 4 s
        {false, 1, 130, 276.0f},  // 36000 div 130, not 276.9
        {true, 2, 100, 180.0f},
        {true, 2, 0, 0.0f},       // no turning, and no division by zero
        {true, 2, -5, 0.0f},
    };
    for (const Case& c : cases) {
        // For the delays 0 and -5 the attacker still gets 100, so a standing pivot can only come
        // from the delay in the skill's text.
        attacker->baseProperty.delay = c.delay > 0 ? c.delay : 100;
        attacker->RecalculateProperty();
        // The two arms have different pointer types, so one is cast to the common base; the lambda
        // below casts back, because Rotation is reached through the concrete classes.
        GameSkill* skill = c.more ? static_cast<GameSkill*>(Add<CircularMoreAttackSkill>(attacker, More(c.count, c.delay)))
                                  : Add<CircularAttackSkill>(attacker, Circular(c.count));
        ASSERT_NE(skill, nullptr);
        // One frame passes first so that the balls exist. After that only the difference counts,
        // for example 276 * 0.5 = 138 degrees for the second case.
        Run(0.05f);
        const auto rotation = [&]() {
            return c.more ? static_cast<CircularMoreAttackSkill*>(skill)->Rotation()
                          : static_cast<CircularAttackSkill*>(skill)->Rotation();
        };
        const float before = rotation();
        Run(0.5f);
        EXPECT_NEAR(rotation() - before, c.perSecond * 0.5f, 0.01f) << c.count << " balls, delay " << c.delay;
        // The old skill has to be gone before the next case, or two sets of balls would circle the
        // same attacker.
        attacker->RemoveSkill(*skill);
        Sweep();
    }
}

TEST_F(OrbitSkillsTest, EachBallHitsAStandingMonsterOncePerTurn) {
    // Two balls, a full turn in 2 s: the monster on the circle is passed once per second.
    auto* more = Add<CircularMoreAttackSkill>(attacker, More(2, 100));
    ASSERT_NE(more, nullptr);
    OrbitTarget* foe = Target(Team::Monster, {1.0f, 0.0f}, "EntityTarget");
    Run(2.05f);
    // Hits from the way out are dropped, since the balls start at the centre and are not yet on a
    // steady circle. The 4 s that follow are two full turns, and two balls passing once per turn
    // make 4 hits.
    foe->hits.clear();
    Run(4.0f);
    EXPECT_EQ(Hits(foe), 4u);
    ASSERT_FALSE(foe->hits.empty());
    const GameAttackInfo& hit = foe->hits.front();
    EXPECT_EQ(hit.att, 50);
    EXPECT_EQ(hit.pen, 3);
    EXPECT_EQ(hit.attType, static_cast<MasterAttackType>(2));
    EXPECT_EQ(hit.actorId, "bd_test");
    // The record starts at the ball that hit, so knock-back pushes away from it.
    EXPECT_NEAR(std::hypot(hit.position.x - 1.0f, hit.position.y), 0.0f, 0.5f);
}

TEST_F(OrbitSkillsTest, AStillBallHitsWhatTouchesItOnceAndAtMostSixteenAtACheck) {
    // Delay 0: the balls stay on their slots and never finish a turn, so a hit set is never emptied.
    auto* more = Add<CircularMoreAttackSkill>(attacker, More(1, 0));
    ASSERT_NE(more, nullptr);
    std::vector<OrbitTarget*> crowd;
    // All twenty share one spot at the top of the circle, where the single ball rests, so each
    // check could find all of them.
    for (int i = 0; i < 20; ++i) crowd.push_back(Target(Team::Monster, {0.0f, 1.0f}, "EntityTarget"));
    Run(3.0f);
    size_t total = 0;
    for (const OrbitTarget* unit : crowd) {
        // With at most one hit per unit, a total of 16 means that exactly 16 units were hit once
        // and 4 not at all.
        EXPECT_LE(Hits(unit), 1u);
        total += Hits(unit);
    }
    // Every check finds the same first 16; the others are never reached.
    EXPECT_EQ(total, 16u);
}

TEST_F(OrbitSkillsTest, TheTwoClassesHitByTheirOwnTeamAndLayerRules) {
    // Still balls on a circle of 1 around the entity, one at the top.
    auto* circular = Add<CircularAttackSkill>(attacker, Circular(1));
    ASSERT_NE(circular, nullptr);
    attacker->baseProperty.delay = 100;
    // Each of the two units breaks one rule that might be expected: the first is on the attacker's
    // side, the second is a foe on the other layer. Only the layer decides for this class.
    OrbitTarget* ownUnit = Target(Team::Player, {0.0f, 1.0f}, "Unit");
    OrbitTarget* foeOnTargetLayer = Target(Team::Monster, {0.0f, 1.0f}, "EntityTarget");
    Run(2.0f);
    EXPECT_GE(Hits(ownUnit), 1u) << "no team test on the unit layer";
    EXPECT_EQ(Hits(foeOnTargetLayer), 0u);
    attacker->RemoveSkill(*circular);
    Sweep();

    auto* more = Add<CircularMoreAttackSkill>(attacker, More(1, 0));
    ASSERT_NE(more, nullptr);
    // The first two units each differ in one point from the third, which is hit: the friend in its
    // team, the next foe in its layer. A failure therefore names the rule that broke.
    OrbitTarget* friendTarget = Target(Team::Player, {0.0f, 1.0f}, "EntityTarget");
    OrbitTarget* foeUnitOnly = Target(Team::Monster, {0.0f, 1.0f}, "Unit");
    OrbitTarget* foeTarget = Target(Team::Monster, {0.0f, 1.0f}, "EntityTarget");
    TestBuilding* foeBuilding = Building(Team::Monster, {0.0f, 1.0f});
    // Each Target call syncs for itself, but the building came after the last of them.
    platform::Physics2D::SyncTransforms();
    Run(2.0f);
    EXPECT_EQ(Hits(friendTarget), 0u);
    EXPECT_EQ(Hits(foeUnitOnly), 0u);
    EXPECT_EQ(Hits(foeTarget), 1u);
    ASSERT_NE(foeBuilding, nullptr);
    EXPECT_EQ(foeBuilding->hits.size(), 1u);
    EXPECT_FALSE(Blocked(more)) << "its entity keeps its own shots";
}

TEST_F(OrbitSkillsTest, NoRecoverFollowsTheEntitysSkillOnTheTick) {
    NoRecoverAttackSkill* noRecover =
        Add<NoRecoverAttackSkill>(attacker, R"({"id":"sk_no_recover_attack","duration":2.5})");
    ASSERT_NE(noRecover, nullptr);
    auto* circular = Add<CircularAttackSkill>(attacker, Circular(1));
    ASSERT_NE(circular, nullptr);
    // Skills tick within half a second, so 0.6 s holds at least one tick, at which the duration is
    // taken over from the other skill.
    Run(0.6f);
    EXPECT_EQ(circular->NoRecover(), 2.5f);
    OrbitTarget* foe = Target(Team::Monster, {0.0f, 1.0f}, "Unit");
    Run(1.0f);
    ASSERT_GE(Hits(foe), 1u);
    const auto* effect = foe->FindEffect<NoRecoverEffect>("ef_no_recover");
    ASSERT_NE(effect, nullptr);
    // The effect starts at 2.5 s and at most 1 s has passed since the foe appeared, so about 1.5 s
    // or more must be left.
    EXPECT_GT(effect->remainTime, 1.0f);
    EXPECT_EQ(effect->ActorType, GameActorType::None) << "not stamped with the skill's actor";

    attacker->RemoveSkill(*noRecover);
    Run(0.6f);
    EXPECT_EQ(circular->NoRecover(), 0.0f);
    // A fresh unit is needed, because the first may still carry the effect from its earlier hits.
    OrbitTarget* later = Target(Team::Monster, {0.0f, -1.0f}, "Unit");
    Run(4.0f);
    // Without a proven hit, the missing effect below would show nothing.
    ASSERT_GE(Hits(later), 1u);
    EXPECT_EQ(later->FindEffect<NoRecoverEffect>("ef_no_recover"), nullptr);
}

TEST_F(OrbitSkillsTest, DeactivationDestroysTheBallsAndAReusedSkillMakesThemAnew) {
    auto* circular = Add<CircularAttackSkill>(attacker, Circular(3));
    ASSERT_NE(circular, nullptr);
    Run(0.1f);
    ASSERT_EQ(circular->BallCount(), 3);
    attacker->RemoveSkill(*circular);
    Sweep();
    // The pointer can still be read after the removal, because the copy goes back to a pool
    // instead of being destroyed.
    EXPECT_EQ(circular->BallCount(), 0);
    EXPECT_FALSE(circular->IsActivated());
    auto* again = Add<CircularAttackSkill>(attacker, Circular(3));
    ASSERT_EQ(again, circular) << "the pool hands the same copy out again";
    Run(0.1f);
    EXPECT_EQ(again->BallCount(), 3);
}

TEST_F(OrbitSkillsTest, TheEffectorsBallsGoBackToItsPoolWholeAndOnce) {
    // Balls are made from this template by id. The very long duration keeps the particle from
    // finishing during the test, so a ball comes back only when the skill gives it up.
    GameTemplates::Register(GameTemplates::Kind::GameSystem, "fx_orbit_ball", [](platform::GameObject& root) {
        auto* particle = root.AddComponent<OrvAsset::PoolableParticle>();
        auto* system = root.AddComponent<platform::ParticleSystem>();
        system->SetDuration(9999.0f);
        particle->SetParticleSystem(system);
    });
    auto* effector = platform::GameObject::Create("GameEffector")->AddComponent<GameEffector>();
    effector->Initialize(*manager);
    // Put in place before the skill is added, so that the balls are borrowed from this effector's
    // pool.
    GameManagerTestAccess::SetSystems(*manager, manager->GameCamera(), effector);
    // Returns how many effects of the id the pool holds and writes to busy how many of them are
    // lent out. The count restarts at zero on each call, so one variable serves for all calls.
    const auto pooled = [effector](int& busy) {
        int items = 0;
        busy = 0;
        effector->ForEachEffect("fx_orbit_ball", [&](OrvAsset::PoolableParticle& p) {
            ++items;
            busy += p.IsUsing() ? 1 : 0;
        });
        return items;
    };

    auto* circular = Add<CircularAttackSkill>(attacker, Circular(3));
    ASSERT_NE(circular, nullptr);
    Run(0.1f);
    ASSERT_EQ(circular->BallCount(), 3);
    // The pointers are kept here because the skill no longer gives them out once its balls are
    // returned.
    std::vector<OrvAsset::PoolableParticle*> lent;
    for (int i = 0; i < 3; ++i) lent.push_back(circular->Ball(i));
    int busy = 0;
    // The pool may hold more than the three in use, so its size is recorded and compared later
    // rather than set to a fixed number.
    const int items = pooled(busy);
    EXPECT_EQ(busy, 3);

    attacker->RemoveSkill(*circular);
    Sweep();
    // No slot of the pool left empty: every ball is back, free, hidden and under the effector.
    EXPECT_EQ(pooled(busy), items);
    EXPECT_EQ(busy, 0);
    for (OrvAsset::PoolableParticle* ball : lent) {
        EXPECT_FALSE(ball->GetGameObject().ActiveSelf());
        EXPECT_EQ(ball->GetTransform().Parent(), &effector->GetTransform());
    }

    // Another effect of the id takes one; the skill, handed out again, takes the rest without growing the pool
    // and without taking back the one now in other use.
    OrvAsset::PoolableParticle* other = effector->PlayParticle("fx_orbit_ball", {});
    ASSERT_NE(other, nullptr);
    auto* again = Add<CircularAttackSkill>(attacker, Circular(2));
    ASSERT_NE(again, nullptr);
    Run(0.1f);
    ASSERT_EQ(again->BallCount(), 2);
    EXPECT_EQ(pooled(busy), items);
    // One for the other effect and two for the balls; three were lent at once before, so the pool
    // can serve them without a new item.
    EXPECT_EQ(busy, 3);
    attacker->RemoveSkill(*again);
    Sweep();
    // The other effect may well be one of the three earlier balls, so a skill that held on to its
    // old pointers would end it here.
    EXPECT_TRUE(other->IsUsing());
    EXPECT_TRUE(other->GetGameObject().ActiveSelf());
    EXPECT_EQ(pooled(busy), items);
    EXPECT_EQ(busy, 1);
}
