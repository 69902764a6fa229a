/*
 * Creates entities from the bundled templates and master data and checks that they carry the parts
 * battle code relies on. Set-up registers the templates, after which the tests walk the building,
 * wall and monster lists and create each record through the manager. Entities made in those loops
 * are deactivated before the next one is created at the same spot. Two further tests pick single
 * entities, to step the hp bars under the display options and to play a landmark's exit.
 */
#include "battle/manager/EntityFixture.h"

#include <gtest/gtest.h>

#include "battle/entities/GameHpBar.h"
#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "foundation/SpriteAnimation.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/Seeker.h"

namespace {

// The bundled building and unit templates, in place of the fixture's test kinds.
class EntityTemplatesTest : public EntityTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the bundled templates take the place of what it
        // registered. A fatal failure here keeps the test body from running, so no test works with
        // a partly filled registry.
        EntityTest::SetUp();
        std::string error;
        ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
    }
};

} // namespace

TEST_F(EntityTemplatesTest, EveryBundledBuildingLevelAndMonsterHasATemplateOfItsKind) {
    // A building has one status record for each level, so this loop covers levels as well as
    // kinds, and the failure text names both.
    for (const MasterBuildingStatus& status : *MasterData::BuildingStatusList()) {
        const std::string id = status.Id().value_or("");
        GameBuilding* building = manager->CreateBuilding(status, StatusBonusData(), 0, {}, false, false,
                                                         {0.0f, 0.0f, 0.0f}, false, 0, 0);
        ASSERT_NE(building, nullptr) << id << " " << status.Level();
        EXPECT_EQ(building->Id, id);
        EXPECT_EQ(building->idTag, id);
        EXPECT_NE(building->targetCollider.Get(), nullptr) << id;
        building->Deactivate();
    }
    for (const MasterNeutralBuilding& wall : *MasterData::NeutralBuildingList()) {
        // Walls come from a different list and use the overload that takes a neutral building
        // record.
        GameBuilding* building = manager->CreateBuilding(wall, MasterWallExtraType::None, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(building, nullptr) << wall.PlanetId().value_or("") << GameBuilding::NeutralTypeName(wall.Type());
        building->Deactivate();
    }
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        GameUnit* unit = manager->CreateUnit(monster, false, {0.0f, 0.0f, 0.0f}, true);
        ASSERT_NE(unit, nullptr) << monster.Id().value_or("");
        // The boss flag must hold for exactly one id, so this fails both if the queen loses it and
        // if another monster gains it.
        EXPECT_EQ(unit->IsBattleBoss(), monster.Id() == "mo_queen");
        EXPECT_GT(unit->radius, 0.0f);
        unit->Deactivate();
    }
}

TEST_F(EntityTemplatesTest, EveryBundledBuildingWallAndMonsterCarriesAHiddenBarThatItsHitPointsEnable) {
    // A fatal check inside this lambda returns from the lambda alone, so one faulty entity does
    // not stop the loops below from checking the rest.
    const auto check = [](GameEntity* entity, const std::string& what) {
        ASSERT_NE(entity, nullptr) << what;
        auto* bar = dynamic_cast<GameHpBar*>(entity->hpBar.Get());
        ASSERT_NE(bar, nullptr) << what;
        EXPECT_TRUE(bar->GetTransform().IsChildOf(entity->GetTransform())) << what;
        EXPECT_TRUE(bar->HpFill().IsBound() && bar->ShieldFill().IsBound()) << what;
        // Enabled and shown are separate states. A bar is enabled exactly when its entity has hit
        // points, and an enabled bar still starts out hidden.
        EXPECT_EQ(bar->IsEnable(), entity->HpMax() > 0) << what;
        EXPECT_FALSE(bar->IsShown()) << what << ": hidden until its values change";
        entity->Deactivate();
    };
    for (const MasterBuildingStatus& status : *MasterData::BuildingStatusList()) {
        check(manager->CreateBuilding(status, StatusBonusData(), 0, {}, false, false, {0.0f, 0.0f, 0.0f}, false, 0, 0),
              status.Id().value_or("") + " " + std::to_string(status.Level()));
    }
    for (const MasterNeutralBuilding& wall : *MasterData::NeutralBuildingList()) {
        check(manager->CreateBuilding(wall, MasterWallExtraType::None, {0.0f, 0.0f, 0.0f}), "a wall");
    }
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        check(manager->CreateUnit(monster, false, {0.0f, 0.0f, 0.0f}, true), monster.Id().value_or(""));
    }
}

