/*
 * Fires bullets and lasers at the moment an animation event asks for them. Casting comes in two
 * steps: Cast decides whether there is something to hit and returns false before the base call if
 * not, and the event bound in the constructor later does the firing. What Cast gathers, a target
 * list or the two ends of a line, waits in members until then. The eruption differs in spreading
 * its shots over time with a routine, which must end with the cast.
 */
#include "battle/casters/StrikeCasters.h"

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameBullet.h"
#include "platform/animation/AnimationEvents.h"

using platform::AnimationEvents;
using platform::Vector2;

namespace {

// The target's position while it is the entity chosen, else the behaviour target's stored position.
Vector2 AimOf(const GameEntity::BehaviourTargetInfo& info) {
    const GameEntity* target = info.entity.Get();
    return info.IsEntityValid() && target != nullptr ? target->position : info.position;
}

} // namespace

bool TargetStunStrikeCaster::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    if (self == nullptr || !self->behaviourTarget.IsEntityValid()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void TargetStunStrikeCaster::Strike(const std::string& bulletId) {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return;
    // Copied so that the callback uses the stun of the moment of firing, even if the parameters
    // change while the bullet travels. The callback also holds this, so the caster has to outlive
    // the bullet's hit.
    const float stun = p.stun;
    Fire(bulletId, AttackRecord(ScaledAttack(p.attRatio), p.pen), CasterHelpers::KeptBehaviourTarget(*self),
         [this, stun](GameBullet&, GameEntity& hit) { StunOnHit(hit, stun, false); });
}

Caster_MysticKnight::Caster_MysticKnight() {
    static const bool registered =
        (AnimationEvents::Register<Caster_MysticKnight, GameSkillCaster>().Method("Shockwave",
                                                                                  &Caster_MysticKnight::Shockwave),
         true);
    (void)registered;
}

Caster_P_Hippo::Caster_P_Hippo() {
    static const bool registered =
        (AnimationEvents::Register<Caster_P_Hippo, GameSkillCaster>().Method("Shockwave", &Caster_P_Hippo::Shockwave),
         true);
    (void)registered;
}

Caster_Sparrow::Caster_Sparrow() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Sparrow, GameSkillCaster>().Method("Slam", &Caster_Sparrow::Slam), true);
    (void)registered;
}

bool Caster_Sparrow::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    const GameEntity* target = self != nullptr ? self->behaviourTarget.entity.Get() : nullptr;
    // A null self leaves target null, so the first test also protects the dereferences after it.
    // Compared with the base Cast, this one adds that the target must be in range.
    if (target == nullptr || !self->behaviourTarget.IsEntityValid() || !GameManager::CheckRange(*self, *target)) {
        return false;
    }
    return TargetStunStrikeCaster::Cast(stateName, std::move(onFinish));
}

Caster_Panda::Caster_Panda() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Panda, GameSkillCaster>().Method("FireBamboo", &Caster_Panda::FireBamboo), true);
    (void)registered;
}

bool Caster_Panda::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // The search also supplies the targets from which FireBamboo later draws one at random.
    if (FindPlayerTargets(static_cast<float>(p.range)).empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Panda::FireBamboo() {
    const float stun = p.stun;
    Fire("bt_mx_panda_bamboo", AttackRecord(ScaledAttack(p.attRatio), p.pen), RandomKeptTarget(),
         [this, stun](GameBullet&, GameEntity& hit) { StunOnHit(hit, stun, true); });
    // Cleared only after Fire, whose target argument is drawn from the kept list.
    targets.clear();
}

bool RangeStrikeCaster::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // With nobody in range the cast is refused and the state does not play.
    if (FindPlayerTargets(p.range).empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void RangeStrikeCaster::Strike(const std::string& bulletId) {
    Fire(bulletId, AttackRecord(ScaledAttack(p.attRatio), p.pen), RandomKeptTarget());
    targets.clear();
}

Caster_Rhino::Caster_Rhino() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Rhino, GameSkillCaster>().Method("FireHorn", &Caster_Rhino::FireHorn), true);
    (void)registered;
}

Caster_Turtle::Caster_Turtle() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Turtle, GameSkillCaster>().Method("FireMissile", &Caster_Turtle::FireMissile),
         true);
    (void)registered;
}

Caster_Scorpion::Caster_Scorpion() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Scorpion, GameSkillCaster>().Method("FireLaser", &Caster_Scorpion::FireLaser),
         true);
    (void)registered;
}

