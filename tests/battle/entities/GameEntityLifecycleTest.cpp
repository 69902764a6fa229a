/*
 * Drives single battle entities through reuse, collider changes, death, turning, material choice
 * and hit feedback, and checks the state or event counts left behind. The fixture supplies a ready
 * entity as target plus makers for units, buildings and magic, and a test sets the public fields
 * it needs before calling the method under test. Time moves only where a test moves it, either by
 * writing the manager's StageTime or by passing seconds to Process. The path graph counters are
 * static, so they are reset before they are read.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <gtest/gtest.h>

#include "battle/entities/GameEntityCommonData.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "masterdata/MasterData.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Team = GameEntity::TeamType;

class LifecycleTest : public EntityPartsTest {};

} // namespace

TEST_F(LifecycleTest, AReusedEntityDropsDeathListenersButKeepsIconAndLayerOnes) {
    int deaths = 0, invalidations = 0, icons = 0, layers = 0;
    std::vector<platform::Subscription> keep;
    // The subscriptions are held in one list for the whole test, so a listener that stays silent
    // was dropped by the entity and not by its subscriber.
    keep.push_back(target->OnDieEntity().Subscribe([&](GameEntity&) { ++deaths; }));
    keep.push_back(target->OnInvalidateEntity().Subscribe([&](GameEntity&) { ++invalidations; }));
    keep.push_back(target->OnChangeIconCount().Subscribe([&](GameEntity&) { ++icons; }));
    keep.push_back(target->OnSetLayer().Subscribe([&](GameEntity&, int, int) { ++layers; }));
    target->Deactivate();
    EXPECT_EQ(invalidations, 1);
    // The sweep has to fall between Deactivate and Activate: the entity then counts as reused when
    // it comes back, which is the case this test is about.
    Sweep();
    target->Activate();
    target->Die(false);
    target->SetIconCount(target->IconCount());
    target->SetLayer(3, 4);
    // The death after reuse is not reported to the listener of the earlier life, while the icon
    // and layer listeners, added at the same moment, still hear their events.
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(icons, 1) << "the same count is raised too";
    EXPECT_EQ(layers, 1);
}

TEST_F(LifecycleTest, FirePositionsClampRandomiseOrAreNone) {
    // With no fire positions registered even index 0 gives null, so callers need a fallback.
    EXPECT_EQ(target->GetFirePosition(0), nullptr);
    std::vector<platform::Transform*> fires;
    for (int i = 0; i < 3; ++i) {
        fires.push_back(&platform::GameObject::Create("fire", &target->GetTransform())->GetTransform());
        target->firePositions.emplace_back(fires.back());
    }
    // An index past the end is clamped to the last entry: 5 with three positions gives index 2.
    EXPECT_EQ(target->GetFirePosition(5), fires[2]);
    EXPECT_EQ(target->GetFirePosition(1), fires[1]);
    // A negative index picks one of the positions. Ten draws check that the result is a member of
    // the list; they do not demand that the results differ.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(std::find(fires.begin(), fires.end(), target->GetFirePosition(-1)), fires.end());
    }
}

TEST_F(LifecycleTest, TheFirstColliderSetAlwaysUpdatesThePathGraphs) {
    // These counters are static and outlive a test, so counts from earlier tests have to be
    // cleared before the first building is made.
    RecordingPathFinding::realUpdates = RecordingPathFinding::idealUpdates = 0;
    // Making the building already sets its collider for the first time, which accounts for the one
    // update expected before any explicit SetCollider call.
    TestBuilding* wall = Building(Team::Player, {1.0f, 1.0f});
    EXPECT_EQ(RecordingPathFinding::realUpdates, 1);
    EXPECT_EQ(RecordingPathFinding::idealUpdates, 0) << "a building changes the real graph";
    wall->SetCollider(true, false);
    EXPECT_EQ(RecordingPathFinding::realUpdates, 1) << "no change";
    // The second argument suppresses the graph update, but the new state is still stored. That is
    // why switching the collider on again below counts as a change and brings the total to 2.
    wall->SetCollider(false, true);
    EXPECT_EQ(RecordingPathFinding::realUpdates, 1) << "skipped";
    wall->SetCollider(true, false);
    EXPECT_EQ(RecordingPathFinding::realUpdates, 2);
    target->SetCollider(false, false);
    EXPECT_EQ(RecordingPathFinding::realUpdates, 2) << "a unit changes none";
    ASSERT_NE(Magic(Team::Player, {2.0f, 2.0f}), nullptr);
    EXPECT_EQ(RecordingPathFinding::realUpdates, 3);
    EXPECT_EQ(RecordingPathFinding::idealUpdates, 1) << "a magic changes both";
}

TEST_F(LifecycleTest, DeadSummonsSkipBossesAndOnHardAbilitiesSkipEasy) {
    std::vector<std::string> activated;
    platform::Subscription watch =
        manager->OnEntityActivated().Subscribe([&](GameEntity& entity) { activated.push_back(entity.Id); });
    // The rows separate the two conditions. A summon marked for hard play is withheld on Easy, an
    // unmarked one happens on Easy too, and a boss summons nothing even on Normal with no mark
    // set.
    const struct {
        MasterUnitType type;
        MasterDifficultyType difficulty;
        bool onHard;
        bool summoned;
    } cases[] = {{MasterUnitType::Small, MasterDifficultyType::Normal, true, true},
                 {MasterUnitType::Small, MasterDifficultyType::Easy, true, false},
                 {MasterUnitType::Small, MasterDifficultyType::Easy, false, true},
                 {MasterUnitType::Boss, MasterDifficultyType::Normal, false, false}};
    for (const auto& c : cases) {
        manager->Difficulty = c.difficulty;
        PlainUnit* dying = MakeUnit(Team::Monster, {1.0f, 1.0f}, c.type);
        dying->specialAbility.deadSummonId = "mo_crawler";
        dying->specialAbility.isDeadSummonOnHard = c.onHard;
        // Clearing comes after MakeUnit, so that activations raised while the dying unit is made
        // are not counted as its summon.
        activated.clear();
        dying->Die(false);
        EXPECT_EQ(activated.size(), c.summoned ? 1u : 0u) << static_cast<int>(c.type) << " " << c.onHard;
        if (c.summoned) {
            // EXPECT_EQ above lets the test run on after a failure, so this fatal check must guard
            // the access to the first element.
            ASSERT_FALSE(activated.empty());
            EXPECT_EQ(activated[0], "mo_crawler");
        }
    }
}

TEST_F(LifecycleTest, FacingChangesAtMostEveryQuarterSecondUnlessForced) {
    platform::Transform* display = &platform::GameObject::Create("display", &target->GetTransform())->GetTransform();
    target->displayRoot = display;
    manager->StageTime = 10.0f;
    target->SetLook(true, false);
    EXPECT_TRUE(target->IsLookLeft);
    // Only 0.2 s have passed since the turn at 10.0, less than the 0.25 s interval, so the
    // unforced turn is ignored.
    manager->StageTime = 10.2f;
    target->SetLook(false, false);
    EXPECT_TRUE(target->IsLookLeft) << "within 0.25 s";
    target->SetLook(false, true);
    EXPECT_FALSE(target->IsLookLeft) << "forced";
    // The forced turn happened at 10.2, so 0.3 s have passed and an unforced turn is allowed
    // again.
    manager->StageTime = 10.5f;
    target->SetLook(true, false);
    target->SetDisplayScaleMultiply({1.55f, 1.55f, 1.55f});
    // Looking left is expressed as a negative x scale on the display root. The multiplier of 1.55
    // must keep that sign, giving -1.55 in x and 1.55 in y.
    EXPECT_FLOAT_EQ(display->LocalScale().x, -1.55f);
    EXPECT_FLOAT_EQ(display->LocalScale().y, 1.55f);
    target->noFlip = true;
    // The clock is moved far past the turn interval and the turn is forced as well, so noFlip is
    // the one thing left that can hold the facing.
    manager->StageTime = 20.0f;
    target->SetLook(false, true);
    EXPECT_TRUE(target->IsLookLeft) << "an entity that never flips";
}

TEST_F(LifecycleTest, MaterialsFollowBlueprintConstructionAndOverrides) {
    GameEntityCommonData data;
    data.bluePrintMaterial = std::make_shared<platform::Material>("blueprint");
    data.buildingMaterial = std::make_shared<platform::Material>("building");
    data.defaultEntityMaterial = std::make_shared<platform::Material>("entity");
    data.missionMaterial = std::make_shared<platform::Material>("mission");
    data.stencilMask = std::make_shared<platform::Material>("mask");
    platform::SpriteRenderer* plain = nullptr;
    platform::SpriteRenderer* mission = nullptr;
    // The entity keeps the address of the local data, which therefore has to outlive its use. The
    // callback fills in sprites and overrides before the materials are chosen, as the checks right
    // after MakeUnit rely on.
    PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 2.0f}, MasterUnitType::Small, 100, 0, [&](PlainUnit& u) {
        u.commonData = &data;
        plain = platform::GameObject::Create("a", &u.GetTransform())->AddComponent<platform::SpriteRenderer>();
        mission = platform::GameObject::Create("b", &u.GetTransform())->AddComponent<platform::SpriteRenderer>();
        u.displaySprites = {plain, mission};
        u.materialDatas.push_back({mission, GameEntity::MaterialType::MISSION});
    });
    EXPECT_EQ(plain->SharedMaterial()->Name(), "entity");
    EXPECT_EQ(mission->SharedMaterial()->Name(), "mission");
    unit->SetBluePrint(true);
    EXPECT_EQ(plain->SharedMaterial()->Name(), "blueprint");
    unit->SetBluePrint(false);
    unit->IsBuilding = true;
    // Writing IsBuilding directly changes no renderer; the material follows once RefreshMaterial
    // is called.
    unit->RefreshMaterial();
    EXPECT_EQ(plain->SharedMaterial()->Name(), "building");
    unit->SetStencilMode(GameEntity::StencilModeType::Mask);
    // The mask is added as a second material in slot 1, so the renderer now holds two.
    ASSERT_EQ(plain->SharedMaterials().size(), 2u);
    EXPECT_EQ(plain->SharedMaterials()[1]->Name(), "mask");
}

TEST_F(LifecycleTest, TheHitFlashEndsAtItsCurvesDurationAndDeathWaitsItsTime) {
    GameEntityCommonData data;
    data.hitCurve = {std::make_shared<platform::Curve>(platform::Curve::Linear(0, 0, 1, 1)), 1.0f, 1.2f, 0.2f};
    PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 2.0f}, MasterUnitType::Small, 100, 0, [&](PlainUnit& u) {
        u.commonData = &data;
        u.displayRoot = &platform::GameObject::Create("display", &u.GetTransform())->GetTransform();
    });
    unit->BeHit(GameEntity::WeaponType::Single, Record(10), false);
    unit->Process(0.1f);
    EXPECT_GT(unit->displayRoot->LocalScale().x, 1.0f);
    EXPECT_GT(unit->propertyBlockMove.GetFloat(GameEntity::Shader_Power), 0.0f);
    // The second step reaches 0.1 + 0.1 = 0.2 s, the curve's duration. Scale and shader power must
    // return to 1 and 0 there, although the linear curve stands at its peak at that time.
    unit->Process(0.1f);
    EXPECT_FLOAT_EQ(unit->displayRoot->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(unit->propertyBlockMove.GetFloat(GameEntity::Shader_Power), 0.0f);

    TestMagic* magic = Magic(Team::Player, {0.0f, 3.0f});
    ASSERT_NE(magic, nullptr);
    // With a dead time of 0.5 s the first step of 0.3 s leaves the magic valid, and the second
    // brings the total to 0.6 s and ends it.
    magic->deadTime = 0.5f;
    magic->Die(false);
    magic->Process(0.3f);
    EXPECT_TRUE(magic->IsValid) << "no die animation: it keeps its look until its dead time";
    magic->Process(0.3f);
    EXPECT_FALSE(magic->IsValid);
}
