/*
 * Fires bullets when a trap is signalled: one trap scatters salvos around itself, the other shoots
 * straight ahead from its fire positions. In both, nothing starts until use.Signal accepts the
 * signal; then an animator's clip calls the registered methods, or the code fires by itself when
 * there is no animator. Each shot names the trap's actor as its source and joins the hooks, which
 * lead the bullet's hits back to the trap's OnBulletHit. Both routines end in use.Finish.
 */
#include "battle/magics/TriggerBarrageMagics.h"

#include <algorithm>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "battle/manager/IGameCamera.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"

using MagicEffects::KeepLonger;

namespace {

void SetAnimatorEnabled(const platform::Ref<platform::Animator>& animator, bool enabled) {
    if (platform::Animator* a = animator.Get()) a->SetEnabled(enabled);
}

// Enables the animator and plays the state when one is named; false without an animator.
bool PlayAnimator(const platform::Ref<platform::Animator>& animator, const std::string& state) {
    platform::Animator* a = animator.Get();
    if (a == nullptr) return false;
    // Activate leaves the animator disabled, so it has to be enabled before a state can play.
    a->SetEnabled(true);
    if (!state.empty()) a->Play(state);
    return true;
}

} // namespace

// Barrage ------------------------------------------------------------------------------------------------

void TriggerBulletRangeMagic::RegisterAnimationEvents() {
    platform::AnimationEvents::Register<TriggerBulletRangeMagic>().Method("OnBulletFire", &TriggerBulletRangeMagic::OnBulletFire);
}

void TriggerBulletRangeMagic::Activate() {
    GameMagic::Activate();
    use.ActivateTimeless(*this);
    SetAnimatorEnabled(animator, false);
    SetToggle(togglePowerOn, false);
}

void TriggerBulletRangeMagic::OnInvalidate() {
    GameMagic::OnInvalidate();
    SetAnimatorEnabled(animator, false);
}

void TriggerBulletRangeMagic::OnSignal() {
    if (!use.Signal(*this)) return;
    // With an animator no routine starts here: the clip has to call OnBulletFire, because
    // use.Finish is reached only through FireRoutine.
    if (!PlayAnimator(animator, animationState)) StartRoutine(FireRoutine());
}

// Each call runs a whole routine with its own delay, salvos and Finish, so a clip should call it
// once per signal.
void TriggerBulletRangeMagic::OnBulletFire() { StartRoutine(FireRoutine()); }

platform::Vector2 TriggerBulletRangeMagic::SalvoPoint() const {
    const platform::Vector3 at{position.x, position.y, 0.0f};
    const platform::Vector3 point = range2Max <= 0.0f ? GameManager::RandomPosition(at, rangeMin, rangeMax)
                                                      : GameManager::RandomPositionRect(at, rangeMin, rangeMax, range2Min, range2Max);
    return {point.x, point.y};
}

platform::Routine TriggerBulletRangeMagic::FireRoutine() {
    SetToggle(togglePowerOn, true);
    use.ShowFx();
    co_await platform::WaitForSeconds{delay};
    // At least 1, which also keeps the division below from dividing by zero.
    const int fire = std::max(1, fireAtOnce.IntValue());
    // Whole salvos only: a count of 10 at 3 per salvo gives 3 salvos and 9 bullets, and a count of
    // 2 at 3 gives none.
    const int total = count.IntValue() / fire;
    for (int salvo = 0; salvo < total; ++salvo) {
        // Asked for again at each salvo because a wait lies between them. Without a manager the
        // salvo is skipped, but its period still passes.
        if (GameManager* manager = Manager()) {
            for (int shot = 0; shot < fire; ++shot) {
                // Drawn for each shot, so the bullets of one salvo land at different points.
                const platform::Vector2 point = SalvoPoint();
                const platform::Vector2 top = IGameCamera::TopAdjust(manager->GameCamera(), point, 0.0f);
                // A bullet from the top starts at the point above its own target; otherwise all
                // start at the first fire position.
                GameAttackInfo record = IsFireOnTop
                    ? GameAttackInfo::Without(targetTeam, top, top, attType, att.IntValue(), pen.IntValue())
                    : GameAttackInfo::Without(targetTeam, GetFirePosition(0), nullptr, attType, att.IntValue(), pen.IntValue());
                record.actorType = ActorType;
                record.actorId = ActorId;
                manager->FireBullet(bulletId, record, point, true, hooks.Join(*this));
            }
        }
        // Waited after the last salvo too: 3 salvos with a period of 0.5 finish 1.5 seconds after
        // the first one.
        co_await platform::WaitForSeconds{period.FloatValue()};
    }
    SetToggle(togglePowerOn, false);
    use.Finish(*this);
}

