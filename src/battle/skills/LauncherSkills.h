#pragma once

#include <string>

#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/skills/GameSkill.h"

struct BulletSkillProperty {
    std::string bt;
    int attType = 0;
    int attRatio = 0;
    int pen = 0;
    int debuffDelay = 0;
    int debuffMove = 0;
    int debuffDuration = 0;
    int count = 0;
    float periodMin = 0.0f;
    float periodMax = 0.0f;
    float rangeMin = 0.0f;
    float rangeMax = 0.0f;
    static constexpr auto Fields() {
        using P = BulletSkillProperty;
        return std::make_tuple(
            SkillField("bt", &P::bt), SkillField("attType", &P::attType), SkillField("attRatio", &P::attRatio, kSummed),
            SkillField("pen", &P::pen, kSummed), SkillField("debuffDelay", &P::debuffDelay, kSummed),
            SkillField("debuffMove", &P::debuffMove, kSummed),
            SkillField("debuffDuration", &P::debuffDuration, kSummed), SkillField("count", &P::count, kSummed),
            SkillField("periodMin", &P::periodMin, kSummed), SkillField("periodMax", &P::periodMax, kSummed),
            SkillField("rangeMin", &P::rangeMin), SkillField("rangeMax", &P::rangeMax));
    }
};

// Volleys of a bullet of its own at random points around the entity, on a random period of the entity's
// active time, whether or not the entity attacks; its hits may slow.
class BulletSkill final : public GameSkillOf<BulletSkillProperty> {
public:
    const char* ClassName() const override { return "BulletSkill"; }
    void Activate(GameEntity& entity) override;
    void Deactivate() override;
    bool Process(float deltaTime) override;

    float Time() const { return time; }
    float NextTime() const { return nextTime; }

private:
    void FireVolley(GameEntity& entity);

    float time = 0.0f;
    float nextTime = 0.0f;
    GamePlayerCastListeners listeners;
};

struct SpreadAttackSkillProperty {
    float minRange = 0.0f;
    int count = 0;
    float noise = 0.0f;
    static constexpr auto Fields() {
        using P = SpreadAttackSkillProperty;
        return std::make_tuple(SkillField("minRange", &P::minRange), SkillField("count", &P::count, kSummed),
                               SkillField("noise", &P::noise));
    }
};

// Each attack fans the entity's own bullet out to `count` points all around it, from a random start
// angle; the entity keeps attacking with no target in range.
class SpreadAttackSkill final : public GameSkillOf<SpreadAttackSkillProperty> {
public:
    const char* ClassName() const override { return "SpreadAttackSkill"; }
    void Activate(GameEntity& entity) override;
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;

protected:
    bool OnTick() override;
};

namespace launcherskill {

// Keeps the skill's entity attacking for at least a second more (a tick callback's body).
bool KeepAttacking(GameSkill& skill);

} // namespace launcherskill
