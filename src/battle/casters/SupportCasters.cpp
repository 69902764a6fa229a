/*
 * Runs monster skills in two halves: Cast checks whether there is anyone to act on, then methods
 * registered as animation events apply the result while the cast runs. FindAllies fills a target
 * list shared by the whole caster, so each skill empties it once it has its pick or has served
 * everyone. Entities can disappear between the two halves, which is why the event methods look up
 * the entity, the manager and the target again. Effects are added or refreshed through
 * FindOrAddEffect under an id, and mostly keep the stronger value.
 */
#include "battle/casters/SupportCasters.h"

#include <algorithm>

#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/AnimationEvents.h"

using platform::AnimationEvents;
using platform::Vector2;

namespace {

// An upper bound only: OnFinishCast removes the effect by id when the cast ends sooner.
constexpr float kCurlTime = 10.0f;
// Meant to outlast the hold, which Eat or Invalidate ends, not this timer.
constexpr float kHeldStun = 999.0f;

} // namespace

// Switches the collider off and adds the defence effect. OnFinishCast undoes both, so a change to
// one needs its counterpart in the other.
template <bool HasTestParams> void CurlCaster<HasTestParams>::OnStartCast() {
    this->GameSkillCaster::OnStartCast();
    GameEntity* self = this->entity.Get();
    GameManager* manager = this->gameManager.Get();
    if (self == nullptr || manager == nullptr) return;
    self->SetCollider(false, false);
    // The callbacks run before FindOrAddEffect returns, so they reach the curl's values through one
    // reference: that fits a function's own room, and the actor id is not copied at every cast.
    const struct {
        int def;
        GameActorType actorType;
        // Refers into the entity, so this struct must not outlive the call below.
        const std::string& actorId;
    } curl{this->p.def, self->ActorType, self->ActorId};
    manager->FindOrAddEffect<StatusEffect>(
        self, this->p.effectId,
        [&curl](StatusEffect& effect) {
            // The time is set anew while the defence only rises: an effect at 30 met by a curl of
            // 20 stays at 30 and gets the full 10 s.
            effect.remainTime = kCurlTime;
            effect.def = std::max(effect.def, curl.def);
            // The armadillo also stamps in the configure callback; the result is the same.
            if constexpr (HasTestParams) {
                effect.ActorType = curl.actorType;
                effect.ActorId = curl.actorId;
            }
        },
        [&curl](StatusEffect& effect) {
            effect.ActorType = curl.actorType;
            effect.ActorId = curl.actorId;
        });
}

template <bool HasTestParams> void CurlCaster<HasTestParams>::OnFinishCast() {
    this->GameSkillCaster::OnFinishCast();
    // Both curl casters check the entity: the armadillo's unchecked use would touch a caster without one.
    GameEntity* self = this->entity.Get();
    if (self == nullptr) return;
    // Found by the id used at the start of the cast, so the parameters must not change while
    // curled up.
    self->RemoveEffect(this->p.effectId);
    self->SetCollider(true, false);
}

// The member bodies are in this source file, so both variants must be instantiated here or the
// classes derived from them would not link.
template class CurlCaster<true>;
template class CurlCaster<false>;

// The comma expression gives the local static its value, so registration runs once, when the first
// instance is built, and later constructors skip it.
Caster_Burger::Caster_Burger() {
    static const bool registered = (AnimationEvents::Register<Caster_Burger, GameSkillCaster>()
                                        .Method("Catch", &Caster_Burger::Catch)
                                        .Method("Eat", &Caster_Burger::Eat),
                                    true);
    (void)registered;
}

