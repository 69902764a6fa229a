/*
 * Checks what attack skills do when a hit lands: a skill is added to a unit from JSON text,
 * RecordOf builds a record and Hit deals it to a victim. RecordOf overwrites attack and
 * penetration and clears the critical and stun flags, so a result follows from the numbers in the
 * test and from the skill. The outcome is then read back from the victim as timed effects, stun
 * time, hold-off stamps or hp. The last two tests call the skill's hooks directly, because a
 * behaviour change or a fired bullet does not come out of Hit.
 */
#include "battle/skills/HitSkillFixture.h"

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/magics/AreaMagics.h"
#include "battle/skills/AttackRecordSkills.h"
#include "battle/skills/HitEffectSkills.h"
#include "battle/skills/NoRecoverAttackSkill.h"

namespace {

// Puts a fixed hp part into every record before the skills added after it.
class FixedHpDmgSkill final : public GameSkillOf<EmptySkillProperty> {
public:
    const char* ClassName() const override { return "FixedHpDmgSkill"; }
    // The value is assigned, not added, so the final hp tells who wrote last: a loss of 99 means
    // the next skill left the part alone, a smaller loss means it was replaced.
    void OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity&) override { attackInfo.hpDmg = 99; }
};

class HitEffectSkillsTest : public HitSkillTest {};

} // namespace

TEST_F(HitEffectSkillsTest, AHitThatDealsNoDamageRaisesNoFeedback) {
    ASSERT_NE(Add(attacker, R"({"id":"sk_debuff_delay","debuff":20,"duration":2})"), nullptr);
    ASSERT_NE(Add(attacker, R"({"id":"sk_no_recover_attack","duration":3})"), nullptr);
    Hit(*target, RecordOf(*attacker, 0));
    EXPECT_EQ(Effect(target, "ef_debuff_delay"), nullptr);
    EXPECT_EQ(Effect<NoRecoverEffect>(target, "ef_no_recover"), nullptr);
    // The same two skills answer once the record carries attack 10, which shows that the zero
    // damage, and not a bad set-up, kept the effects away before.
    Hit(*target, RecordOf(*attacker, 10));
    ASSERT_NE(Effect(target, "ef_debuff_delay"), nullptr);
    EXPECT_EQ(Effect(target, "ef_debuff_delay")->delayRatio, 20);
    EXPECT_FLOAT_EQ(Effect(target, "ef_debuff_delay")->remainTime, 2.0f);
    ASSERT_NE(Effect<NoRecoverEffect>(target, "ef_no_recover"), nullptr);
    EXPECT_FLOAT_EQ(Effect<NoRecoverEffect>(target, "ef_no_recover")->remainTime, 3.0f);
    EXPECT_EQ(Effect<NoRecoverEffect>(target, "ef_no_recover")->ActorId, "bd_test");
    EXPECT_FLOAT_EQ(NoRecoverAttackSkill::DurationOf(*attacker), 3.0f);
    // The target holds the effect but not the skill and still gets 0: the duration is looked up
    // from the skill on the entity, not from an effect a hit put there.
    EXPECT_FLOAT_EQ(NoRecoverAttackSkill::DurationOf(*target), 0.0f);
}

