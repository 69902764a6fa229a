/*
 * Turns an entity's hits into status effects on the struck target, and its attacking state into a
 * defence penalty on itself. The feedback handlers pass their property values to small helpers,
 * which find or add an effect by id and merge the new value into it. Skills that use the same id
 * therefore share one effect on a target instead of piling up separate ones.
 */
#include "battle/skills/HitEffectSkills.h"

#include "battle/entities/GameTickEffects.h"
#include "battle/entities/StatusEffect.h"
#include "masterdata/MasterData.h"

using skillrules::FindOrAddCredited;
using skillrules::KeepLarger;
using skillrules::KeepSmaller;

namespace skillrules {

// Also reached from PeriodStunSkill::StunOnce in the header, so chance-based and periodic stuns
// meet in the same "ef_stun" effect.
void Stun(GameSkill& skill, GameEntity& target, float stun) {
    FindOrAddCredited<StunEffect>(skill, &target, "ef_stun",
                                  [stun](StunEffect& effect) { RaiseTime(effect.remainTime, stun); });
}

} // namespace skillrules

namespace {

// Lowers a defence field of the target's effect to -down at the least, refreshing the time when taken.
void DefDown(GameSkill& skill, GameEntity& target, const std::string& effectId, int down, float duration) {
    FindOrAddCredited<StatusEffect>(skill, &target, effectId, [down, duration](StatusEffect& effect) {
        // Widened before negating, because the negative of the smallest int does not fit in an
        // int. A down of 30 is offered as -30, which does not displace a -50 already there.
        KeepSmaller(effect.def, platform::SaturateToInt(-static_cast<std::int64_t>(down)), effect.remainTime, duration);
    });
}

// DebuffDelaySkill and SlowAttackSkill both come through here, so their delays compete for one
// effect rather than add up.
void DelayUp(GameSkill& skill, GameEntity& target, int debuff, float duration) {
    FindOrAddCredited<StatusEffect>(skill, &target, "ef_debuff_delay", [debuff, duration](StatusEffect& effect) {
        KeepLarger(effect.delayRatio, debuff, effect.remainTime, duration);
    });
}

void MoveDown(GameSkill& skill, GameEntity& target, int debuff, float duration) {
    FindOrAddCredited<StatusEffect>(skill, &target, "ef_debuff_move", [debuff, duration](StatusEffect& effect) {
        KeepSmaller(effect.moveRatio, platform::SaturateToInt(-static_cast<std::int64_t>(debuff)), effect.remainTime,
                    duration);
    });
}

} // namespace

void DebuffDelaySkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    DelayUp(*this, target, property.debuff, property.duration);
}

void DebuffMoveSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    MoveDown(*this, target, property.debuff, property.duration);
}

void DefDownAttackSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    DefDown(*this, target, property.effectId, property.down, property.duration);
}

void ThunderStrikerSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)dmg;
    // With a penetration of 40 and a down of 10 the defence is lowered by 50. DefDown does the
    // negating, so the sum stays positive here.
    const int down = platform::SaturateToInt(static_cast<std::int64_t>(attackInfo.pen) + property.down);
    DefDown(*this, target, property.effectId, down, property.duration);
}

void HitDmgSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    const GameEntity* own = Entity();
    if (own == nullptr) return;
    const MasterAttackType attType = own->AttType;
    // OnPropertyReady has already turned the percentage into a fraction: 20 becomes 0.2, and an
    // attack of 150 then burns for 30 per second.
    const float value = property.dps * static_cast<float>(own->Att());
    FindOrAddCredited<DmgEffect>(*this, &target, property.effectId, [this, attType, value](DmgEffect& effect) {
        // The attack type is always the entity's, even when a stronger burn stays.
        effect.attType = attType;
        KeepLarger(effect.dps, value, effect.remainTime, property.duration);
    });
}

void SlowAttackSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    DelayUp(*this, target, property.debuffDelay, property.duration);
    MoveDown(*this, target, property.debuffMove, property.duration);
}

void StunAttackSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    // A roll equal to the chance fails. The roll comes before the size check, so a random number
    // is drawn even for a Large target that is then spared.
    if (!(GameManager::Random() < property.chance)) return;
    if (property.ignoreLarge && target.UnitType() == MasterUnitType::Large) return;
    skillrules::Stun(*this, target, property.stun);
}

// Asked before StunOnce, so a refused target does not start its hold-off time.
bool FlasherSkill::Accepts(const GameEntity& target) const {
    return MasterData::IsSmallOrHerd(target.UnitType());
}

void AttackDebuffSkill::OnEntityChangeBehaviour(BehaviourType prev, BehaviourType current) {
    (void)prev;
    GameEntity* own = Entity();
    if (own == nullptr) return;
    // The effect has no configured duration, so leaving the Attack behaviour is what takes it off.
    if (current != BehaviourType::Attack) {
        own->RemoveEffect(property.ef);
        return;
    }
    const int down = platform::SaturateToInt(-static_cast<std::int64_t>(property.defDown));
    FindOrAddCredited<StatusEffect>(*this, own, property.ef, [down](StatusEffect& effect) {
        KeepSmaller(effect.def, down, effect.remainTime, skillrules::LASTING_TIME);
    });
}
