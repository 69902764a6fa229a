/*
 * Checks the skills that act when their unit dies, by firing bullets, leaving magics, splitting,
 * exploding, summoning or helping allies, and one that swaps its unit for another. A test gives a
 * unit the skill as JSON text and calls Die, whose argument says whether it was a suicide. Bullets
 * are noted as they are fired, in static lists shared by all tests and cleared where a count
 * matters. What a bullet leaves behind exists only after the battle has advanced far enough for it
 * to land, whereas skills without bullets have done their work when Die returns.
 */
#include "battle/skills/DeathSkillFixture.h"

#include <cmath>

#include "battle/skills/DeathAllySkills.h"
#include "battle/skills/DeathFireSkill.h"
#include "battle/skills/DeathSkills.h"
#include "battle/skills/UnitSpawnSkills.h"

namespace {

using Team = GameEntity::TeamType;

// Each axis is compared on its own, so the tolerance is a square around the point and includes its
// edge.
bool Near(platform::Vector2 a, platform::Vector2 b, float tolerance = 1e-3f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

} // namespace

// Type 1 fires at the four neighbouring cells, in the order up, down, left, right, and ignores the
// count of 7. Type 2 fires as many as the count, here none, and type 0 fires nothing even with a
// count of 3.
TEST_F(DeathSkillTest, DeathFireFiresByItsFiringType) {
    struct Case {
        const char* text;
        std::vector<platform::Vector2> aims;
    };
    const Case cases[] = {
        {R"({"id":"sk_death_fire","firingType":1,"bulletId":"bt_skill_fast","count":7})",
         {{0, 1}, {0, -1}, {-1, 0}, {1, 0}}},
        {R"({"id":"sk_death_fire","firingType":2,"bulletId":"bt_skill_fast","count":0,"maxRange":2})", {}},
        {R"({"id":"sk_death_fire","firingType":0,"bulletId":"bt_skill_fast","count":3})", {}},
    };
    for (const Case& c : cases) {
        AimedSkillBullet::aims.clear();
        PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 0.0f});
        ASSERT_NE(Add(unit, c.text), nullptr) << c.text;
        unit->Die(false);
        ASSERT_EQ(AimedSkillBullet::aims.size(), c.aims.size()) << c.text;
        for (size_t i = 0; i < c.aims.size(); ++i) EXPECT_TRUE(Near(AimedSkillBullet::aims[i], c.aims[i])) << i;
    }
}

TEST_F(DeathSkillTest, DeathFireSpreadAimsWithinItsBandAndCarriesItsShareOfAttack) {
    // The share is taken from an attack of 101, chosen so that half of it lies exactly between two
    // whole numbers.
    attacker->baseProperty.att = attacker->OriginalAtt = 101;
    attacker->RecalculateProperty();
    ASSERT_NE(Add(attacker, R"({"id":"sk_death_fire","firingType":2,"bulletId":"bt_skill_fast","count":12,)"
                            R"("minRange":1.0,"maxRange":2.0,"attRatio":50,"pen":3,"attType":2})"),
              nullptr);
    // Taken before the death, since the aims are measured from where the unit stood.
    const platform::Vector2 at = attacker->position;
    attacker->Die(false);
    ASSERT_EQ(AimedSkillBullet::aims.size(), 12u);
    for (const platform::Vector2 aim : AimedSkillBullet::aims) {
        const float distance = std::hypot(aim.x - at.x, aim.y - at.y);
        // The small allowance covers float rounding at the two edges of the band.
        EXPECT_GE(distance, 1.0f - 1e-4f);
        EXPECT_LE(distance, 2.0f + 1e-4f);
    }
    const GameAttackInfo& record = AimedSkillBullet::records.front();
    EXPECT_EQ(record.att, 50) << "50.5 rounds to the even 50";
    EXPECT_EQ(record.pen, 3);
    EXPECT_EQ(record.attType, MasterAttackType::Energy);
    EXPECT_EQ(record.targetTeam, Team::Monster);
    EXPECT_EQ(record.actorId, "bd_test");
    // The record outlives the dead unit, so it names it by actor id and holds no reference to it.
    EXPECT_EQ(record.attacker.Get(), nullptr);
}

