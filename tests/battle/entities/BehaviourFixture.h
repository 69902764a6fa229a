#pragma once

#include "battle/entities/EntityPartsFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/IGameSkill.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/stage/GamePathFinding.h"
#include "platform/scene/GameObject.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

// A unit that counts its target searches.
class WalkerUnit final : public GameUnit {
public:
    int searches = 0;
    void SearchTarget() override {
        ++searches;
        GameUnit::SearchTarget();
    }
};

// A skill that records every attack of its host.
class AttackRecorder final : public IGameSkill {
public:
    std::vector<int> indices;
    void OnEntityAttack(int index, GameEntity*, platform::Vector2, bool&) override { indices.push_back(index); }
};

// A started battle with both path grids over the stand-in stage's 21 x 11 ground (node centres on the
// cells, -10..10 by -5..5): "Real" is blocked by colliders on the "Building" layer, "Ideal" by the
// "Wall" layer. Walkers are units with a seeker and a path follower; walls are player buildings that
// block "Real". The two plain entities of the parts fixture are gone.
class BehaviourTest : public EntityPartsTest {
protected:
    void SetUp() override {
        EntityPartsTest::SetUp();
        attacker->Deactivate();
        target->Deactivate();
        Sweep();
        auto* finderObject = platform::GameObject::Create("PathFinder", &manager->GetTransform());
        finder = finderObject->AddComponent<platform::PathFinder>();
        const std::pair<const char*, const char*> graphs[] = {{"Real", "Building"}, {"Ideal", "Wall"}};
        for (const auto& [name, layer] : graphs) {
            platform::GridGraph* graph = finder->AddGridGraph(name);
            graph->SetCenter({0.0f, 0.0f});
            graph->SetDimensions(21, 11, 1.0f);
            graph->Collision().mask = platform::LayerMask::GetMask(layer);
            graph->Collision().diameter = 0.5f;
        }
        pathFinding = finderObject->AddComponent<GamePathFinding>();
        pathFinding->GraphMask_Real = platform::GraphMask::FromGraphName("Real");
        pathFinding->GraphMask_Ideal = platform::GraphMask::FromGraphName("Ideal");
        GameManagerTestAccess::SetPathFinding(*manager, pathFinding);
        noPause.attackDelayChance = 0.0f;
        Rescan();
    }

    void Rescan() {
        platform::Physics2D::SyncTransforms();
        finder->Scan();
    }

    // A monster (or player unit) with move, range (hundredths of a world unit), attack and delay.
    WalkerUnit* Walker(GameEntity::TeamType team, platform::Vector2 at, int move = 100, int range = 0, int att = 10,
                       int delay = 100, const std::function<void(WalkerUnit&)>& authored = {}) {
        platform::GameObject* object = platform::GameObject::Create("walker", &manager->GetTransform());
        auto* unit = object->AddComponent<WalkerUnit>();
        object->AddComponent<platform::Seeker>();
        object->AddComponent<platform::PathFollower>()->SetPickNextWaypointDistance(0.5f);
        unit->radius = 0.25f;
        unit->RadiusSqr = 0.0625f;
        unit->commonData = &noPause;
        if (authored) authored(*unit);
        unit->Initialize(*manager);
        unit->Id = unit->ActorId = "mo_test";
        unit->Team = team;
        unit->unitType = MasterUnitType::Small;
        unit->baseProperty = GameEntity::Property();
        unit->baseProperty.hp = unit->baseProperty.hpMax = 100;
        unit->baseProperty.move = unit->OriginalMove = move;
        unit->baseProperty.range = range;
        unit->baseProperty.att = unit->OriginalAtt = att;
        unit->baseProperty.delay = unit->OriginalDelay = delay;
        unit->property = unit->baseProperty;
        object->GetTransform().SetPosition({at.x, at.y, 0.0f});
        unit->Activate();
        unit->SetImmediatelyCreation();
        return unit;
    }

    // A player building that blocks the "Real" grid.
    TestBuilding* Wall(platform::Vector2 at) {
        TestBuilding* wall = Building(GameEntity::TeamType::Player, at);
        platform::GameObject* blocker = platform::GameObject::Create("Blocker", &wall->GetTransform());
        blocker->SetLayer(kBuildingLayer);
        blocker->AddComponent<platform::CircleCollider2D>(0.45f);
        return wall;
    }

    TestBuilding* Core(platform::Vector2 at) {
        TestBuilding* core = Building(GameEntity::TeamType::Player, at);
        player->core = core;
        return core;
    }

    AttackRecorder* RecordAttacks(GameEntity& entity) { return HostSkill<AttackRecorder>(entity); }

    // A recording skill of its own kind, hosted by the entity.
    template <class Skill> static Skill* HostSkill(GameEntity& entity) {
        auto* skill = platform::GameObject::Create("recorder", &entity.GetTransform())->AddComponent<Skill>();
        skill->Activate(entity);
        entity.AddSkill(*skill);
        return skill;
    }

    // The entity the walker acts on or has queued, else null.
    static GameEntity* TargetOf(const GameEntity& unit) {
        if (GameEntity* current = unit.behaviourTarget.entity.Get()) return current;
        return unit.nextBehaviourTarget.entity.Get();
    }

    platform::PathFinder* finder = nullptr;
    GamePathFinding* pathFinding = nullptr;
    GameEntityCommonData noPause;
};
