/*
 * Checks casters that strike through events of their clips: which event names they answer, when
 * Cast refuses, where the bullets go and how their stuns act on an older one. Tests set the unit's
 * target where needed, call Configure and Cast, then call the event's method by hand in place of
 * the clip, and read the bullets in flight through Shots. The event's method must come after Cast,
 * which prepares the aim. Two tests change the victim's identity between these calls.
 */
#include "battle/casters/CasterFixture.h"

#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "battle/casters/StrikeCasters.h"
#include "platform/animation/AnimationEvents.h"

class StrikeCastersTest : public CasterTest {
protected:
    PlainUnit* Player(platform::Vector2 at) { return Unit(GameEntity::TeamType::Player, at); }
    // Sets the behaviour together with the target, since a target alone is not enough for casters
    // that ask for an attacking unit.
    static void Attacking(GameSkillCaster& caster, GameEntity* target) {
        caster.entity.Get()->behaviour = GameEntity::BehaviourType::Attack;
        caster.entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(target);
    }
};

TEST_F(StrikeCastersTest, EachClassAnswersItsEventsByName) {
    // The units are made by functions, so each is created in its own turn and put away before the
    // next takes the same place.
    const struct {
        std::function<GameSkillCaster*()> make;
        const char* event;
    } cases[] = {
        {[this] { return CasterUnit<Caster_MysticKnight>({0, 0}, {"a"}); }, "Shockwave"},
        {[this] { return CasterUnit<Caster_P_Hippo>({0, 0}, {"a"}); }, "Shockwave"},
        {[this] { return CasterUnit<Caster_Sparrow>({0, 0}, {"a"}); }, "Slam"},
        {[this] { return CasterUnit<Caster_Panda>({0, 0}, {"a"}); }, "FireBamboo"},
        {[this] { return CasterUnit<Caster_Rhino>({0, 0}, {"a"}); }, "FireHorn"},
        {[this] { return CasterUnit<Caster_Turtle>({0, 0}, {"a"}); }, "FireMissile"},
        {[this] { return CasterUnit<Caster_Scorpion>({0, 0}, {"a"}); }, "FireLaser"},
        {[this] { return CasterUnit<Caster_SuperAlpaca>({0, 0}, {"a"}); }, "FireLaser"},
        {[this] { return CasterUnit<Caster_VolcanoTurtle>({0, 0}, {"a"}); }, "Eruption"},
    };
    for (const auto& c : cases) {
        GameSkillCaster* caster = c.make();
        // Events find their method by name, so a renamed or unregistered one would leave the clip
        // playing without its strike.
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(caster->GetGameObject(), c.event)) << c.event;
        caster->entity.Get()->Deactivate();
    }
}

TEST_F(StrikeCastersTest, SparrowNeedsItsTargetInAttackRange) {
    auto* sparrow = CasterUnit<Caster_Sparrow>({0.0f, 0.0f}, {"a"});
    sparrow->entity.Get()->property.range = 100; // one world unit
    PlainUnit* target = Player({3.0f, 0.0f});
    Attacking(*sparrow, target);
    EXPECT_FALSE(sparrow->Cast("a", nullptr)) << "just outside";
    // Accepted although 1.2 is more than the range of 1, so the rule is not a plain comparison of
    // the distance between centres with the range.
    MoveTo(*target, {1.2f, 0.0f});
    EXPECT_TRUE(sparrow->Cast("a", nullptr));
}

