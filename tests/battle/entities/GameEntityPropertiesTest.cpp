/*
 * Checks how an entity's current values follow from its base values, its effects and its state.
 * Tests write baseProperty, call RecalculateProperty and read the results, or add and remove
 * effects, which change the values without such a call. Other tests step ProcessSkillAndEffect and
 * ProcessProperties by hand, so the expected counts depend on exact step lengths. Effects and
 * skills come from the manager, which takes the target as their host.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/GameManagerTemplates.h"

namespace {

using Team = GameEntity::TeamType;

class PropertiesTest : public EntityPartsTest {
protected:
    // 500 hp at most, with hp now.
    void SetHp(int hp) {
        // Base and current values are first made equal at full health. The current hp is lowered
        // afterwards, because the copy would overwrite it, and the recalculation then works from
        // the lowered value.
        target->baseProperty.hp = target->baseProperty.hpMax = 500;
        target->property = target->baseProperty;
        target->property.hp = hp;
        target->RecalculateProperty();
    }
    StatusEffect* Buff(const std::string& id, int hp) {
        return manager->FindOrAddEffect<StatusEffect>(target, id, [hp](StatusEffect& e) {
            e.hp = hp;
            // Ten seconds is longer than any time these tests step, so the effect ends only when
            // it is removed.
            e.remainTime = 10.0f;
        });
    }
};

// Counts its steps; a step may run an action on its host first.
class StepEffect final : public GameEffect {
public:
    bool Process(float) override {
        ++steps;
        // The exchange empties onStep before the action runs, so the action happens once and a
        // later step only counts. The function taken out stays alive until its call has returned.
        if (onStep) std::exchange(onStep, nullptr)();
        return true;
    }
    int steps = 0;
    std::function<void()> onStep;
};

} // namespace

TEST_F(PropertiesTest, AStepWalksTheEffectsPresentWhenItBeganInAShortListAndALongOne) {
    for (int i = 0; i <= 12; ++i) RegisterEffect<StepEffect>("ef_step_" + std::to_string(i));
    RegisterEffect<StepEffect>("ef_step_late");
    // Eight effects are copied in place, twelve through the entity's reused snapshot.
    for (const int count : {3, 8, 12}) {
        SCOPED_TRACE(count);
        std::vector<StepEffect*> present;
        for (int i = 0; i < count; ++i) {
            present.push_back(manager->AddEffect<StepEffect>(target, "ef_step_" + std::to_string(i)));
            // The count is reset after adding, since a pooled effect may still carry the steps of
            // the previous round.
            present.back()->steps = 0;  // a pooled copy again in the next round
        }
        StepEffect* late = nullptr;
        // The first removes the second and adds one more: the removed one is not stepped, the new one
        // waits for the next step.
        present[0]->onStep = [&] {
            target->RemoveEffect(*present[1]);
            // The new effect's count is cleared at once, so whatever it shows after this step was
            // added by the running walk.
            late = manager->AddEffect<StepEffect>(target, "ef_step_late");
            late->steps = 0;
        };
        target->ProcessSkillAndEffect(0.1f);
        ASSERT_NE(late, nullptr);
        EXPECT_EQ(present[0]->steps, 1);
        EXPECT_EQ(present[1]->steps, 0);
        for (int i = 2; i < count; ++i) EXPECT_EQ(present[static_cast<std::size_t>(i)]->steps, 1) << i;
        EXPECT_EQ(late->steps, 0);
        // One effect left and one joined, so the size is again the starting count.
        EXPECT_EQ(target->effects.size(), static_cast<std::size_t>(count));
        target->ProcessSkillAndEffect(0.1f);
        EXPECT_EQ(late->steps, 1);
        EXPECT_EQ(present[2]->steps, 2);
        for (std::size_t i = 0; i < present.size(); ++i) {
            // Index 1 was already removed during the step. The others and the late one have to go
            // before the next round, which starts from an empty list.
            if (i != 1) target->RemoveEffect(*present[i]);
        }
        target->RemoveEffect(*late);
        ASSERT_TRUE(target->effects.empty());
    }
}

TEST_F(PropertiesTest, HpFollowsAChangedMaximumWhileEffectsRemain) {
    const struct {
        int hp, change, raisedHp, raisedMax, backHp;
    } cases[] = {{500, 100, 600, 600, 500}, {50, 100, 150, 600, 50}, {500, -200, 300, 300, 500}};
    for (const auto& c : cases) {
        SetHp(c.hp);
        // This second effect changes no hp. It is there so that the list is not empty when the hp
        // buff goes, which is the case where the gained hp is taken back: 50 rises to 150 and
        // returns to 50.
        Buff("ef_debuff_move", 0);
        StatusEffect* buff = Buff("ef_buff_hp", c.change);
        EXPECT_EQ(target->Hp(), c.raisedHp);
        EXPECT_EQ(target->HpMax(), c.raisedMax);
        target->RemoveEffect(*buff);
        EXPECT_EQ(target->HpMax(), 500);
        EXPECT_EQ(target->Hp(), std::min(c.backHp, c.raisedHp + 200)) << c.hp << " " << c.change;
        target->RemoveEffect("ef_debuff_move");
    }
}

TEST_F(PropertiesTest, HpAndShieldStandAtMostAtTheirMaximaOnceTheLastEffectGoes) {
    const struct {
        // Here the buff is the last effect, so its removal only caps the values. From 500 the hp
        // rises to 600 and is cut to 500, but from 50 it rises to 150 and stays there, being below
        // the maximum. The shield behaves alike: 300 is cut to 200 and 120 stays.
        int hp, shield, raisedHp, raisedShield, backHp, backShield;
    } cases[] = {{500, 200, 600, 300, 500, 200}, {50, 20, 150, 120, 150, 120}};
    for (const auto& c : cases) {
        SetHp(c.hp);
        target->baseProperty.shield = target->baseProperty.shieldMax = 200;
        target->property.shieldMax = 200;
        target->property.shield = c.shield;
        target->RecalculateProperty();
        StatusEffect* buff = manager->FindOrAddEffect<StatusEffect>(target, "ef_buff_hp", [](StatusEffect& e) {
            e.hp = 100;
            e.shield = 100;
            e.remainTime = 10.0f;
        });
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(target->Hp(), c.raisedHp);
        EXPECT_EQ(target->HpMax(), 600);
        EXPECT_EQ(target->Shield(), c.raisedShield);
        EXPECT_EQ(target->ShieldMax(), 300);
        target->RemoveEffect(*buff);
        ASSERT_TRUE(target->effects.empty());
        EXPECT_EQ(target->HpMax(), 500);
        EXPECT_EQ(target->Hp(), c.backHp) << c.hp;
        EXPECT_EQ(target->ShieldMax(), 200);
        EXPECT_EQ(target->Shield(), c.backShield) << c.shield;
    }
}

TEST_F(PropertiesTest, RangedMeansAboveTheNearStandardOfItsSize) {
    const struct {
        MasterUnitType type;
        int range;
        bool ranged;
    } cases[] = {{MasterUnitType::Large, 200, true}, {MasterUnitType::Large, 199, false},
                 {MasterUnitType::Small, 100, true}, {MasterUnitType::Small, 99, false}};
    for (const auto& c : cases) {
        target->unitType = c.type;
        target->baseProperty.range = c.range;
        target->RecalculateProperty();
        EXPECT_EQ(target->IsRanged, c.ranged) << c.range;
    }
}

TEST_F(PropertiesTest, ClampsKeepTheBattleMinimumsForAttackersOnly) {
    // The numbers expected below come from these two settings, so a changed setting stops the test
    // here and not at a puzzling later line.
    ASSERT_EQ(manager->GameSetting_MinAtt, 1);
    ASSERT_EQ(manager->GameSetting_MinRange, 100);
    target->baseProperty.att = target->baseProperty.range = 0;
    target->RecalculateProperty();
    EXPECT_EQ(target->Att(), 0);
    EXPECT_EQ(target->Range(), 0);
    // A non-zero OriginalAtt makes the target an attacker. The same base values of 0 are now
    // raised to 1 and 100, where before they stayed 0.
    target->OriginalAtt = 1;
    target->RecalculateProperty();
    EXPECT_EQ(target->Att(), 1);
    EXPECT_EQ(target->Range(), 100);

    target->baseProperty.delay = 50;
    target->baseProperty.delayLimit = 80;
    target->RecalculateProperty();
    EXPECT_EQ(target->Delay(), 80) << "the limit raises the delay";

    TestMagic* magic = Magic(Team::Player, {0.0f, 3.0f});
    ASSERT_NE(magic, nullptr);
    // The minimum of 10 replaces the base delay of 5, with no delay limit set on the magic.
    magic->baseProperty.delay = 5;
    magic->RecalculateProperty();
    EXPECT_EQ(magic->Delay(), 10) << "a magic's own minimum, whatever the battle's";
}

TEST_F(PropertiesTest, RegenerationAppliesWholePointsAndWaitsForTheShieldDelay) {
    SetHp(50);
    target->property.hpRecover = 3;
    int frames = 0;
    // At 3 hp a second each frame earns 0.05, so the first whole point takes 20 frames. The bound
    // of 100 ends the loop if no point ever comes.
    while (target->Hp() == 50 && frames < 100) {
        target->ProcessProperties(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 20) << "3 hp a second at 60 frames a second";
    target->property.isRecoverDisabled = true;
    // Twenty frames are worth one full point, refused while recovery is disabled. The next 19
    // frames earn only 0.95, so hp stays at 51; a saved point would have shown as 52.
    for (int i = 0; i < 20; ++i) target->ProcessProperties(1.0f / 60.0f);
    target->property.isRecoverDisabled = false;
    for (int i = 0; i < 19; ++i) target->ProcessProperties(1.0f / 60.0f);
    EXPECT_EQ(target->Hp(), 51) << "a refused gain is lost, not saved up";

    target->property.shieldMax = 50;
    target->property.shieldRecover = 60;
    manager->StageTime = 10.0f;
    // At stage time 10 the last hit is 1 s old, short of the 3 s delay. At 12 it is exactly 3 s
    // old, which is enough, and 60 a second over 0.1 s gives 6 points.
    target->lastHitTime = 9.0f;
    ASSERT_FLOAT_EQ(manager->GameSetting_BuildingShieldRecoverDelay, 3.0f);
    target->ProcessProperties(0.1f);
    EXPECT_EQ(target->Shield(), 0);
    manager->StageTime = 12.0f;
    target->ProcessProperties(0.1f);
    EXPECT_EQ(target->Shield(), 6);
}

TEST_F(PropertiesTest, TheTickGateOpensOncePerTick) {
    // The gate is kept per id: a second call with the same id is refused until OnTick, while
    // another id still passes.
    EXPECT_TRUE(target->CheckTickEffect("ef_dmg"));
    EXPECT_FALSE(target->CheckTickEffect("ef_dmg"));
    EXPECT_TRUE(target->CheckTickEffect("ef_burn"));
    target->OnTick();
    EXPECT_TRUE(target->CheckTickEffect("ef_dmg"));
}

TEST_F(PropertiesTest, AStaleSkillIsDroppedWithoutBeingDeactivated) {
    TestSkill* skill = manager->AddSkill<TestSkill>(target, R"({"id":"sk_test"})", StatusBonusData());
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(target->skills.size(), 1u);
    skill->EntityId = target->EntityId + 1;  // taken by another entity meanwhile
    int calls = 0;
    // Raising an event is what exposes the mismatch: the skill is dropped from the list during the
    // walk and its handler is not called.
    target->InvokeSkillEvent([&calls](IGameSkillEvent&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(target->skills.empty());
    EXPECT_TRUE(skill->IsUsing()) << "the old host leaves it alone";
}

TEST_F(PropertiesTest, AngerRaisesTheMaximumOnceAndRageAddsSpeed) {
    SetHp(500);
    target->baseProperty.att = 100;
    target->baseProperty.move = 100;
    target->RecalculateProperty();
    target->SetAngry(true);
    // The grant is 0.3 * 500 = 150, added to both the maximum and the current hp; the attack rises
    // from 100 to 130 in the same way.
    EXPECT_EQ(target->HpMax(), 650) << "0.3 of the base hp";
    EXPECT_EQ(target->Hp(), 650);
    EXPECT_EQ(target->Att(), 130);
    target->SetRage(true);
    EXPECT_FALSE(target->IsAngry()) << "raging ends the angry state";
    EXPECT_EQ(target->HpMax(), 650);
    EXPECT_EQ(target->Hp(), 650) << "granted once";
    EXPECT_EQ(target->Move(), 150);
    // The loss brings 650 down to 250. Ending the rage then takes the 150 back from the current hp
    // as well, which leaves 100.
    target->ModifyHp(-400, false);
    target->SetRage(false);
    EXPECT_EQ(target->HpMax(), 500);
    EXPECT_EQ(target->Hp(), 100) << "taken back with the state";
}
