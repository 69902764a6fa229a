/*
 * Checks the magics that act on units inside a circle: damage, debuff, buff, seal, and the mix of
 * debuff and heal. Each test registers a magic row as JSON, creates the magic by its id, places
 * units around it and steps the battle by hand. An area looks for its targets once a tick, so most
 * tests count time in ticks of four frames. What an area leaves on a unit is read back as hit
 * points, property flags or status effects found by id.
 */
#include "battle/magics/MagicFixture.h"

#include "battle/magics/AreaMagics.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class AreaMagicsTest : public MagicTest {
protected:
    // Default team 1 is the player's, so an area created with Team::None still takes the monsters
    // for its enemy. The radius of 1 lets a test put a unit in or out by position alone.
    AreaDamageMagic* Damage(const std::string& id, int dmg, int dmgTick, platform::Vector2 at = {0.0f, 0.0f}) {
        RegisterMagic(id, {{"class", "AreaDamageMagic"}, {"radius", 1.0}, {"isPermanent", true}, {"defaultTeam", 1},
                           {"dmg", dmg}, {"dmgTick", dmgTick}});
        return Create<AreaDamageMagic>(id, Team::None, at);
    }
    // Runs whole ticks.
    static void Ticks(int count) { Step(4 * count, FRAME); }
};

TEST_F(AreaMagicsTest, DamagePerSecondHitsHalfOnEachTickRoundedHalfToEven) {
    // dmg is the damage per second, hit what a single tick has to take.
    struct Case {
        int dmg;
        int hit;
    };
    // Half of 15 is 7.5 and goes to 8, half of 5 is 2.5 and goes to 2, half of 7 is 3.5 and goes
    // to 4. A tie goes to the even neighbour: always rounding up would fail on 5, cutting off
    // would fail on 15 and 7.
    for (const Case& c : {Case{15, 8}, Case{5, 2}, Case{7, 4}}) {
        AreaDamageMagic* area = Damage("mg_burn_" + std::to_string(c.dmg), c.dmg, 1);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->HitValue(), c.hit) << c.dmg;
        area->Deactivate();
    }
    AreaDamageMagic* full = Damage("mg_burn_full", 15, 3);
    EXPECT_EQ(full->HitValue(), 15) << "a larger dmgTick hits the full value";
}

TEST_F(AreaMagicsTest, AnAreaHitsTheEnemyTeamWithItsActorAndFullPenetration) {
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    PlainUnit* ally = Unit(Team::Player, {-0.2f, 0.0f});
    // The unit has 100 hit points. With the defence ignored, the tick takes half of 15 rounded to
    // 8 and leaves 92.
    monster->baseProperty.def = monster->property.def = 500;
    AreaDamageMagic* area = Damage("mg_burn", 15, 1);
    area->ActorType = GameActorType::Skill;
    area->ActorId = "sk_burn";
    Ticks(1);
    EXPECT_EQ(monster->Hp(), 92) << "defence up to 999 is ignored";
    EXPECT_EQ(ally->Hp(), 100);
}

TEST_F(AreaMagicsTest, ADamageTickCountsTicksWithoutTargetsToo) {
    PlainUnit* monster = Unit(Team::Monster, {6.0f, 0.0f});
    // With a dmgTick of 3 the area hurts on every third tick and takes the full 9. The unit starts
    // 6 away, well outside the radius of 1.
    AreaDamageMagic* area = Damage("mg_slow_burn", 9, 3);
    ASSERT_NE(area, nullptr);
    Ticks(2);
    EXPECT_EQ(area->tick, 2) << "counted with nobody inside";
    // The two empty ticks have counted, so the first tick with the unit inside is already the
    // third: it hits at once, 100 to 91, and the counter goes back to 0.
    MoveTo(*monster, {0.2f, 0.0f});
    Ticks(1);
    EXPECT_EQ(monster->Hp(), 91);
    EXPECT_EQ(area->tick, 0);
    // A new round: its first two ticks only count, the third takes another 9.
    Ticks(2);
    EXPECT_EQ(monster->Hp(), 91);
    Ticks(1);
    EXPECT_EQ(monster->Hp(), 82);
}

