/*
 * Checks how GameManager makes bullets, units, buildings, magics, effects and skills, and how
 * their pools behave. A request finds a template by id, asking the shell when none is registered,
 * then takes an object from the pool, configures it and puts it into the battle. Misses and wrong
 * classes are remembered, so the shell is not asked again. Other tests cover counts and prices,
 * the cell queries that decide where something may be built or stand, and what a clean-up or
 * restart keeps. The journal shows what was loaded, and GameManagerTestAccess gives the pool
 * sizes.
 */
#include "battle/manager/EntityFixture.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include "battle/entities/GameBullet.h"
#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"

using ::testing::ElementsAre;
using Team = GameEntity::TeamType;
using Access = GameManagerTestAccess;

namespace {

// Record gives an attack aimed at the Monster team with no attacking entity behind it, enough for
// tests that only need a bullet to fly. Status returns an empty record when the id has no such
// level, so a caller may meet a null result for that reason too.
class FactoryTest : public EntityTest {
protected:
    GameAttackInfo Record() const {
        return GameAttackInfo::Without(Team::Monster, {0, 0}, {0, 0}, MasterAttackType::Physics, 10, 0);
    }
    MasterBuildingStatus Status(const std::string& id, int level) const {
        return MasterData::FindBuildingStatus(id, level).value_or(MasterBuildingStatus());
    }
};

// The text as a whole is what a skill is requested by, and its "id" becomes the SkillId.
constexpr const char* kSkill = R"({"id":"sk_test","power":1})";

} // namespace

// An unknown id falls back to the template of "bt_test", and the miss is remembered: two shots,
// but one question to the shell. An empty id is no request at all and gets no fallback.
TEST_F(FactoryTest, ABulletIdWithoutATemplateFiresTheTestBulletEveryTime) {
    GameBullet* first = manager->FireBullet("bt_unknown", Record(), platform::Vector2(1, 0), false);
    GameBullet* second = manager->FireBullet("bt_unknown", Record(), platform::Vector2(2, 0), false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "the first is still flying, so the pool grew";
    EXPECT_EQ(first->GetGameObject().Name(), "bt_test(Clone)");
    EXPECT_EQ(second->GetGameObject().Name(), "bt_test(Clone)");
    EXPECT_THAT(Calls("shell.LoadBulletPrefab bt_unknown"), ElementsAre("shell.LoadBulletPrefab bt_unknown"));
    EXPECT_EQ(manager->FireBullet("", Record(), platform::Vector2(1, 0), false), nullptr);
}

TEST_F(FactoryTest, AFiredBulletCarriesACopyOfItsRecordAndIsConfiguredFirst) {
    TestUnit* attacker = Monster("mo_crawler", {1, 1});
    // An unusual value, so the 33 found in the bullet's record can only have come from this
    // attacker.
    attacker->property.att = 33;
    platform::GameObject* muzzle = platform::GameObject::Create("Muzzle");
    muzzle->GetTransform().SetPosition({1.5f, 1.0f, 0.0f});
    bool configuredBeforeFire = false;
    // The callback sees the bullet before it has been given its id, which is still negative there.
    // Anything set in it is therefore in place when the bullet starts to fly.
    GameBullet* bullet = manager->FireBullet("bt_test", attacker, &muzzle->GetTransform(), nullptr, 2,
                                             platform::Vector2(5, 1), false,
                                             [&](GameBullet& b) { configuredBeforeFire = b.BulletId < 0; });
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(configuredBeforeFire);
    const GameAttackInfo& record = bullet->Attack();
    EXPECT_EQ(record.attacker.Get(), attacker);
    EXPECT_EQ(record.attackerId, attacker->EntityId);
    EXPECT_EQ(record.targetTeam, Team::Player) << "the attacker's opposing team";
    EXPECT_EQ(record.att, 33);
    EXPECT_EQ(record.index, 2);
    // The attacker stands at (1, 1) and the muzzle at (1.5, 1), so the record starts where the
    // shot leaves and not where the shooter stands.
    EXPECT_EQ(record.position, platform::Vector2(1.5f, 1.0f)) << "moved to the fire transform";
    EXPECT_EQ(bullet->TargetPosition(), platform::Vector2(5, 1));
    EXPECT_EQ(manager->FireBullet("bt_test", nullptr, nullptr, nullptr, platform::Vector2(5, 1), false), nullptr);
}

TEST_F(FactoryTest, AMissingUnitTemplateIsLookedUpOnce) {
    const MasterMonster spitter = MasterData::GetMonster("mo_spitter");
    // Makes sure the record exists, so that the null units below come from the missing template
    // and not from a missing record.
    ASSERT_NE(spitter.ByteBuffer(), nullptr);
    EXPECT_EQ(manager->CreateUnit(spitter, false, {0, 0, 0}, true), nullptr);
    EXPECT_EQ(manager->CreateUnit(spitter, false, {0, 0, 0}, true), nullptr);
    EXPECT_THAT(Calls("shell.LoadUnitPrefab"), ElementsAre("shell.LoadUnitPrefab 2 mo_spitter"));
    EXPECT_EQ(manager->CreateUnit(MasterMonster(), false, {0, 0, 0}, true), nullptr) << "no record";
}

TEST_F(FactoryTest, ATemplateOfAnotherClassIsReportedOnceAndMakesNothing) {
    // The builder adds no component, so the template exists but the object it makes is no unit.
    GameTemplates::Register(GameTemplates::Kind::Unit, "mo_bomber", [](platform::GameObject&) {}, 2);
    const MasterMonster bomber = MasterData::GetMonster("mo_bomber");
    platform::LogCapture log;
    EXPECT_EQ(manager->CreateUnit(bomber, false, {0, 0, 0}, true), nullptr);
    EXPECT_EQ(manager->CreateUnit(bomber, false, {0, 0, 0}, true), nullptr);
    // Two requests, one error and one load: the refused template is remembered in the same way as
    // a missing one.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("unit mo_bomber"));
    EXPECT_EQ(Calls("shell.LoadUnitPrefab").size(), 1u);

    // A generic request of a class the template does not make.
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    EXPECT_EQ(manager->AddSkill<OtherSkill>(unit, kSkill, StatusBonusData()), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             std::string("The template of skill ") + kSkill + " is not of the requested class."));
    // The same text that was refused for OtherSkill still works for TestSkill, so a request of the
    // wrong class does not spoil the pool.
    EXPECT_NE(manager->AddSkill<TestSkill>(unit, kSkill, StatusBonusData()), nullptr) << "the pool serves its class";
}

