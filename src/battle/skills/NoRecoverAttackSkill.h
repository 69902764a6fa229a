#pragma once

#include "battle/skills/GameSkill.h"

struct NoRecoverAttackSkillProperty {
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("duration", &NoRecoverAttackSkillProperty::duration, kSummed));
    }
};

// Every damaging hit of its entity stops the target's hp and shield recovery for `duration` seconds.
// Skills that fire their own bullets read its record to give their hits the same time.
class NoRecoverAttackSkill final : public GameSkillOf<NoRecoverAttackSkillProperty> {
public:
    static constexpr const char* SKILL_ID = "sk_no_recover_attack";

    const char* ClassName() const override { return "NoRecoverAttackSkill"; }
    const Property& SkillProperty() const { return property; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;

    // The no-recover time of the entity's skill of this class under SKILL_ID; 0 without one.
    static float DurationOf(const GameEntity& entity);
    // The time merge: the no-recover effect on the target lasts at least `duration` more seconds.
    static void Stamp(GameSkill& skill, GameEntity& target, float duration);
};