TEST_F(DeathSkillTest, DeathFireLeavesAnEmptyMagicWhereEachBulletEndsButNoneOnABlockedSnappedCell) {
    for (const bool snap : {false, true}) {
        PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 0.0f});
        // Stands on the right-hand one of the four cells aimed at. Only a snapped magic minds it,
        // which makes 3 magics with snapping and 4 without.
        TestBuilding* blocker = Building(Team::Player, {1.0f, 0.0f});
        ASSERT_NE(Add(unit, std::string(R"({"id":"sk_death_fire","firingType":1,"bulletId":"bt_skill_fast",)") +
                                R"("magicId":"mg_skill_empty","magicDuration":3.0,"snap":)" + (snap ? "true}" : "false}")),
                  nullptr);
        unit->Die(false);
        Advance(0.2f);
        const std::vector<IGameMagic*> made = Magics("mg_skill_empty");
        EXPECT_EQ(made.size(), snap ? 3u : 4u);
        for (IGameMagic* magic : made) {
            EXPECT_NE(dynamic_cast<EmptyMagic*>(magic), nullptr);
            EXPECT_EQ(magic->Team, Team::Player);
            EXPECT_EQ(magic->ActorId, "bd_test");
            // The time runs from the moment the bullet lands, and the 0.2 s advanced may already
            // be partly used up, hence the wide tolerance.
            EXPECT_NEAR(dynamic_cast<GameMagic*>(magic)->RemainTime, 3.0f, 0.25f);
            // Left alive, the first pass's magics would be counted in the second.
            magic->Deactivate();
        }
        blocker->Deactivate();
        Sweep();
    }
}

// The same skill sets up whichever magic class the id stands for: a damage magic takes a share of
// the dead unit's attack, a buff magic takes its move value and effect time.
TEST_F(DeathSkillTest, DeathFireMagicKindsAndOnHitDebuffs) {
    PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 0.0f});
    unit->baseProperty.att = unit->OriginalAtt = 100;
    unit->RecalculateProperty();
    ASSERT_NE(Add(unit, R"({"id":"sk_death_fire","firingType":1,"bulletId":"bt_skill_fast","magicId":"mg_skill_dmg",)"
                        R"("magicDps":30,"magicDuration":2.0})"),
              nullptr);
    unit->Die(false);
    Advance(0.1f);
    const std::vector<IGameMagic*> damage = Magics("mg_skill_dmg");
    ASSERT_EQ(damage.size(), 4u);
    EXPECT_EQ(dynamic_cast<AreaDamageMagic*>(damage.front())->dmg, 30) << "30 % of the attack of 100";

    PlainUnit* mover = MakeUnit(Team::Player, {3.0f, 3.0f});
    ASSERT_NE(Add(mover, R"({"id":"sk_death_fire","firingType":1,"bulletId":"bt_skill_fast","magicId":"mg_skill_buff",)"
                         R"("magicEffectDuration":1.5,"magicBuffMoveValue":40,"magicDuration":2.0})"),
              nullptr);
    mover->Die(false);
    Advance(0.1f);
    const std::vector<IGameMagic*> buffs = Magics("mg_skill_buff");
    ASSERT_EQ(buffs.size(), 4u);
    EXPECT_EQ(dynamic_cast<AreaBuffMagic*>(buffs.front())->buffMoveValue, 40);
    // This is the time of the effect the magic hands out, 1.5 s, and not the 2 s the magic itself
    // lies there.
    EXPECT_FLOAT_EQ(dynamic_cast<AreaBuffMagic*>(buffs.front())->duration, 1.5f);
}