// Walls follow the wall option and every other entity the hit-point option; a switched-off bar (a turret
// powered off) stays hidden under either.
TEST_F(EntityTemplatesTest, WhereHitPointsAreAlwaysShownAnEnabledBarStaysUpWithoutAChange) {
    // The first record of each list is enough here, because the options depend on whether the
    // entity is a wall and not on which one it is.
    const MasterNeutralBuilding& master = *MasterData::NeutralBuildingList()->begin();
    GameBuilding* wall = manager->CreateBuilding(master, MasterWallExtraType::None, {0.0f, 0.0f, 0.0f});
    const MasterBuildingStatus& status = *MasterData::BuildingStatusList()->begin();
    GameBuilding* tower =
        manager->CreateBuilding(status, StatusBonusData(), 0, {}, false, false, {2.0f, 0.0f, 0.0f}, false, 0, 0);
    ASSERT_TRUE(wall != nullptr && tower != nullptr);
    auto* wallBar = dynamic_cast<GameHpBar*>(wall->hpBar.Get());
    auto* towerBar = dynamic_cast<GameHpBar*>(tower->hpBar.Get());
    ASSERT_TRUE(wallBar != nullptr && towerBar != nullptr);
    // Both entities are stepped together in slices of 0.1 s, so the wall and the tower have always
    // seen the same time when their bars are compared.
    const auto run = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            wall->Process(0.1f);
            tower->Process(0.1f);
        }
    };
    // Creation has to be over before the options are tried. The bars staying hidden here also
    // shows that finishing creation does not bring them up.
    run(3.0f);
    ASSERT_FALSE(wall->IsCreating || tower->IsCreating);
    EXPECT_FALSE(wallBar->IsShown() || towerBar->IsShown()) << "no change, no bar";

    manager->IsDisplayWallHpAlways = true;
    // Five seconds pass without any change to the hit points, so a bar still up at the end is held
    // by the option and not by a recent hit.
    run(5.0f);
    EXPECT_TRUE(wallBar->IsShown());
    EXPECT_FALSE(towerBar->IsShown()) << "the wall option is the walls' only";

    manager->IsDisplayHpAlways = true;
    run(0.2f);
    EXPECT_TRUE(towerBar->IsShown());
    // The hit-point option is still on. Being switched off outranks it, and switching the bar on
    // again is enough to bring it back without touching the option.
    towerBar->Set(false);
    run(1.0f);
    EXPECT_FALSE(towerBar->IsShown()) << "switched off";
    towerBar->Set(true);
    run(0.2f);
    EXPECT_TRUE(towerBar->IsShown());
}

TEST_F(EntityTemplatesTest, TheLandmarkPlaysItsExitState) {
    GameBuilding* landmark = manager->CreateLandmark({1.0f, 1.0f, 0.0f}, "landmark_a");
    ASSERT_NE(landmark, nullptr);
    EXPECT_TRUE(landmark->noDebris);
    const platform::Animator* animator = landmark->animationSet.attackAnimator.Get();
    ASSERT_NE(animator, nullptr);
    // The exit is a state on layer 0 of the landmark's attack animator. Completing the landmark
    // depends on it, so a controller without that state would fail here first.
    EXPECT_TRUE(animator->HasState(0, "Exit"));
    EXPECT_TRUE(landmark->LandmarkCompleteAnimation());
    // Starting the exit must not deactivate the landmark in the same call, or the animation would
    // never be seen.
    EXPECT_TRUE(landmark->IsValid) << "it stays while the exit plays";
}