TEST_F(HitEffectSkillsTest, TwoFlashersShareOneHoldOffOnATargetAndAStormBlowerHasItsOwn) {
    PlainUnit* second = Shooter({-2.0f, 1.0f});
    PlainUnit* third = Shooter({-2.0f, -1.0f});
    ASSERT_NE(Add(attacker, R"({"id":"sk_flasher","stun":1,"period":5})"), nullptr);
    ASSERT_NE(Add(second, R"({"id":"sk_flasher","stun":3,"period":5})"), nullptr);
    ASSERT_NE(Add(third, R"({"id":"sk_storm_blower","stun":2,"period":5})"), nullptr);
    Hit(*target, RecordOf(*attacker, 1));
    EXPECT_FLOAT_EQ(StunTime(target), 1.0f);
    // The hold-off is a stage time stored on the victim, not a countdown on the skill. That is why
    // a second tower with the same skill finds it and has to wait.
    EXPECT_FLOAT_EQ(target->GetCustomFloatData(GameEntity::CONST__SKILL_FLASHER__COUNTER), manager->StageTime + 5.0f);
    Advance(0.2f);
    Hit(*target, RecordOf(*second, 1));
    EXPECT_LT(StunTime(target), 1.0f) << "the second tower's stun waits for the first one's period";
    // The storm blower stores its stamp under another key, so it gets through at 0.2 s while the
    // flasher's 5 s are still running, and its 2 s replace the shorter rest of the first stun.
    Hit(*target, RecordOf(*third, 1));
    EXPECT_FLOAT_EQ(StunTime(target), 2.0f) << "the storm blower keeps its own hold-off";

    PlainUnit* large = MakeUnit(Team::Monster, {2.0f, 2.0f}, MasterUnitType::Large);
    // This unit has no stamp yet, so its type alone stops the stun. The counter staying at 0 shows
    // that a refused unit does not start a hold-off.
    Hit(*large, RecordOf(*attacker, 1));
    EXPECT_FLOAT_EQ(StunTime(large), 0.0f) << "flashers stun small and herd units only";
    EXPECT_FLOAT_EQ(large->GetCustomFloatData(GameEntity::CONST__SKILL_FLASHER__COUNTER), 0.0f);
}

TEST_F(HitEffectSkillsTest, AResistedStunStillSpendsTheHoldOff) {
    ASSERT_NE(Add(attacker, R"({"id":"sk_storm_blower","stun":1,"period":5})"), nullptr);
    target->baseProperty.stunResist = 100;
    // Resistance is set on the base values, and the recalculation carries it into the property
    // that a hit is checked against.
    target->RecalculateProperty();
    Hit(*target, RecordOf(*attacker, 1));
    EXPECT_FALSE(target->property.isStunned);
    EXPECT_FLOAT_EQ(target->GetCustomFloatData(GameEntity::CONST__SKILL_STORM_BLOWER__COUNTER), manager->StageTime + 5.0f);
}

TEST_F(HitEffectSkillsTest, DefenceDownKeepsAStrongerHeldValueAndTakesOverAWeakerOne) {
    ASSERT_NE(Add(attacker, R"({"id":"sk_def_down_attack","effectId":"ef_debuff_def","down":10,"duration":3})"), nullptr);
    // The skill offers -10 for 3 s. Against a held -15 it changes neither value nor time, so 1 s
    // remains; against a held -5 it writes both, giving -10 and 3 s. Renewing the time alone would
    // stretch the stronger effect.
    for (const auto& [held, def, time] : {std::tuple{-15, -15, 1.0f}, {-5, -10, 3.0f}}) {
        PlainUnit* victim = MakeUnit(Team::Monster, {2.0f, 1.0f});
        manager->FindOrAddEffect<StatusEffect>(victim, "ef_debuff_def", [held](StatusEffect& effect) {
            effect.def = held;
            effect.remainTime = 1.0f;
        });
        Hit(*victim, RecordOf(*attacker, 5));
        ASSERT_NE(Effect(victim, "ef_debuff_def"), nullptr);
        EXPECT_EQ(Effect(victim, "ef_debuff_def")->def, def) << held;
        EXPECT_FLOAT_EQ(Effect(victim, "ef_debuff_def")->remainTime, time) << held;
        victim->Deactivate();
    }
}

TEST_F(HitEffectSkillsTest, ThunderStrikerLowersDefenceByTheHitsPenetrationAndMore) {
    ASSERT_NE(Add(attacker, R"({"id":"sk_thunder_striker","effectId":"ef_thunder_def_down","down":3,"duration":2})"),
              nullptr);
    // The amount is the record's penetration plus the skill's own part: 7 + 3 = 10, stored as a
    // negative defence change.
    Hit(*target, RecordOf(*attacker, 5, 7));
    ASSERT_NE(Effect(target, "ef_thunder_def_down"), nullptr);
    EXPECT_EQ(Effect(target, "ef_thunder_def_down")->def, -10);
}

