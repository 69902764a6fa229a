/*
 * Checks what a single hit does to a unit: damage to shield and hp, knock-back, slows, stuns, the
 * two kinds of protection and the kill statistics. Most tests write the target's current property
 * directly, build a hit with Record, pass it to BeHit and read hp, shield and effects afterwards.
 * The target lives through a whole test, so hits add up unless a loop sets the values back.
 * ProcessProperties is called by hand where a timer has to advance.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <gtest/gtest.h>

namespace {

using Team = GameEntity::TeamType;

class DamageTest : public EntityPartsTest {
protected:
    void SetUp() override {
        // The base set-up must run first, because the lines after it already use target. The hp
        // goes into baseProperty before the copy and the recalculation, so both sets of values
        // agree on 500.
        EntityPartsTest::SetUp();
        target->baseProperty.hp = target->baseProperty.hpMax = 500;
        target->property = target->baseProperty;
        target->RecalculateProperty();
    }
    void SetShield(int shield) {
        target->baseProperty.shield = target->baseProperty.shieldMax = shield;
        // Base and current values are written together, so the shield is full at its new size and
        // nothing has to be recalculated.
        target->property.shield = target->property.shieldMax = shield;
    }
};

} // namespace

TEST_F(DamageTest, TheShieldAndHpPassesFollowTheWorkedExamples) {
    // The att part is subject to def, pen and reduceDmg, the dmg part is fixed and can hit shield
    // and hp, and hpDmg reaches the hp even through a whole shield. In the row with fixed parts,
    // 100 + 50 meet a shield of 40, which leaves 110 for the hp. Def counts in the hp pass alone:
    // a shield of 30 takes 30, and the 70 left over less 10 make 60.
    const struct Case {
        const char* name;
        int shield, def, reduceDmg;
        int att, dmg, hpDmg, pen;
        bool critical;
        MasterAttackType attType;
        int shieldLoss, hpLoss;
    } cases[] = {
        {"shield 30 takes 30, the overflow att 70 goes on", 30, 0, 0, 100, 0, 0, 0, false, MasterAttackType::None, 30, 70},
        {"shield 90 takes 90, the overflow att 10 goes on", 90, 0, 0, 100, 0, 0, 0, false, MasterAttackType::None, 90, 10},
        {"shield 30 against def 10 leaves hp 440", 30, 10, 0, 100, 0, 0, 0, false, MasterAttackType::None, 30, 60},
        {"shield 90 against def 10 leaves hp 500", 90, 10, 0, 100, 0, 0, 0, false, MasterAttackType::None, 90, 0},
        {"fixed parts break the shield", 40, 0, 0, 100, 50, 0, 0, false, MasterAttackType::None, 40, 110},
        {"a hit absorbed whole passes only hpDmg", 200, 0, 0, 100, 0, 5, 0, false, MasterAttackType::None, 100, 5},
        {"2.5 rounds to 2", 0, 0, 50, 5, 0, 0, 0, false, MasterAttackType::None, 0, 2},
        {"3.5 rounds to 4", 0, 0, 50, 7, 0, 0, 0, false, MasterAttackType::None, 0, 4},
        {"def 30 against pen 50 subtracts nothing", 0, 30, 0, 100, 0, 0, 50, false, MasterAttackType::None, 0, 100},
        {"def 50 against pen 30 subtracts 20", 0, 50, 0, 100, 0, 0, 30, false, MasterAttackType::None, 0, 80},
        {"a critical hit doubles the hp pass", 0, 0, 0, 100, 0, 0, 0, true, MasterAttackType::None, 0, 200},
        {"a critical hit doubles the shield pass", 500, 0, 0, 100, 0, 0, 0, true, MasterAttackType::None, 200, 0},
        {"reduceDmg 100 leaves only the fixed parts", 0, 0, 100, 100, 7, 0, 0, false, MasterAttackType::None, 0, 7},
        {"physics attacks shields at the ratio", 500, 0, 0, 100, 0, 0, 0, false, MasterAttackType::Physics, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->property.hp = 500;
        // Three rows end without hp loss. If the counter ran on from row to row, the miner rule
        // could add a point of damage to one of them.
        target->minerDmgCounter = 0;
        SetShield(c.shield);
        target->property.def = c.def;
        target->property.reduceDmg = c.reduceDmg;
        GameAttackInfo info = Record(c.att);
        info.dmg = c.dmg;
        info.hpDmg = c.hpDmg;
        info.pen = c.pen;
        info.isCritical = c.critical;
        info.attType = c.attType;
        target->BeHit(GameEntity::WeaponType::Single, info, false);
        EXPECT_EQ(c.shield - target->Shield(), c.shieldLoss);
        EXPECT_EQ(500 - target->Hp(), c.hpLoss);
    }
}

TEST_F(DamageTest, TheMinerRuleGivesOneDamageEveryThirdEmptyResult) {
    // The sequence below holds for a setting of 3 and no other, so the test stops here if the
    // setting differs.
    ASSERT_EQ(manager->GameSetting_MinerDmgCount, 3);
    // A full reduction turns the 10 of each hit into 0, which makes each hit count as empty. The
    // third one deals 1 and the count starts again.
    target->property.reduceDmg = 100;
    for (const int expected : {0, 0, 1, 0, 0, 1}) {
        const int before = target->Hp();
        target->BeHit(GameEntity::WeaponType::Single, Record(10), false);
        EXPECT_EQ(before - target->Hp(), expected);
    }
}

TEST_F(DamageTest, KnockBackNeedsTwoHpDamageAndIsResisted) {
    // The resisted row uses a hit of 50, far above the limit of two, so that the resistance is the
    // sole reason for the missing push.
    const struct {
        int att, resist;
        bool pushed;
    } cases[] = {{1, 0, false}, {2, 0, true}, {50, 100, false}};
    for (const auto& c : cases) {
        // The push of the second row would otherwise still be there in the third and look like a
        // failed resistance.
        target->ClearKnockBackAndForce();
        target->property.knockBackResist = c.resist;
        GameAttackInfo info = Record(c.att);
        info.knockBack = 10;
        target->BeHit(GameEntity::WeaponType::Single, info, false);
        EXPECT_EQ(target->knockBackVector.SqrMagnitude() > 0.0f, c.pushed) << c.att << " " << c.resist;
        if (c.pushed) {
            EXPECT_GT(target->knockBackVector.x, 0.0f) << "pushed away from the attack";
        }
    }
}

TEST_F(DamageTest, SlowsComeEvenWithoutDamageButStunsOnlyWithIt) {
    // With so high a count the miner rule can't turn the empty hit into 1 damage, which would
    // allow the stun.
    manager->GameSetting_MinerDmgCount = 1000;
    target->baseProperty.delay = 200;
    target->RecalculateProperty();
    target->property.reduceDmg = 100;
    GameAttackInfo info = Record(10);
    info.isStun = true;
    info.debuffDelay = 30;
    info.debuffMove = 20;
    target->BeHit(GameEntity::WeaponType::Single, info, false);
    EXPECT_EQ(target->FindEffect<StunEffect>("ef_stun"), nullptr);
    StatusEffect* slow = target->FindEffect<StatusEffect>("ef_debuff_delay");
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->delayRatio, 30);
    EXPECT_FLOAT_EQ(slow->remainTime, 0.5f) << "the attacker's delay of 100 x 0.005";
    ASSERT_NE(target->FindEffect<StatusEffect>("ef_debuff_move"), nullptr);
    // The sign flips here but not for the delay: slower means a longer delay and a smaller move
    // value.
    EXPECT_EQ(target->FindEffect<StatusEffect>("ef_debuff_move")->moveRatio, -20);
    // The base delay of 200 grows by 30 percent: 200 + 60 = 260.
    EXPECT_EQ(target->Delay(), 260);

    // Same hit, but now it gets through with 10 damage; the damage is what lets the stun in.
    target->property.reduceDmg = 0;
    target->BeHit(GameEntity::WeaponType::Single, info, false);
    ASSERT_NE(target->FindEffect<StunEffect>("ef_stun"), nullptr);
    EXPECT_TRUE(target->IsStunned());
}

TEST_F(DamageTest, ABossIsNeverStunnedOrSlowed) {
    PlainUnit* boss = MakeUnit(Team::Monster, {3.0f, 0.0f}, MasterUnitType::Boss, 500);
    boss->SetTargetExcepted(false);
    GameAttackInfo info = Record(10);
    info.isStun = true;
    info.debuffDelay = info.debuffMove = 30;
    boss->BeHit(GameEntity::WeaponType::Single, info, false);
    // The lost 10 hp prove that the hit landed, so the empty effect list comes from the boss rule
    // and not from a miss.
    EXPECT_EQ(boss->Hp(), 490);
    EXPECT_TRUE(boss->effects.empty());
}

TEST_F(DamageTest, ModifyHpKeepsAnHpAboveTheMaximumAndTheRecoveryLock) {
    target->property.hp = 520;
    EXPECT_EQ(target->ModifyHp(5, false), 0) << "a gain above the maximum changes nothing";
    EXPECT_EQ(target->ModifyHp(-30, false), -30);
    EXPECT_EQ(target->Hp(), 490);
    target->property.isRecoverDisabled = true;
    // Hp is 490 here, below the maximum, so it is the lock and not the ceiling that refuses the
    // gain.
    EXPECT_EQ(target->ModifyHp(5, false), 0);
    // The pair holds the hp change first and the shield change second. It leaves 480 hp, which the
    // next call takes away exactly.
    EXPECT_EQ(target->ModifyHpOrShield(-10, false), std::make_pair(-10, 0));
    EXPECT_EQ(target->ModifyHp(-480, false), -480);
    EXPECT_TRUE(target->IsDead);
}

TEST_F(DamageTest, InvincibilityStartsOncePerActivation) {
    // The threshold is a percentage: the hit of 300 leaves 200 of 500 hp, or 40 percent, which is
    // under 50. The time is in milliseconds, so 1500 becomes 1.5 s.
    target->property.invinHp = 50;
    target->property.invinTime = 1500;
    target->BeHit(GameEntity::WeaponType::Single, Record(300), false);
    ImmortalEffect* shield = target->FindEffect<ImmortalEffect>("ef_invincibility");
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->remainTime, 1.5f);
    EXPECT_TRUE(target->IsImmortal());
    target->BeHit(GameEntity::WeaponType::Single, Record(100), false);
    EXPECT_EQ(target->Hp(), 200) << "immortal: ignored";
    // The effect is taken away early instead of waiting for it to run out. Hp is still under the
    // threshold at the next hit, so a second start would show.
    target->RemoveEffect("ef_invincibility");
    target->BeHit(GameEntity::WeaponType::Single, Record(100), false);
    EXPECT_EQ(target->Hp(), 100);
    EXPECT_EQ(target->FindEffect<ImmortalEffect>("ef_invincibility"), nullptr) << "once per activation";
}

TEST_F(DamageTest, HitsInTheCancelWindowAreBlocked) {
    target->property.cancelTime = 500;
    // 31 frames make about 0.52 s, just past the 500 ms of cancelTime, so the window has opened.
    for (int frame = 0; frame < 31; ++frame) target->ProcessProperties(1.0f / 60.0f);
    ASSERT_GT(target->dmgCancelActivingTime, 0.0f);
    // Clears earlier entries, so the single blocked mark counted below belongs to this hit.
    journal.clear();
    target->BeHit(GameEntity::WeaponType::Single, Record(10), false);
    EXPECT_EQ(target->Hp(), 500);
    EXPECT_EQ(Calls("effector.PlayBlockedMark").size(), 1u);
    // 13 frames make about 0.22 s, enough to close the window but far too little to reach the next
    // one.
    for (int frame = 0; frame < 13; ++frame) target->ProcessProperties(1.0f / 60.0f);
    target->BeHit(GameEntity::WeaponType::Single, Record(10), false);
    EXPECT_EQ(target->Hp(), 490) << "the window of 0.2 s is over";
}

TEST_F(DamageTest, AKillCountsForBothEntriesAndRagesNobody) {
    target->SetAngry(true);
    // A weak hit comes first, because the change from angry to raging has to be read while the
    // target is still alive.
    target->BeHit(GameEntity::WeaponType::Single, Record(10), false);
    EXPECT_TRUE(target->IsRage());
    EXPECT_FALSE(target->IsAngry()) << "a player's hit turns an angry monster raging";
    target->BeHit(GameEntity::WeaponType::Single, Record(10000), false);
    EXPECT_TRUE(target->IsDead);
    // The death is booked under the victim's type and id, the kill and the hits under those of the
    // attacker.
    EXPECT_EQ(manager->GetStatisticData(GameActorType::Unit, "mo_test").totalDeath, 1);
    EXPECT_EQ(manager->GetStatisticData(GameActorType::Building, "bd_test").totalKill, 1);
    EXPECT_GT(manager->GetStatisticData(GameActorType::Building, "bd_test").totalHit, 0);
}
