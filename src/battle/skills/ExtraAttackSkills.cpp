/*
 * Makes further attacks or effects out of an entity's shots and landed hits. The attack hooks
 * block the normal shot and fire the entity's own BulletId through the manager instead, while the
 * feedback hooks answer a hit with a timed volley, a fan of sub-bullets, a stun or shield. Bullets
 * fired by a skill can themselves report hits, so the repeating skill remembers its flights and
 * ignores feedback from them.
 */
#include "battle/skills/ExtraAttackSkills.h"

#include <algorithm>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntity.h"
#include "battle/skills/HitEffectSkills.h"
#include "battle/skills/SkillAttackRules.h"
#include "battle/skills/SkillEffectRules.h"
#include "platform/scene/Transform.h"

namespace {

// Points closer than the threshold give a zero vector instead of a division by almost nothing; an
// offset of (3, 4) gives (0.6, 0.8).
platform::Vector2 Direction(platform::Vector2 from, platform::Vector2 to) {
    const platform::Vector2 d{to.x - from.x, to.y - from.y};
    const float length = d.Magnitude();
    if (length <= 0.00001f) return {};
    return {d.x / length, d.y / length};
}

GameEntity* PickAt(GameManager::EntityList& list, size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

} // namespace

// RepeatAttackSkill ----------------------------------------------------------------------------------------

void RepeatAttackSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)dmg;
    // The own-volley test comes first, so finished flights are pruned on every reported hit, even
    // when count is 0.
    if (IsOwnVolley(attackInfo) || property.count <= 0) return;
    StartRoutine(Volley(target.position));
}

// The flights are dropped so that the next entity this pooled skill serves does not inherit them.
void RepeatAttackSkill::Deactivate() {
    flights.clear();
    GameSkill::Deactivate();
}

// Prunes ended flights, then looks for the hitting bullet among the rest. The pointer alone does
// not identify a flight: the bullet must still be in use and carry the BulletId noted at firing.
// An entry noted with 7 whose bullet now shows 12 is removed.
bool RepeatAttackSkill::IsOwnVolley(const GameAttackInfo& attackInfo) {
    std::erase_if(flights, [](const Flight& flight) {
        const GameBullet* bullet = flight.bullet.Get();
        return bullet == nullptr || !bullet->IsUsing() || bullet->BulletId != flight.bulletId;
    });
    const GameBullet* hit = attackInfo.bullet.Get();
    // A hit without a bullet cannot belong to a volley, so it may start one.
    if (hit == nullptr) return false;
    return std::any_of(flights.begin(), flights.end(), [hit](const Flight& flight) {
        return flight.bullet.Get() == hit && hit->BulletId == flight.bulletId;
    });
}

// The spot is taken by value because the coroutine outlives the call that started it; the target
// may move or vanish meanwhile.
platform::Routine RepeatAttackSkill::Volley(platform::Vector2 at) {
    for (int i = 0; i < property.count; ++i) {
        // Looked up again on every pass, since the skill may have lost its entity during the wait.
        // The tick validation also ends the volley when the entity object now carries another id.
        GameEntity* own = Entity();
        GameManager* manager = Manager();
        if (own == nullptr || manager == nullptr || !ValidateTickEvent()) co_return;
        if (GameBullet* bullet = manager->FireBullet(property.bulletId, skillattack::FromEntity(*this, *own, 0), at, false)) {
            flights.push_back({platform::Ref<GameBullet>(bullet), bullet->BulletId});
        }
        // No wait follows the last shot: count 3 with period 0.5 fires at 0, 0.5 and 1.0 seconds
        // after the first.
        if (i + 1 < property.count) co_await platform::WaitForSeconds{property.period};
    }
}

// SubBulletSkill -------------------------------------------------------------------------------------------

void SubBulletSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)dmg;
    GameEntity* own = Entity();
    GameManager* manager = Manager();
    if (own == nullptr || manager == nullptr || property.count <= 0) return;
    const GameBullet* bullet = attackInfo.bullet.Get();
    platform::Vector2 origin = target.position;
    // Fallback for hits without a bullet: the line from the attack's position to the target stands
    // in for the flight direction.
    platform::Vector2 direction = Direction(attackInfo.position, target.position);
    if (bullet != nullptr) {
        const platform::Vector3 at = bullet->GetTransform().Position();
        origin = {at.x, at.y};
        direction = bullet->GetTransform().Up();
    }
    // The entity's own actor, not the skill's.
    GameAttackInfo record = GameAttackInfo::FromAttacker(*own, own->GetFirePosition(0), own->GetLinePosition(0));
    record.position = origin;
    // Scales the attack of the hit that landed, not the entity's current stat: a hit of 200 at
    // attRatio 30 gives 60.
    record.att = skillattack::OfPercent(attackInfo.att, property.attRatio);
    record.pen = skillattack::OfPercent(attackInfo.pen, property.penRatio);
    const float count = static_cast<float>(property.count);
    for (int i = 0; i < property.count; ++i) {
        // For count 4 the turns are 0.125, 0.375, 0.625 and 0.875 of the circle, so no sub-bullet
        // continues straight along the incoming direction. The early return on count 0 keeps this
        // division valid.
        const platform::Vector2 d = GameManager::RotationRatio(direction, 0.5f / count + static_cast<float>(i) / count);
        manager->FireBullet(property.bulletId, record, platform::Vector2{origin.x + d.x, origin.y + d.y}, true);
    }
}

// ThunderCrystalSkill --------------------------------------------------------------------------------------

void ThunderCrystalSkill::OnEntityAttack(int index, GameEntity* target, platform::Vector2 position,
                                         bool& isFiringBlocked) {
    (void)index, (void)position;
    GameEntity* own = Entity();
    GameManager* manager = Manager();
    if (own == nullptr || manager == nullptr) return;
    // Leaving before the flag is set lets the normal shot go ahead when there is no target or it
    // has no team.
    if (target == nullptr || target->Team == GameEntity::TeamType::None) return;
    isFiringBlocked = true;
    targets.clear();
    // A valid main target becomes the sole candidate, so there is at most one strike then,
    // whatever count says. The range search runs only without one.
    if (own->mainTarget.IsEntityValid()) {
        targets.emplace_back(own->mainTarget.entity.Get());
    } else {
        manager->FindTargets(own->position, own->RealRange, own->GetTargetTeam(), targets);
    }
    for (int i = 0; i < property.count && !targets.empty(); ++i) {
        const size_t pick = static_cast<size_t>(GameManager::Random(0, static_cast<int>(targets.size())));
        if (GameEntity* candidate = PickAt(targets, pick)) {
            // Fire point 0 serves as fire and line point.
            GameAttackInfo record = GameAttackInfo::FromAttacker(*own, own->GetFirePosition(0));
            record.actorType = ActorType;
            record.actorId = ActorId;
            // The strike starts on the target.
            record.position = candidate->position;
            manager->FireBullet(own->BulletId, record, candidate, false);
        }
        // The drawn entry is removed even when its entity is gone, so no entry is drawn twice and
        // the loop runs out: count 3 with two candidates gives at most two strikes.
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    targets.clear();
}

void ThunderCrystalSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    if (target.UnitType() == MasterUnitType::Large) return;
    skillrules::Stun(*this, target, property.stun);
}

// PlasmaEmitterSkill ---------------------------------------------------------------------------------------

void PlasmaEmitterSkill::OnPropertyReady() {
    // Converts the percentage to a fraction in place, 25 to 0.25, which the feedback hook relies
    // on. It must happen once per read record, or the value would shrink again.
    property.transfer = skillrules::Fraction(property.transfer);
}

void PlasmaEmitterSkill::OnEntityAttack(int index, GameEntity* target, platform::Vector2 position,
                                        bool& isFiringBlocked) {
    (void)index, (void)target, (void)position;
    GameEntity* own = Entity();
    GameManager* manager = Manager();
    if (own == nullptr || manager == nullptr) return;
    isFiringBlocked = true;
    GameAttackInfo record = skillattack::FromEntity(*this, *own, 0);
    record.knockBackOnPoint = true;
    manager->FireBullet(own->BulletId, record, own->position, false);
}

void PlasmaEmitterSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)target;
    // With a fraction of 0.25, a hit of 80 adds 20 shield. A hit that lands after the skill has
    // lost its entity adds none.
    if (GameEntity* own = Entity()) own->ModifyShield(skillrules::OfFraction(property.transfer, dmg), true);
}