void TriggerBulletRangeMagic::OnBulletHit(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    if (const float time = stun.FloatValue(); time > 0.0f) MagicEffects::GiveFor<StunEffect>(*this, target, "ef_stun", time);
    if (const float time = burnDuration.FloatValue(); time > 0.0f) {
        const float dps = static_cast<float>(burnDmg.IntValue());
        // Percent to fraction: 5 becomes 0.05.
        const float ratio = static_cast<float>(burnDmgHpRatio.IntValue()) * 0.01f;
        MagicEffects::Give<DmgEffect>(*this, target, "ef_burn", [dps, ratio, time](DmgEffect& e) {
            // The values are set outright; only the time keeps the longer.
            e.dps = dps;
            e.dpsHpRatio = ratio;
            KeepLonger(e.remainTime, time);
        });
    }
}

// Firing -------------------------------------------------------------------------------------------------

void TriggerFiringMagic::RegisterAnimationEvents() {
    platform::AnimationEvents::Register<TriggerFiringMagic>()
        .Method("FireBulletAll", &TriggerFiringMagic::FireBulletAll)
        .Method("FireBullet", &TriggerFiringMagic::FireBullet);
}

void TriggerFiringMagic::Activate() {
    GameMagic::Activate();
    use.ActivateTimeless(*this);
    SetAnimatorEnabled(animator, false);
}

void TriggerFiringMagic::Deactivate() {
    GameMagic::Deactivate();
    SetAnimatorEnabled(animator, false);
}

void TriggerFiringMagic::OnSignal() {
    if (use.Signal(*this)) StartRoutine(Routine());
}

void TriggerFiringMagic::FireBulletAll() {
    // Goes by the list of fire positions, so a trap with none fires nothing here.
    for (size_t i = 0; i < firePositions.size(); ++i) FireBullet(static_cast<int>(i));
}

void TriggerFiringMagic::FireBullet(int index) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    platform::Transform* fire = GetFirePosition(index);
    GameAttackInfo record = GameAttackInfo::Without(targetTeam, fire, nullptr, attType, att.IntValue(), pen.IntValue());
    record.actorType = ActorType;
    record.actorId = ActorId;
    // Without a fire position the shot leaves from the trap's own position, straight up.
    const platform::Vector3 from = fire != nullptr ? fire->Position() : platform::Vector3{position.x, position.y, 0.0f};
    const platform::Vector2 up = fire != nullptr ? fire->Up() : platform::Vector2{0.0f, 1.0f};
    // The aim point lies along the fire position's up axis: from (2, 1) facing (0, 1), a drawn
    // distance of 3 aims at (2, 4).
    const platform::Vector2 point = platform::Vector2{from.x, from.y} + up * distance.random();
    manager->FireBullet(bulletId, record, point, true, hooks.Join(*this));
}

platform::Routine TriggerFiringMagic::Routine() {
    // Without an animator every position fires at once, before the duration starts to run.
    if (!PlayAnimator(animator, animationState)) FireBulletAll();
    float time = duration.FloatValue();
    while (time > 0.0f) {
        co_await platform::NextFrame{};
        time -= platform::Time::DeltaTime();
    }
    // This stops the clip, so its fire events have to come within the duration; a duration of 0
    // gets here without waiting a frame.
    SetAnimatorEnabled(animator, false);
    use.Finish(*this);
}