TEST_F(DeathSkillTest, DeathFireStunReplacesTheTimeLeftAndDebuffsKeepTheStronger) {
    GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_skill_hit", [](platform::GameObject& root) {
        auto* bullet = root.AddComponent<AimedSkillBullet>();
        bullet->type = MasterBulletType::Point;
        bullet->speed = 1000.0f;
        // Wide enough to hit the victim at (0, 1), where one bullet lands, but not from the other
        // three cells, the nearest of which is about 1.41 away. The victim is therefore hit by one
        // bullet only.
        bullet->range = 0.6f;
        bullet->deadTime = 0.0f;
    });
    PlainUnit* victim = Findable(Team::Monster, {0.0f, 1.0f});
    // The two effects held beforehand show the two rules: the stun's 5 s are cut to the new 1 s,
    // whereas the stronger slow of -50 keeps its value and has its 0.5 s raised to 4 s.
    manager->FindOrAddEffect<StunEffect>(victim, "ef_stun", [](StunEffect& e) { e.remainTime = 5.0f; });
    manager->FindOrAddEffect<StatusEffect>(victim, "ef_debuff_move", [](StatusEffect& e) {
        e.moveRatio = -50;
        e.remainTime = 0.5f;
    });
    PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 0.0f});
    ASSERT_NE(Add(unit, R"({"id":"sk_death_fire","firingType":1,"bulletId":"bt_skill_hit","stun":1.0,)"
                        R"("debuffMove":20,"debuffDelay":15,"debuffDuration":4})"),
              nullptr);
    unit->Die(false);
    Advance(0.1f);
    StunEffect* stun = Effect<StunEffect>(victim, "ef_stun");
    ASSERT_NE(stun, nullptr);
    EXPECT_LT(stun->remainTime, 1.0f) << "replaced, though shorter";
    EXPECT_EQ(Effect(victim, "ef_debuff_move")->moveRatio, -50);
    EXPECT_GT(Effect(victim, "ef_debuff_move")->remainTime, 3.5f);
    // Nothing was held under this id, so the bullet's own value goes in as it is.
    EXPECT_EQ(Effect(victim, "ef_debuff_delay")->delayRatio, 15);
    EXPECT_EQ(Effect(victim, "ef_debuff_delay")->ActorId, "bd_test");
}

// The pooled skill is handed to a monster before the first side's bullets end: their magics still belong to
// the side that fired them and are credited to its actor.
TEST_F(DeathSkillTest, DeathFireBulletsKeepTheirSideWhenTheSkillIsReusedMeanwhile) {
    // The slow bullet needs about a second for its one unit of way, which leaves time to hand the
    // skill on while it flies.
    const std::string text = R"({"id":"sk_death_fire","firingType":1,"bulletId":"bt_skill_slow",)"
                             R"("magicId":"mg_skill_dmg","magicDps":20,"magicDuration":5.0})";
    PlainUnit* tower = MakeUnit(Team::Player, {0.0f, 0.0f});
    tower->baseProperty.att = tower->OriginalAtt = 100;
    tower->RecalculateProperty();
    GameSkill* first = Add(tower, text);
    ASSERT_NE(first, nullptr);
    tower->Die(false);
    PlainUnit* monster = MakeUnit(Team::Monster, {4.0f, 3.0f});
    // An attack far from the tower's makes a mix-up visible: 20 % of 500 would be 100 instead of
    // the 20 expected.
    monster->baseProperty.att = monster->OriginalAtt = 500;
    monster->RecalculateProperty();
    // The pool must give back the very same object, or the test would prove nothing about reuse.
    ASSERT_EQ(Add(monster, text), first) << "the same pooled copy";
    ASSERT_TRUE(Magics("mg_skill_dmg").empty()) << "the slow bullets are still flying";
    // Long enough for the bullets to land and short of the magics' 5 s. The monster is still
    // alive, so all four magics come from the tower.
    Advance(1.5f);
    const std::vector<IGameMagic*> made = Magics("mg_skill_dmg");
    ASSERT_EQ(made.size(), 4u);
    for (IGameMagic* magic : made) {
        EXPECT_EQ(magic->Team, Team::Player);
        EXPECT_EQ(magic->ActorId, "bd_test");
        EXPECT_EQ(dynamic_cast<AreaDamageMagic*>(magic)->dmg, 20) << "20 % of the tower's attack";
    }
}