// Picks the victim before the cast starts and keeps it in target for Catch and Eat. With no
// suitable ally it returns false and no cast begins.
bool Caster_Burger::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // Never itself: a small burger would otherwise stun and eat itself.
    const GameEntity* self = entity.Get();
    EntityList& allies = FindAllies(p.range, true);
    std::erase_if(allies, [self](const platform::Ref<GameEntity>& ref) {
        const GameEntity* ally = ref.Get();
        return ally == nullptr || ally == self || !MasterData::IsSmallOrHerd(ally->UnitType());
    });
    target = RandomOf(allies);
    // The pick is already held in target, so the shared list is no longer needed.
    targets.clear();
    if (target.Get() == nullptr) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Burger::Catch() {
    GameEntity* held = target.Live();
    GameManager* manager = gameManager.Get();
    if (held == nullptr || manager == nullptr) return;
    // Stun, targeting and collider are changed together to take the ally out of play. Eat does not
    // restore them, because it kills the ally.
    manager->FindOrAddEffect<StunEffect>(held, "ef_stun", [](StunEffect& effect) { effect.remainTime = kHeldStun; });
    held->SetTargetExcepted(true);
    held->SetCollider(false, false);
    const platform::Vector3 start = held->GetTransform().Position();
    // The routine outlives this method, so start is captured by value, while target and the mouth
    // are looked up at each step: the ally may be gone and the mouth may move.
    StartRoutine(catchCurve.Routine([this, start](float value) {
        GameEntity* pulled = target.Live();
        const platform::Transform* mouthAt = catchPosition.Get();
        if (pulled == nullptr) return;
        const platform::Vector3 mouth = mouthAt != nullptr ? mouthAt->Position() : GetTransform().Position();
        // Clamped so that a curve running past 1 cannot push the ally beyond the mouth. From x 4
        // to a mouth at x 6, 0.25 gives 4.5. Height ignores the starting z and always rises from
        // 0.
        const float v = std::clamp(value, 0.0f, 1.0f);
        // Moves the display root where there is one, and the entity's own transform otherwise.
        platform::Transform* shown = pulled->displayRoot.Get();
        if (shown == nullptr) shown = &pulled->GetTransform();
        shown->SetPosition({start.x + v * (mouth.x - start.x), start.y + v * (mouth.y - start.y), v * mouth.z});
    }));
}

// The heal needs a valid burger and the kill needs a live ally. They are checked separately, so
// one still happens when the other cannot.
void Caster_Burger::Eat() {
    if (GameEntity* self = entity.Get(); self != nullptr && self->IsValid) {
        self->ModifyHp(ScaledHpMax(p.hpRecover), true);
    }
    if (GameEntity* held = target.Live()) {
        held->Die(true);
    }
    // Letting go here keeps a later Invalidate from deactivating an ally that has already been
    // eaten.
    target = MagicRef<GameEntity>();
}

void Caster_Burger::Invalidate() {
    GameSkillCaster::Invalidate();
    // A held ally leaves the battle with the burger.
    if (GameEntity* held = target.Live()) held->Deactivate();
    target = MagicRef<GameEntity>();
}

HealAllyCaster::HealAllyCaster() {
    static const bool registered = (platform::AnimationEvents::Register<HealAllyCaster, GameSkillCaster>()
            .Method("FireRecovery", &HealAllyCaster::FireRecovery), true);
    (void)registered;
}

// Narrows the shared list in place to allies below full health, without the caster, and returns
// that same list. The caller has to clear it.
GameSkillCaster::EntityList& HealAllyCaster::FindHurtAllies() {
    const GameEntity* self = entity.Get();
    EntityList& allies = FindAllies(static_cast<float>(p.range), true);
    std::erase_if(allies, [self](const platform::Ref<GameEntity>& ref) {
        const GameEntity* ally = ref.Get();
        // The negated comparison also drops a ratio that is not a number.
        return ally == nullptr || ally == self || !(ally->HpRatio() < 1.0f);
    });
    return allies;
}

// Only asks whether anyone is hurt. FireRecovery searches again, so the ally healed is one hurt at
// that moment, and there may be none left by then.
bool HealAllyCaster::Cast(const std::string& stateName, std::function<void()> onFinish) {
    if (FindHurtAllies().empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void HealAllyCaster::FireRecovery() {
    GameEntity* ally = RandomOf(FindHurtAllies());
    if (ally != nullptr) {
        Fire(BulletId(), NoAttackRecord(), ally);
        // The heal comes at once; the bullet only shows it.
        ally->ModifyHp(ScaledHpMax(p.recovery), true);
    }
    targets.clear();
}


Caster_Marmot::Caster_Marmot() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Marmot, GameSkillCaster>().Method("Shout", &Caster_Marmot::Shout), true);
    (void)registered;
}

void Caster_Marmot::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    if (platform::GameObject* shown = fx.Get()) shown->SetActive(false);
}

