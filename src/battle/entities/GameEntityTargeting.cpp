/*
 * Chooses what an entity goes for next. SearchTarget starts from mainTarget, the explicit order,
 * and picks a target itself only when there is none; the result lands in nextBehaviourTarget,
 * either at once or through a path search callback. SetMainTarget and ChangeTargetMode change the
 * input of that choice and start a new search unless aiSearchDisabled is set.
 * CancelNeutralWallTarget withdraws a target, and IsBehaviourTarget answers whether an entity is
 * being pursued now or next.
 */
#include "battle/entities/GameEntity.h"

#include "battle/entities/GameBuilding.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGamePlayer.h"
#include "playerdata/Common.h"

namespace {

// The player's core, while it is valid.
GameEntity* ValidCore(const GameManager& manager) {
    const IGamePlayer* player = manager.Player.Get();
    GameEntity* core = player != nullptr ? player->CoreEntity() : nullptr;
    return core != nullptr && core->IsValid ? core : nullptr;
}

} // namespace

void GameEntity::SearchTarget() {
    if (!isActivated || isTargetSearching) return;
    GameManager* manager = Manager();
    const bool canMove = CanMove();
    BehaviourTargetInfo candidate = mainTarget;
    // Without an order, a monster that can move and is neither enraged nor stuck heads for the
    // player's valid core, except in a battle test. Otherwise an entity with a team asks the
    // manager for a target of the opposing team.
    if (candidate.type == BehaviourTargetType::None && manager != nullptr) {
        GameEntity* core = Team == TeamType::Monster ? ValidCore(*manager) : nullptr;
        if (core != nullptr && !manager->IsBattleTest() && !isRage && !IsStucked && canMove) {
            candidate = BehaviourTargetInfo::Of(core);
        } else if (Team != TeamType::None) {
            candidate = BehaviourTargetInfo::Of(manager->FindTarget(EntityId, position, TargetMode,
                                                                    TargetRageMonsterFirst, GetTargetTeam(),
                                                                    canMove ? nullptr : this, true));
        }
    }
    GameEntity* target = candidate.type == BehaviourTargetType::Entity ? candidate.entity.Get() : nullptr;
    // Flyers take the candidate directly, even an empty one. Ground entities take it directly when
    // they can already hit it, and otherwise need a path. With no candidate a ground entity
    // matches no branch and nextBehaviourTarget keeps its value.
    if (canMove || IsStucked) {
        if (IsAir()) {
            nextBehaviourTarget = candidate;
        } else if (CanAttack() && target != nullptr && GameManager::CheckRange(*this, *target)) {
            nextBehaviourTarget = candidate;
        } else if (candidate.type == BehaviourTargetType::Position) {
            SearchAIPath(candidate.position, [this](platform::Vector2 at) {
                nextBehaviourTarget = BehaviourTargetInfo::Of(at);
            });
        } else if (target != nullptr) {
            SearchAIPath(target, [this](GameEntity* found) { nextBehaviourTarget = BehaviourTargetInfo::Of(found); });
        }
        return;
    }
    // An entity that cannot move has no use for a path, so it accepts just a target already within
    // range.
    if (target != nullptr && target->CanBeTarget() && GameManager::CheckRange(*this, *target)) {
        nextBehaviourTarget = candidate;
    }
}

void GameEntity::SetMainTarget(const BehaviourTargetInfo& target) {
    // Repeating the current order returns early, so that it does not start another search. A
    // change of type, such as from Position to Entity, skips these tests and is taken as it is.
    if (target.type == mainTarget.type) {
        switch (target.type) {
        case BehaviourTargetType::Position: {
            const platform::Vector2 d{target.position.x - mainTarget.position.x, target.position.y - mainTarget.position.y};
            if (d.Magnitude() < 0.00001f) return;
            break;
        }
        case BehaviourTargetType::Entity:
            if (!target.IsEntityValid() || !mainTarget.IsEntityValid() || target.entityId == mainTarget.entityId) return;
            break;
        case BehaviourTargetType::None:
        case BehaviourTargetType::Cancel: return;
        }
    }
    mainTarget = target;
    if (!aiSearchDisabled) SearchTarget();
}

void GameEntity::ChangeTargetMode(bool reverse) {
    TargetMode = Common::Next(TargetMode, reverse);
    // The mode matters to FindTarget alone, which is not asked while a main target exists, so a
    // search then would gain nothing.
    if (!aiSearchDisabled && mainTarget.type == BehaviourTargetType::None) SearchTarget();
}

void GameEntity::CancelNeutralWallTarget() {
    const auto isNeutralBuilding = [](const BehaviourTargetInfo& info) {
        const GameEntity* entity = info.type == BehaviourTargetType::Entity ? info.entity.Get() : nullptr;
        // Any building without a team counts, whether it is a wall or not.
        return entity != nullptr && entity->EntityType() == MasterEntityType::Building && entity->Team == TeamType::None;
    };
    if (!isNeutralBuilding(behaviourTarget) && !isNeutralBuilding(nextBehaviourTarget)) return;
    SetMainTarget(BehaviourTargetInfo::None());
    // Must follow SetMainTarget, whose search may write nextBehaviourTarget itself; in the other
    // order the Cancel could be overwritten.
    nextBehaviourTarget = BehaviourTargetInfo::Cancel();
}

bool GameEntity::IsBehaviourTarget(const GameEntity* entity) const {
    if (entity == nullptr) return false;
    const auto is = [entity](const BehaviourTargetInfo& info) {
        // Compares ids, so the stored reference need not be resolved.
        return info.type == BehaviourTargetType::Entity && info.entityId == entity->EntityId;
    };
    return is(behaviourTarget) || is(nextBehaviourTarget);
}
