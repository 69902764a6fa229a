/*
 * Drops a magic on each standable cell that the entity is found in at a tick, credited to the
 * skill's actor and living for the authored duration. Activate forgets the last cell before it
 * registers the tick.
 */
#include "battle/skills/CreateMagicSkill.h"

#include "battle/entities/GameEntity.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"

void CreateMagicSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    prevPoint = OrvAsset::Point::max;
    RegisterTick();
}

bool CreateMagicSkill::OnTick() {
    if (!ValidateTickEvent()) return false;
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (manager == nullptr) return false;
    const OrvAsset::Point cell = IGameStage::GetGridPoint(entity->position.x, entity->position.y, 1);
    // A blocked cell leaves prevPoint alone, so it is tried again at the next tick, and stepping
    // back from it to the previous cell makes no second magic.
    if (cell == prevPoint || !manager->CanStandAt(cell)) return true;
    prevPoint = cell;
    const platform::Vector2 at = cell.ToVector();
    manager->CreateMagic<GameMagic>(entity->Team, {at.x, at.y, 0.0f}, property.magicId, [this](GameMagic& magic) {
        magic.ActorType = ActorType;
        magic.ActorId = ActorId;
        magic.RemainTime = static_cast<float>(property.duration);
    });
    return true;
}
