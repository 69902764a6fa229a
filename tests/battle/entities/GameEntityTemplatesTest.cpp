#include "battle/manager/EntityFixture.h"

#include <gtest/gtest.h>

#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace {

// The bundled building and unit templates, in place of the fixture's test kinds.
class EntityTemplatesTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        std::string error;
        ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
    }
};

} // namespace

TEST_F(EntityTemplatesTest, EveryBundledBuildingLevelAndMonsterHasATemplateOfItsKind) {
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
        GameBuilding* building = manager->CreateBuilding(wall, MasterWallExtraType::None, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(building, nullptr) << wall.PlanetId().value_or("") << GameBuilding::NeutralTypeName(wall.Type());
        building->Deactivate();
    }
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        GameUnit* unit = manager->CreateUnit(monster, false, {0.0f, 0.0f, 0.0f}, true);
        ASSERT_NE(unit, nullptr) << monster.Id().value_or("");
        EXPECT_EQ(unit->IsBattleBoss(), monster.Id() == "mo_queen");
        EXPECT_GT(unit->radius, 0.0f);
        unit->Deactivate();
    }
}

TEST_F(EntityTemplatesTest, TheLandmarkPlaysItsExitState) {
    GameBuilding* landmark = manager->CreateLandmark({1.0f, 1.0f, 0.0f}, "landmark_a");
    ASSERT_NE(landmark, nullptr);
    EXPECT_TRUE(landmark->noDebris);
    const platform::Animator* animator = landmark->animationSet.attackAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasState(0, "Exit"));
    EXPECT_TRUE(landmark->LandmarkCompleteAnimation());
    EXPECT_TRUE(landmark->IsValid) << "it stays while the exit plays";
}