// Snapping moves the magic to the centre of its cell, and a cell holds one magic of an id. The
// first death at (0.2, 0.1) and the second at (-0.2, 0) both come to (0, 0), so the second only
// sets the time back to its full 4 s.
TEST_F(DeathSkillTest, DeathMagicMakesOneMagicAndSnapRefreshesTheOneOnItsCell) {
    const std::string both = R"({"id":"sk_death_magic","magicId":"mg_skill_buff","snap":true,"buffMoveValue":10,)"
                             R"("debuffMoveValue":20,"duration":4,"effectDuration":2})";
    PlainUnit* first = MakeUnit(Team::Monster, {0.2f, 0.1f});
    ASSERT_NE(Add(first, both), nullptr);
    first->Die(false);
    std::vector<IGameMagic*> made = Magics("mg_skill_buff");
    ASSERT_EQ(made.size(), 1u) << "the buff magic only";
    auto* buff = dynamic_cast<AreaBuffMagic*>(made.front());
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(Near(buff->position, {0.0f, 0.0f})) << "on the cell's centre";
    EXPECT_EQ(buff->buffMoveValue, 10);
    // The 2 s are those of the effect on a unit; the magic's own 4 s are in its remaining time.
    EXPECT_FLOAT_EQ(buff->duration, 2.0f);
    // Lets the first magic run down to about 3 s, so that the later 4 s can only come from a
    // refresh.
    Advance(1.0f);
    EXPECT_LT(buff->RemainTime, 3.5f);

    PlainUnit* second = MakeUnit(Team::Monster, {-0.2f, 0.0f});
    ASSERT_NE(Add(second, both), nullptr);
    second->Die(false);
    made = Magics("mg_skill_buff");
    ASSERT_EQ(made.size(), 1u) << "refreshed, not stacked";
    // The pointer from the first death is still the live magic, which shows it was renewed in
    // place.
    EXPECT_FLOAT_EQ(buff->RemainTime, 4.0f);

    PlainUnit* debuffer = MakeUnit(Team::Monster, {3.0f, 2.0f});
    ASSERT_NE(Add(debuffer, R"({"id":"sk_death_magic","magicId":"mg_skill_debuff","debuffMoveRatio":25,"duration":3})"),
              nullptr);
    debuffer->Die(false);
    ASSERT_EQ(Magics("mg_skill_debuff").size(), 1u);
    EXPECT_EQ(dynamic_cast<AreaDebuffMagic*>(Magics("mg_skill_debuff").front())->debuffMoveRatio, 25);
}

// The lower bound holds for each axis by itself: from 1 to 1 only the four diagonal cells qualify,
// and (1, 0) does not. From 0 the whole square of 9 cells is open, the middle one included.
TEST_F(DeathSkillTest, FissionPicksCellsOfItsRing) {
    struct Case {
        int rangeMin, rangeMax;
        std::function<bool(int, int)> allowed;
    };
    const Case cases[] = {
        {1, 1, [](int i, int j) { return std::abs(i) == 1 && std::abs(j) == 1; }},
        {0, 1, [](int i, int j) { return std::abs(i) <= 1 && std::abs(j) <= 1; }},
    };
    for (const Case& c : cases) {
        AimedSkillBullet::aims.clear();
        PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 0.0f});
        ASSERT_NE(Add(unit, R"({"id":"sk_death_fission","count":40,"bulletId":"bt_skill_fast","monsterId":"mo_crawler",)"
                            R"("rangeMin":)" + std::to_string(c.rangeMin) + R"(,"rangeMax":)" +
                                std::to_string(c.rangeMax) + "}"),
                  nullptr);
        unit->Die(false);
        ASSERT_EQ(AimedSkillBullet::aims.size(), 40u);
        bool ownCell = false;
        for (const platform::Vector2 aim : AimedSkillBullet::aims) {
            // An aim can lie a little beside the cell's centre, so it is rounded to get the cell
            // back.
            const int i = static_cast<int>(std::lround(aim.x));
            const int j = static_cast<int>(std::lround(aim.y));
            EXPECT_TRUE(c.allowed(i, j)) << i << "," << j;
            ownCell = ownCell || (i == 0 && j == 0);
        }
        EXPECT_EQ(ownCell, c.rangeMin == 0) << "the whole square holds the body's own cell";
        // The bullets only carry the monsters, so their record has no attack.
        EXPECT_EQ(AimedSkillBullet::records.back().att, 0);
        Sweep();
    }
}

