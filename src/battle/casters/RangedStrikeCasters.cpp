/*
 * Implements monster casters that share one two-step pattern. Where a caster overrides Cast, it
 * refuses to start without a suitable target and keeps what it found in targets, targetPosition or
 * targetInfo. A named animation event later calls the firing method, which reads that state,
 * builds the attack record and fires one or more bullets. Acid shots do their damage through a
 * puddle created where the bullet ends; the others carry the attack in the bullet, some with a
 * stun on hit.
 */
#include "battle/casters/RangedStrikeCasters.h"

#include <string>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameActorId.h"
#include "battle/entities/GameBullet.h"
#include "battle/magics/AreaMagics.h"
#include "platform/animation/AnimationEvents.h"

using platform::AnimationEvents;
using platform::Vector2;

namespace {

// Bullet ids longer than a string's own room, built once rather than at every shot.
const std::string kAlpacaAcid = "bt_mo_alpaca_acid";
const std::string kHotChocoPour = "bt_mo_hot_choco_pour";
const std::string kBaobabCannon = "bt_mx_baobab_cannon";
const std::string kContrabassThrow = "bt_mx_contrabass_throw";
const std::string kHellAnvilSmash = "bt_mo_hell_anvil_smash";
const std::string kCerberusMissile = "bt_mx_cerberus_missile";
const std::string kHedgehogThorn = "bt_mx_hedgehog_thorn";
const std::string kHotdogStand = "bt_mx_hotdog_stand";
const std::string kMonalLaser = "bt_mo_monal_laser";

// What an acid shot leaves where it ends, kept from the shot's time.
struct PuddleShot {
    // Held by value in the bullet's callback, so a change of the caster's parameters during the
    // flight does not alter this puddle.
    GameActorId magicId;
    int dps;
    int duration;
};

// The acid casters' puddle where the shot ended: the scaled attack by dps for duration seconds.
void CreatePuddle(GameSkillCaster& caster, GameBullet& bullet, const std::string& magicId, int dps, int duration) {
    // Taken from the bullet itself, so the puddle lies where the shot really ended, whatever
    // landing point it was aimed at.
    const platform::Vector3 at = bullet.GetTransform().Position();
    // The ratio dates from the shot, but the caster's attack is scaled now, when the bullet ends.
    // The result is copied into the setup callback below.
    const int dmg = caster.ScaledAttack(dps);
    caster.CreateMagic<AreaDamageMagic>({at.x, at.y}, magicId, [dmg, duration](AreaDamageMagic& magic) {
        magic.dmg = dmg;
        magic.RemainTime = static_cast<float>(duration);
    });
}

} // namespace

Caster_Alpaca::Caster_Alpaca() {
    // A function-local static, so the event name is registered once however many casters are
    // built. The string is the name the animation event has to use; renaming the method alone
    // leaves it unchanged. The other constructors here work the same way.
    static const bool registered =
        (AnimationEvents::Register<Caster_Alpaca, GameSkillCaster>().Method("FireAcid", &Caster_Alpaca::FireAcid), true);
    (void)registered;
}

bool Caster_Alpaca::Cast(const std::string& stateName, std::function<void()> onFinish) {
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return false;
    // Leftovers from a cast that never reached FireAcid would otherwise make the emptiness test
    // below pass.
    targets.clear();
    // Searches the team this entity currently targets, unlike the casters below that call
    // FindPlayerTargets.
    manager->FindTargets(self->position, static_cast<float>(p.range), self->GetTargetTeam(), targets);
    if (targets.empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Alpaca::FireAcid() {
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    const GameEntity* aim = RandomKeptTarget();
    // The kept targets may be gone by the time the event fires; the acid then lands around the
    // caster itself instead of being skipped.
    if (aim == nullptr) aim = self;
    // Scatters around where the target stands now, not where it stood when Cast found it.
    const platform::Vector3 landing = GameManager::RandomPosition({aim->position.x, aim->position.y, 0.0f}, p.area);
    // The puddle's values as they stand at the shot; the interned id copies a pointer, not the text.
    const PuddleShot shot{p.magicId, p.dps, p.duration};
    // The empty argument is the place of the hit callback, which Contrabass fills; the last one
    // runs when the shot ends and makes the puddle.
    Fire(kAlpacaAcid, NoAttackRecord(), Vector2{landing.x, landing.y}, {}, [this, shot](GameBullet& bullet) {
        CreatePuddle(*this, bullet, shot.magicId, shot.dps, shot.duration);
    });
    targets.clear();
}

Caster_HotChoco::Caster_HotChoco() {
    static const bool registered =
        (AnimationEvents::Register<Caster_HotChoco, GameSkillCaster>().Method("FireAcid", &Caster_HotChoco::FireAcid),
         true);
    (void)registered;
}

void Caster_HotChoco::FireAcid() {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return;
    // Centred on the caster, so no target is needed; that is why this class has neither a Cast
    // check nor a target list to clear.
    const platform::Vector3 landing = GameManager::RandomPosition({self->position.x, self->position.y, 0.0f}, p.distance);
    const PuddleShot shot{p.magicId, p.dps, p.duration};
    Fire(kHotChocoPour, NoAttackRecord(), Vector2{landing.x, landing.y}, {}, [this, shot](GameBullet& bullet) {
        CreatePuddle(*this, bullet, shot.magicId, shot.dps, shot.duration);
    });
}

Caster_Baobab::Caster_Baobab() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Baobab, GameSkillCaster>().Method("FireCannon", &Caster_Baobab::FireCannon),
         true);
    (void)registered;
}

