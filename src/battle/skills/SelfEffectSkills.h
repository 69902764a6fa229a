/*
 * Keeps passive effects alive on the skill's own entity. Activate registers for the battle tick,
 * and each OnTick finds or adds the effect named by EffectId() and has Configure write the values
 * and renew the remaining time. Nothing here removes an effect: when the ticks stop, its time
 * simply runs out. A concrete skill therefore only picks its property record, effect type, id and
 * Configure.
 */
#pragma once

#include <string>

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/entities/StatusEffect.h"
#include "battle/skills/SkillEffectRules.h"

// Skills that keep one effect on their own entity, refreshed every battle tick to at least 1 s, so the
// effect ends at most 1 s after the skill or its entity is gone.
template <SkillRecord P, class E> class RefreshedSelfSkill : public GameSkillOf<P> {
public:
    // Without the registration OnTick is not called, and the effect would never appear.
    void Activate(GameEntity& entity) override {
        GameSkill::Activate(entity);
        this->RegisterTick();
    }

protected:
    // The key under which the effect is looked up on the entity. Skills that return the same id
    // for the same entity work on one shared effect, so their Configure methods have to merge
    // sensibly.
    virtual std::string EffectId() const = 0;
    // Called on every tick, for a new effect as well as for one that already holds values. It has
    // to give the same result when repeated; adding to a field would make it grow with each tick.
    virtual void Configure(E& effect) = 0;
    // Most write the credit once the effect is added; one class writes it while configuring.
    virtual bool CreditsInConfigure() const { return false; }

    // Gives false, without touching any effect, when the tick is no longer valid or there is no
    // manager.
    bool OnTick() override {
        if (!this->ValidateTickEvent()) return false;
        GameManager* manager = this->Manager();
        if (manager == nullptr) return false;
        const auto configure = [this](E& effect) { Configure(effect); };
        // Both branches run the same Configure; they differ only in who writes the credit. A class
        // that answers true has to fill in the actor fields itself.
        if (CreditsInConfigure()) {
            manager->template FindOrAddEffect<E>(this->Entity(), EffectId(), configure);
        } else {
            skillrules::FindOrAddCredited<E>(*this, this->Entity(), EffectId(), configure);
        }
        return true;
    }
};

struct DmgBlockSkillProperty {
    int dmg = 0;
    static constexpr auto Fields() { return std::make_tuple(SkillField("dmg", &DmgBlockSkillProperty::dmg, kSummed)); }
};
// Its Configure assigns the amount instead of merging it, so the latest refresh decides, even when
// its value is lower than the one held.
class DmgBlockSkill final : public RefreshedSelfSkill<DmgBlockSkillProperty, DmgBlockEffect> {
public:
    const char* ClassName() const override { return "DmgBlockSkill"; }

protected:
    std::string EffectId() const override { return "ef_dmg_block"; }
    void Configure(DmgBlockEffect& effect) override;
};

struct EvasionSkillProperty {
    float period = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("period", &EvasionSkillProperty::period, kSummed));
    }
};
// Like the damage block, the period is overwritten on each refresh and not compared with the one
// held.
class EvasionSkill final : public RefreshedSelfSkill<EvasionSkillProperty, EvasionEffect> {
public:
    const char* ClassName() const override { return "EvasionSkill"; }

protected:
    std::string EffectId() const override { return "ef_evasion"; }
    void Configure(EvasionEffect& effect) override;
};

struct InexactSkillProperty {
    float errorRange = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("errorRange", &InexactSkillProperty::errorRange, kSummed));
    }
};
// Here the larger error range wins: an effect holding 0.5 is not lowered by a skill with 0.3.
class InexactSkill final : public RefreshedSelfSkill<InexactSkillProperty, InexactEffect> {
public:
    const char* ClassName() const override { return "InexactSkill"; }

protected:
    std::string EffectId() const override { return "ef_inexact"; }
    void Configure(InexactEffect& effect) override;
};

struct DmgBonusSkillProperty {
    int dmgBonus = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("dmgBonus", &DmgBonusSkillProperty::dmgBonus, kSummed));
    }
};
// A bonus percentage against one kind of target, in one field of the entity's status effect.
template <int StatusEffect::*Field> class TargetBonusSkill : public RefreshedSelfSkill<DmgBonusSkillProperty, StatusEffect> {
protected:
    void Configure(StatusEffect& effect) override {
        // The field is chosen at compile time through the member pointer, so one body serves every
        // target kind. max keeps the best bonus, 30 staying 30 when a skill brings 20; it also
        // means that a negative bonus cannot pull the field below the value it already has.
        effect.*Field = std::max(effect.*Field, property.dmgBonus);
        skillrules::RaiseTime(effect.remainTime, skillrules::REFRESH_TIME);
    }
};
// Writes the same field as LargeTargetDebuffSkill but under another id. The two need separate
// effects, because one merges with max and the other with min and each would undo the other's
// value.
class LargeTargetBonusSkill final : public TargetBonusSkill<&StatusEffect::dmgToLarge> {
public:
    const char* ClassName() const override { return "LargeTargetBonusSkill"; }

protected:
    std::string EffectId() const override { return "ef_large_target_bonus"; }
};
class ShieldTargetBonusSkill final : public TargetBonusSkill<&StatusEffect::dmgToShield> {
public:
    const char* ClassName() const override { return "ShieldTargetBonusSkill"; }

protected:
    std::string EffectId() const override { return "ef_shield_target_bonus"; }
};
class SuicideTargetBonusSkill final : public TargetBonusSkill<&StatusEffect::dmgToSuicide> {
public:
    const char* ClassName() const override { return "SuicideTargetBonusSkill"; }

protected:
    std::string EffectId() const override { return "ef_suicide_target_bonus"; }
};