void Caster_Marmot::Shout() {
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return;
    // The configure callback refers to this copy, which lives until the loop has served every
    // ally.
    const MarmotParams params = p;
    for (const platform::Ref<GameEntity>& ref : FindAllies(static_cast<float>(params.range), false)) {
        manager->FindOrAddEffect<StatusEffect>(
            ref.Get(), params.effectId,
            [&params](StatusEffect& effect) {
                // Each value keeps its own maximum: an effect with move 30 and 2 s left, met by a
                // shout of 20 for 5 s, ends up with 30 and 5 s.
                effect.move = std::max(effect.move, params.move);
                effect.remainTime = std::max(effect.remainTime, params.duration);
            },
            [this](StatusEffect& effect) { Stamp(effect); });
    }
    targets.clear();
}

Caster_Mirrorball::Caster_Mirrorball() {
    static const bool registered = (AnimationEvents::Register<Caster_Mirrorball, GameSkillCaster>().Method(
                                        "ActiveBuff", &Caster_Mirrorball::ActiveBuff),
                                    true);
    (void)registered;
}

bool Caster_Mirrorball::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // Its own entity counts, so a lone mirrorball still casts.
    if (FindAllies(static_cast<float>(p.range), true).empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

// Works on the list Cast left behind, so allies that came into range since then get nothing. That
// list has aged during the animation, so DropReusedTargets must run before it is read.
void Caster_Mirrorball::ActiveBuff() {
    const GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return;
    const float duration = p.duration;
    DropReusedTargets();
    for (const platform::Ref<GameEntity>& ref : targets) {
        GameEntity* ally = ref.Get();
        // Cast let the caster into the list, so it is skipped here; a lone mirrorball plays its
        // cast without shielding anyone.
        if (ally == nullptr || ally == self) continue;
        static const std::string kInvincibility = "ef_invincibility";  // built once, not for every ally
        manager->FindOrAddEffect<ImmortalEffect>(
            ally, kInvincibility,
            [duration](ImmortalEffect& effect) { effect.remainTime = std::max(effect.remainTime, duration); },
            [this](ImmortalEffect& effect) { Stamp(effect); });
    }
    targets.clear();
}

SuicideCaster::SuicideCaster() {
    static const bool registered = (platform::AnimationEvents::Register<SuicideCaster, GameSkillCaster>()
            .Method("Boom", &SuicideCaster::Boom), true);
    (void)registered;
}

void SuicideCaster::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    // Configuring again rearms the caster for another single cast.
    isCasted = false;
}

void SuicideCaster::OnProcess(float deltaTime) {
    (void)deltaTime;
    const GameEntity* self = entity.Get();
    if (isCasted || self == nullptr || self->behaviour != GameEntity::BehaviourType::Attack) return;
    // Set before the call, whose result is not looked at, so there is one attempt per Configure
    // even if the cast does not start.
    isCasted = true;
    // Qualified because the Cast declared in this class hides the base one and takes no default
    // arguments.
    GameSkillCaster::Cast();
}

bool SuicideCaster::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    if (self == nullptr || self->behaviour != GameEntity::BehaviourType::Attack) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void SuicideCaster::Boom() {
    if (GameEntity* self = entity.Get()) self->Die(true);
}



RingSummonCaster::RingSummonCaster() {
    static const bool registered = (platform::AnimationEvents::Register<RingSummonCaster, GameSkillCaster>()
            .Method("Summon", &RingSummonCaster::Summon), true);
    (void)registered;
}

void RingSummonCaster::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    monster = MasterData::GetMonster(std::string(MonsterId()));
}

// Builds the ring once and draws every bullet from it without removing cells, so with one free
// cell and a count of 3 all three land there. With no free cell nothing is fired.
void RingSummonCaster::Summon() {
    const OrvAsset::Point g = GridPoint();
    AddStandPoints(targetPoints);
    ExceptBuildingPoints(targetPoints);
    ExceptOuterPoints(targetPoints, g, p.rangeMax + 1);
    // A rangeMin of 3 passes 2; the maximum with 0 keeps a rangeMin of 0 from passing -1.
    ExceptInnerPoints(targetPoints, g, std::max(p.rangeMin - 1, 0));
    if (!targetPoints.empty()) {
        const GameAttackInfo record = NoAttackRecord();
        for (int i = 0; i < p.count; ++i) {
            const OrvAsset::Point cell = targetPoints[static_cast<size_t>(
                GameManager::Random(0, static_cast<int>(targetPoints.size())))];
            Fire(BulletId(), record, Vector2{static_cast<float>(cell.x), static_cast<float>(cell.y)}, {},
                 HatchOnEnd(monster));
        }
    }
    targetPoints.clear();
}

