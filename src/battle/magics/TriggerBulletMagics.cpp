/*
 * Turns a trap's signal into bullets: a single blast where the trap stands, or a volley at
 * randomly drawn entities, with two subclasses adding debuffs on a hit. An accepted signal starts
 * a routine that waits for the delay, fires and ends in use.Finish. The volley gathers its
 * candidates once, then draws one for each shot. Traps with the same idTag can share a hit record
 * kept in the manager: Draw enters the trap and asks the record about each entity, the routine
 * releases the trap at its end, and OnAfterSignal empties the record.
 */
#include "battle/magics/TriggerBulletMagics.h"

#include <algorithm>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GameSharedHitEntitySet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/MagicEffects.h"
#include "battle/manager/GameManagerTemplates.h"

using MagicEffects::KeepLarger;
using MagicEffects::KeepLonger;
using MagicEffects::KeepSmaller;

// Boom ---------------------------------------------------------------------------------------------------

void TriggerBoomMagic::Activate() {
    GameMagic::Activate();
    use.ActivateTimeless(*this);
}

void TriggerBoomMagic::OnSignal() {
    if (use.Signal(*this)) StartRoutine(FireRoutine());
}

platform::Routine TriggerBoomMagic::FireRoutine() {
    use.ShowFx();
    co_await platform::WaitForSeconds{delay};
    if (GameManager* manager = Manager()) {
        GameAttackInfo record = GameAttackInfo::Without(targetTeam, position, position, attType, att.IntValue(), pen.IntValue());
        record.actorType = ActorType;
        record.actorId = ActorId;
        manager->FireBullet(bulletId, record, position, true, hooks.Join(*this));
        if (!createMagicId.empty()) {
            // Made in the same step as the bullet and given the same actor, so the damage of both
            // is put down to one source.
            manager->CreateMagic<AreaDamageMagic>(
                GetTargetTeam(targetTeam), {position.x, position.y, 0.0f}, createMagicId, [this](AreaDamageMagic& area) {
                    area.ActorType = ActorType;
                    area.ActorId = ActorId;
                    area.dmg = magicDmg.IntValue();
                    area.RemainTime = magicDuration.FloatValue();
                });
        }
    }
    // Outside the manager check, so the use ends even when nothing could be fired.
    use.Finish(*this);
}

// Volley -------------------------------------------------------------------------------------------------

void TriggerBulletMagic::Activate() {
    GameMagic::Activate();
    use.ActivateTimeless(*this);
}

void TriggerBulletMagic::OnSignal() {
    if (use.Signal(*this)) StartRoutine(FireRoutine());
}

void TriggerBulletMagic::OnAfterSignal() {
    GameManager* manager = Manager();
    if (!useSharedHitSet || manager == nullptr) return;
    // Looked up with find, since indexing the map would add an empty entry for an id that has not
    // drawn yet.
    const auto found = manager->SharedHitEntitySetPool.find(idTag);
    if (found == manager->SharedHitEntitySetPool.end()) return;
    // Emptied, it serves the next signal's draws as a fresh record would, and no signal makes one anew.
    found->second->Clear();
}

GameEntity* TriggerBulletMagic::Draw(GameManager& manager) {
    // The shared record can empty the list before the volley's last shots: those still take their draw
    // and enter the trap as a user, and hit nothing.
    const int index = GameManager::Random(0, static_cast<int>(targets.size()));
    GameEntity* drawn = targets.empty() ? nullptr : targets[static_cast<size_t>(index)].Get();
    if (!useSharedHitSet) return drawn;
    // Indexing adds a null entry for a new id, which the next line fills; later traps of the id
    // then find the same record.
    std::shared_ptr<GameSharedHitEntitySet>& record = manager.SharedHitEntitySetPool[idTag];
    if (!record) record = std::make_shared<GameSharedHitEntitySet>();
    // Entered before the check for an empty list, and paired with the Release at the end of
    // FireRoutine.
    record->Assign(EntityId);
    if (targets.empty()) return nullptr;
    // Each refusal removes one entry, so the loop ends. An attacker listed twice needs two
    // refusals: from A, B, A with A refused, the first draw of A leaves B, A and another leaves B.
    // The removals last for the rest of the volley.
    while (!record->Check(drawn)) {
        if (targets.empty()) return nullptr;
        const auto first = std::find_if(targets.begin(), targets.end(), [drawn](const auto& entry) { return entry.Get() == drawn; });
        if (first != targets.end()) targets.erase(first);
        if (targets.empty()) return nullptr;
        drawn = targets[static_cast<size_t>(GameManager::Random(0, static_cast<int>(targets.size())))].Get();
    }
    return drawn;
}

