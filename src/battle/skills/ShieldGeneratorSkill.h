#pragma once

#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/StatusEffect.h"
#include "battle/skills/SkillEffectRules.h"

struct ShieldGeneratorSkillProperty {
    float shield = 0.0f;
    float period = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("shield", &ShieldGeneratorSkillProperty::shield, kSummed),
                               SkillField("period", &ShieldGeneratorSkillProperty::period, kSummed));
    }
};

// Every `period` s of its own battle-time clock, pulses a share of its building's maximum shield into the
// buildings of its EffectRange square, and shows its template's fx object.
class ShieldGeneratorSkill final : public GameSkillOf<ShieldGeneratorSkillProperty> {
public:
    // The template's child shown at each pulse (set from the template).
    std::string fxName;

    const char* ClassName() const override { return "ShieldGeneratorSkill"; }
    void Activate(GameEntity& entity) override;
    bool Process(float deltaTime) override;

protected:
    void OnPropertyReady() override { shieldFraction = skillrules::Fraction(property.shield); }

private:
    void Pulse(GameEntity& own);

    float shieldFraction = 0.0f;
    // Battle time gathered towards the next pulse; every entity starts a fresh clock.
    float time = 0.0f;
    GameManager::RefList<GameBuilding> targets;
};