TEST_F(FactoryTest, AUnitPoolStartsBySizeClassAndGrowsByOne) {
    std::vector<TestUnit*> units{Monster("mo_crawler", {0, 0})};
    EXPECT_EQ(Access::UnitPoolSize(*manager, "mo_crawler"), GameManager::SMALL_UNIT_POOL_SIZE);
    // Fifteen more make sixteen live units, and the pool holds exactly 16. The seventeenth finds
    // none free and takes it to 17, so it grows by one and does not double.
    for (int i = 1; i < 16; ++i) units.push_back(Monster("mo_crawler", {0, 0}));
    EXPECT_EQ(Access::UnitPoolSize(*manager, "mo_crawler"), 16);
    units.push_back(Monster("mo_crawler", {0, 0}));
    EXPECT_EQ(Access::UnitPoolSize(*manager, "mo_crawler"), 17);
    EXPECT_EQ(manager->EnemyUnitCount(), 17);

    Monster("mo_brute", {0, 0});
    Monster("mo_queen", {0, 0});
    EXPECT_EQ(Access::UnitPoolSize(*manager, "mo_brute"), GameManager::LARGE_UNIT_POOL_SIZE);
    // A queen's pool starts with the single one that was asked for.
    EXPECT_EQ(Access::UnitPoolSize(*manager, "mo_queen"), 1);
}

TEST_F(FactoryTest, AUnitIsNotMadeOnceTheBattleIsFinishedButBulletsAndMagicsAre) {
    // Set directly, so the flag is the only thing that changed and no end of the battle has run.
    manager->IsFinished = true;
    EXPECT_EQ(Monster("mo_crawler", {0, 0}), nullptr);
    EXPECT_NE(manager->FireBullet("bt_test", Record(), platform::Vector2(1, 0), false), nullptr);
    EXPECT_NE(Magic(Team::Player, {0, 0}), nullptr);
}

TEST_F(FactoryTest, ACreatedUnitFacesThePlayerAndKeepsItsResourceFlag) {
    // The player stands at x -5 and the unit is made around x 3, so facing the player means
    // looking left.
    player->GetTransform().SetPosition({-5, 0, 0});
    GameUnit* unit = manager->CreateUnit(MasterData::GetMonster("mo_crawler"), true, true, {3, 0, 0}, true);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->IsLookLeft);
    EXPECT_TRUE(unit->IsResourceEmpty);
    EXPECT_GT(unit->Shield(), -1);
    const platform::Vector3 at = unit->GetTransform().Position();
    // A new unit is shifted by a small noise, so only its distance from the requested point is
    // bounded. The added 1e-6 allows for float rounding.
    EXPECT_LE(std::hypot(at.x - 3.0f, at.y), GameManager::UNIT_CREATION_DEFAULT_NOISE + 1e-6f);
}