bool Caster_Baobab::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // Besides the test, this call fills targets, from which FireCannon draws later.
    if (FindPlayerTargets(p.range).empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Baobab::FireCannon() {
    Fire(kBaobabCannon, AttackRecord(ScaledAttack(p.attRatio), p.pen), RandomKeptTarget());
    // Emptied after the shot, so a second event in the same cast would find no kept target.
    targets.clear();
}

Caster_Contrabass::Caster_Contrabass() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Contrabass, GameSkillCaster>().Method("Fire", &Caster_Contrabass::Fire), true);
    (void)registered;
}

bool Caster_Contrabass::Cast(const std::string& stateName, std::function<void()> onFinish) {
    if (FindPlayerTargets(static_cast<float>(p.range)).empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Contrabass::Fire() {
    // Copied at the shot, so the hit uses this value even if the parameters change in flight.
    const float stun = p.stun;
    // The qualifier is required: this class's own Fire() hides the base overloads, and an
    // unqualified call with arguments would not compile. The final true lets the hit replace a
    // longer stun with this one; HellAnvil passes false.
    GameSkillCaster::Fire(kContrabassThrow, AttackRecord(ScaledAttack(p.attRatio), p.pen), RandomKeptTarget(),
                          [this, stun](GameBullet&, GameEntity& hit) { StunOnHit(hit, stun, true); });
    targets.clear();
}

Caster_HellAnvil::Caster_HellAnvil() {
    static const bool registered =
        (AnimationEvents::Register<Caster_HellAnvil, GameSkillCaster>().Method("Smash", &Caster_HellAnvil::Smash), true);
    (void)registered;
}

bool Caster_HellAnvil::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // Depends on the current attack target rather than a search by range, which is why its
    // parameters have no range.
    if (!CasterHelpers::IsAttackingValidTarget(entity.Get())) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_HellAnvil::Smash() {
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    const float stun = p.stun;
    // The target is looked up again at the smash, from the entity's behaviour, rather than
    // remembered from Cast.
    Fire(kHellAnvilSmash, AttackRecord(ScaledAttack(p.attRatio), p.pen), CasterHelpers::KeptBehaviourTarget(*self),
         [this, stun](GameBullet&, GameEntity& hit) { StunOnHit(hit, stun, false); });
    targets.clear();
}

Caster_Cerberus::Caster_Cerberus() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Cerberus, GameSkillCaster>().Method("FireMissile", &Caster_Cerberus::FireMissile),
         true);
    (void)registered;
}

void Caster_Cerberus::FireMissile() {
    // Built once before the loop, so the missiles share one attack value and one origin.
    const GameAttackInfo record = AttackRecord(ScaledAttack(p.attRatio), p.pen, 3);
    const Vector2 direction = CasterHelpers::RandomDirection();
    const Vector2 from{record.position.x, record.position.y};
    for (int i = 0; i < p.count; ++i) {
        // The index as a share of a full turn: with count 4 the ratios are 0, 0.25, 0.5 and 0.75.
        // A count of zero skips the loop, so the division is not reached.
        const float ratio = static_cast<float>(i) / static_cast<float>(p.count);
        Fire(kCerberusMissile, record, from + GameManager::RotationRatio(direction, ratio));
    }
    targets.clear();
}

