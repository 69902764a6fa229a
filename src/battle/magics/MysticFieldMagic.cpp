/*
 * Replaces walls with barriers as a circle grows, and puts walls back when the barriers die.
 * Activate lists the candidate walls once, so a wall built later, even by a fallen barrier, is not
 * converted in the same run. Process widens the circle, takes each wall it reaches off the list
 * and hands it to Convert. Convert ties the new barrier's death to OnBarrierDie, and both share
 * one flag that makes their sounds alternate.
 */
#include "battle/magics/MysticFieldMagic.h"

#include "battle/magics/TurretMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"

void GameFieldMagic_MysticField::Activate() {
    GameFieldMagic::Activate();
    time = 0.0f;
    walls.clear();
    if (GameManager* manager = Manager()) {
        manager->ForEachEntity([this](GameEntity& entity) {
            if (entity.NeutralBuildingType() == MasterNeutralBuildingType::NormalWall &&
                entity.WallExtraType() == MasterWallExtraType::None) {
                walls.emplace_back(&entity);
            }
        });
    }
    RemainTime = SPREAD_REMAIN_TIME;
}

void GameFieldMagic_MysticField::Process(float deltaTime) {
    GameFieldMagic::Process(deltaTime);
    if (!IsValid) return;
    // Tested before time advances, so the step that passes the duration still converts walls: with
    // a duration of 1 and steps of 0.4 the radius is read at 0.4, 0.8 and 1.2, and the fourth call
    // ends the field.
    if (time >= curve.duration) {
        RemainTime = 0.0f;
        return;
    }
    time += deltaTime;
    if (walls.empty()) return;
    const float radius = curve.Evaluate(time);
    // By index: a conversion may kill and invalidate entities, but walls only shrinks here.
    for (size_t i = 0; i < walls.size();) {
        GameEntity* wall = walls[i].Live();
        if (wall == nullptr) {
            walls.erase(walls.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (platform::Vector2::Distance(wall->position, position) > radius) {
            ++i;
            continue;
        }
        // Erased before Convert, so the list is settled whatever the conversion sets off; wall
        // points at the entity, not at the erased element.
        walls.erase(walls.begin() + static_cast<std::ptrdiff_t>(i));
        Convert(*wall);
    }
}

void GameFieldMagic_MysticField::Convert(GameEntity& wall) {
    // Types and place are copied while the wall still stands; the death callback carries the types
    // until the barrier falls.
    const MasterNeutralBuildingType type = wall.NeutralBuildingType();
    const MasterWallExtraType extraType = wall.WallExtraType();
    const platform::Vector3 at{wall.position.x, wall.position.y, 0.0f};
    wall.Deactivate();
    if (!sfxCreate) {
        sfxCreate = true;
        PlaySound(sfx);
    }
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    std::erase_if(barriers, [](const Barrier& kept) { return kept.barrier.Live() == nullptr; });
    TurretMagic* barrier = manager->CreateMagic<TurretMagic>(TeamType::Monster, at, mg);
    if (barrier == nullptr) return;
    const platform::Ref<GameFieldMagic_MysticField> self(this);
    const int life = barrier->EntityId;
    Barrier kept{barrier, {}};
    kept.onDie = barrier->OnDieEntity().Subscribe([self, life, type, extraType](GameEntity& dead) {
        // The pooled barrier may be raised again later under another id.
        if (dead.EntityId != life) return;
        if (GameFieldMagic_MysticField* field = self.Get()) field->OnBarrierDie(dead, type, extraType);
    });
    barriers.push_back(std::move(kept));
}

void GameFieldMagic_MysticField::OnBarrierDie(GameEntity& barrier, MasterNeutralBuildingType type,
                                               MasterWallExtraType extraType) {
    if (sfxCreate) {
        sfxCreate = false;
        PlaySound(sfx);
    }
    GameManager* manager = Manager();
    IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage != nullptr) stage->CreateBuilding(barrier.position, type, extraType);
}
