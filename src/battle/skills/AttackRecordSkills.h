#pragma once

#include <string>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/skills/GameSkill.h"

// Skills that change their entity's attack records just before they land, and the one that leaves a
// burning area where each of its entity's bullets ends.

struct BonusDmgSkillProperty {
    int attRatio = 0;
    int penRatio = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("attRatio", &BonusDmgSkillProperty::attRatio, kSummed),
                               SkillField("penRatio", &BonusDmgSkillProperty::penRatio, kSummed));
    }
};
// Adds shares of the entity's attack and penetration as fixed damage that defence does not lower.
class BonusDmgSkill final : public GameSkillOf<BonusDmgSkillProperty> {
public:
    const char* ClassName() const override { return "BonusDmgSkill"; }
    void OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity& target) override;
};

struct ShockwaveSkillProperty {
    float hpDmg = 0.0f;
    float maxHpRatio = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("hpDmg", &ShockwaveSkillProperty::hpDmg, kSummed),
                               SkillField("maxHpRatio", &ShockwaveSkillProperty::maxHpRatio, kSummed));
    }
};
// Against a target at or above maxHpRatio of its hp, the hit takes hpDmg percent of its current hp.
class ShockwaveSkill final : public GameSkillOf<ShockwaveSkillProperty> {
public:
    const char* ClassName() const override { return "ShockwaveSkill"; }
    void OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity& target) override;

protected:
    void OnPropertyReady() override;
};

struct FireBulletSkillProperty {
    std::string mg;
    float dps = 0.0f;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("mg", &FireBulletSkillProperty::mg),
                               SkillField("dps", &FireBulletSkillProperty::dps, kSummed),
                               SkillField("duration", &FireBulletSkillProperty::duration, kSummed));
    }
};
// Each bullet of the entity leaves an area-damage magic where its flight ends, hurting for dps percent
// of the entity's attack per second.
class FireBulletSkill final : public GameSkillOf<FireBulletSkillProperty> {
public:
    const char* ClassName() const override { return "FireBulletSkill"; }
    void OnBulletFired(int index, GameEntity* target, platform::Vector2 position, GameBullet& bullet) override;
    void Deactivate() override;

protected:
    void OnPropertyReady() override;

private:
    void OnBulletEnd(const GameBullet& bullet);
    // One listener per flight; each is dropped when its flight ends.
    GamePlayerCastListeners flights;
};