// The count takes a level and everything above it: of levels 1, 2, 2 and 3, four are at least 1
// and three at least 2. The price of a level 2 building rises once for each of those three. An
// empty id counts as 0 and costs 0.
TEST_F(FactoryTest, BuildingCountsSumTheLevelAndAboveAndRaiseThePrice) {
    for (int level : {1, 2, 2, 3}) Building(Team::Player, {0, 0}, level, 1, "bd_counted");
    EXPECT_EQ(manager->GetBuildingCount("bd_counted", 1), 4);
    EXPECT_EQ(manager->GetBuildingCount("bd_counted", 2), 3);
    EXPECT_EQ(manager->GetBuildingCount("bd_counted", 4), 0);
    EXPECT_EQ(manager->GetBuildingCount("", 1), 0);
    const int rise = MasterData::GamePlayerSetting().BuildingPriceUp();
    EXPECT_EQ(manager->GetBuildingPrice("bd_counted", 2, 40), 40 + 3 * rise);
    EXPECT_EQ(manager->GetBuildingPrice("", 2, 40), 0);
    const MasterGamePlayerSetting& setting = MasterData::GamePlayerSetting();
    // The fusion price rises with the number of fusions announced this way; no building has to
    // stand for it.
    manager->OnNewFusionBuildingCreate();
    manager->OnNewFusionBuildingCreate();
    EXPECT_EQ(manager->GetFusionPrice(), setting.FusionPrice() + 2 * setting.FusionPriceUp());
}

TEST_F(FactoryTest, BuildingTemplatesAreNamedByIdAndTwoDigitLevel) {
    // The last argument asks for the plain id. Otherwise the level is padded to two digits, so 3
    // gives "_03" and 10 gives "_10".
    EXPECT_EQ(Access::BuildingTemplateId("bd_item_box", 1, true), "bd_item_box");
    EXPECT_EQ(Access::BuildingTemplateId("bd_basic_cannon", 3, false), "bd_basic_cannon_03");
    EXPECT_EQ(Access::BuildingTemplateId("bd_basic_cannon", 10, false), "bd_basic_cannon_10");

    GameBuilding* tower = manager->CreateBuilding(Status("bd_basic_cannon", 3), StatusBonusData(), 0, {}, false,
                                                  false, {2, 2, 0}, false, 0, 0);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->Id, "bd_basic_cannon");
    EXPECT_EQ(tower->Level, 3);
    EXPECT_EQ(tower->Team, Team::Player);
    GameBuilding* fusion = manager->CreateBuilding(Status("bd_plasma_cannon", 1), StatusBonusData(), 0, {}, false,
                                                   false, {4, 2, 0}, false, 0, 0);
    ASSERT_NE(fusion, nullptr);
    // There is no template for the wall. Its load in the journal below shows that the record was
    // found and only the template was missing.
    EXPECT_EQ(manager->CreateBuilding(Status("bd_stone_wall", 1), StatusBonusData(), 0, {}, false, false,
                                      {0, 0, 0}, false, 0, 0),
              nullptr);
    EXPECT_THAT(Calls("shell.LoadBuildingPrefab"),
                ElementsAre("shell.LoadBuildingPrefab 1 bd_basic_cannon_03", "shell.LoadBuildingPrefab 1 bd_plasma_cannon",
                            "shell.LoadBuildingPrefab 1 bd_stone_wall_01"));
}

constexpr int kPathBlockLayer = 14;