TEST_F(AreaMagicsTest, OverlappingAreasOfOneIdHurtOncePerTickOfTwoIdsTwice) {
    PlainUnit* monster = Unit(Team::Monster, {0.0f, 0.0f});
    Damage("mg_burn", 20, 1, {0.3f, 0.0f});
    // Created straight from the row that Damage registered above, so both areas share one id, and
    // the unit stands inside both circles.
    ASSERT_NE(Create<AreaDamageMagic>("mg_burn", Team::None, {-0.3f, 0.0f}), nullptr);
    Ticks(1);
    EXPECT_EQ(monster->Hp(), 90) << "one id: once";
    // At 20 a second a hit takes 10. This tick takes 10 for each id, 90 to 70; counting all three
    // areas would leave 60.
    Damage("mg_other_burn", 20, 1, {0.0f, 0.3f});
    Ticks(1);
    EXPECT_EQ(monster->Hp(), 70) << "two ids: twice";
}

TEST_F(AreaMagicsTest, ADebuffLastsItsDurationPastTheLastTickThatSawTheTarget) {
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    RegisterMagic("mg_slow", {{"class", "AreaDebuffMagic"}, {"radius", 1.0}, {"isPermanent", true},
                              {"debuffMoveRatio", 30}, {"debuffDelayValue", 15}, {"duration", 3.0}});
    AreaDebuffMagic* area = Create<AreaDebuffMagic>("mg_slow", Team::Player, {0.0f, 0.0f});
    ASSERT_NE(area, nullptr);
    Ticks(4);
    StatusEffect* move = EffectOf(*monster, "ef_debuff_move");
    StatusEffect* delay = EffectOf(*monster, "ef_debuff_delay");
    ASSERT_NE(move, nullptr);
    ASSERT_NE(delay, nullptr);
    // The row gives the slowdown as a positive 30 and the effect stores it negated. The delay
    // keeps its sign, since a longer delay is already the slower attack.
    EXPECT_EQ(move->moveRatio, -30);
    EXPECT_EQ(delay->delay, 15);
    EXPECT_EQ(move->ActorId, "mg_slow");
    EXPECT_GT(move->remainTime, 2.5f) << "kept alive while inside";
    MoveTo(*monster, {8.0f, 0.0f});
    // More than 2.5 s were left when the unit moved out, and nothing renews the effect out there,
    // so it outlives this run. The further second makes 3.5 s in all, past the duration of 3 s.
    Run(2.5f);
    EXPECT_NE(EffectOf(*monster, "ef_debuff_move"), nullptr) << "the last tick that saw it was at most 0.5 s ago";
    Run(1.0f);
    EXPECT_EQ(EffectOf(*monster, "ef_debuff_move"), nullptr) << "gone 3 s after the last tick that saw it";
}

TEST_F(AreaMagicsTest, AParameterReadingZeroKeepsTheValueTheMagicHad) {
    // Only the move ratio has both a plain value and a parameter. The delay ratio and the duration
    // have a parameter alone, so they show that a named parameter does get read.
    RegisterMagic("mg_slow_param", {{"class", "AreaDebuffMagic"}, {"radius", 1.0}, {"debuffMoveRatio", 25},
                                    {"debuffMoveRatioParam", {{"id", ""}}},
                                    {"debuffDelayRatioParam", {{"id", "mg_slow_field_delay_ratio"}}},
                                    {"durationParam", {{"id", "mg_slow_field_duration"}}}});
    AreaDebuffMagic* area = Create<AreaDebuffMagic>("mg_slow_param", Team::Player, {0.0f, 0.0f});
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->debuffMoveRatio, 25);
    EXPECT_EQ(area->debuffDelayRatio, Parameter("mg_slow_field_delay_ratio").IntValue());
    EXPECT_EQ(area->duration, static_cast<float>(Parameter("mg_slow_field_duration").IntValue()));
}