TEST_F(EntityTemplatesTest, EveryBundledMonsterWalksAPathAndHasAnAttackThatFires) {
    // These flags gather, over the whole list, which kinds of attack and death behaviour occur at
    // least once. They are judged after the loop, since no single monster has to show them all.
    bool melee = false, ranged = false, suicide = false, boom = false, summon = false, onHard = false;
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        const std::string id = monster.Id().value_or("");
        GameUnit* unit = manager->CreateUnit(monster, false, {0.0f, 0.0f, 0.0f}, true);
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_TRUE(unit->isAIValid) << id << ": a seeker and a path follower";
        ASSERT_NE(unit->seeker.Get(), nullptr) << id;
        // Bit 0 of the mask is tag 0, the plain ground; a monster without it could not cross
        // ordinary cells.
        EXPECT_NE(unit->seeker->TraversableTags() & 1u, 0u) << id << " walks the plain ground";
        EXPECT_GT(unit->ai->PickNextWaypointDistance(), 0.0f) << id;
        EXPECT_NE(unit->body.Get(), nullptr) << id;
        const GameEntity::AnimationSetData& set = unit->animationSet;
        ASSERT_NE(set.moveAnim.Get(), nullptr) << id;
        ASSERT_NE(set.moveCurve, nullptr) << id << ": a walk curve";
        EXPECT_GT(set.moveCurve->MoveFactor(), 0.0f) << id;
        // An attack comes in one of two forms. A sprite animation fires at a frame index, which
        // must lie within its sprites. Otherwise an animator is required, with the attack state
        // and receivers for both the fire and the finish event, because the shot then depends on
        // those events.
        if (const OrvAsset::SpriteAnimation* attack = set.attackAnim.Get()) {
            EXPECT_GE(set.attackFrame, 0) << id;
            EXPECT_LT(set.attackFrame, attack->SpriteCount()) << id;
        } else {
            const platform::Animator* animator = set.attackAnimator.Get();
            ASSERT_NE(animator, nullptr) << id << ": an attack animation or animator";
            EXPECT_TRUE(animator->HasState(0, GameEntity::Animator_attack)) << id;
            EXPECT_TRUE(platform::AnimationEvents::HasReceiver(animator->GetGameObject(), "OnAttackFire")) << id;
            EXPECT_TRUE(platform::AnimationEvents::HasReceiver(animator->GetGameObject(), "OnAttackFinish")) << id;
        }
        const GameEntity::SpecialAbilityData& special = unit->specialAbility;
        // Suicide attackers are left out, so that this flag stands for an ordinary close attack
        // and not for one that is merely short in range.
        melee |= !unit->IsRanged && !special.isSuicideAttack;
        // Bosses are excluded, so at least one ordinary monster must reach 3 or more.
        ranged |= unit->RealRange >= 3.0f && monster.Type() != MasterUnitType::Boss;
        suicide |= special.isSuicideAttack && special.suicideAttackRange > 0.0f;
        boom |= special.boomOnDie && special.boomRange > 0.0f;
        if (!special.deadSummonId.empty()) {
            summon = true;
            // The summon id is resolved against the master data; a missing record shows as a null
            // buffer. Without this check a misspelt id would only surface when the monster dies.
            EXPECT_NE(MasterData::GetMonster(special.deadSummonId).ByteBuffer(), nullptr) << id;
        }
        onHard |= special.isSuicideAttackOnHard || special.isDeadSummonOnHard || special.isBoomOnDieOnHard;
        unit->Deactivate();
    }
    // On failure the six flags are printed in this order, so 111101 would mean that no monster has
    // a dead summon.
    EXPECT_TRUE(melee && ranged && suicide && boom && summon && onHard)
        << melee << ranged << suicide << boom << summon << onHard;
}