// Both path graphs see the path block layer; the player's buildings stand on the building layer alone, which
// only the real graph sees, so a neutral wall shapes the ideal road too.
TEST_F(FactoryTest, ANeutralBuildingCarriesAPathBlockSwitchedWithItsCollider) {
    // The name has to exist before the building is made, because the block is expected on the
    // layer that carries it.
    platform::LayerMask::SetLayerName(kPathBlockLayer, "PathBlock");
    const MasterNeutralBuilding wall =
        MasterData::FindNeutralBuilding([](const MasterNeutralBuilding& row) { return row.PlanetId() == "n01"; });
    GameBuilding* neutral = manager->CreateBuilding(wall, MasterWallExtraType::None, {1, 1, 0});
    ASSERT_NE(neutral, nullptr);
    // Switches the colliders on explicitly, so the later check of an enabled block starts from a
    // known state.
    neutral->SetCollider(true, true);
    // Collects the circle colliders of the direct children named "PathBlock" and checks the layer
    // of each on the way. Returning all of them lets the caller see a doubled block as well as a
    // missing one.
    const auto blocks = [](const GameBuilding& building) {
        std::vector<const platform::CircleCollider2D*> found;
        const platform::Transform& transform = building.GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            const platform::GameObject& child = transform.GetChild(i)->GetGameObject();
            if (child.Name() != "PathBlock") continue;
            EXPECT_EQ(child.Layer(), kPathBlockLayer);
            if (const auto* shape = child.GetComponent<platform::CircleCollider2D>()) found.push_back(shape);
        }
        return found;
    };
    std::vector<const platform::CircleCollider2D*> found = blocks(*neutral);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]->IsTrigger());
    EXPECT_FLOAT_EQ(found[0]->Radius(), neutral->radius);
    EXPECT_TRUE(found[0]->Enabled());
    // The pointer found earlier is read again, so this shows that the same collider is switched
    // and not replaced by another.
    neutral->SetCollider(false, true);
    EXPECT_FALSE(found[0]->Enabled());
    // Configuring runs again when a building is set up anew, and a second block would then stay on
    // the path beside the first.
    neutral->Configure(wall, MasterWallExtraType::None, nullptr);
    EXPECT_EQ(blocks(*neutral).size(), 1u) << "configured again, it keeps one block";
    GameBuilding* cannon = manager->CreateBuilding(Status("bd_basic_cannon", 1), StatusBonusData(), 0, {}, false,
                                                   false, {3, 1, 0}, false, 0, 0);
    ASSERT_NE(cannon, nullptr);
    EXPECT_TRUE(blocks(*cannon).empty()) << "the player's buildings leave the ideal road open";
    platform::LayerMask::SetLayerName(kPathBlockLayer, "");
}

// A neutral building belongs to no team, and its template name comes from planet and type: a
// normal wall of n01 is asked for as "ne_n01_normalwall". A landmark is asked for by the id it is
// given.
TEST_F(FactoryTest, NeutralBuildingsAndLandmarksAreMadeAnew) {
    const MasterNeutralBuilding wall =
        MasterData::FindNeutralBuilding([](const MasterNeutralBuilding& row) { return row.PlanetId() == "n01"; });
    GameBuilding* neutral = manager->CreateBuilding(wall, MasterWallExtraType::Resource, {1, 1, 0});
    ASSERT_NE(neutral, nullptr);
    EXPECT_EQ(neutral->Team, Team::None);
    EXPECT_EQ(neutral->NeutralBuildingType(), MasterNeutralBuildingType::NormalWall);
    EXPECT_NE(neutral->WallExtraObject.Get(), nullptr) << "its decoration comes with it";
    GameBuilding* landmark = manager->CreateLandmark({3, 3, 0}, "landmark_a");
    ASSERT_NE(landmark, nullptr);
    // The object carries the bare id, without the "(Clone)" that pooled bullets have in their
    // names.
    EXPECT_EQ(landmark->GetGameObject().Name(), "landmark_a");
    // A landmark is excepted from targeting from the start, and the manager keeps it in its
    // Landmarks list.
    EXPECT_TRUE(landmark->IsTargetExcepted);
    ASSERT_EQ(manager->Landmarks.size(), 1u);
    EXPECT_EQ(manager->Landmarks[0].Get(), landmark);
    EXPECT_THAT(Calls("shell.LoadBuildingPrefab"),
                ElementsAre("shell.LoadBuildingPrefab 0 ne_n01_normalwall", "shell.LoadBuildingPrefab 1 landmark_a"));
}

// The second request finds the effect already on the unit. Both callbacks still run, so the caller
// can refresh its values, but the effect is not activated again and the unit still has one.
TEST_F(FactoryTest, FindOrAddEffectReconfiguresTheEffectAnEntityHasInsteadOfAddingOne) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    TestEffect* effect = manager->AddEffect<TestEffect>(unit, "ef_test");
    ASSERT_NE(effect, nullptr);
    std::vector<std::string> calls;
    TestEffect* again = manager->FindOrAddEffect<TestEffect>(
        unit, "ef_test", [&](TestEffect&) { calls.push_back("configure"); }, [&](TestEffect&) { calls.push_back("added"); });
    EXPECT_EQ(again, effect);
    EXPECT_EQ(effect->activations, 1);
    EXPECT_EQ(unit->effects.size(), 1u);
    EXPECT_THAT(calls, ElementsAre("configure", "added"));
    EXPECT_EQ(effect->EntityId, unit->EntityId);
}