TEST_F(StrikeCastersTest, LaserLines) {
    auto* scorpion = CasterUnit<Caster_Scorpion>({0.0f, 0.0f}, {"a"});
    // The line reaches 2 to either side of the target along the aim: with the target at x = 5 it
    // runs from 3 to 7.
    scorpion->Configure(R"({"attRatio": 100, "pen": 0, "range": 2})");
    PlainUnit* target = Player({5.0f, 0.0f});
    Attacking(*scorpion, target);
    ASSERT_TRUE(scorpion->Cast("a", nullptr));
    scorpion->FireLaser();
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_NEAR(Shots()[0].targetPosition.x, 3.0f, 1e-4f);
    EXPECT_NEAR(Shots()[0].endPosition.x, 7.0f, 1e-4f);
    // The scorpion's bullet may still be in flight, so it is remembered and left out when the
    // alpaca's are counted.
    const std::vector<Shot> before = Shots();

    auto* alpaca = CasterUnit<Caster_SuperAlpaca>({0.0f, 0.0f}, {"a"});
    // Here the two ends are set apart from each other, measured from the target: 5 - 1 = 4 and 5 +
    // 3 = 8. Two lines run side by side, 0.25 off the aim each.
    alpaca->Configure(R"({"attRatio": 100, "pen": 0, "from": -1, "to": 3})");
    Attacking(*alpaca, target);
    ASSERT_TRUE(alpaca->Cast("a", nullptr));
    alpaca->FireLaser();
    std::vector<Shot> shots = NewShots(before);
    ASSERT_EQ(shots.size(), 2u);
    // Sorted by height, so that the checks don't depend on the order in which the bullets are
    // listed.
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.targetPosition.y < b.targetPosition.y; });
    EXPECT_NEAR(shots[0].targetPosition.y, -0.25f, 1e-4f);
    EXPECT_NEAR(shots[1].targetPosition.y, 0.25f, 1e-4f);
    for (const Shot& shot : shots) {
        EXPECT_NEAR(shot.targetPosition.x, 4.0f, 1e-4f);
        EXPECT_NEAR(shot.endPosition.x, 8.0f, 1e-4f);
        EXPECT_NEAR(shot.endPosition.y, shot.targetPosition.y, 1e-4f) << "parallel to the aim";
    }

    alpaca->entity.Get()->behaviour = GameEntity::BehaviourType::Idle;
    MoveTo(*target, {0.0f, 5.0f});
    EXPECT_FALSE(alpaca->Cast("a", nullptr)) << "not attacking";
    // The target is now straight up at y = 5, so the line starts at 5 - 1 = 4. A refused Cast
    // still overwrites targetPosition, so a new value there does not mean that a cast began.
    EXPECT_NEAR(alpaca->targetPosition.y, 4.0f, 1e-4f) << "the line is computed all the same";
}

TEST_F(StrikeCastersTest, AnEruptionIsSpreadAndEndsWithTheCast) {
    RegisterBullet("bt_mx_volcano_turtle_eruption", 0.1f); // none lands within the test
    auto* turtle = CasterUnit<Caster_VolcanoTurtle>({0.0f, 0.0f}, {"a"});
    // Four shots over 2 s fall due every 0.5 s: at 0, 0.5, 1 and 1.5 s.
    turtle->duration = 2.0f;
    turtle->Configure(R"({"attRatio": 100, "pen": 0, "rangeMin": 1, "rangeMax": 2, "count": 4, "stun": 1})");
    Player({2.0f, 0.0f});
    ASSERT_TRUE(turtle->Cast("a", nullptr));
    turtle->OnStartCast();
    turtle->animator.Get()->SetEnabled(false); // the cast ends below, not at the clip's end
    // Every firing seen: a bullet and its aim (a pooled bullet fired again aims elsewhere).
    std::set<std::tuple<const GameBullet*, float, float>> seen;
    int fired = 0;
    // Bullets stay in flight over many frames, and the set makes sure that the same firing is
    // counted once.
    const auto count = [&] {
        for (const Shot& shot : Shots()) seen.insert({shot.bullet, shot.targetPosition.x, shot.targetPosition.y});
        fired = static_cast<int>(seen.size());
    };
    turtle->Eruption();
    std::vector<int> counts;
    for (int frame = 0; frame < 10; ++frame) { // 1.25 s in frames of 1/8 s
        // Counted before the step, so the first sample is taken at 0 s and the tenth at 1.125 s,
        // after the third shot and before the fourth.
        count();
        counts.push_back(fired);
        Step(1, FRAME);
    }
    // The cast ends at 1.25 s. The run after it goes past 1.5 s, when the fourth shot would have
    // shown itself.
    turtle->OnFinishCast();
    Run(1.0f);
    count();
    EXPECT_EQ(counts.front(), 1) << "the first at once; " << ::testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 3) << "at 0, 0.5 and 1 s; " << ::testing::PrintToString(counts);
    EXPECT_LE(fired, 3) << "the fourth never leaves";
}

