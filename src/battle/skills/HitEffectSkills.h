#pragma once

#include <string>

#include "battle/skills/SkillEffectRules.h"

namespace skillrules {
// The stun merge: the target stays stunned at least `stun` more seconds.
void Stun(GameSkill& skill, GameEntity& target, float stun);
} // namespace skillrules

// Skills that mark the target of every damaging hit of their entity with a status effect (stun, slow,
// defence down, damage over time), and the one that marks its own entity while it attacks.

struct DebuffPercentSkillProperty {
    int debuff = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("debuff", &DebuffPercentSkillProperty::debuff, kSummed),
                               SkillField("duration", &DebuffPercentSkillProperty::duration, kSummed));
    }
};
// Raises the target's attack delay by `debuff` percent.
class DebuffDelaySkill final : public GameSkillOf<DebuffPercentSkillProperty> {
public:
    const char* ClassName() const override { return "DebuffDelaySkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;
};
// Lowers the target's move by `debuff` percent.
class DebuffMoveSkill final : public GameSkillOf<DebuffPercentSkillProperty> {
public:
    const char* ClassName() const override { return "DebuffMoveSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;
};

struct DefDownSkillProperty {
    std::string effectId;
    int down = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("effectId", &DefDownSkillProperty::effectId),
                               SkillField("down", &DefDownSkillProperty::down, kSummed),
                               SkillField("duration", &DefDownSkillProperty::duration, kSummed));
    }
};
// Lowers the target's defence by `down` points in the effect of its own id.
class DefDownAttackSkill final : public GameSkillOf<DefDownSkillProperty> {
public:
    const char* ClassName() const override { return "DefDownAttackSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;
};
// As DefDownAttackSkill, by the hit's penetration plus `down`.
class ThunderStrikerSkill final : public GameSkillOf<DefDownSkillProperty> {
public:
    const char* ClassName() const override { return "ThunderStrikerSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;
};

struct HitDmgSkillProperty {
    std::string effectId;
    float dps = 0.0f;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("effectId", &HitDmgSkillProperty::effectId),
                               SkillField("dps", &HitDmgSkillProperty::dps, kSummed),
                               SkillField("duration", &HitDmgSkillProperty::duration, kSummed));
    }
};
// Burns the target for `dps` percent of the entity's attack per second.
class HitDmgSkill final : public GameSkillOf<HitDmgSkillProperty> {
public:
    const char* ClassName() const override { return "HitDmgSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;

protected:
    void OnPropertyReady() override { property.dps = skillrules::Fraction(property.dps); }
};

struct SlowAttackSkillProperty {
    int debuffDelay = 0;
    int debuffMove = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("debuffDelay", &SlowAttackSkillProperty::debuffDelay, kSummed),
                               SkillField("debuffMove", &SlowAttackSkillProperty::debuffMove, kSummed),
                               SkillField("duration", &SlowAttackSkillProperty::duration, kSummed));
    }
};
// Slows the target's attacks and its move at once.
class SlowAttackSkill final : public GameSkillOf<SlowAttackSkillProperty> {
public:
    const char* ClassName() const override { return "SlowAttackSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;
};

struct StunAttackSkillProperty {
    float stun = 0.0f;
    float chance = 0.0f;
    bool ignoreLarge = false;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("stun", &StunAttackSkillProperty::stun, kSummed),
                               SkillField("chance", &StunAttackSkillProperty::chance, kSummed),
                               SkillField("ignoreLarge", &StunAttackSkillProperty::ignoreLarge));
    }
};
// Stuns the target with a chance; bosses are not spared, Large units only when ignoreLarge is set.
class StunAttackSkill final : public GameSkillOf<StunAttackSkillProperty> {
public:
    const char* ClassName() const override { return "StunAttackSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;

protected:
    void OnPropertyReady() override { property.chance = skillrules::Fraction(property.chance); }
};

struct PeriodStunSkillProperty {
    float stun = 0.0f;
    float period = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("stun", &PeriodStunSkillProperty::stun, kSummed),
                               SkillField("period", &PeriodStunSkillProperty::period, kSummed));
    }
};
// Stuns a target at most once per `period`; the hold-off time lives on the target under the class's key,
// so every skill of one class shares it and the classes do not share with each other.
template <int CounterKey> class PeriodStunSkill : public GameSkillOf<PeriodStunSkillProperty> {
public:
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override {
        (void)attackInfo, (void)dmg;
        if (Accepts(target)) StunOnce(target);
    }

protected:
    virtual bool Accepts(const GameEntity& target) const {
        (void)target;
        return true;
    }

private:
    void StunOnce(GameEntity& target);
};
class StormBlowerSkill final : public PeriodStunSkill<GameEntity::CONST__SKILL_STORM_BLOWER__COUNTER> {
public:
    const char* ClassName() const override { return "StormBlowerSkill"; }
};
class BeamStrikerSkill final : public PeriodStunSkill<GameEntity::CONST__SKILL_BEAM_STRIKER__COUNTER> {
public:
    const char* ClassName() const override { return "BeamStrikerSkill"; }
};
// Only Small and Herd units.
class FlasherSkill final : public PeriodStunSkill<GameEntity::CONST__SKILL_FLASHER__COUNTER> {
public:
    const char* ClassName() const override { return "FlasherSkill"; }

protected:
    bool Accepts(const GameEntity& target) const override;
};

struct AttackDebuffSkillProperty {
    std::string ef;
    int defDown = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("ef", &AttackDebuffSkillProperty::ef),
                               SkillField("defDown", &AttackDebuffSkillProperty::defDown, kSummed));
    }
};
// Lowers its own entity's defence while it attacks; any other behaviour removes the effect.
class AttackDebuffSkill final : public GameSkillOf<AttackDebuffSkillProperty> {
public:
    const char* ClassName() const override { return "AttackDebuffSkill"; }
    void OnEntityChangeBehaviour(BehaviourType prev, BehaviourType current) override;
};

template <int CounterKey> void PeriodStunSkill<CounterKey>::StunOnce(GameEntity& target) {
    const GameManager* manager = Manager();
    if (manager == nullptr || target.GetCustomFloatData(CounterKey) > manager->StageTime) return;
    // Spent even when the target resists the stun.
    target.SetCustomFloatData(CounterKey, manager->StageTime + property.period);
    skillrules::Stun(*this, target, property.stun);
}
