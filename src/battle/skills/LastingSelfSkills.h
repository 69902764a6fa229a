/*
 * Gives skills with a one-time effect on their own entity a shared template, where each concrete
 * class names the effect type, its id and the values to write. Activate runs the base step, then
 * finds or adds the effect under EffectId() and passes it to Configure. Deactivate may take the
 * effect off by that same id before the base step runs. The property structs expose their fields
 * as a tuple through Fields().
 */
#pragma once

#include <string>

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/entities/StatusEffect.h"
#include "battle/skills/SkillEffectRules.h"

// Skills that put one effect on their own entity once, when they are activated: for the skill's whole
// life (9999 s) or for a birth time. Some take it away again on deactivation.
template <SkillRecord P, class E> class OnceSelfSkill : public GameSkillOf<P> {
public:
    void Activate(GameEntity& entity) override {
        GameSkill::Activate(entity);
        // The base Activate comes first, and the effect is then credited to this skill; the lambda
        // ends in the virtual Configure, so the derived class decides the values.
        skillrules::FindOrAddCredited<E>(*this, &entity, EffectId(), [this](E& effect) { Configure(effect); });
    }
    void Deactivate() override {
        if (RemovesOnDeactivate()) {
            // A pooled entity may by now live under another id; comparing it with the id this
            // skill holds keeps the removal from hitting the entity's next life.
            if (GameEntity* entity = this->Entity(); entity != nullptr && entity->EntityId == this->EntityId) {
                entity->RemoveEffect(EffectId());
            }
        }
        GameSkill::Deactivate();
    }

protected:
    // Serves both the adding and the removal, so it must give the same id through the skill's
    // whole life; a changed id would leave the first effect on the entity.
    virtual std::string EffectId() const = 0;
    // The effect passed in may already hold values from an earlier source, so an override has to
    // choose between overwriting and merging.
    virtual void Configure(E& effect) = 0;
    // With the default, deactivation leaves the effect on the entity with whatever time it has
    // left.
    virtual bool RemovesOnDeactivate() const { return false; }
};

struct AttackAccelSkillProperty {
    int accel = 0;
    int max = 0;
    int counter = 0;
    float resetTime = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("accel", &AttackAccelSkillProperty::accel, kSummed),
                               SkillField("max", &AttackAccelSkillProperty::max, kSummed),
                               SkillField("counter", &AttackAccelSkillProperty::counter),
                               SkillField("resetTime", &AttackAccelSkillProperty::resetTime));
    }
};
// Configure overwrites all values and the time, so a new activation replaces earlier settings
// instead of adding to them. The lasting time outlives normal use, which is why removal on
// deactivation is switched on.
class AttackAccelSkill final : public OnceSelfSkill<AttackAccelSkillProperty, AttackAccelEffect> {
public:
    const char* ClassName() const override { return "AttackAccelSkill"; }

protected:
    std::string EffectId() const override { return "ef_attack_accel"; }
    void Configure(AttackAccelEffect& effect) override;
    bool RemovesOnDeactivate() const override { return true; }
};

struct DelayLimitSkillProperty {
    int limit = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("limit", &DelayLimitSkillProperty::limit, kSummed));
    }
};
class DelayLimitSkill final : public OnceSelfSkill<DelayLimitSkillProperty, DelayLimitEffect> {
public:
    const char* ClassName() const override { return "DelayLimitSkill"; }

protected:
    std::string EffectId() const override { return "ef_delay_limit"; }
    void Configure(DelayLimitEffect& effect) override;
    bool RemovesOnDeactivate() const override { return true; }
};

struct MoveAccelSkillProperty {
    int accel = 0;
    int max = 0;
    int tick = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("accel", &MoveAccelSkillProperty::accel, kSummed),
                               SkillField("max", &MoveAccelSkillProperty::max, kSummed),
                               SkillField("tick", &MoveAccelSkillProperty::tick, kSummed));
    }
};
// Its acceleration stays with the entity after the skill is gone.
class MoveAccelSkill final : public OnceSelfSkill<MoveAccelSkillProperty, MoveAccelEffect> {
public:
    const char* ClassName() const override { return "MoveAccelSkill"; }

protected:
    std::string EffectId() const override { return "ef_move_accel"; }
    void Configure(MoveAccelEffect& effect) override;
};

struct BornBuffSkillProperty {
    int def = 0;
    int delay = 0;
    int move = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("def", &BornBuffSkillProperty::def, kSummed),
                               SkillField("delay", &BornBuffSkillProperty::delay, kSummed),
                               SkillField("move", &BornBuffSkillProperty::move, kSummed),
                               SkillField("duration", &BornBuffSkillProperty::duration, kSummed));
    }
};
// Keeps the default of no removal, so deactivating the skill does not cut the buff short. Its
// values merge by maximum or minimum: def 10 meeting an effect with def 20 leaves 20, not 30.
class BornBuffSkill final : public OnceSelfSkill<BornBuffSkillProperty, StatusEffect> {
public:
    const char* ClassName() const override { return "BornBuffSkill"; }

protected:
    std::string EffectId() const override { return "ef_born_buff"; }
    void Configure(StatusEffect& effect) override;
};

struct BornInvincibleSkillProperty {
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("duration", &BornInvincibleSkillProperty::duration, kSummed));
    }
};
// Only the remaining time is raised, never shortened: with 3 s left, a duration of 2 changes
// nothing and one of 5 makes it 5.
class BornInvincibleSkill final : public OnceSelfSkill<BornInvincibleSkillProperty, ImmortalEffect> {
public:
    const char* ClassName() const override { return "BornInvincibleSkill"; }

protected:
    std::string EffectId() const override { return "ef_invincibility"; }
    void Configure(ImmortalEffect& effect) override;
};
