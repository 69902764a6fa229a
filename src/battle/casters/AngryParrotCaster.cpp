/*
 * Fires two kinds of bullet through one shared helper and holds back buildings with a timed
 * effect. Animation events enter through the three registered methods. Both shots draw a random
 * target and differ only in bullet id, fire position and damage values, while Earthquake fires
 * nothing and works on the buildings directly.
 */
#include "battle/casters/AngryParrotCaster.h"

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "platform/animation/AnimationEvents.h"

Caster_AngryParrot::Caster_AngryParrot() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_AngryParrot, GameSkillCaster>()
                                        .Method("FireLaser", &Caster_AngryParrot::FireLaser)
                                        .Method("Earthquake", &Caster_AngryParrot::Earthquake)
                                        .Method("FireShockwave", &Caster_AngryParrot::FireShockwave),
                                    true);
    (void)registered;
}

void Caster_AngryParrot::FireAtRandomTarget(const char* bulletId, int firePosition, int att, int pen) {
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    GameEntity* target = GetRandomTarget();
    // Turning comes before the record is built, so a fire position that moves with the boss's
    // facing is read after the turn. Without a target the boss keeps its facing and FireAt
    // receives null.
    if (target != nullptr) self->SetLook(target, true);
    const GameAttackInfo record = BossCasterSteps::PlayerRecord(*this, firePosition, MasterAttackType::Energy, att, pen);
    BossCasterSteps::FireAt(*this, bulletId, record, target, false);
}

void Caster_AngryParrot::FireLaser() { FireAtRandomTarget("bt_bx_angry_parrot_laser", 0, p.laserAtt, p.laserPen); }

void Caster_AngryParrot::FireShockwave() {
    FireAtRandomTarget("bt_bx_angry_parrot_shockwave", 1, p.waveAtt, p.wavePen);
}

void Caster_AngryParrot::Earthquake() {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    manager->FindTargets(
        TeamType::Player, [](GameEntity& found) { return found.EntityType() == MasterEntityType::Building; }, targets);
    GameManager::Filtering(self, targets);
    // The list is the caster's scratch list: taken out first, as an effect may change the registry.
    EntityList buildings = std::exchange(targets, {});
    const float seconds = p.quakeDuration;
    for (const platform::Ref<GameEntity>& ref : buildings) {
        // The time is assigned, not added: an effect with 3 seconds left that meets a
        // quakeDuration of 5 ends up with 5, not 8.
        manager->FindOrAddEffect<NoAttackEffect>(
            ref.Get(), "ef_no_attack", [seconds](NoAttackEffect& effect) { effect.remainTime = seconds; },
            [this](NoAttackEffect& effect) { Stamp(effect); });
    }
}