TEST_F(DeathSkillTest, FissionPlacesItsMonstersWhereTheBulletsEnd) {
    PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 0.0f});
    ASSERT_NE(Add(unit, R"({"id":"sk_death_fission","count":2,"bulletId":"bt_skill_fast","monsterId":"mo_crawler",)"
                        R"("rangeMin":1,"rangeMax":2})"),
              nullptr);
    // Counted with the unit itself, which is why its death takes one off before the two new
    // monsters are added.
    const int before = manager->EnemyUnitCount();
    unit->Die(false);
    // The monsters appear when the bullets land, not at the moment of death.
    Advance(0.2f);
    EXPECT_EQ(manager->EnemyUnitCount(), before - 1 + 2);
}

TEST_F(DeathSkillTest, FissionWithoutAQualifyingCellAimsAtItsOwnCell) {
    // Off the stand-in stage's ground: no cell around qualifies.
    PlainUnit* unit = MakeUnit(Team::Monster, {40.0f, 30.0f});
    ASSERT_NE(Add(unit, R"({"id":"sk_death_fission","count":3,"bulletId":"bt_skill_fast","monsterId":"mo_crawler",)"
                        R"("rangeMin":1,"rangeMax":2})"),
              nullptr);
    unit->Die(false);
    // The full count is fired even when no cell qualifies, so the monsters are not lost.
    ASSERT_EQ(AimedSkillBullet::aims.size(), 3u);
    for (const platform::Vector2 aim : AimedSkillBullet::aims) {
        // The offset can go either way on each axis, so only its size is checked.
        EXPECT_NEAR(std::fabs(aim.x - 40.0f), GameManager::BUILDING_SIDE_OFFSET, 1e-4f) << "beside its own cell";
        EXPECT_NEAR(std::fabs(aim.y - 30.0f), GameManager::BUILDING_SIDE_OFFSET, 1e-4f);
    }
}

// Each mode limits the skill to one kind of death: with the first it fires only on a suicide, with
// the second only on any other death. The four cases cover both modes with both kinds.
TEST_F(DeathSkillTest, FissionSuicideModes) {
    struct Case {
        const char* mode;
        bool isSuicide;
        bool fires;
    };
    for (const Case& c : {Case{"suicideMode", false, false}, Case{"suicideMode", true, true},
                          Case{"noSuicideMode", true, false}, Case{"noSuicideMode", false, true}}) {
        AimedSkillBullet::aims.clear();
        PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 0.0f});
        ASSERT_NE(Add(unit, std::string(R"({"id":"sk_death_fission","count":1,"bulletId":"bt_skill_fast",)") +
                                R"("rangeMax":1,")" + c.mode + R"(":true})"),
                  nullptr);
        unit->Die(c.isSuicide);
        EXPECT_EQ(AimedSkillBullet::aims.size(), c.fires ? 1u : 0u) << c.mode << " " << c.isSuicide;
        Sweep();
    }
}

// Half of 1000 is 500, which the cap brings down to 100. Half of 101 is 50.5, under the cap, and
// becomes 50.
TEST_F(DeathSkillTest, DeathBoomCapsItsShareOfMaximumHp) {
    for (const auto& [hpMax, att] : {std::pair{1000, 100}, {101, 50}}) {
        AimedSkillBullet::records.clear();
        PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 0.0f}, MasterUnitType::Small, hpMax);
        ASSERT_NE(Add(unit, R"({"id":"sk_death_boom","bulletId":"bt_skill_fast","attHpRatio":50,"att":0,"maxAtt":100})"),
                  nullptr);
        unit->Die(true);
        ASSERT_EQ(AimedSkillBullet::records.size(), 1u);
        EXPECT_EQ(AimedSkillBullet::records[0].att, att) << hpMax;
        // The blast is aimed at the place where the unit died.
        EXPECT_TRUE(Near(AimedSkillBullet::aims.back(), {0.0f, 0.0f}));
        Sweep();
    }
}

