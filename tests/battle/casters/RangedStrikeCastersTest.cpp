/*
 * Checks the ranged casters one by one: the event each answers to, where its shots are aimed and
 * what they leave on the unit they hit. Casters that need a target choose it in Cast, which
 * TryCast calls and which returns false without one; the event method then fires at that choice.
 * Cerberus and the hedgehog spray around themselves and are fired without a cast. The casters
 * stand at the origin, so a target position can be read as an offset from them.
 */
#include "battle/casters/CasterFixture.h"

#include <cmath>

#include <gmock/gmock.h>

#include "battle/casters/RangedStrikeCasters.h"
#include "battle/magics/AreaMagics.h"
#include "platform/animation/AnimationEvents.h"

class RangedStrikeCastersTest : public CasterTest {
protected:
    PlainUnit* Player(platform::Vector2 at) { return Unit(GameEntity::TeamType::Player, at); }
    // The caster's state "a" played through its own Cast, as the scheduler would.
    template <class T> bool TryCast(T& caster) { return caster.Cast("a", nullptr); }
};

TEST_F(RangedStrikeCastersTest, EachClassAnswersItsEventsByName) {
    const struct {
        std::function<GameSkillCaster*()> make;
        std::vector<const char*> events;
    } cases[] = {
        {[this] { return CasterUnit<Caster_Alpaca>({0, 0}, {"a"}); }, {"FireAcid"}},
        {[this] { return CasterUnit<Caster_Baobab>({0, 0}, {"a"}); }, {"FireCannon"}},
        {[this] { return CasterUnit<Caster_Cerberus>({0, 0}, {"a"}); }, {"FireMissile"}},
        {[this] { return CasterUnit<Caster_Contrabass>({0, 0}, {"a"}); }, {"Fire"}},
        {[this] { return CasterUnit<Caster_Hedgehog>({0, 0}, {"a"}); }, {"FireThorn"}},
        {[this] { return CasterUnit<Caster_HellAnvil>({0, 0}, {"a"}); }, {"Smash"}},
        {[this] { return CasterUnit<Caster_HotChoco>({0, 0}, {"a"}); }, {"FireAcid"}},
        {[this] { return CasterUnit<Caster_HotdogStand>({0, 0}, {"a"}); }, {"FireMissile"}},
        {[this] { return CasterUnit<Caster_Monal>({0, 0}, {"a"}); }, {"FireLaser"}},
    };
    for (const auto& c : cases) {
        GameSkillCaster* caster = c.make();
        for (const char* event : c.events) {
            EXPECT_TRUE(platform::AnimationEvents::HasReceiver(caster->GetGameObject(), event)) << event;
        }
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(caster->GetGameObject(), "OnFinishCast"));
        caster->entity.Get()->Deactivate();
    }
}

TEST_F(RangedStrikeCastersTest, AlpacaAimsNearATargetThenNearItselfAndLeavesAPuddle) {
    RegisterMagic("mg_test_puddle", {{"class", "AreaDamageMagic"}});
    auto* alpaca = CasterUnit<Caster_Alpaca>({0.0f, 0.0f}, {"a"});
    alpaca->entity.Get()->property.att = 41;
    alpaca->Configure(R"({"range": 3, "area": 0.5, "magicId": "mg_test_puddle", "dps": 150, "duration": 4})");
    EXPECT_FALSE(TryCast(*alpaca)) << "no target in range";
    PlainUnit* target = Player({2.0f, 0.0f});
    ASSERT_TRUE(TryCast(*alpaca));
    alpaca->FireAcid();
    alpaca->FireAcid();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    // The cast found one target and the first shot uses it up. Circles of 0.5 around (2, 0) and
    // the origin do not overlap, so it is plain which of the two a shot was aimed at.
    EXPECT_LE((shots[0].targetPosition - target->position).Magnitude(), 0.5f + 1e-4f);
    EXPECT_LE(shots[1].targetPosition.Magnitude(), 0.5f + 1e-4f) << "the list was emptied: near the alpaca";
    Run(3.0f);
    IGameMagic* puddle = nullptr;
    GameManager::RefList<IGameMagic> magics;
    for (const auto& ref : manager->FindMagics("mg_test_puddle", magics)) puddle = ref.Get();
    ASSERT_NE(puddle, nullptr);
    auto* area = dynamic_cast<AreaDamageMagic*>(puddle);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->dmg, 62) << "41 x 150 % rounds 61.5 to even";
    EXPECT_EQ(area->ActorId, "mo_caster");
}

TEST_F(RangedStrikeCastersTest, CerberusFiresAnEvenRing) {
    auto* cerberus = CasterUnit<Caster_Cerberus>({0.0f, 0.0f}, {"a"});
    cerberus->Configure(R"({"attRatio": 100, "pen": 5, "count": 4})");
    cerberus->FireMissile();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 4u);
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(shots[i].targetPosition.Magnitude(), 1.0f, 1e-4f);
        // Four shots are 360 / 4 = 90 degrees apart, so neighbours such as (1, 0) and (0, 1) have
        // a dot product of 0. The remainder pairs the last shot with the first.
        const platform::Vector2 a = shots[i].targetPosition, b = shots[(i + 1) % 4].targetPosition;
        EXPECT_NEAR(a.x * b.x + a.y * b.y, 0.0f, 1e-4f) << "at right angles";
        EXPECT_EQ(shots[i].att, 100);
    }
}