TEST_F(HitEffectSkillsTest, StunChanceZeroNeverStunsAndAHundredFailsOnlyOnADrawOfExactlyOne) {
    ASSERT_NE(Add(attacker, R"({"id":"sk_stun_attack","stun":1,"chance":0})"), nullptr);
    for (int i = 0; i < 20; ++i) Hit(*target, RecordOf(*attacker, 1));
    EXPECT_FLOAT_EQ(StunTime(target), 0.0f);

    PlainUnit* sure = Shooter({-2.0f, 1.0f});
    auto* stun = Add<StunAttackSkill>(sure, R"({"id":"sk_stun_attack","stun":1,"chance":100,"ignoreLarge":true})");
    ASSERT_NE(stun, nullptr);
    // The record has to exist before the generator is set, or its rolls would use up the prepared
    // draw.
    const GameAttackInfo record = RecordOf(*sure, 1);  // its own rolls draw too
    NextDrawIsOne();
    // Calling the hook directly leaves the rest of the hit path no chance to take the prepared
    // draw before the skill does.
    stun->OnEntityFeedback(record, *target, 1);
    EXPECT_FLOAT_EQ(StunTime(target), 0.0f) << "a draw of exactly 1 is not below 1";
    Hit(*target, RecordOf(*sure, 1));
    EXPECT_FLOAT_EQ(StunTime(target), 1.0f);

    PlainUnit* large = MakeUnit(Team::Monster, {2.0f, 2.0f}, MasterUnitType::Large);
    PlainUnit* boss = MakeUnit(Team::Monster, {2.0f, -2.0f}, MasterUnitType::Boss);
    Hit(*large, RecordOf(*sure, 1));
    Hit(*boss, RecordOf(*sure, 1));
    EXPECT_FLOAT_EQ(StunTime(large), 0.0f) << "ignoreLarge spares Large units";
    EXPECT_FLOAT_EQ(StunTime(boss), 1.0f) << "bosses are not spared";
}

TEST_F(HitEffectSkillsTest, ShockwaveAtExactlyItsHpRatioReplacesAnotherFixedHpPart) {
    RegisterSkill<FixedHpDmgSkill>("sk_test_fixed_hp");
    ASSERT_NE(Add(attacker, R"({"id":"sk_test_fixed_hp"})"), nullptr);
    ASSERT_NE(Add(attacker, R"({"id":"sk_shockwave","hpDmg":10,"maxHpRatio":50})"), nullptr);
    // At 50 hp the shockwave applies and its part overwrites the 99: a tenth of 50 is 5, leaving
    // 45. At 49 it stays out, the 99 remains in the record and the victim drops to 0.
    for (const auto& [hp, after] : {std::pair{50, 45}, {49, 0}}) {
        PlainUnit* victim = MakeUnit(Team::Monster, {2.0f, 1.0f});
        victim->property.hp = hp;
        Hit(*victim, RecordOf(*attacker, 0));
        EXPECT_EQ(victim->Hp(), after) << "from " << hp;
        victim->Deactivate();
    }
}

TEST_F(HitEffectSkillsTest, BonusDamageAddsRoundedSharesOfAttackAndPenetration) {
    PlainUnit* shooter = Shooter({-2.0f, 1.0f}, 10);
    shooter->baseProperty.pen = 10;
    shooter->RecalculateProperty();
    ASSERT_NE(Add(shooter, R"({"id":"sk_bonus_dmg","attRatio":25,"penRatio":35})"), nullptr);
    // Attack and penetration in the record are 0, so the 6 hp lost come from the fixed part alone.
    // Rounding halves up would make it 3 + 4 and leave 93.
    Hit(*target, RecordOf(*shooter, 0));
    EXPECT_EQ(target->Hp(), 94) << "2 (2.5 to even) and 4 (3.5 to even) of fixed damage";
}

