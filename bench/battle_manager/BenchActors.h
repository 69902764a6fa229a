#pragma once

// The stand-in actors of the battle benches: a player building and a monster unit made by hand on a bench's
// battle, so that each bench names only the stats and parts that set it apart. `E` is the bench's own
// entity class. `parts` adds components before the entity initializes (colliders, an animator, casters);
// `stats` changes the base stats and fields after the common ones, before they become the live stats.

#include <functional>
#include <memory>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider2D.h"

namespace benchactors {

template <class E> using Parts = std::function<void(platform::GameObject&, E&)>;
template <class E> using Stats = std::function<void(E&)>;

// A child collider on `layer` that the targeting queries find, and the radius it stands for.
inline void AddTargetCollider(GameEntity& entity, int layer, float radius) {
    entity.radius = radius;
    entity.RadiusSqr = radius * radius;
    platform::GameObject* target = platform::GameObject::Create("Target", &entity.GetTransform());
    target->SetLayer(layer);
    entity.targetCollider = target->AddComponent<platform::CircleCollider2D>(radius);
}

// A level 1 player building "bd_bench" of one cell with `hp`, activated at `at`.
template <class B>
B* Building(GameManager& manager, platform::Vector2 at, int hp, const Stats<B>& stats = {},
            const Parts<B>& parts = {}) {
    platform::GameObject* object = platform::GameObject::Create("building", &manager.GetTransform());
    auto* building = object->AddComponent<B>();
    building->gridSize = 1;
    if (parts) parts(*object, *building);
    building->Initialize(manager);
    building->Configure();
    building->idTag = building->Id = building->ActorId = "bd_bench";
    building->ActorType = GameActorType::Building;
    building->Level = 1;
    building->Team = GameEntity::TeamType::Player;
    building->baseProperty.hp = building->baseProperty.hpMax = hp;
    if (stats) stats(*building);
    building->property = building->baseProperty;
    object->GetTransform().SetPosition({at.x, at.y, 0.0f});
    building->Activate();
    return building;
}

// A small monster unit "mo_bench" of radius 0.25 with `hp`, activated at `at`.
template <class U>
U* Monster(GameManager& manager, platform::Vector2 at, int hp, const Stats<U>& stats = {}, const Parts<U>& parts = {}) {
    platform::GameObject* object = platform::GameObject::Create("unit", &manager.GetTransform());
    auto* unit = object->AddComponent<U>();
    unit->radius = 0.25f;
    unit->RadiusSqr = 0.0625f;
    if (parts) parts(*object, *unit);
    unit->Initialize(manager);
    unit->Id = unit->ActorId = "mo_bench";
    unit->ActorType = GameActorType::Unit;
    unit->Team = GameEntity::TeamType::Monster;
    unit->unitType = MasterUnitType::Small;
    unit->baseProperty.hp = unit->baseProperty.hpMax = hp;
    if (stats) stats(*unit);
    unit->property = unit->baseProperty;
    object->GetTransform().SetPosition({at.x, at.y, 0.0f});
    unit->Activate();
    return unit;
}

// A monster that neither walks nor attacks, so that a caster bench's floor differs from its frame only by
// the casters' work.
template <class U> U* StandingMonster(GameManager& manager, platform::Vector2 at, const Parts<U>& parts = {}) {
    const auto stats = [](U& unit) {
        unit.idTag = "mo_bench";
        unit.baseProperty.att = 10;
        unit.OriginalAtt = 0;
        unit.OriginalMove = 0;
        unit.baseProperty.delay = unit.OriginalDelay = 100;
    };
    return Monster<U>(manager, at, 1000000, stats, parts);
}

// A standing monster casting with `T` (its "cast" state on `machine`, a delay of 0.2 to 0.6 s) configured by
// `params`.
template <class U, class T>
T* CasterMonster(GameManager& manager, platform::Vector2 at,
                 const std::shared_ptr<const platform::AnimatorController>& machine, const char* params) {
    T* caster = nullptr;
    U* unit = StandingMonster<U>(manager, at, [&](platform::GameObject& object, U&) {
        object.AddComponent<platform::Animator>()->SetController(machine);
        caster = object.AddComponent<T>();
        caster->stateNames = {"cast"};
        caster->delayRange = {0.2f, 0.6f};
    });
    unit->ConfigureCaster(params, true);
    return caster;
}

}  // namespace benchactors
