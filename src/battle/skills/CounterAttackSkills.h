#pragma once

#include <string>

#include "battle/skills/GameSkill.h"

// Skills that strike back when their entity is hit: at a close-range or a ranged attacker, or with a
// bullet thrown around the entity. Counter-attacks are dealt without feedback.

struct FeedbackSkillProperty {
    bool melee = false;
    int attType = 0;
    int att = 0;
    int pen = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("melee", &FeedbackSkillProperty::melee),
                               SkillField("attType", &FeedbackSkillProperty::attType),
                               SkillField("att", &FeedbackSkillProperty::att, kSummed),
                               SkillField("pen", &FeedbackSkillProperty::pen, kSummed));
    }
};
// Strikes back at close-range attackers (melee true) or ranged ones (melee false).
class FeedbackSkill final : public GameSkillOf<FeedbackSkillProperty> {
public:
    const char* ClassName() const override { return "FeedbackSkill"; }
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;
};

struct SpikeWallSkillProperty {
    int att = 0;
    static constexpr auto Fields() { return std::make_tuple(SkillField("att", &SpikeWallSkillProperty::att, kSummed)); }
};
// Strikes back at close-range attackers with its entity's defence plus `att`.
class SpikeWallSkill final : public GameSkillOf<SpikeWallSkillProperty> {
public:
    const char* ClassName() const override { return "SpikeWallSkill"; }
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;
};

struct ReflectionSkillProperty {
    std::string bulletId;
    float rangeMin = 0.0f;
    float rangeMax = 0.0f;
    int attType = 0;
    int attRatio = 0;
    int pen = 0;
    float chance = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("bulletId", &ReflectionSkillProperty::bulletId),
                               SkillField("rangeMin", &ReflectionSkillProperty::rangeMin, kSummed),
                               SkillField("rangeMax", &ReflectionSkillProperty::rangeMax, kSummed),
                               SkillField("attType", &ReflectionSkillProperty::attType),
                               SkillField("attRatio", &ReflectionSkillProperty::attRatio, kSummed),
                               SkillField("pen", &ReflectionSkillProperty::pen, kSummed),
                               SkillField("chance", &ReflectionSkillProperty::chance, kSummed));
    }
};
// With a chance on every hit, throws a bullet at a random point of the ring around its entity.
class ReflectionSkill final : public GameSkillOf<ReflectionSkillProperty> {
public:
    const char* ClassName() const override { return "ReflectionSkill"; }
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;

protected:
    void OnPropertyReady() override;
};