void TriggerBulletMagic::GatherTargets(GameManager& manager) {
    targets.clear();
    manager.FindTargets(targetTeam, targets);
    if (!attackableTargetMore) return;
    // Taken before the loop, which appends to the same list; testing against the growing size
    // would make it visit its own additions. With A an attacker and B not, the list becomes A, B,
    // A, so A holds two of three places.
    const size_t present = targets.size();
    for (size_t i = 0; i < present; ++i) {
        GameEntity* entity = targets[i].Get();
        if (entity != nullptr && entity->IsAttackableEntity()) targets.emplace_back(entity);
    }
}

platform::Routine TriggerBulletMagic::FireRoutine() {
    use.ShowFx();
    co_await platform::WaitForSeconds{delay};
    GameManager* manager = Manager();
    if (manager != nullptr) GatherTargets(*manager);
    // With no candidates the period is skipped as well, and the use finishes right after the
    // delay.
    if (manager != nullptr && !targets.empty()) {
        for (int shot = 0; shot < count.IntValue(); ++shot) {
            GameEntity* target = Draw(*manager);
            // A shot without a target is dropped, not replaced, so a volley can fire fewer bullets
            // than its count.
            if (target == nullptr) continue;
            GameAttackInfo record = GameAttackInfo::Without(targetTeam, GetFirePosition(0), nullptr, attType,
                                                            att.IntValue(), pen.IntValue());
            record.actorType = ActorType;
            record.actorId = ActorId;
            manager->FireBullet(bulletId, record, target, true, hooks.Join(*this));
        }
        // All shots leave in one step; the period is a single wait after the volley, and the list
        // is emptied first so that no candidates are held during it.
        targets.clear();
        co_await platform::WaitForSeconds{period.FloatValue()};
    }
    targets.clear();
    // Fetched again because the routine may have waited since the first fetch.
    manager = Manager();
    if (useSharedHitSet && manager != nullptr) {
        if (const auto found = manager->SharedHitEntitySetPool.find(idTag); found != manager->SharedHitEntitySetPool.end()) {
            // Frees only this trap's entry; the record itself stays in the manager for the other
            // traps of the id.
            found->second->Release(EntityId);
        }
    }
    use.Finish(*this);
}

// Debuff bullets -----------------------------------------------------------------------------------------

void TriggerSlowBulletMagic::OnBulletHit(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    const float time = effectDuration.FloatValue();
    // Zero means that this debuff is not configured, so no effect is given at all; the move debuff
    // below is tested separately.
    if (const int delayDebuff = debuffDelay.IntValue(); delayDebuff != 0) {
        MagicEffects::Give<StatusEffect>(*this, target, "ef_debuff_delay", [delayDebuff, time](StatusEffect& e) {
            // A weaker hit does not lower a stronger slow already on the target, but it can still
            // lengthen its time.
            KeepLarger(e.delayRatio, delayDebuff);
            KeepLonger(e.remainTime, time);
        });
    }
    if (const int moveDebuff = debuffMove.IntValue(); moveDebuff != 0) {
        MagicEffects::Give<StatusEffect>(*this, target, "ef_debuff_move", [moveDebuff, time](StatusEffect& e) {
            // Stored negative, so the smaller value is the stronger slow: with -20 present, a
            // debuff of 30 sets -30, and a later 10 leaves it there.
            KeepSmaller(e.moveRatio, -moveDebuff);
            KeepLonger(e.remainTime, time);
        });
    }
}

void TriggerStopBulletMagic::OnBulletHit(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    // Read as an integer, so a duration of 0.8 counts as 0 and gives no effect.
    if (const int seconds = effectDuration.IntValue(); seconds != 0) {
        MagicEffects::GiveFor<NoAttackEffect>(*this, target, "ef_stop", static_cast<float>(seconds));
    }
}
