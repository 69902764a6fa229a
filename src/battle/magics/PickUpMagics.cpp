/*
 * Two one-shot pick-ups that wait on the ground and look for entities of their own side at each
 * tick. A tick that finds nobody changes nothing, so the pick-up stays for the next one. A tick
 * that finds somebody signals, applies the gift to all the targets found and then dies. Activate
 * reads the gift's strength once, while the angry pick-up reads its buff time again when it is
 * taken.
 */
#include "battle/magics/PickUpMagics.h"

#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "foundation/MathUtil.h"

using MagicEffects::KeepLarger;
using MagicEffects::KeepLonger;
using MagicEffects::KeepSmaller;

namespace {

// Bosses and other entities of this level tag are never picked by the radius.
constexpr int BOSS_LEVEL_TAG = 99;

// A duration of about zero leaves RemainTime as the base activation set it, so this must run after
// that call.
void SetLifetime(GameMagic& magic, const Parameter& duration) {
    const float time = duration.FloatValue();
    if (!OrvAsset::MathUtil::Approximately(time, 0.0f)) magic.RemainTime = time;
}

} // namespace

void TakeAngryMagic::Activate() {
    AreaMagic::Activate();
    // Negative values become 0, and OnTick skips a buff of 0; the units found still turn angry and
    // the pick-up is still used up.
    buffMove = std::max(buffMoveValue.IntValue(), 0);
    buffDelayRatio = std::max(buffDelayRatioValue.IntValue(), 0);
    SetLifetime(*this, duration);
}

void TakeAngryMagic::OnTick() {
    AreaMagic::OnTick();
    GameManager* manager = Manager();
    if (manager == nullptr || !IsValid || IsDead) return;
    targets.clear();
    const bool ignoreLarge = ignoreLargeTarget;
    if (const platform::Collider2D* shape = selector.Get()) {
        manager->FindTargets(shape, Team, targets);
        if (ignoreLarge) {
            // Both filters hang on the flag here, unlike in the radius search: with the flag off,
            // an entity of level tag 99 is taken by a selector but not by the radius.
            std::erase_if(targets, [](const auto& entry) {
                const GameEntity* entity = entry.Get();
                return entity == nullptr || entity->UnitType() == MasterUnitType::Large || entity->levelTag >= BOSS_LEVEL_TAG;
            });
        }
    } else {
        manager->FindTargets(position, radius, Team, [ignoreLarge](GameEntity& entity) {
            return entity.levelTag < BOSS_LEVEL_TAG && !(ignoreLarge && entity.UnitType() == MasterUnitType::Large);
        }, targets);
    }
    if (targets.empty()) return;
    OnSignal();
    const float time = duration.FloatValue();
    if (buffMove > 0) {
        const int move = buffMove;
        for (const auto& entry : targets) {
            if (GameEntity* entity = entry.Get()) {
                MagicEffects::Give<StatusEffect>(*this, *entity, "ef_buff_move", [move, time](StatusEffect& e) {
                    KeepLarger(e.move, move);
                    KeepLonger(e.remainTime, time);
                });
            }
        }
    }
    if (buffDelayRatio > 0) {
        // Negated because a shorter delay is the gift: 30 percent becomes -30, which is below -20,
        // so the stronger buff is the smaller number.
        const int ratio = -buffDelayRatio;
        for (const auto& entry : targets) {
            if (GameEntity* entity = entry.Get()) {
                MagicEffects::Give<StatusEffect>(*this, *entity, "ef_buff_delay", [ratio, time](StatusEffect& e) {
                    KeepSmaller(e.delayRatio, ratio);
                    KeepLonger(e.remainTime, time);
                });
            }
        }
    }
    for (const auto& entry : targets) {
        GameEntity* entity = entry.Get();
        // The buffs above go to every target; anger and rage go to units only.
        if (entity == nullptr || entity->EntityType() != MasterEntityType::Unit) continue;
        entity->SetAngry(true);
        entity->SetRage(true);
    }
    targets.clear();
    Die(true);
}

void TakeRecoveryMagic::Activate() {
    AreaMagic::Activate();
    recover = std::max(recoveryValue.IntValue(), 0);
    SetLifetime(*this, duration);
}

void TakeRecoveryMagic::OnTick() {
    AreaMagic::OnTick();
    // The base tick runs first, so validity is checked after it; a pick-up that is already dead
    // must not heal again.
    if (!IsValid || IsDead) return;
    if (FindTargets(Team).empty()) return;
    OnSignal();
    for (const auto& entry : targets) {
        if (GameEntity* entity = entry.Get()) entity->ModifyHp(recover, true);
    }
    targets.clear();
    Die(true);
}
