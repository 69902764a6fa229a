/*
 * Drives GameUnit objects made by hand through the checks that GameEntity and its helper records
 * offer. NewUnit supplies a unit with 10 hit points, and each test then sets flags, ids, teams or
 * stats directly and reads the derived answers. Stored references such as targets and attack
 * records are tested by changing EntityId after they were taken, since that is how a reused object
 * shows itself.
 */
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "platform/scene/GameObject.h"

namespace {

using Team = GameEntity::TeamType;

class GameEntityTest : public testsupport::EngineTest {
protected:
    GameUnit* NewUnit(MasterUnitType type = MasterUnitType::Small) {
        auto* unit = platform::GameObject::Create("unit")->AddComponent<GameUnit>();
        unit->unitType = type;
        // The base record needs hit points above 0, because a base hp of 0 makes a unit
        // permanently immortal, as the ratio test below shows.
        unit->baseProperty.hp = unit->baseProperty.hpMax = 10;
        unit->property = unit->baseProperty;
        return unit;
    }
};

} // namespace

TEST_F(GameEntityTest, TheDerivedQueriesFollowTheStateFlags) {
    GameUnit* unit = NewUnit();
    unit->Activate();
    EXPECT_TRUE(unit->CanBeHit());
    EXPECT_TRUE(unit->CanBeTarget());
    EXPECT_TRUE(unit->CanBehave());
    EXPECT_TRUE(unit->CanFusion());
    const struct {
        // A pointer to member lets one loop raise each flag in turn. The flag is lowered again at
        // the end of the round, so no case sees the flag of another.
        bool GameEntity::*flag;
        bool hit, target, behave;
    } cases[] = {{&GameEntity::IsCreating, false, false, false},  {&GameEntity::IsDirecting, false, false, false},
                 {&GameEntity::IsBluePrint, false, false, false}, {&GameEntity::IsDead, false, false, false},
                 {&GameEntity::IsTargetExcepted, true, false, true}, {&GameEntity::IsBuilding, true, true, false},
                 {&GameEntity::IsAirDrop, true, true, false}};
    for (const auto& c : cases) {
        unit->*c.flag = true;
        EXPECT_EQ(unit->CanBeHit(), c.hit);
        EXPECT_EQ(unit->CanBeTarget(), c.target);
        EXPECT_EQ(unit->CanBehave(), c.behave);
        // Fusion is refused under each flag of the table, even IsTargetExcepted, which still lets
        // the unit be hit and behave.
        EXPECT_FALSE(unit->CanFusion());
        unit->*c.flag = false;
    }
    // Comes last because the flag is not restored.
    unit->IsValid = false;
    EXPECT_FALSE(unit->CanBeHit());
}

TEST_F(GameEntityTest, OnlySmallAndHerdUnitsFuseAndOnlyOnce) {
    for (const auto& [type, fuses] : {std::pair{MasterUnitType::Small, true}, {MasterUnitType::Herd, true},
                                      {MasterUnitType::Large, false}, {MasterUnitType::Boss, false}}) {
        GameUnit* unit = NewUnit(type);
        unit->Activate();
        EXPECT_EQ(unit->CanFusion(), fuses) << static_cast<int>(type);
        // The fusion mark alone refuses a further fusion, also for the types that fused a line
        // earlier.
        unit->IsFusion = true;
        EXPECT_FALSE(unit->CanFusion());
    }
}

TEST_F(GameEntityTest, ImmortalityAndRatiosReadTheRecords) {
    GameUnit* unit = NewUnit();
    // Dividing by this maximum has no meaning, so the ratio must be chosen rather than computed: 0
    // of 0 reads as 1.
    unit->property.hpMax = 0;
    unit->property.hp = 0;
    EXPECT_EQ(unit->HpRatio(), 1.0f) << "a maximum of 0 reads full";
    EXPECT_EQ(unit->ShieldRatio(), 1.0f);
    EXPECT_FALSE(unit->IsImmortal());
    unit->property.isImmortal = true;
    EXPECT_TRUE(unit->IsImmortal());
    unit->property.isImmortal = false;
    // Permanent immortality is read from the base record and does not need the isImmortal flag,
    // which was just cleared.
    unit->baseProperty.hp = 0;
    EXPECT_TRUE(unit->IsImmortalPermanently());
    EXPECT_TRUE(unit->IsImmortal());
}

TEST_F(GameEntityTest, RangedMeansAboveTheStandardRangeOfItsSize) {
    const struct {
        MasterUnitType type;
        int range;
        // The limit itself counts as ranged: 100 for Small, 200 for Large and Boss.
        bool ranged;
    } cases[] = {{MasterUnitType::Small, 99, false}, {MasterUnitType::Small, 100, true},
                 {MasterUnitType::Large, 199, false}, {MasterUnitType::Large, 200, true},
                 {MasterUnitType::Boss, 200, true}};
    for (const auto& c : cases) {
        GameUnit* unit = NewUnit(c.type);
        unit->baseProperty.range = c.range;
        // IsRanged and RealRange are read after this call because the range was written to the
        // base record. A range of 199 gives a RealRange of 1.99.
        unit->RecalculateProperty();
        EXPECT_EQ(unit->IsRanged, c.ranged) << c.range;
        EXPECT_FLOAT_EQ(unit->RealRange, static_cast<float>(c.range) * 0.01f);
    }
}

