#pragma once

#include <string>

#include "battle/entities/GameActorId.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/skills/GameSkill.h"
#include "battle/skills/SkillEffectRules.h"

struct DeathFireSkillProperty {
    int firingType = 0;
    std::string bulletId;
    std::string magicId;
    int attType = 0;
    int attRatio = 0;
    int pen = 0;
    float stun = 0.0f;
    int debuffDelay = 0;
    int debuffMove = 0;
    int debuffDuration = 0;
    int count = 0;
    float minRange = 0.0f;
    float maxRange = 0.0f;
    int magicDps = 0;
    float magicEffectDuration = 0.0f;
    int magicBuffMoveValue = 0;
    float magicDuration = 0.0f;
    bool snap = false;
    static constexpr auto Fields() {
        using P = DeathFireSkillProperty;
        return std::make_tuple(
            SkillField("firingType", &P::firingType), SkillField("bulletId", &P::bulletId),
            SkillField("magicId", &P::magicId), SkillField("attType", &P::attType),
            SkillField("attRatio", &P::attRatio, kSummed), SkillField("pen", &P::pen, kSummed),
            SkillField("stun", &P::stun, kSummed), SkillField("debuffDelay", &P::debuffDelay, kSummed),
            SkillField("debuffMove", &P::debuffMove, kSummed),
            SkillField("debuffDuration", &P::debuffDuration, kSummed), SkillField("count", &P::count, kSummed),
            SkillField("minRange", &P::minRange), SkillField("maxRange", &P::maxRange),
            SkillField("magicDps", &P::magicDps, kSummed), SkillField("magicEffectDuration", &P::magicEffectDuration),
            SkillField("magicBuffMoveValue", &P::magicBuffMoveValue),
            SkillField("magicDuration", &P::magicDuration, kSummed), SkillField("snap", &P::snap));
    }
};

// On death, bullets out of the body (four ways or spread over a distance band) that stun or slow what they
// hit and leave a magic where they end.
class DeathFireSkill final : public GameSkillOf<DeathFireSkillProperty> {
public:
    enum class FiringType { None = 0, FourDirection = 1, Spread = 2 };

    // The entity's team while the skill is on it.
    GameEntity::TeamType team = GameEntity::TeamType::None;

    const char* ClassName() const override { return "DeathFireSkill"; }
    void Activate(GameEntity& entity) override;
    void OnEntityDie(bool isSuicide) override;

private:
    // What a bullet's end needs, taken when it is fired: by then the body is gone and this pooled skill
    // may serve an entity of the other side.
    struct Shot {
        GameEntity::TeamType team = GameEntity::TeamType::None;
        int dps = 0;
        GameActorType actorType = GameActorType::None;
        // Interned: a shot's two actions copy a pointer, not the text.
        GameActorId actorId;
        // The hit's stun and slow.
        float stun = 0.0f;
        skillrules::HitSlow slow;
    };

    void SetUpBullet(GameBullet* bullet, const Shot& shot);
    void OnBulletHit(GameEntity& target, const Shot& shot) const;
    void OnBulletDestroy(GameBullet& bullet, const Shot& shot) const;

    GamePlayerCastListeners listeners;
};