TEST_F(RangedStrikeCastersTest, HotdogStandAimsWhereTheFarthestStoodAtTheCast) {
    auto* stand = CasterUnit<Caster_HotdogStand>({0.0f, 0.0f}, {"a"});
    stand->Configure(R"({"attRatio": 100, "pen": 0, "range": 5})");
    Player({1.0f, 0.0f});
    PlainUnit* far = Player({3.0f, 0.0f});
    ASSERT_TRUE(TryCast(*stand));
    // Moved between cast and shot: an aim at (3, 0) shows that the position was stored by the
    // cast, while (3, 3) would mean that the unit is followed.
    MoveTo(*far, {3.0f, 3.0f});
    stand->FireMissile();
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_FLOAT_EQ(Shots()[0].targetPosition.x, 3.0f);
    EXPECT_FLOAT_EQ(Shots()[0].targetPosition.y, 0.0f);
}

TEST_F(RangedStrikeCastersTest, ContrabassSetsTheStunHellAnvilKeepsTheLonger) {
    RegisterBullet("bt_mx_contrabass_throw");
    RegisterBullet("bt_mo_hell_anvil_smash");
    // The victim already has a stun of 3 s and both casters give 1 s. Contrabass overwrites it,
    // leaving 1; the hell anvil keeps the larger, leaving 3.
    const struct {
        bool contrabass;
        float after;
    } cases[] = {{true, 1.0f}, {false, 3.0f}};
    for (const auto& c : cases) {
        PlainUnit* victim = Player({1.5f, 0.0f});
        manager->FindOrAddEffect<StunEffect>(victim, "ef_stun", [](StunEffect& e) { e.remainTime = 3.0f; });
        GameSkillCaster* caster = nullptr;
        if (c.contrabass) {
            auto* made = CasterUnit<Caster_Contrabass>({0.0f, 0.0f}, {"a"});
            made->Configure(R"({"range": 3, "attRatio": 0, "pen": 0, "stun": 1})");
            ASSERT_TRUE(TryCast(*made));
            made->Fire();
            caster = made;
        } else {
            auto* made = CasterUnit<Caster_HellAnvil>({0.0f, 0.0f}, {"a"});
            made->Configure(R"({"attRatio": 0, "pen": 0, "stun": 1})");
            // The hell anvil does not search as the contrabass does: it takes what its unit is
            // attacking, so behaviour and target must be set before the cast.
            made->entity.Get()->behaviour = GameEntity::BehaviourType::Attack;
            made->entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(victim);
            ASSERT_TRUE(TryCast(*made));
            made->Smash();
            caster = made;
        }
        Step(1, 0.01f);
        // Stops as soon as the bullets are gone, after at most 41 steps or 0.41 s in all. That
        // keeps the time lost from the stun within the 0.5 s allowed below.
        for (int i = 0; i < 40 && !Shots().empty(); ++i) Step(1, 0.01f);
        const StunEffect* stun = victim->FindEffect<StunEffect>("ef_stun");
        ASSERT_NE(stun, nullptr);
        EXPECT_NEAR(stun->remainTime, c.after, 0.5f) << (c.contrabass ? "contrabass" : "hell anvil");
        // The first stun was given no ActorId, so the hit has to write the caster's id even where
        // it keeps the old time.
        EXPECT_EQ(stun->ActorId, "mo_caster");
        caster->entity.Get()->Deactivate();
        victim->Deactivate();
        Sweep();
    }
}

TEST_F(RangedStrikeCastersTest, MonalStarsAroundItsTarget) {
    auto* monal = CasterUnit<Caster_Monal>({0.0f, 0.0f}, {"a"});
    monal->Configure(R"({"rangeMin": 2, "rangeMax": 3, "offset": 0, "attRatio": 100, "pen": 0, "count": 1})");
    EXPECT_FALSE(TryCast(*monal)) << "not attacking";
    PlainUnit* target = Player({4.0f, 0.0f});
    monal->entity.Get()->behaviour = GameEntity::BehaviourType::Attack;
    monal->entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(target);
    ASSERT_TRUE(TryCast(*monal));
    monal->FireLaser();
    ASSERT_EQ(Shots().size(), 1u);
    // At (2, 0) the shot is rangeMin, 2, short of the target at (4, 0), on the side that faces the
    // monal.
    EXPECT_NEAR(Shots()[0].targetPosition.x, 2.0f, 1e-4f);
    EXPECT_NEAR(Shots()[0].targetPosition.y, 0.0f, 1e-4f);
}

TEST_F(RangedStrikeCastersTest, ASeedRepeatsItsShots) {
    const auto spray = [this](int seed) {
        // Seeded before the caster is made, so that all random draws of one round, from creation
        // to the last shot, start at the same point.
        platform::Random::InitState(seed);
        const std::vector<Shot> before = Shots();
        auto* hedgehog = CasterUnit<Caster_Hedgehog>({0.0f, 0.0f}, {"a"});
        hedgehog->Configure(R"({"attRatio": 100, "pen": 0, "rangeMin": 1, "rangeMax": 3, "count": 5})");
        hedgehog->FireThorn();
        std::vector<std::pair<float, float>> aims;
        for (const Shot& shot : NewShots(before)) aims.emplace_back(shot.targetPosition.x, shot.targetPosition.y);
        hedgehog->entity.Get()->Deactivate();
        std::sort(aims.begin(), aims.end());
        return aims;
    };
    const auto first = spray(11);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(spray(11), first);
    // Without this, a hedgehog that ignored the seed and aimed the same way each time would pass.
    EXPECT_NE(spray(12), first);
}
