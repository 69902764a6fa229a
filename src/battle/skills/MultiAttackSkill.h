#pragma once

#include <vector>

#include "battle/manager/GameManager.h"
#include "battle/skills/GameSkill.h"
#include "platform/scene/Routine.h"

struct MultiAttackSkillProperty {
    int count = 0;
    int attRatio = 0;
    float period = 0.0f;
    bool autoPeriod = false;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("count", &MultiAttackSkillProperty::count, kSummed),
                               SkillField("attRatio", &MultiAttackSkillProperty::attRatio, kSummed),
                               SkillField("period", &MultiAttackSkillProperty::period, kSummed),
                               SkillField("autoPeriod", &MultiAttackSkillProperty::autoPeriod));
    }
};

// Each shot of the entity sends extra bullets at other targets in range, at `attRatio` percent of its
// attack: at once, one per new target until `count` targets are aimed at; or, with a period, as a volley
// of `count` bullets at random candidates on the application's host.
class MultiAttackSkill final : public GameSkillOf<MultiAttackSkillProperty> {
public:
    const char* ClassName() const override { return "MultiAttackSkill"; }
    void OnBulletFired(int index, GameEntity* target, platform::Vector2 position, GameBullet& bullet) override;

private:
    GameManager::EntityList& FindCandidates(GameEntity& own, GameManager::EntityList& list) const;
    GameAttackInfo ScaledRecord(GameEntity& own, int point) const;
    // The volley keeps its own candidates, so a later shot or another volley's end leaves them alone.
    platform::Routine TimedVolley(GameManager::EntityList candidates, float interval);

    // True when the id was not yet struck by this shot.
    bool Strike(int entityId);

    GameManager::EntityList targets;
    // The ids struck by one shot, sorted; cleared for the next shot with its room kept.
    std::vector<int> targetSet;
};
