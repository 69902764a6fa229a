/*
 * Turns a boss cast's choices into bullets: it draws cells and targets, fills attack records for
 * the player's team and fires them. The cast code picks a place or an entity, has a record built
 * from its unit, and passes both to FireAt, which attaches the callbacks to the resulting bullet.
 * The cell lists are the caller's and can shrink as cells are drawn, so later draws depend on
 * earlier ones.
 */
#include "battle/casters/BossCasterSteps.h"

#include <algorithm>

#include "battle/entities/GameBullet.h"

namespace BossCasterSteps {

size_t RandomIndex(size_t count) { return static_cast<size_t>(GameManager::Random(0, static_cast<int>(count))); }

OrvAsset::Point RandomCell(const PointList& cells) {
    // The empty case is settled before RandomIndex, which needs a count above 0.
    return cells.empty() ? OrvAsset::Point::zero : cells[RandomIndex(cells.size())];
}

OrvAsset::Point TakeRandomCell(PointList& cells) {
    const size_t index = RandomIndex(cells.size());
    // Copied before the erase, which would leave a reference pointing at the next cell or past the
    // end.
    const OrvAsset::Point cell = cells[index];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    return cell;
}

void StampRecord(const GameSkillCaster& caster, GameAttackInfo& record) {
    if (const GameEntity* self = caster.entity.Get()) {
        record.actorType = self->ActorType;
        record.actorId = self->ActorId;
    }
}

GameAttackInfo PlayerRecord(const GameSkillCaster& caster, int firePosition, MasterAttackType type, int att, int pen) {
    // The constructor of a target team and a fire position: no attacker, no rolls; the actor is stamped.
    const GameEntity* self = caster.entity.Get();
    // With no unit the result is a default record: the type, att and pen passed in are dropped.
    if (self == nullptr) return GameAttackInfo();
    GameAttackInfo record = GameAttackInfo::Without(GameEntity::TeamType::Player, self->GetFirePosition(firePosition),
                                                    nullptr, type, att, pen);
    StampRecord(caster, record);
    return record;
}

GameAttackInfo PlayerRecordAt(const GameSkillCaster& caster, platform::Vector2 position, MasterAttackType type,
                              int att, int pen, bool stamped) {
    GameAttackInfo record = GameAttackInfo::Without(GameEntity::TeamType::Player, position, position, type, att, pen);
    if (stamped) StampRecord(caster, record);
    return record;
}

namespace {

GameBullet* Listen(GameSkillCaster& caster, GameBullet* bullet, Listeners& listeners) {
    // One callback of the three is enough to register. The parts are moved out, so the caller's
    // Listeners is spent afterwards.
    if (bullet != nullptr && (listeners.onHit || listeners.onEnd || listeners.onRefresh)) {
        caster.bulletListeners.Listen(*bullet, std::move(listeners.onHit), std::move(listeners.onEnd),
                                      std::move(listeners.onRefresh));
    }
    return bullet;
}

} // namespace

GameBullet* FireAt(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                   GameEntity* target, bool noFeedback, Listeners listeners) {
    // The null target becomes an explicit position so that the other overload is chosen; the
    // manager check and the listening happen there.
    if (target == nullptr) return FireAt(caster, bulletId, record, platform::Vector2{}, noFeedback, std::move(listeners));
    GameManager* manager = caster.gameManager.Get();
    if (manager == nullptr) return nullptr;
    return Listen(caster, manager->FireBullet(bulletId, record, target, noFeedback), listeners);
}

GameBullet* FireAt(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                   platform::Vector2 position, bool noFeedback, Listeners listeners) {
    GameManager* manager = caster.gameManager.Get();
    if (manager == nullptr) return nullptr;
    return Listen(caster, manager->FireBullet(bulletId, record, position, noFeedback), listeners);
}

GameEntity* DrawUnaimedTarget(GameSkillCaster& caster, std::vector<int>& aimed) {
    GameEntity* target = nullptr;
    for (int draw = 0; draw < 10; ++draw) {
        target = caster.GetRandomTarget();
        // Leaves before the push, so a failed draw adds nothing to the aimed set.
        if (target == nullptr) return nullptr;
        if (std::find(aimed.begin(), aimed.end(), target->EntityId) == aimed.end()) break;
    }
    aimed.push_back(target->EntityId);
    return target;
}

OrvAsset::Point TakeShotCell(PointList& cells, int count) {
    const size_t index = RandomIndex(cells.size());
    const OrvAsset::Point cell = cells[index];
    // Compared with the size before this removal: at count 2, a list of 3 shrinks to 2 and then
    // stays there, so its last two cells can come up again.
    if (count < static_cast<int>(cells.size())) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    return cell;
}

GameManager::EntityList& PlayerTargetsInField(GameSkillCaster& caster, GameManager::EntityList& list) {
    list.clear();
    const GameManager* manager = caster.gameManager.Get();
    if (manager == nullptr) return list;
    manager->FindTargets(GameEntity::TeamType::Player, list);
    return GameManager::Filtering(caster.entity.Get(), list);
}

} // namespace BossCasterSteps