// Numbers written as quoted text have to be read like plain ones, for the attack type as well as
// the values. With no share of hp given, the attack is the flat 200, which the equal cap leaves
// whole.
TEST_F(DeathSkillTest, DeathBoomReadsThePlayerSkillsQuotedText) {
    PlainUnit* decoy = MakeUnit(Team::Player, {0.0f, 0.0f});
    ASSERT_NE(Add(decoy, R"({"id":"sk_death_boom","bulletId":"bt_skill_fast","attType":"1","att":"200",)"
                         R"("maxAtt":"200","pen":"999"})"),
              nullptr);
    decoy->Die(true);
    ASSERT_EQ(AimedSkillBullet::records.size(), 1u);
    EXPECT_EQ(AimedSkillBullet::records[0].att, 200);
    EXPECT_EQ(AimedSkillBullet::records[0].pen, 999);
    EXPECT_EQ(AimedSkillBullet::records[0].attType, MasterAttackType::Physics);
}

// The square has 2 x range + 1 cells on a side: 9 magics for a range of 1, and a single one for 0.
TEST_F(DeathSkillTest, DeathFireAreaCoversItsSquare) {
    for (const auto& [range, count] : {std::pair{1, 9u}, {0, 1u}}) {
        PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 0.0f});
        unit->baseProperty.att = unit->OriginalAtt = 100;
        unit->RecalculateProperty();
        ASSERT_NE(Add(unit, R"({"id":"sk_death_fire_area","mg":"mg_skill_dmg","range":)" + std::to_string(range) +
                                R"(,"dps":50,"dmgMax":40,"duration":3})"),
                  nullptr);
        unit->Die(false);
        // No bullet is involved, so the magics are already there without an advance, and their
        // full 3 s can be compared exactly.
        const std::vector<IGameMagic*> made = Magics("mg_skill_dmg");
        EXPECT_EQ(made.size(), count) << range;
        for (IGameMagic* magic : made) {
            EXPECT_EQ(dynamic_cast<AreaDamageMagic*>(magic)->dmg, 40) << "50 capped at 40";
            EXPECT_FLOAT_EQ(dynamic_cast<GameMagic*>(magic)->RemainTime, 3.0f);
            // Both passes use the same cells, so the first one's magics must be gone before the
            // second is counted.
            magic->Deactivate();
        }
        Sweep();
    }
}

TEST_F(DeathSkillTest, DeathSummonCreatesTheCountOfItsPickAndNothingForAnEmptyList) {
    // Taken before either unit is made, so a unit that comes and dies leaves the count as it was.
    const int before = manager->EnemyUnitCount();
    PlainUnit* empty = MakeUnit(Team::Monster, {0.0f, 0.0f});
    // An empty list has nothing to pick from, and the death must still go through normally.
    ASSERT_NE(Add(empty, R"({"id":"sk_death_summon","dataList":[]})"), nullptr);
    empty->Die(false);
    Sweep();
    EXPECT_EQ(manager->EnemyUnitCount(), before);

    PlainUnit* mother = MakeUnit(Team::Monster, {1.0f, 0.0f});
    // One entry is picked by weight and its whole count is made. With weights of 1 and 0 the pick
    // is certain, so exactly three crawlers come.
    ASSERT_NE(Add(mother, R"({"id":"sk_death_summon","dataList":[{"id":"mo_crawler","count":3,"weight":1.0},)"
                          R"({"id":"mo_swarmling","count":0,"weight":0.0}]})"),
              nullptr);
    mother->Die(false);
    Sweep();
    EXPECT_EQ(manager->EnemyUnitCount(), before + 3);
}

// The unit leaves without dying, so no kill is counted. With a time of 0 the first frame is
// enough.
TEST_F(DeathSkillTest, ChangeUnitReplacesItsMonsterOnTheFirstFrameWithoutAKill) {
    PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 0.0f});
    ASSERT_NE(Add(unit, R"({"id":"sk_change_unit","unitId":"mo_crawler","time":0})"), nullptr);
    const int kills = manager->TotalKillUnitCount();
    // Already includes the unit, so one leaving and one arriving gives the same number.
    const int before = manager->EnemyUnitCount();
    Advance(0.05f);
    // Looked at before the sweep, while the unit that left can still be read.
    EXPECT_FALSE(unit->IsValid);
    EXPECT_FALSE(unit->IsDead) << "left, not killed";
    Sweep();
    EXPECT_EQ(manager->EnemyUnitCount(), before);
    EXPECT_EQ(manager->TotalKillUnitCount(), kills);
}