TEST_F(HitEffectSkillsTest, HitDamageKeepsAHigherBurnButAlwaysTakesTheAttackType) {
    attacker->AttType = MasterAttackType::Energy;
    ASSERT_NE(Add(attacker, R"({"id":"sk_hit_dmg","effectId":"ef_burn","dps":10,"duration":3})"), nullptr);
    // The held burn is far stronger than the 10 per second the skill offers, so damage and time
    // must survive the hit while the attack type is still overwritten.
    manager->FindOrAddEffect<DmgEffect>(target, "ef_burn", [](DmgEffect& effect) {
        effect.dps = 500.0f;
        effect.remainTime = 1.0f;
    });
    Hit(*target, RecordOf(*attacker, 1));
    const DmgEffect* held = Effect<DmgEffect>(target, "ef_burn");
    ASSERT_NE(held, nullptr);
    EXPECT_FLOAT_EQ(held->dps, 500.0f);
    EXPECT_FLOAT_EQ(held->remainTime, 1.0f);
    EXPECT_EQ(held->attType, MasterAttackType::Energy);

    PlainUnit* fresh = MakeUnit(Team::Monster, {2.0f, 1.0f}, MasterUnitType::Small, 1000);
    // The record's attack is 1, yet the burn is 10 per second: the share is taken from the unit's
    // attack of 100, not from the number in the record.
    Hit(*fresh, RecordOf(*attacker, 1));
    ASSERT_NE(Effect<DmgEffect>(fresh, "ef_burn"), nullptr);
    EXPECT_FLOAT_EQ(Effect<DmgEffect>(fresh, "ef_burn")->dps, 10.0f) << "10 % of attack 100";
    EXPECT_FLOAT_EQ(Effect<DmgEffect>(fresh, "ef_burn")->remainTime, 3.0f);
}

TEST_F(HitEffectSkillsTest, SlowAttackWithoutMoveStillStampsTheMoveEffect) {
    ASSERT_NE(Add(attacker, R"({"id":"sk_slow_attack","debuffDelay":20,"debuffMove":0,"duration":2})"), nullptr);
    Hit(*target, RecordOf(*attacker, 1));
    ASSERT_NE(Effect(target, "ef_debuff_delay"), nullptr);
    ASSERT_NE(Effect(target, "ef_debuff_move"), nullptr);
    EXPECT_EQ(Effect(target, "ef_debuff_delay")->delayRatio, 20);
    // A ratio of 0 does not skip the effect; it is added with the full duration and slows nothing.
    EXPECT_EQ(Effect(target, "ef_debuff_move")->moveRatio, 0);
    EXPECT_FLOAT_EQ(Effect(target, "ef_debuff_move")->remainTime, 2.0f);
}

TEST_F(HitEffectSkillsTest, AttackDebuffLastsWhileTheEntityAttacks) {
    auto* skill = Add<AttackDebuffSkill>(attacker, R"({"id":"sk_attack_debuff","ef":"ef_attack_debuff","defDown":4})");
    ASSERT_NE(skill, nullptr);
    skill->OnEntityChangeBehaviour(GameEntity::BehaviourType::Idle, GameEntity::BehaviourType::Attack);
    ASSERT_NE(Effect(attacker, "ef_attack_debuff"), nullptr);
    EXPECT_EQ(Effect(attacker, "ef_attack_debuff")->def, -4);
    // The time is only a very long upper bound. What ends the effect is the change away from
    // attacking, so a missed behaviour change would leave the defence lowered.
    EXPECT_FLOAT_EQ(Effect(attacker, "ef_attack_debuff")->remainTime, 9999.0f);
    skill->OnEntityChangeBehaviour(GameEntity::BehaviourType::Attack, GameEntity::BehaviourType::Move);
    EXPECT_EQ(Effect(attacker, "ef_attack_debuff"), nullptr);
}

TEST_F(HitEffectSkillsTest, FireBulletLeavesABurningAreaWhereTheBulletEnds) {
    auto* skill = Add<FireBulletSkill>(attacker, R"({"id":"sk_fire_bullet","mg":"mg_sk_fire_area","dps":20,"duration":2})");
    ASSERT_NE(skill, nullptr);
    GameBullet* bullet = manager->FireBullet("bt_test", RecordOf(*attacker, 1), target, false);
    ASSERT_NE(bullet, nullptr);
    // The bullet was fired through the manager by the test itself, so the skill has to be told
    // about it by hand before the bullet ends.
    skill->OnBulletFired(0, target, target->position, *bullet);
    Advance(0.2f);
    GameManager::RefList<IGameMagic> magics;
    manager->FindMagics("mg_sk_fire_area", magics);
    ASSERT_EQ(magics.size(), 1u);
    auto* area = dynamic_cast<AreaDamageMagic*>(magics[0].Get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->dmg, 20);
    EXPECT_EQ(area->ActorId, "bd_test");
    // The area starts with 2 s when the bullet ends somewhere within the 0.2 s just played, so the
    // rest is a range and not an exact number.
    EXPECT_LE(area->RemainTime, 2.0f);
    EXPECT_GT(area->RemainTime, 1.5f);
}
