/*
 * Builds attack records against the player's team, fires bullets with them, and draws targets and
 * cells for boss casts. A caster makes a record first, which also copies the boss's actor onto it,
 * and then hands it to one of the two firing overloads, which registers the callbacks on the
 * bullet it gets back. Nothing is kept here between calls: the aimed ids, the cell list and the
 * target list belong to the caller and are changed in place.
 */
#include "battle/casters/BossCasterHelpers.h"

#include <algorithm>

namespace BossCasterHelpers {

namespace {

void StampRecord(const GameSkillCaster& caster, GameAttackInfo& record) {
    if (const GameEntity* self = caster.entity.Get()) {
        record.actorType = self->ActorType;
        record.actorId = self->ActorId;
    }
}

GameBullet* Listen(GameSkillCaster& caster, GameBullet* bullet, GamePlayerCastListeners::HitAction onHit,
                   GamePlayerCastListeners::EndAction onEnd) {
    // Listening starts once the bullet has been fired, and a bullet without callbacks is not
    // registered at all.
    if (bullet != nullptr && (onHit || onEnd)) caster.bulletListeners.Listen(*bullet, std::move(onHit), std::move(onEnd));
    return bullet;
}

} // namespace

GameAttackInfo PlayerRecord(const GameSkillCaster& caster, int firePosition, MasterAttackType attType, int att,
                            int pen) {
    const GameEntity* self = caster.entity.Get();
    // Without an entity the record is still made, with a null fire position and no actor.
    platform::Transform* fire = self != nullptr ? self->GetFirePosition(firePosition) : nullptr;
    GameAttackInfo record = GameAttackInfo::Without(GameEntity::TeamType::Player, fire, nullptr, attType, att, pen);
    StampRecord(caster, record);
    return record;
}

GameAttackInfo PlayerRecordAt(const GameSkillCaster& caster, platform::Vector2 position, MasterAttackType attType,
                              int att, int pen) {
    GameAttackInfo record = GameAttackInfo::Without(GameEntity::TeamType::Player, position, position, attType, att, pen);
    StampRecord(caster, record);
    return record;
}

GameBullet* FireWithFeedback(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                             GameEntity* target, GamePlayerCastListeners::HitAction onHit,
                             GamePlayerCastListeners::EndAction onEnd) {
    GameManager* manager = caster.gameManager.Get();
    if (manager == nullptr || target == nullptr) return nullptr;
    return Listen(caster, manager->FireBullet(bulletId, record, target, false), std::move(onHit), std::move(onEnd));
}

GameBullet* FireWithFeedback(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                             platform::Vector2 position, GamePlayerCastListeners::HitAction onHit,
                             GamePlayerCastListeners::EndAction onEnd) {
    GameManager* manager = caster.gameManager.Get();
    if (manager == nullptr) return nullptr;
    return Listen(caster, manager->FireBullet(bulletId, record, position, false), std::move(onHit), std::move(onEnd));
}

GameEntity* DrawUnaimedTarget(GameSkillCaster& caster, std::vector<int>& aimed) {
    GameEntity* target = nullptr;
    // When every draw gives entity 7 and 7 is already aimed at, the loop runs out and 7 is
    // appended again, so the set can hold duplicates.
    for (int draw = 0; draw < 10; ++draw) {
        target = caster.GetRandomTarget();
        if (target == nullptr) return nullptr;
        if (std::find(aimed.begin(), aimed.end(), target->EntityId) == aimed.end()) break;
    }
    aimed.push_back(target->EntityId);
    return target;
}

OrvAsset::Point TakeShotCell(GameSkillCaster::PointList& cells, int count) {
    const int index = GameManager::Random(0, static_cast<int>(cells.size()));
    const OrvAsset::Point cell = cells[static_cast<size_t>(index)];
    // The cell was copied above because erasing shifts the later ones. A count of 3 takes it out
    // of 5 cells but leaves a list of 3 whole.
    if (count < static_cast<int>(cells.size())) cells.erase(cells.begin() + index);
    return cell;
}

GameManager::EntityList& PlayerTargetsInField(GameSkillCaster& caster, GameManager::EntityList& list) {
    list.clear();
    const GameManager* manager = caster.gameManager.Get();
    if (manager == nullptr) return list;
    manager->FindTargets(GameEntity::TeamType::Player, list);
    return GameManager::Filtering(caster.entity.Get(), list);
}

} // namespace BossCasterHelpers
