/*
 * Checks what status effects do to the entity that carries them: stun, damage over time, filters
 * on hits taken, stat gains, icons and a limited lifetime. Effects are added through the manager
 * by template id and configured in a callback. The tests then drive them by hand with hits, ticks,
 * recalculations or a processing step of a chosen length, and compare the entity's state before
 * and after. The bundled templates have to be registered first.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <gtest/gtest.h>

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/manager/GameManagerTemplates.h"

namespace {

using Team = GameEntity::TeamType;
using Weapon = GameEntity::WeaponType;

class StatusEffectsTest : public EntityPartsTest {
protected:
    void SetUp() override {
        EntityPartsTest::SetUp();
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its effect templates.
        ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
        // A large health pool lets one test land several hits without killing the target. Base and
        // current values are set together before the recalculation so that they agree.
        target->baseProperty.hp = target->baseProperty.hpMax = 1000;
        target->property = target->baseProperty;
        target->RecalculateProperty();
    }
    // The ten second lifetime is set before the caller's own settings, so a test can override it.
    // An empty callback is allowed and leaves just that default.
    template <class T> T* Add(GameEntity* entity, const std::string& id, std::function<void(T&)> configure = {}) {
        return manager->FindOrAddEffect<T>(entity, id, [configure](T& e) {
            e.remainTime = 10.0f;
            if (configure) configure(e);
        });
    }
    // Lands one hit and returns the health it cost, 0 if it was blocked or evaded. In the record,
    // att is the part that resistance reduces and dmg the fixed part added to it.
    int Loss(Weapon weapon, int att, int dmg = 0) {
        const int before = target->Hp();
        GameAttackInfo info = Record(att);
        info.dmg = dmg;
        target->BeHit(weapon, info, false);
        return before - target->Hp();
    }
};

} // namespace

TEST_F(StatusEffectsTest, StunResistanceOfAHundredAlwaysResists) {
    target->baseProperty.stunResist = 100;
    target->RecalculateProperty();
    StunEffect* stun = Add<StunEffect>(target, "ef_stun");
    // Even a resisted stun returns an effect, so a non-null result does not prove that it took
    // hold; its entity id of -1 shows that it did not.
    ASSERT_NE(stun, nullptr);
    EXPECT_FALSE(target->IsStunned());
    EXPECT_EQ(stun->EntityId, -1) << "detached at once";
    // The detached effect stays in the list until the next processing pass, however short that
    // pass is.
    target->ProcessSkillAndEffect(0.01f);
    EXPECT_TRUE(target->effects.empty()) << "the next pass drops it";

    target->baseProperty.stunResist = 0;
    target->RecalculateProperty();
    Add<StunEffect>(target, "ef_stun");
    EXPECT_TRUE(target->IsStunned());
}

TEST_F(StatusEffectsTest, DamageOverTimeRoundsEachTickHalfToEven) {
    // Each tick deals half of the damage per second. That is 1.5 for 3 and 2.5 for 5, and both
    // round to the even 2; rounding halves up would give 3 for the second.
    for (const auto& [dps, perTick] : {std::pair{3.0f, 2}, {5.0f, 2}}) {
        DmgEffect* burn = Add<DmgEffect>(target, "ef_burn", [dps](DmgEffect& e) { e.dps = dps; });
        ASSERT_NE(burn, nullptr);
        const int before = target->Hp();
        EXPECT_TRUE(burn->Tick());
        EXPECT_EQ(before - target->Hp(), perTick) << dps;
        // The effect is still ticked after its removal, so RemoveEffect must detach it without
        // destroying it at once.
        target->RemoveEffect(*burn);
        EXPECT_FALSE(burn->Tick()) << "a detached effect's tick ends";
    }
}

TEST_F(StatusEffectsTest, DamageFiltersOfHitsTaken) {
    // A resistance of 150 percent wipes out the whole att part without turning it into healing.
    // The hit of 50 + 5 costs 5, and the one with no fixed part still costs 1. The other two
    // weapon types are not reduced.
    Add<RangeTargetRegistEffect>(target, "ef_range_target_regist", [](RangeTargetRegistEffect& e) { e.regist = 150; });
    EXPECT_EQ(Loss(Weapon::Range, 50, 5), 5) << "only the fixed part is left";
    EXPECT_EQ(Loss(Weapon::Range, 50), 1) << "never less than 1";
    EXPECT_EQ(Loss(Weapon::Single, 50), 50);
    EXPECT_EQ(Loss(Weapon::General, 50), 50);
    // Each filter is removed before the next is added, so that every loss below comes from one
    // filter alone.
    target->RemoveEffect("ef_range_target_regist");

    // The value is a threshold and not a deduction: a hit of 9 is blocked whole, while a hit of 10
    // lands in full.
    Add<DmgBlockEffect>(target, "ef_dmg_block", [](DmgBlockEffect& e) { e.dmg = 10; });
    EXPECT_EQ(Loss(Weapon::Single, 9), 0);
    EXPECT_EQ(Loss(Weapon::Single, 10), 10);
    target->RemoveEffect("ef_dmg_block");

    Add<EvasionEffect>(target, "ef_evasion", [](EvasionEffect& e) { e.period = 2.0f; });
    // Cleared so that the single miss mark counted below belongs to the evaded hit.
    journal.clear();
    EXPECT_EQ(Loss(Weapon::Single, 10), 0) << "the first hit is evaded";
    EXPECT_EQ(Calls("effector.PlayMissMark").size(), 1u);
    EXPECT_EQ(Loss(Weapon::Single, 10), 10);
    // One full period makes the evasion ready again. It is shorter than the ten second lifetime,
    // so the effect is still there.
    target->ProcessSkillAndEffect(2.0f);
    EXPECT_EQ(Loss(Weapon::Single, 10), 0);
}

TEST_F(StatusEffectsTest, StabilityGrowsWithTheEntitysLife) {
    StabilityEffect* stability = Add<StabilityEffect>(target, "ef_stability", [](StabilityEffect& e) {
        e.period = 10.0f;
        e.maxStack = 5;
    });
    ASSERT_NE(stability, nullptr);
    // One stack for each full ten seconds of life, up to maxStack: 9.9 gives none, 35 gives 3, and
    // 100 would give 10 but stops at 5.
    for (const auto& [life, gain] : {std::pair{9.9f, 0}, {10.0f, 1}, {35.0f, 3}, {100.0f, 5}}) {
        target->LiveTime = life;
        target->RecalculateProperty();
        EXPECT_EQ(target->Def(), gain) << life;
    }
}

TEST_F(StatusEffectsTest, IconsOfALargeUnitStackFromItsHead) {
    PlainUnit* large = MakeUnit(Team::Monster, {3.0f, 0.0f}, MasterUnitType::Large);
    large->baseProperty.move = large->OriginalMove = 50;
    large->RecalculateProperty();
    GameEffect* first = Add<NoMoveEffect>(large, "ef_no_move");
    GameEffect* second = Add<NoKnockBackEffect>(large, "ef_no_knockback");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first icon of a large unit sits at 1.55 and the next one 0.65 higher, at 2.2.
    EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().y, 1.55f);
    EXPECT_FLOAT_EQ(second->GetTransform().LocalPosition().y, 2.2f);
    EXPECT_EQ(large->IconCount(), 2);
    EXPECT_GE(large->KnockBackResist(), 999);
    large->RemoveEffect(*first);
    EXPECT_EQ(large->IconCount(), 1);
    EXPECT_FLOAT_EQ(second->GetTransform().LocalPosition().y, 1.55f) << "re-placed when one goes";
}

TEST_F(StatusEffectsTest, ALifetimeLimitEndsInASuicide) {
    Add<LifeTimeLimitEffect>(target, "ef_lifetime_limit", [](LifeTimeLimitEffect& e) { e.remainTime = 0.5f; });
    // The lifetime of 0.5 outlasts the first step of 0.3 and runs out during the second.
    target->ProcessSkillAndEffect(0.3f);
    EXPECT_FALSE(target->IsDead);
    target->ProcessSkillAndEffect(0.3f);
    EXPECT_TRUE(target->IsDead);
}

TEST_F(StatusEffectsTest, ABossKeepsItsEffectsButIgnoresThem) {
    PlainUnit* boss = MakeUnit(Team::Monster, {3.0f, 0.0f}, MasterUnitType::Boss);
    boss->baseProperty.att = boss->OriginalAtt = 10;
    boss->RecalculateProperty();
    // The effects are really added and stay in the list. The boss ignores them where its state is
    // asked for, so code that needs to know whether a boss is stunned must ask the boss and not
    // search its effects.
    ASSERT_NE(Add<StunEffect>(boss, "ef_stun"), nullptr);
    ASSERT_NE(Add<NoAttackEffect>(boss, "ef_no_attack"), nullptr);
    ASSERT_NE(Add<NoRecoverEffect>(boss, "ef_no_recover"), nullptr);
    EXPECT_EQ(boss->effects.size(), 3u);
    EXPECT_FALSE(boss->IsStunned());
    EXPECT_TRUE(boss->CanAttack());
    EXPECT_FALSE(boss->IsRecoverDisabled());
    // Three effects but two icons: not every effect shows one.
    EXPECT_EQ(boss->IconCount(), 2) << "their icons still show";
}

TEST_F(StatusEffectsTest, EveryBundledEffectTemplateHoldsItsClass) {
    // The table is written by hand, so a further template is checked only once it has a row here.
    // The cast also accepts derived classes, so a StatusEffect row passes for a subclass too.
    const std::pair<const char*, std::function<bool(GameEffect*)>> expected[] = {
        {"ef_stun", [](GameEffect* e) { return dynamic_cast<StunEffect*>(e) != nullptr; }},
        {"ef_debuff_delay", [](GameEffect* e) { return dynamic_cast<StatusEffect*>(e) != nullptr; }},
        {"ef_debuff_move", [](GameEffect* e) { return dynamic_cast<StatusEffect*>(e) != nullptr; }},
        {"ef_invincibility", [](GameEffect* e) { return dynamic_cast<ImmortalEffect*>(e) != nullptr; }},
        {"ef_special_product", [](GameEffect* e) { return dynamic_cast<StatusEffect*>(e) != nullptr; }},
        {"ef_stability", [](GameEffect* e) { return dynamic_cast<StabilityEffect*>(e) != nullptr; }},
        {"ef_no_move", [](GameEffect* e) { return dynamic_cast<NoMoveEffect*>(e) != nullptr; }},
        {"ef_aggravation", [](GameEffect* e) { return dynamic_cast<AggravationEffect*>(e) != nullptr; }},
        {"ef_lifetime_limit", [](GameEffect* e) { return dynamic_cast<LifeTimeLimitEffect*>(e) != nullptr; }},
    };
    for (const auto& [id, isClass] : expected) {
        // A new host for each id keeps an effect from an earlier row from influencing the next. No
        // configuration is passed, so the template alone decides the class.
        PlainUnit* host = MakeUnit(Team::Monster, {0.0f, 3.0f});
        GameEffect* effect = manager->AddEffect(host, id);
        ASSERT_NE(effect, nullptr) << id;
        EXPECT_TRUE(isClass(effect)) << id;
    }
}