struct LargeTargetDebuffSkillProperty {
    int dmgDown = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("dmgDown", &LargeTargetDebuffSkillProperty::dmgDown, kSummed));
    }
};
// The counterpart of LargeTargetBonusSkill; its Configure stores the reduction as a negative bonus
// in an effect of its own.
class LargeTargetDebuffSkill final : public RefreshedSelfSkill<LargeTargetDebuffSkillProperty, StatusEffect> {
public:
    const char* ClassName() const override { return "LargeTargetDebuffSkill"; }

protected:
    std::string EffectId() const override { return "ef_large_target_debuff"; }
    void Configure(StatusEffect& effect) override;
};

// One record for both resistance skills, which differ in effect type, id and the way the credit is
// written.
struct TargetRegistSkillProperty {
    int regist = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("regist", &TargetRegistSkillProperty::regist, kSummed));
    }
};
class RangeTargetRegistSkill final : public RefreshedSelfSkill<TargetRegistSkillProperty, RangeTargetRegistEffect> {
public:
    const char* ClassName() const override { return "RangeTargetRegistSkill"; }

protected:
    std::string EffectId() const override { return "ef_range_target_regist"; }
    void Configure(RangeTargetRegistEffect& effect) override;
};
class SingleTargetRegistSkill final : public RefreshedSelfSkill<TargetRegistSkillProperty, SingleTargetRegistEffect> {
public:
    const char* ClassName() const override { return "SingleTargetRegistSkill"; }

protected:
    std::string EffectId() const override { return "ef_single_target_regist"; }
    void Configure(SingleTargetRegistEffect& effect) override;
    // Goes together with Configure, which writes ActorType and ActorId. Change both or neither, or
    // the effect is left without a credit from this skill.
    bool CreditsInConfigure() const override { return true; }
};

// Has no values to write: Configure only renews the time, and the presence of the effect is all
// the skill provides.
class RegistKnockBackSkill final : public RefreshedSelfSkill<EmptySkillProperty, NoKnockBackEffect> {
public:
    const char* ClassName() const override { return "RegistKnockBackSkill"; }

protected:
    std::string EffectId() const override { return "ef_no_knockback"; }
    void Configure(NoKnockBackEffect& effect) override;
};

struct SelfBurnSkillProperty {
    // The id comes from the skill data and not from the class. Burns with the same id on one
    // entity share an effect and merge through KeepLarger; different ids give separate burns.
    std::string effectId;
    int dmg = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("effectId", &SelfBurnSkillProperty::effectId),
                               SkillField("dmg", &SelfBurnSkillProperty::dmg, kSummed));
    }
};
class SelfBurnSkill final : public RefreshedSelfSkill<SelfBurnSkillProperty, DmgEffect> {
public:
    const char* ClassName() const override { return "SelfBurnSkill"; }

protected:
    std::string EffectId() const override { return property.effectId; }
    void Configure(DmgEffect& effect) override;
};

struct SelfRecoverSkillProperty {
    int hp = 0;
    static constexpr auto Fields() { return std::make_tuple(SkillField("hp", &SelfRecoverSkillProperty::hp, kSummed)); }
};
// Gives a fixed amount from the record, where SelfRepairSkill gives a share of the maximum hp.
// Both write `hpRecover`, but under different ids, so neither replaces the other's value.
class SelfRecoverSkill final : public RefreshedSelfSkill<SelfRecoverSkillProperty, StatusEffect> {
public:
    const char* ClassName() const override { return "SelfRecoverSkill"; }

protected:
    std::string EffectId() const override { return "ef_self_recover"; }
    void Configure(StatusEffect& effect) override;
};

struct SelfRepairSkillProperty {
    float hpRatio = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("hpRatio", &SelfRepairSkillProperty::hpRatio, kSummed));
    }
};
class SelfRepairSkill final : public RefreshedSelfSkill<SelfRepairSkillProperty, StatusEffect> {
public:
    const char* ClassName() const override { return "SelfRepairSkill"; }

protected:
    std::string EffectId() const override { return "ef_self_repair"; }
    // Converted once when the property is ready, so a tick only has to apply it to the current
    // HpMax.
    void OnPropertyReady() override { fraction = skillrules::Fraction(property.hpRatio); }
    void Configure(StatusEffect& effect) override;

private:
    // Derived from `property.hpRatio`; stays 0, which means no recovery, until OnPropertyReady has
    // run.
    float fraction = 0.0f;
};