TEST_F(GameEntityTest, AStoredTargetCountsOnlyWhileItCarriesTheSameId) {
    GameUnit* unit = NewUnit();
    unit->Activate();
    unit->EntityId = 7;
    // The target keeps the id 7 beside the entity, and validity compares the two. The pointer
    // alone would still look good after the object is reused.
    GameEntity::BehaviourTargetInfo target = GameEntity::BehaviourTargetInfo::Of(unit);
    EXPECT_EQ(target.type, GameEntity::BehaviourTargetType::Entity);
    EXPECT_TRUE(target.IsEntityValid());
    unit->EntityId = 8;  // the pooled object reused
    EXPECT_FALSE(target.IsEntityValid());
    // Check clears a stale target to None with id -1, whereas IsEntityValid just answers the
    // question.
    target.Check();
    EXPECT_EQ(target.type, GameEntity::BehaviourTargetType::None);
    EXPECT_EQ(target.entityId, -1);
    EXPECT_EQ(GameEntity::BehaviourTargetInfo::Of(static_cast<GameEntity*>(nullptr)).type,
              GameEntity::BehaviourTargetType::None);

    // Without a source entity there is no fusion, even though a variant is named.
    const GameEntity::FusionInfo fromInvalid(nullptr, "ice");
    EXPECT_FALSE(fromInvalid.isFusion);
    unit->isRage = true;
    const GameEntity::FusionInfo fused(unit, "ice");
    EXPECT_TRUE(fused.isFusion);
    EXPECT_TRUE(fused.isRage);
    EXPECT_EQ(fused.fxVariants, "ice");
}

TEST_F(GameEntityTest, AReusedEntityNoLongerCallsThePreviousDeathSubscribers) {
    GameUnit* unit = NewUnit();
    int deaths = 0;
    // The handle stays in scope to the end of the test, so the count stopping at 1 is due to the
    // entity's reset and not to the handle being destroyed.
    auto subscription = unit->OnDieEntity().Subscribe([&](GameEntity&) { ++deaths; });
    unit->Activate();
    unit->Die(false);
    unit->Die(false);
    EXPECT_EQ(deaths, 1) << "dies once";
    // Deactivate followed by OnRemoved takes the unit through its removal. Afterwards the grid
    // point, the death flag and the death subscribers are reset, so the second life starts clean.
    unit->Deactivate();
    unit->OnRemoved();
    EXPECT_EQ(unit->gridPoint, OrvAsset::Point::min);
    EXPECT_FALSE(unit->IsDead);
    unit->Activate();
    unit->Die(false);
    EXPECT_EQ(deaths, 1);
}

TEST_F(GameEntityTest, TheTeamsAreEnemiesOnlyAcrossPlayerAndMonster) {
    EXPECT_EQ(GameEntity::GetTargetTeam(Team::Player), Team::Monster);
    EXPECT_EQ(GameEntity::GetTargetTeam(Team::Monster), Team::Player);
    EXPECT_EQ(GameEntity::GetTargetTeam(Team::None), Team::None);
    GameUnit* a = NewUnit();
    GameUnit* b = NewUnit();
    a->Team = Team::Player;
    b->Team = Team::Monster;
    EXPECT_TRUE(a->IsEnemy(*b));
    b->Team = Team::None;
    // A unit of team None has no enemies, which matches None mapping to itself above.
    EXPECT_FALSE(a->IsEnemy(*b));
}

TEST_F(GameEntityTest, SwitchedOnTestValuesReplaceTheConfiguredStats) {
    GameEntityProperty record;
    record.hp = 10;
    record.att = 5;
    record.ApplyTestProperty(nullptr);
    EXPECT_EQ(record.hp, 10);
    GameTestPropertyInfo info;
    // Each entry is a switch and a value. The att entry is switched off, so its 1 is ignored and 5
    // remains.
    info.property.hp = {true, 99};
    info.property.att = {false, 1};
    info.property.rage = {true, 30};
    record.ApplyTestProperty(&info);
    EXPECT_EQ(record.hp, 99);
    EXPECT_EQ(record.att, 5);
    EXPECT_EQ(record.rage, 30);
}

TEST_F(GameEntityTest, AnAttackRecordFromAnAttackerTakesItsNumbersAndOpposingTeam) {
    GameUnit* attacker = NewUnit();
    attacker->Team = Team::Monster;
    attacker->Activate();
    attacker->property.att = 12;
    attacker->property.critical = 100;
    // The record takes this id when it is made, and IsAttackerValid later compares it with the
    // attacker's current one.
    attacker->EntityId = 4;
    const GameAttackInfo record = GameAttackInfo::FromAttacker(*attacker, nullptr, nullptr);
    EXPECT_EQ(record.targetTeam, Team::Player);
    EXPECT_EQ(record.att, 12);
    EXPECT_TRUE(record.isCritical) << "a chance of 100 always rolls";
    EXPECT_FALSE(record.isStun);
    EXPECT_TRUE(record.IsAttackerValid());
    attacker->EntityId = 5;
    EXPECT_FALSE(record.IsAttackerValid()) << "the attacker's object was reused";
}