bool Caster_Scorpion::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return false;
    // The line is computed whether or not the cast goes ahead.
    const Vector2 aim = AimOf(self->behaviourTarget);
    const Vector2 d = CasterHelpers::DirectionTo(self->position, aim);
    // The line is centred on the aim and twice the range long. From (0, 0) with the aim at (4, 0)
    // and a range of 3, it runs from (1, 0) to (7, 0).
    targetPosition = aim - d * p.range;
    endPosition = aim + d * p.range;
    if (!CasterHelpers::IsAttackingValidTarget(self)) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

// The ends were fixed in Cast, so a target that moves before this event can leave the line.
void Caster_Scorpion::FireLaser() {
    FireLine("bt_mo_scorpion_laser", AttackRecord(ScaledAttack(p.attRatio), p.pen), targetPosition, endPosition);
    targets.clear();
}

Caster_SuperAlpaca::Caster_SuperAlpaca() {
    static const bool registered =
        (AnimationEvents::Register<Caster_SuperAlpaca, GameSkillCaster>().Method("FireLaser",
                                                                                 &Caster_SuperAlpaca::FireLaser),
         true);
    (void)registered;
}

bool Caster_SuperAlpaca::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return false;
    targetInfo = self->behaviourTarget;
    const Vector2 aim = AimOf(targetInfo);
    const Vector2 d = CasterHelpers::DirectionTo(self->position, aim);
    // Both ends are measured from the aim, not from the unit. From (0, 0) with the aim at (4, 0),
    // from 1 and to 5 give a line from (5, 0) to (9, 0).
    targetPosition = aim + d * p.from;
    endPosition = aim + d * p.to;
    if (!CasterHelpers::IsAttackingValidTarget(self)) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_SuperAlpaca::FireLaser() {
    const Vector2 u = CasterHelpers::DirectionTo(targetPosition, endPosition);
    // The direction turned a quarter counter-clockwise and scaled. For a line along x and a gap of
    // 0.5 this is (0, 0.5), so the two lasers run 1 apart, on either side of the stored line.
    const Vector2 n = Vector2{-u.y, u.x} * gap;
    // Computed once so that both lasers carry the same attack.
    const int att = ScaledAttack(p.attRatio);
    FireLine("bt_mx_super_alpaca_laser", AttackRecord(att, p.pen, 1), targetPosition - n, endPosition - n);
    FireLine("bt_mx_super_alpaca_laser", AttackRecord(att, p.pen, 2), targetPosition + n, endPosition + n);
    targets.clear();
}

Caster_VolcanoTurtle::Caster_VolcanoTurtle() {
    static const bool registered =
        (AnimationEvents::Register<Caster_VolcanoTurtle, GameSkillCaster>().Method("Eruption",
                                                                                   &Caster_VolcanoTurtle::Eruption),
         true);
    (void)registered;
}

bool Caster_VolcanoTurtle::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // The search reaches one unit past the farthest eruption: a rangeMax of 4 looks within 5.
    if (FindPlayerTargets(p.rangeMax + 1.0f).empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_VolcanoTurtle::Eruption() { StartRoutine(EruptionRoutine()); }

platform::Routine Caster_VolcanoTurtle::EruptionRoutine() {
    // A copy in the coroutine frame keeps count, ranges and stun steady across the waits, even if
    // p is configured anew.
    const VolcanoTurtleParams params = p;
    // A count of 0 skips the division, and the loop then fires nothing. The count may be
    // fractional: 2.5 over 5 seconds gives three shots, 2 seconds apart.
    const float period = params.count != 0.0f ? duration / params.count : 0.0f;
    for (float i = 0.0f; i < params.count; i += 1.0f) {
        // Built anew for each shot, so the attack and the centre of the random ring are those of
        // that moment.
        const GameAttackInfo record = AttackRecord(ScaledAttack(params.attRatio), params.pen);
        const platform::Vector3 at = GameManager::RandomPosition({record.position.x, record.position.y, 0.0f}, params.rangeMin, params.rangeMax);
        const float stun = params.stun;
        // Built once, not at every shot.
        static const std::string kEruption = "bt_mx_volcano_turtle_eruption";
        Fire(kEruption, record, Vector2{at.x, at.y},
             [this, stun](GameBullet&, GameEntity& hit) { StunOnHit(hit, stun, false); });
        // The wait also follows the last shot. A count of 4 over 2 seconds fires at about 0, 0.5,
        // 1 and 1.5 and ends at 2.
        co_await platform::WaitForSeconds{period};
    }
}

void Caster_VolcanoTurtle::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    // An eruption still under way ends with the cast.
    StopAllRoutines();
    // The eruption does not read the targets found in Cast, so they are dropped here and not at a
    // shot.
    targets.clear();
}