Caster_Hedgehog::Caster_Hedgehog() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Hedgehog, GameSkillCaster>().Method("FireThorn", &Caster_Hedgehog::FireThorn),
         true);
    (void)registered;
}

void Caster_Hedgehog::FireThorn() {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return;
    const GameAttackInfo record = AttackRecord(ScaledAttack(p.attRatio), p.pen);
    for (int i = 0; i < p.count; ++i) {
        // Drawn inside the loop, so thorns land independently and, unlike the missiles of
        // Cerberus, are not evenly spread.
        const platform::Vector3 at =
            GameManager::RandomPosition({self->position.x, self->position.y, 0.0f}, p.rangeMin, p.rangeMax);
        Fire(kHedgehogThorn, record, Vector2{at.x, at.y});
    }
    targets.clear();
}

Caster_HotdogStand::Caster_HotdogStand() {
    static const bool registered =
        (AnimationEvents::Register<Caster_HotdogStand, GameSkillCaster>().Method("FireMissile",
                                                                                 &Caster_HotdogStand::FireMissile),
         true);
    (void)registered;
}

bool Caster_HotdogStand::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    if (self == nullptr || FindPlayerTargets(p.range).empty()) return false;
    // Below any squared distance, so the first live target is accepted even at distance zero.
    // Squares keep the order of the real distances (3 and 5 become 9 and 25) without a root.
    float farthest = -1.0f;
    for (const platform::Ref<GameEntity>& ref : targets) {
        const GameEntity* target = ref.Get();
        if (target == nullptr) continue;
        // A tie goes to the later entry.
        const float distance = (target->position - self->position).SqrMagnitude();
        if (distance >= farthest) {
            farthest = distance;
            targetPosition = target->position;
        }
    }
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_HotdogStand::FireMissile() {
    // Aims at the stored point, so a target that has moved since Cast is not followed.
    Fire(kHotdogStand, AttackRecord(ScaledAttack(p.attRatio), p.pen), targetPosition);
    targets.clear();
}

Caster_Monal::Caster_Monal() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Monal, GameSkillCaster>().Method("FireLaser", &Caster_Monal::FireLaser), true);
    (void)registered;
}

bool Caster_Monal::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return false;
    // A copy, so the laser keeps this target even if the entity turns to another one during the
    // cast. It is overwritten before the checks, hence also by a refused cast.
    targetInfo = self->behaviourTarget;
    if (self->behaviour != GameEntity::BehaviourType::Attack || !targetInfo.IsEntityValid()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Monal::FireLaser() {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return;
    // These three draws precede the branch and go unused when there is a target; moving them would
    // change how many random numbers an aimed cast consumes.
    float turn = GameManager::Random(0.0f, 1.0f);
    const Vector2 unit = platform::Random::InsideUnitCircle();
    const int a = GameManager::Random(p.rangeMin, p.rangeMax);
    Vector2 base;
    // Checked again because the target may have become invalid since Cast; the star is then fired
    // in a random direction.
    if (const GameEntity* target = targetInfo.IsEntityValid() ? targetInfo.entity.Get() : nullptr) {
        const Vector2 d = CasterHelpers::DirectionTo(self->position, target->position);
        const int r = GameManager::Random(p.rangeMin, p.rangeMax);
        // A deviation to either side, as a share of a full turn: an offset of 0.05 allows up to 18
        // degrees.
        const float t = GameManager::Random(-p.offset, p.offset);
        base = GameManager::RotationRatio(d * static_cast<float>(r), t);
        targets.clear();
        // Keeps ray 0 on the aimed base; the random turn would swing the star away from the
        // target.
        turn = 0.0f;
    } else {
        base = unit * static_cast<float>(a);
    }
    for (int i = 0; i < p.count; ++i) {
        // With turn 0.3 and count 4 the ratios are 0.3, 0.55, 0.8 and 1.05, the last being the
        // same direction as 0.05. The rays rotate one base vector, so they have equal length.
        const float ratio = turn + static_cast<float>(i) / static_cast<float>(p.count);
        Fire(kMonalLaser, AttackRecord(ScaledAttack(p.attRatio), p.pen),
             self->position + GameManager::RotationRatio(base, ratio));
    }
}
