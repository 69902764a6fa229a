/*
 * Puts new monsters into the battle in place of one that dies or whose time is up. Both death
 * skills run the base OnEntityDie first and stop if the battle is finished; DeathFissionSkill lets
 * fired bullets decide where its monsters land, while DeathSummonSkill places them at the body at
 * once. ChangeUnitSkill works from Process and swaps a monster that is still alive. CreateUnit is
 * called only with a record whose ByteBuffer is set.
 */
#include "battle/skills/UnitSpawnSkills.h"

#include <cstdint>

#include "battle/entities/GameBullet.h"
#include "battle/manager/GameManager.h"
#include "battle/skills/DeathSkillRules.h"
#include "foundation/ShellServices.h"
#include "foundation/WeightUtility.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Transform.h"

void DeathFissionSkill::OnPropertyReady() {
    monster = MasterData::GetMonster(property.monsterId);
}

void DeathFissionSkill::OnEntityDie(bool isSuicide) {
    GameSkill::OnEntityDie(isSuicide);
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr || manager->IsFinished) return;
    // With neither flag set both kinds of death pass; with both set neither does.
    if ((property.suicideMode && !isSuicide) || (property.noSuicideMode && isSuicide)) return;
    // Only offsets at least rangeMin away on both axes; rangeMin 0 takes the whole square.
    const OrvAsset::Point centre = entity->gridPoint;
    // With rangeMin 2 and rangeMax 3 each axis keeps -3, -2, 2 and 3, so at most 16 cells qualify
    // and the offset (3, 0) is not among them.
    const auto inHole = [this](int offset) { return -property.rangeMin < offset && offset < property.rangeMin; };
    for (int i = -property.rangeMax; i <= property.rangeMax; ++i) {
        if (inHole(i)) continue;
        for (int j = -property.rangeMax; j <= property.rangeMax; ++j) {
            if (inHole(j)) continue;
            const OrvAsset::Point cell = centre + OrvAsset::Point(i, j);
            if (manager->IsGroundOrPlayerBuilding(cell)) cells.push_back(cell);
        }
    }
    // Its bullets carry no attack, so no actor is written into the record.
    const GameAttackInfo record = GameAttackInfo::Without(entity->GetTargetTeam(), entity->position, entity->position,
                                                          MasterAttackType::Physics, 0, 0);
    for (int n = 0; n < property.count; ++n) {
        // With no qualifying cell the monsters come down on the body's own cell.
        const OrvAsset::Point cell =
            cells.empty() ? centre : cells[static_cast<std::size_t>(GameManager::Random(0, static_cast<int>(cells.size())))];
        const platform::Vector3 point = manager->AdjustUnitCreationPosition(cell);
        GameBullet* bullet = manager->FireBullet(property.bulletId, record, {point.x, point.y}, true);
        if (bullet == nullptr) continue;
        // This runs when the bullet ends, after OnEntityDie has returned, so it carries its own
        // copy of the record and asks for the manager again.
        listeners.Listen(*bullet, {}, [this, master = monster](GameBullet& ended) {
            GameManager* owner = Manager();
            if (owner == nullptr || master.ByteBuffer() == nullptr) return;
            const platform::Vector3 end = ended.GetTransform().Position();
            owner->CreateUnit(master, false, true, {end.x, end.y, 0.0f}, true);
        });
    }
    cells.clear();
}

void DeathSummonSkill::OnPropertyReady() {
    random.emplace(platform::Random::Range(INT32_MIN, INT32_MAX));
}

void DeathSummonSkill::OnEntityDie(bool isSuicide) {
    GameSkill::OnEntityDie(isSuicide);
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr || manager->IsFinished || property.dataList.empty()) return;
    // Needs the generator made in OnPropertyReady; the list was found non-empty above.
    const SummonData picked = WeightUtility::SelectValue(property.dataList, *random);
    // An entry with count 0 still takes part in the draw, so its weight is a chance that nothing
    // appears.
    if (picked.count < 1) return;
    const MasterMonster master = MasterData::GetMonster(picked.id);
    if (master.ByteBuffer() == nullptr) return;
    const bool isShield = entity->IsShield();
    const platform::Vector3 at{entity->position.x, entity->position.y, 0.0f};
    for (int i = 0; i < picked.count; ++i) manager->CreateUnit(master, isShield, true, at, false);
}

bool ChangeUnitSkill::Process(float deltaTime) {
    GameSkill::Process(deltaTime);
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    // With time 5, a LiveTime of 4.9 ends here and the first call at 5 or more makes the change.
    if (entity == nullptr || manager == nullptr || entity->LiveTime < property.time) return true;
    // Side and place are read before Deactivate, while the monster is still in the battle.
    const bool isShield = entity->IsShield();
    const platform::Vector3 at{entity->position.x, entity->position.y, 0.0f};
    // Leaves without dying: no death skills, rewards or kill counts.
    entity->Deactivate();
    if (!property.sfx.empty()) ShellServices::Play(property.sfx);
    const MasterMonster master = MasterData::GetMonster(property.unitId);
    // With an unknown unitId the monster still leaves, but nothing takes its place.
    if (master.ByteBuffer() != nullptr) manager->CreateUnit(master, isShield, true, at, false);
    return true;
}