TEST_F(FactoryTest, SkillsAreAddedOnlyToLivingEntitiesInTheOrderOfTheirCallbacks) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    std::vector<std::string> calls;
    // The counter in the texts shows the order: configure runs before the activation and sees 0,
    // added runs after it and sees 1.
    TestSkill* skill = manager->AddSkill<TestSkill>(
        unit, kSkill, StatusBonusData(), [&](TestSkill& s) { calls.push_back("configure " + std::to_string(s.activations)); },
        [&](TestSkill& s) { calls.push_back("added " + std::to_string(s.activations)); });
    ASSERT_NE(skill, nullptr);
    EXPECT_THAT(calls, ElementsAre("configure 0", "added 1"));
    EXPECT_EQ(skill->SkillId, "sk_test");
    // The skill is already there, so it is returned as it is and its activations stay at 1.
    EXPECT_EQ(manager->FindOrAddSkill<TestSkill>(unit, kSkill, StatusBonusData()), skill);
    EXPECT_EQ(skill->activations, 1);
    // An empty text, a dead entity and a null entity all give null instead of a skill.
    EXPECT_EQ(manager->AddSkill(unit, "", StatusBonusData()), nullptr);
    unit->Die(false);
    EXPECT_EQ(manager->AddSkill(unit, kSkill, StatusBonusData()), nullptr) << "a dead entity gets none";
    EXPECT_EQ(manager->AddSkill(nullptr, kSkill, StatusBonusData()), nullptr);
}

// Were the pool found by the text alone, the boosted request could be served by a skill that was
// set up with the plain bonus. So one text with two bonuses makes two pools, and another text
// makes its own even when the id inside is the same.
TEST_F(FactoryTest, SkillPoolsAreKeyedByTheTextAndTheBonus) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    StatusBonusData strong;
    strong.att = 25;
    TestSkill* plain = manager->AddSkill<TestSkill>(unit, kSkill, StatusBonusData());
    TestSkill* boosted = manager->AddSkill<TestSkill>(unit, kSkill, strong);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(boosted, nullptr);
    EXPECT_EQ(plain->Bonus(), StatusBonusData());
    EXPECT_EQ(boosted->Bonus(), strong) << "set up with its caller's bonus, not the first caller's";
    EXPECT_EQ(Access::SkillPoolCount(*manager, kSkill), 2u);

    const std::string otherText = R"({"id":"sk_test","power":2})";
    TestSkill* other = manager->AddSkill<TestSkill>(unit, otherText, StatusBonusData());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->SkillJson(), otherText) << "another text of the same id has its own pool";
    EXPECT_EQ(Access::SkillPoolCount(*manager, otherText), 1u);
}

TEST_F(FactoryTest, ADeactivatedSkillGoesBackUnderItsRootAndLosesItsTick) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    TestSkill* skill = manager->AddSkill<TestSkill>(unit, kSkill, StatusBonusData());
    ASSERT_NE(skill, nullptr);
    // Moved under the unit first, so finding it under "SkillRoot" afterwards proves that
    // Deactivate put it back.
    skill->GetTransform().SetParent(&unit->GetTransform());
    manager->RegisterTickEvent(skill, [] { return true; });
    skill->Deactivate();
    // Unregistering answers false when there is nothing to remove, which is how the test sees that
    // Deactivate already did it.
    EXPECT_FALSE(manager->UnregisterTickEvent(skill)) << "already removed";
    EXPECT_EQ(skill->GetTransform().Parent()->GetGameObject().Name(), "SkillRoot");
    EXPECT_FALSE(skill->IsUsing());
}

// The entity is the key of its tick event, so taking it out of the battle must remove the event as
// well; otherwise it would go on running for a unit that is back in its pool.
TEST_F(FactoryTest, AnEntitysTickEventEndsWithItsInvalidation) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    manager->RegisterTickEvent(unit, [] { return true; });
    unit->Deactivate();
    EXPECT_FALSE(manager->UnregisterTickEvent(unit));
}

