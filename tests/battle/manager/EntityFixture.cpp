/*
 * Starts a battle stocked with test entities and offers shortcuts to place them. SetUp names the
 * layers and registers the templates before it launches the battle, then finds or makes the test
 * player. Monster and Magic go through the manager's factories and finish with MoveTo, while
 * Building assembles its object by hand and activates it. Sweep runs the manager's component pass,
 * in which deactivated entities are dropped.
 */
#include "battle/manager/EntityFixture.h"

#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/GameScene.h"
#include "battle/entities/GamePlayerTestData.h"
#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace {

using Kind = GameTemplates::Kind;

// A findable entity: a target collider on the target layer, as large as the entity.
void AddTargetCollider(GameEntity& entity, float radius, int layer) {
    entity.radius = radius;
    entity.RadiusSqr = radius * radius;  // an entity made in place has woken already
    platform::GameObject* target = platform::GameObject::Create("Target", &entity.GetTransform());
    target->SetLayer(layer);
    entity.targetCollider = target->AddComponent<platform::CircleCollider2D>(radius);
}

// The lambda holds radius and setUp by value, so it does not depend on this call's arguments still
// existing when a template is built. setUp runs last and can override what AddTargetCollider set;
// left empty, it is skipped. Layer 13 matches kTargetLayer.
template <class T> void RegisterEntity(Kind kind, const std::string& id, int team, float radius,
                                       std::function<void(T&)> setUp = {}) {
    GameTemplates::Register(kind, id, [radius, setUp](platform::GameObject& root) {
        T* entity = root.AddComponent<T>();
        AddTargetCollider(*entity, radius, 13);
        if (setUp) setUp(*entity);
    }, team);
}

template <class T> void RegisterComponent(Kind kind, const std::string& id) {
    GameTemplates::Register(kind, id, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

} // namespace

void EntityTest::SetUp() {
    BattleTest::SetUp();
    using platform::LayerMask;
    LayerMask::SetLayerName(kGroundLayer, "Ground");
    LayerMask::SetLayerName(kWallLayer, "Wall");
    LayerMask::SetLayerName(kObjectLayer, "Object");
    LayerMask::SetLayerName(kUnitLayer, "Unit");
    LayerMask::SetLayerName(kBuildingLayer, "Building");
    LayerMask::SetLayerName(kTargetLayer, "EntityTarget");

    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        const std::string id = monster.Id().value_or("");
        if (id == "mo_spitter") {
            GameTemplates::Register(Kind::Unit, id, {}, 2);  // left without a template
            continue;
        }
        // Each lambda keeps its own copy of id, since the loop's string is gone after the pass;
        // only the mo_queen template yields a boss. The radius of 0.25 gives a RadiusSqr of
        // 0.0625.
        RegisterEntity<TestUnit>(Kind::Unit, id, 2, 0.25f, [id](TestUnit& unit) { unit.isBattleBoss = id == "mo_queen"; });
    }
    for (const char* id : {"bd_basic_cannon_03", "bd_plasma_cannon", "landmark_a"}) {
        RegisterEntity<TestBuilding>(Kind::Building, id, 1, 0.5f);
    }
    RegisterEntity<TestBuilding>(Kind::Building, "ne_n01_normalwall", 0, 0.5f);
    GameTemplates::Register(Kind::Building, "bd_stone_wall_01", {}, 1);  // left without a template
    RegisterEntity<TestMagic>(Kind::Magic, "mg_test", 0, 0.5f);
    RegisterComponent<TestSkill>(Kind::Skill, "sk_test");
    RegisterComponent<OtherSkill>(Kind::Skill, "sk_other");
    RegisterComponent<TestEffect>(Kind::Effect, "ef_test");
    RegisterComponent<TestWallExtra>(Kind::WallExtraObject, "Resource");
    // The counter is static and outlives each fixture, so it is cleared here and again in
    // TearDown.
    TestWallExtra::collected = 0;
    // This has to precede the launch, during which the stage makes the player from the registered
    // class.
    if (stageMakesPlayer) {
        GameScene::RegisterComponent(GameManager::REAL_PLAYER_CLASS, [](platform::GameObject& object, const auto&) {
            object.AddComponent<TestPlayer>();
        });
        RegisterEntity<TestBuilding>(Kind::Building, "ps_default", 1, 0.75f);
    }

    manager = LaunchBattle(StageSetting("n01", 2));
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(GameManager::IsActivate);
    if (stageMakesPlayer) {
        // The cast gives null when the scene made some other player class. The assertion then ends
        // the set-up, and GoogleTest skips the test body but still calls TearDown.
        player = dynamic_cast<TestPlayer*>(manager->Player.Get());
        ASSERT_NE(player, nullptr);
    } else {
        player = platform::GameObject::Create("Player")->AddComponent<TestPlayer>();
        manager->Player = player;
    }
    manager->SetEnabled(true);
    journal.clear();
}

