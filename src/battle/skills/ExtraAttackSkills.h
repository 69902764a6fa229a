#pragma once

#include <string>
#include <vector>

#include "battle/manager/GameManager.h"
#include "battle/skills/GameSkill.h"
#include "platform/scene/Routine.h"

// Skills that turn their entity's hit or shot into more attacks: a volley at the spot of a hit, a fan of
// sub-bullets from the point of impact, lightning strikes in place of the shot, a plasma burst that feeds
// the entity's shield.

struct RepeatAttackSkillProperty {
    std::string bulletId;
    int count = 0;
    float period = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("bulletId", &RepeatAttackSkillProperty::bulletId),
                               SkillField("count", &RepeatAttackSkillProperty::count, kSummed),
                               SkillField("period", &RepeatAttackSkillProperty::period));
    }
};
// After a damaging hit, `count` bullets at the spot where the target stood, `period` seconds apart, on
// the skill's own object (the volley ends with the skill). Hits of its own volleys start none: without
// that bound a volley bullet that hits would start volleys without end.
class RepeatAttackSkill final : public GameSkillOf<RepeatAttackSkillProperty> {
public:
    const char* ClassName() const override { return "RepeatAttackSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;
    void Deactivate() override;

private:
    struct Flight {
        platform::Ref<GameBullet> bullet;
        int bulletId = -1;
    };
    platform::Routine Volley(platform::Vector2 at);
    bool IsOwnVolley(const GameAttackInfo& attackInfo);

    // The firings of this skill's volleys still in the air.
    std::vector<Flight> flights;
};

struct SubBulletSkillProperty {
    std::string bulletId;
    int attRatio = 0;
    int penRatio = 0;
    int count = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("bulletId", &SubBulletSkillProperty::bulletId),
                               SkillField("attRatio", &SubBulletSkillProperty::attRatio, kSummed),
                               SkillField("penRatio", &SubBulletSkillProperty::penRatio, kSummed),
                               SkillField("count", &SubBulletSkillProperty::count, kSummed));
    }
};
// A damaging hit throws `count` sub-bullets from the point of impact over the full circle, half a step
// off the incoming direction, without feedback.
class SubBulletSkill final : public GameSkillOf<SubBulletSkillProperty> {
public:
    const char* ClassName() const override { return "SubBulletSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;
};

struct ThunderCrystalSkillProperty {
    int count = 0;
    float stun = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("count", &ThunderCrystalSkillProperty::count, kSummed),
                               SkillField("stun", &ThunderCrystalSkillProperty::stun, kSummed));
    }
};
// In place of the entity's shot, strikes up to `count` random enemies in range where they stand; every
// damaging hit of the entity stuns its target unless it is Large.
class ThunderCrystalSkill final : public GameSkillOf<ThunderCrystalSkillProperty> {
public:
    const char* ClassName() const override { return "ThunderCrystalSkill"; }
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;

private:
    GameManager::EntityList targets;
};

struct PlasmaEmitterSkillProperty {
    float transfer = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("transfer", &PlasmaEmitterSkillProperty::transfer, kSummed));
    }
};
// In place of the entity's shot, its own bullet bursts where the entity stands, pushing those it hits
// away; `transfer` percent of every damaging hit of the entity comes back as its shield.
class PlasmaEmitterSkill final : public GameSkillOf<PlasmaEmitterSkillProperty> {
public:
    const char* ClassName() const override { return "PlasmaEmitterSkill"; }
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;

protected:
    void OnPropertyReady() override;
};