TEST_F(DeathSkillTest, AllySkillsReachTheLivingAlliesInRange) {
    PlainUnit* near = Findable(Team::Monster, {1.0f, 0.0f}, 100);
    PlainUnit* far = Findable(Team::Monster, {6.0f, 0.0f}, 100);
    PlainUnit* enemy = Findable(Team::Player, {0.0f, 1.0f}, 100);
    // Everyone is brought down to 50 hp first, so that a recovery has room to show and its absence
    // is visible too.
    for (PlainUnit* unit : {near, far, enemy}) unit->ModifyHp(-50, false);
    // One death sets off all three skills. Only the near monster shares the dying one's team and
    // stands within 2 units: the far one fails on distance and the player's unit on its team.
    PlainUnit* dying = Findable(Team::Monster, {0.0f, 0.0f}, 100);
    ASSERT_NE(Add(dying, R"({"id":"sk_death_buff_recover","range":2,"att":7,"def":4,"recover":20,"duration":3.0})"), nullptr);
    ASSERT_NE(Add(dying, R"({"id":"sk_death_invincible","range":2,"duration":2.0})"), nullptr);
    ASSERT_NE(Add(dying, R"({"id":"sk_death_recover","range":2,"recover":5})"), nullptr);
    dying->Die(false);
    // Both recoveries count: 50 left, then 20 and 5 more.
    EXPECT_EQ(near->Hp(), 75);
    EXPECT_EQ(Effect(near, "ef_buff_attack")->att, 7);
    EXPECT_EQ(Effect(near, "ef_buff_def")->def, 4);
    // No frame has passed since the death, so the time is still the full 3 s.
    EXPECT_FLOAT_EQ(Effect(near, "ef_buff_def")->remainTime, 3.0f);
    EXPECT_EQ(Effect(near, "ef_buff_def")->ActorId, "mo_test");
    ASSERT_NE(Effect<ImmortalEffect>(near, "ef_invincibility"), nullptr);
    for (PlainUnit* untouched : {far, enemy}) {
        EXPECT_EQ(untouched->Hp(), 50);
        EXPECT_EQ(Effect(untouched, "ef_buff_attack"), nullptr);
    }
}

// Reads a list of records into the skill's property and writes it back. A count that is left out
// becomes 0.
TEST_F(DeathSkillTest, SummonListsReadThroughTheRecordTable) {
    using P = DeathSummonSkillProperty;
    const P good = DeathSummonSkill::GetProperty(
        R"({"id":"sk_death_summon","dataList":[{"id":"mo_crawler","count":"2","weight":1.5},{"id":"mo_swarmling"}]})");
    ASSERT_EQ(good.dataList.size(), 2u);
    EXPECT_EQ(good.dataList[0].count, 2) << "a quoted number reads as the number";
    EXPECT_FLOAT_EQ(good.dataList[0].weight, 1.5f);
    EXPECT_EQ(good.dataList[1].count, 0);
    // One faulty entry empties the whole list, even with a good one before it. So does an object
    // in place of the list, or an id that is a number; a quoted number is accepted for a count,
    // but not the reverse for an id.
    for (const char* bad : {R"({"id":"sk_death_summon","dataList":[{"id":"mo_crawler"},3]})",
                            R"({"id":"sk_death_summon","dataList":{"id":"mo_crawler"}})",
                            R"({"id":"sk_death_summon","dataList":[{"id":7}]})"}) {
        EXPECT_TRUE(DeathSummonSkill::GetProperty(bad).dataList.empty()) << bad;
    }
    const skillfields::Json written = WriteSkillFields(good);
    EXPECT_EQ(written["dataList"][0]["id"], "mo_crawler");
    // A list cannot be given as a single field value, so asking for it that way yields nothing.
    EXPECT_FALSE(SkillFieldValue(good, "dataList").has_value());
}