void EntityTest::TearDown() {
    TestWallExtra::collected = 0;
    BattleTest::TearDown();
}

const IGameStatusProvider* TestPlayer::PlayerStatusProvider() const {
    // Passing null to SetTestData brings back the base class's provider.
    return test != nullptr ? static_cast<const IGameStatusProvider*>(test) : IGamePlayer::PlayerStatusProvider();
}

StandInStage* EntityTest::Stage() const {
    return dynamic_cast<StandInStage*>(manager->Stage.Get());
}

void EntityTest::MoveTo(GameEntity& entity, platform::Vector2 at) {
    // Transform, position, cell and physics are brought up to date together, so that a query right
    // after the move does not work with the old cell or the collider's old place.
    entity.GetTransform().SetPosition({at.x, at.y, 0.0f});
    entity.position = at;
    entity.UpdateGridPoint();
    platform::Physics2D::SyncTransforms();
}

TestUnit* EntityTest::Monster(const std::string& id, platform::Vector2 at) {
    GameUnit* unit = manager->CreateUnit(MasterData::GetMonster(id), false, {at.x, at.y, 0.0f}, true);
    if (unit == nullptr) return nullptr;
    MoveTo(*unit, at);
    return dynamic_cast<TestUnit*>(unit);
}

TestBuilding* EntityTest::Building(GameEntity::TeamType team, platform::Vector2 at, int level, int gridSize,
                                   const std::string& id, bool blueprint) {
    platform::GameObject* object = platform::GameObject::Create(id, &manager->GetTransform());
    auto* building = object->AddComponent<TestBuilding>();
    AddTargetCollider(*building, 0.5f, kTargetLayer);
    building->gridSize = gridSize;
    building->Initialize(*manager);
    building->Configure();
    // Written after Configure, so these values stand whatever it set, and before Activate, which
    // registers the building under its team.
    building->idTag = building->Id = id;
    building->Level = level;
    building->Team = team;
    building->buildingType = team == GameEntity::TeamType::None ? MasterBuildingType::Neutral : MasterBuildingType::Tower;
    building->baseProperty.hp = building->baseProperty.hpMax = 100;
    // Copies the whole block, so current and base hit points both start at 100.
    building->property = building->baseProperty;
    building->IsBluePrint = blueprint;
    object->GetTransform().SetPosition({at.x, at.y, 0.0f});
    building->Activate();
    platform::Physics2D::SyncTransforms();
    return building;
}

TestMagic* EntityTest::Magic(GameEntity::TeamType team, platform::Vector2 at, const std::string& id) {
    // The template is mg_test whatever id is passed; id goes only into idTag.
    TestMagic* magic = manager->CreateMagic<TestMagic>(team, {at.x, at.y, 0.0f}, "mg_test");
    if (magic == nullptr) return nullptr;
    magic->idTag = id;
    magic->baseProperty.hp = magic->property.hp = 100;
    MoveTo(*magic, at);
    return magic;
}

void EntityTest::Sweep() {
    GameManagerTestAccess::ProcessComponents(*manager, 0.0f);
}