// One row of cells holds each kind of obstacle: a building of the player, one of the monsters, a
// neutral wall and a cell blocked for building. The three queries differ in what they accept.
TEST_F(FactoryTest, CellTestsReadTheTileTheOccupantAndTheBlock) {
    TestBuilding* ours = Building(Team::Player, {1, 0});
    Building(Team::Monster, {2, 0});
    TestBuilding* wall = Building(Team::None, {3, 0});
    wall->neutralBuildingType = MasterNeutralBuildingType::NormalWall;
    manager->SetBuildBlocked({4, 0});
    const struct {
        OrvAsset::Point point;
        bool build, stand, groundOrPlayer;
    } cases[] = {{{0, 0}, true, true, true},   {{1, 0}, false, false, true}, {{2, 0}, false, false, false},
                 {{4, 0}, false, true, true},  {{40, 0}, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager->CanBuildAt(c.point), c.build) << c.point.ToString();
        EXPECT_EQ(manager->CanStandAt(c.point), c.stand) << c.point.ToString();
        EXPECT_EQ(manager->IsGroundOrPlayerBuilding(c.point), c.groundOrPlayer) << c.point.ToString();
    }
    EXPECT_EQ(manager->FindBuilding({1, 0}, true), ours);
    // The second argument of FindBuilding leaves out buildings excepted from targeting. Without it
    // the building is still found, so the cell stays occupied.
    ours->SetTargetExcepted(true);
    EXPECT_EQ(manager->FindBuilding({1, 0}, true), nullptr);
    EXPECT_EQ(manager->FindBuilding({1, 0}, false), ours);
    EXPECT_FALSE(manager->IsWallExit({2, 0}, 0));
    // The same direction is asked from two cells: (1, -1) lies next to our building and says no,
    // (2, -1) lies next to the one of the Monster team and says yes.
    EXPECT_FALSE(manager->IsWallExit({1, -1}, 2)) << "our building is no wall";
    EXPECT_TRUE(manager->IsWallExit({2, -1}, 2));
    manager->ClearBuildBlocked({4, 0});
    EXPECT_TRUE(manager->CanBuildAt({4, 0}));
}

// Magic pools go down to 0, while the unit pool keeps its starting size with none of its units in
// the battle. An emptied pool is not closed, and the next request fills it again.
TEST_F(FactoryTest, CleanUpEmptiesTheMagicPoolsAndLeavesTheOthers) {
    Magic(Team::Player, {0, 0});
    Monster("mo_crawler", {0, 0});
    manager->FireBullet("bt_test", Record(), platform::Vector2(1, 0), false);
    ASSERT_EQ(Access::MagicPoolSize(*manager, "mg_test"), 1);
    Access::CleanUp(*manager);
    EXPECT_EQ(Access::MagicPoolSize(*manager, "mg_test"), 0);
    EXPECT_EQ(Access::UnitPoolSize(*manager, "mo_crawler"), GameManager::SMALL_UNIT_POOL_SIZE);
    EXPECT_EQ(Access::EntityCount(*manager), 0u) << "every entity was deactivated and dropped";
    size_t bullets = 0;
    manager->ForEachBullet([&](GameBullet&) { ++bullets; });
    EXPECT_EQ(bullets, 0u);
    Step();
    EXPECT_NE(Magic(Team::Player, {0, 0}), nullptr) << "the pool grows again";
}

TEST_F(FactoryTest, UnitBulletAndDebrisPoolsServeTheBattleAfterARestart) {
    // Held through Ref, so the checks after the restart can tell an object that is kept and idle
    // from one that was destroyed.
    const platform::Ref<GameUnit> unit(Monster("mo_crawler", {0, 0}));
    const platform::Ref<GameBullet> fallback(manager->FireBullet("bt_unknown", Record(), platform::Vector2(1, 0), false));
    Magic(Team::Player, {0, 0});
    manager->Restart();
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    manager->SetEnabled(true);
    EXPECT_TRUE(unit && !unit->IsValid) << "kept in its pool, out of the battle";
    EXPECT_TRUE(fallback && !fallback->IsUsing());
    EXPECT_EQ(Access::UnitPoolSize(*manager, "mo_crawler"), GameManager::SMALL_UNIT_POOL_SIZE);
    EXPECT_EQ(Access::MagicPoolSize(*manager, "mg_test"), 0);
    EXPECT_EQ(Calls("shell.LoadBulletPrefab bt_test").size(), 0u) << "the fallback pool is not made again";
    // The very same bullet is fired again, so the restart returned it to the fallback pool and the
    // next battle draws from there.
    EXPECT_EQ(manager->FireBullet("bt_unknown", Record(), platform::Vector2(1, 0), false), fallback.Get());
}
