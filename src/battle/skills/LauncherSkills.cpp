/*
 * Fires bullets in two ways: on a timer of the entity's active time, or in place of its ordinary
 * attack. BulletSkill gathers time in Process and lets FireVolley send bullets with a record of
 * the skill's own, adding hit listeners when a slow is set. SpreadAttackSkill blocks the ordinary
 * shot in OnEntityAttack and fires a ring instead, while its tick renews an always-attack effect
 * through KeepAttacking.
 */
#include "battle/skills/LauncherSkills.h"

#include <algorithm>

#include "battle/entities/GameActorId.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/skills/SkillAttackRules.h"
#include "battle/skills/SkillEffectRules.h"
#include "foundation/MinMaxFloat.h"

namespace launcherskill {

bool KeepAttacking(GameSkill& skill) {
    if (!skill.ValidateTickEvent()) return false;
    // Kept once: an id longer than a string's own room would be built anew at every tick.
    static const std::string kAlwaysAttack = "ef_always_attack";
    // Each tick renews only a short time, so the effect runs out by itself once the ticks stop and
    // needs no removal on deactivation.
    skillrules::FindOrAddCredited<AlwaysAttackEffect>(
        skill, skill.Entity(), kAlwaysAttack,
        [](AlwaysAttackEffect& effect) { skillrules::RaiseTime(effect.remainTime, skillrules::REFRESH_TIME); });
    return true;
}

} // namespace launcherskill

void BulletSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    // The first volley waits a full random period after activation instead of firing at once.
    nextTime = OrvAsset::MinMaxFloat(property.periodMin, property.periodMax).random();
}

void BulletSkill::Deactivate() {
    GameSkill::Deactivate();
    // Activate draws nextTime afresh but leaves time alone, so time has to return to zero here for
    // the next use.
    time = 0.0f;
}

bool BulletSkill::Process(float deltaTime) {
    GameSkill::Process(deltaTime);
    GameEntity* entity = Entity();
    // Leaving before the time is added pauses the period: an entity that is stuck or cannot behave
    // gathers no time towards its next volley.
    if (entity == nullptr || !entity->CanBehave() || entity->IsStucked) return true;
    time += deltaTime;
    if (nextTime <= time) {
        // One volley a frame however long it was; the next is one period on, not caught up.
        nextTime += OrvAsset::MinMaxFloat(property.periodMin, property.periodMax).random();
        FireVolley(*entity);
    }
    return true;
}

void BulletSkill::FireVolley(GameEntity& entity) {
    GameManager* manager = Manager();
    if (manager == nullptr || property.bt.empty()) return;
    // Taken once, so all bullets of the volley share one attack record; its type, attack and pen
    // are then replaced by the skill's values.
    GameAttackInfo record = skillattack::FromEntity(*this, entity, 0);
    record.attType = static_cast<MasterAttackType>(property.attType);
    // The ratio is a percentage: an attack of 200 at attRatio 150 gives 300.
    record.att = skillattack::OfPercent(entity.Att(), property.attRatio);
    record.pen = property.pen;
    const skillrules::HitSlow slow{property.debuffDelay, property.debuffMove,
                                   static_cast<float>(property.debuffDuration)};
    // The credit of a volley is its own: this pooled skill may serve another entity before its bullets land.
    const GameActorType actorType = ActorType;
    const GameActorId actorId = ActorId;
    for (int i = 0; i < property.count; ++i) {
        const platform::Vector3 point = GameManager::RandomPosition({record.position.x, record.position.y, 0.0f},
                                                                    property.rangeMin, property.rangeMax);
        GameBullet* bullet = manager->FireBullet(property.bt, record, platform::Vector2{point.x, point.y}, true);
        // A volley that slows nothing registers no listeners.
        if (bullet == nullptr || !slow.Any()) continue;
        listeners.Listen(
            *bullet,
            [this, slow, actorType, actorId](GameBullet&, GameEntity& target) {
                // The hit comes later than the shot, so the manager is asked for again and a
                // missing one skips the slow.
                if (GameManager* battle = Manager()) skillrules::ApplyHitSlow(*battle, target, slow, actorType, actorId);
            },
            {});
    }
}

void SpreadAttackSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    RegisterTick();
}

bool SpreadAttackSkill::OnTick() {
    return launcherskill::KeepAttacking(*this);
}

void SpreadAttackSkill::OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) {
    GameSkill::OnEntityAttack(index, target, position, isFiringBlocked);
    // Set before the null checks, so the ordinary shot stays blocked even when no spread can be
    // fired.
    isFiringBlocked = true;
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr) return;
    const float start = GameManager::Random();
    const int n = property.count;
    for (int i = 0; i < n; ++i) {
        const float noise = GameManager::Random(0.0f, property.noise);
        const float distance = GameManager::Random(property.minRange, entity->RealRange);
        // Angles are fractions of a turn: start 0.1 with count 4 gives 0.1, 0.35, 0.6 and 0.85
        // before noise. The casts matter, as integer division would make i / n zero for each
        // bullet.
        const platform::Vector2 offset = GameManager::RotationRatio(
            {distance, 0.0f}, start + static_cast<float>(i) / static_cast<float>(n) + noise);
        GameBullet* bullet = manager->FireBullet(entity->BulletId, entity, entity->GetFirePosition(0),
                                                 entity->GetLinePosition(0), entity->position + offset, false);
        // One hit sound a volley; set after firing, which turns it back on.
        if (bullet != nullptr && i > 0) bullet->OffSfxHit = true;
    }
}