TEST_F(AreaMagicsTest, BuffsOfOneIdNeverStackTheStrongestWins) {
    GameEntity* tower = Building(Team::Player, {0.0f, 0.0f});
    // Two different magic ids that write the same effects on the tower: what must not stack is
    // decided by the id of the effect, not by that of the magic.
    for (const auto& [id, value] : {std::pair{"mg_buff_10", 10}, {"mg_buff_20", 20}}) {
        RegisterMagic(id, {{"class", "AreaBuffMagic"}, {"radius", 1.5}, {"isPermanent", true},
                           {"buffAttValue", value}, {"buffDelayValue", value}, {"duration", 1.0}});
        ASSERT_NE(Create<AreaBuffMagic>(id, Team::Player, {0.1f, 0.0f}), nullptr);
    }
    Ticks(1);
    StatusEffect* attack = EffectOf(*tower, "ef_buff_attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->att, 20) << "not 30";
    EXPECT_EQ(EffectOf(*tower, "ef_buff_delay")->delay, -20) << "a faster attack is stored negative";
    EXPECT_EQ(EffectOf(*tower, "ef_buff_def"), nullptr) << "no value, no effect";
}

TEST_F(AreaMagicsTest, IgnoringLargeTargetsPassesOverLargeUnits) {
    PlainUnit* large = Unit(Team::Player, {0.2f, 0.0f}, MasterUnitType::Large);
    PlainUnit* small = Unit(Team::Player, {-0.2f, 0.0f});
    // One flag has to hold back both the attack buff and the recovery. The small unit, at the same
    // distance from the centre, proves that the area did work.
    RegisterMagic("mg_buff", {{"class", "AreaBuffMagic"}, {"radius", 1.0}, {"isPermanent", true},
                              {"ignoreLargeTarget", true}, {"buffAttValue", 10}, {"recoverValue", 5}, {"duration", 1.0}});
    ASSERT_NE(Create<AreaBuffMagic>("mg_buff", Team::Player, {0.0f, 0.0f}), nullptr);
    Ticks(1);
    EXPECT_EQ(EffectOf(*large, "ef_buff_attack"), nullptr);
    EXPECT_EQ(EffectOf(*large, "ef_hp_recover"), nullptr);
    EXPECT_NE(EffectOf(*small, "ef_buff_attack"), nullptr);
    EXPECT_EQ(EffectOf(*small, "ef_hp_recover")->hpRecover, 5);
}

TEST_F(AreaMagicsTest, ASealStopsAndKeepsAliveTheEnemyAndHasItsOwnHp) {
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    RegisterMagic("mg_seal", {{"class", "AreaSealMagic"}, {"radius", 1.0}, {"isPermanent", true}, {"defaultTeam", 1},
                              {"hp", {{"id", "mg_seal_area_hp"}}}, {"def", {{"id", "mg_seal_area_def"}}}});
    // Created for the monsters, while the row's default team is the player's. If the creator's
    // team won, the monster would be an ally of the seal and not its enemy.
    AreaSealMagic* seal = Create<AreaSealMagic>("mg_seal", Team::Monster, {0.0f, 0.0f});
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->Team, Team::Player) << "the default team wins over the creator's";
    EXPECT_EQ(seal->baseProperty.hpMax, Parameter("mg_seal_area_hp").IntValue());
    Ticks(1);
    EXPECT_TRUE(monster->property.isAttackDisabled);
    EXPECT_TRUE(monster->property.isImmortal);
    MoveTo(*monster, {8.0f, 0.0f});
    // The effect runs on for a second after the last tick that saw the unit, so 1.5 s is enough
    // wherever within a tick it left.
    Run(1.5f);
    EXPECT_FALSE(monster->property.isAttackDisabled) << "one second after it leaves";
}

TEST_F(AreaMagicsTest, ADebuffAndRecoverAreaHealsItsTeamForOneSecondPastEachTick) {
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    PlainUnit* player = Unit(Team::Player, {-0.2f, 0.0f});
    // Default team 2 is the monsters'. The row does not set isPermanent, and the area's time comes
    // from lifetimeParam.
    RegisterMagic("mg_spring", {{"class", "AreaDebuffAndRecoverMagic"}, {"radius", 1.0}, {"defaultTeam", 2},
                                {"debuffMoveRatio", 20}, {"duration", 5.0},
                                {"hpRecoverParam", {{"id", "mg_toxic_spring_hp_recover"}}},
                                {"lifetimeParam", {{"id", "mg_toxic_spring_lifetime"}}}});
    AreaDebuffAndRecoverMagic* spring = Create<AreaDebuffAndRecoverMagic>("mg_spring", Team::None, {0.0f, 0.0f});
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->RemainTime, Parameter("mg_toxic_spring_lifetime").FloatValue());
    Ticks(1);
    EXPECT_EQ(EffectOf(*player, "ef_debuff_move")->moveRatio, -20) << "the Monster area slows the player";
    StatusEffect* heal = EffectOf(*monster, "ef_hp_recover");
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->hpRecover, Parameter("mg_toxic_spring_hp_recover").IntValue());
    // The heal lasts its own second at most, not the 5 s that the row gives as duration.
    EXPECT_LE(heal->remainTime, 1.0f);
}

} // namespace