TEST_F(StrikeCastersTest, PandaSetsTheStunShockwaveKeepsTheLonger) {
    RegisterBullet("bt_mx_panda_bamboo");
    RegisterBullet("bt_mx_mystic_knight_shockwave");
    const struct {
        bool panda;
        float after;
    } cases[] = {{true, 1.0f}, {false, 5.0f}};
    for (const auto& c : cases) {
        PlainUnit* victim = Player({1.5f, 0.0f});
        // The victim already has 5 s of stun when the 1 s stun arrives. The panda cuts it to 1 s,
        // while the knight's shorter stun leaves it at 5 s.
        manager->FindOrAddEffect<StunEffect>(victim, "ef_stun", [](StunEffect& e) { e.remainTime = 5.0f; });
        GameSkillCaster* caster = nullptr;
        if (c.panda) {
            auto* panda = CasterUnit<Caster_Panda>({0.0f, 0.0f}, {"a"});
            panda->Configure(R"({"range": 3, "attRatio": 0, "pen": 0, "stun": 1})");
            ASSERT_TRUE(panda->Cast("a", nullptr));
            panda->FireBamboo();
            caster = panda;
        } else {
            auto* knight = CasterUnit<Caster_MysticKnight>({0.0f, 0.0f}, {"a"});
            knight->Configure(R"({"attRatio": 0, "pen": 0, "stun": 1})");
            // The knight strikes the unit's behaviour target, so it has to be given one. The panda
            // gets none here and finds the victim within its range of 3.
            knight->entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(victim);
            ASSERT_TRUE(knight->Cast("a", nullptr));
            knight->Shockwave();
            caster = knight;
        }
        // Waits for the bullets to land, 0.4 s at most. The stun runs down meanwhile, which the
        // tolerance of 0.5 s allows for.
        for (int i = 0; i < 40 && !Shots().empty(); ++i) Step(1, 0.01f);
        const StunEffect* stun = victim->FindEffect<StunEffect>("ef_stun");
        ASSERT_NE(stun, nullptr);
        EXPECT_NEAR(stun->remainTime, c.after, 0.5f) << (c.panda ? "panda" : "mystic knight");
        // Caster and victim are both put away, or the first pair would still stand in the way of
        // the second case.
        caster->entity.Get()->Deactivate();
        victim->Deactivate();
        Sweep();
    }
}

TEST_F(StrikeCastersTest, AKeptTargetHandedOutAgainBeforeTheAttackIsNotShotAt) {
    RegisterBullet("bt_mx_panda_bamboo");
    PlainUnit* victim = Player({1.5f, 0.0f});
    auto* panda = CasterUnit<Caster_Panda>({0.0f, 0.0f}, {"a"});
    panda->Configure(R"({"range": 3, "attRatio": 100, "pen": 0, "stun": 1})");
    ASSERT_TRUE(panda->Cast("a", nullptr));
    // The pooled victim comes back as another entity before the clip's event.
    victim->EntityId += 1000;
    // The pointer is still the same and only EntityId tells that this is another entity, so a
    // check of the pointer alone would shoot at it.
    panda->FireBamboo();
    // Names the bullet that went wrong; the check after it is the stricter one and allows no
    // bullet at all.
    for (const Shot& shot : Shots()) EXPECT_NE(shot.target, victim) << shot.id;
    EXPECT_TRUE(Shots().empty());
}

TEST_F(StrikeCastersTest, ABehaviourTargetHandedOutAgainBeforeTheStrikeIsNotShotAt) {
    RegisterBullet("bt_mx_mystic_knight_shockwave");
    PlainUnit* victim = Player({1.5f, 0.0f});
    auto* knight = CasterUnit<Caster_MysticKnight>({0.0f, 0.0f}, {"a"});
    knight->Configure(R"({"attRatio": 100, "pen": 0, "stun": 1})");
    knight->entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(victim);
    ASSERT_TRUE(knight->Cast("a", nullptr));
    // The same change of identity, but here the target was recorded in behaviourTarget by the test
    // and not chosen by the caster, so that way of keeping a target needs the id check too.
    victim->EntityId += 1000;
    knight->Shockwave();
    EXPECT_TRUE(Shots().empty());
}
