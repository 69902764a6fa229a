#pragma once

#include "battle/entities/GameBuilding.h"
#include "battle/skills/SkillEffectRules.h"

struct KillBuffBuildingAttackSkillProperty {
    int range = 0;
    int buff = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("range", &KillBuffBuildingAttackSkillProperty::range, kSummed),
                               SkillField("buff", &KillBuffBuildingAttackSkillProperty::buff, kSummed),
                               SkillField("duration", &KillBuffBuildingAttackSkillProperty::duration, kSummed));
    }
};

// Each kill by its building raises the attack of the other buildings of its team in the `range` square.
class KillBuffBuildingAttackSkill final : public GameSkillOf<KillBuffBuildingAttackSkillProperty> {
public:
    const char* ClassName() const override { return "KillBuffBuildingAttackSkill"; }
    void OnEntityKillFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;

private:
    GameManager::RefList<GameBuilding> targets;
};
