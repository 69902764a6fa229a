#pragma once

#include <memory>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameChainLine.h"
#include "foundation/Pool.h"

struct DefenderParams {
    int multiLaserFrom, multiLaserTo, multiLaserAtt, multiLaserPen, aimLaserAtt, aimLaserPen;
    int recoverHp, recoverDuration, enhanceCount, enhanceDelayRatio, enhanceMove, enhanceRecover;
    static constexpr auto JsonFields() {
        using P = DefenderParams;
        return std::make_tuple(
            platform::JsonField("multiLaserFrom", &P::multiLaserFrom), platform::JsonField("multiLaserTo", &P::multiLaserTo),
            platform::JsonField("multiLaserAtt", &P::multiLaserAtt), platform::JsonField("multiLaserPen", &P::multiLaserPen),
            platform::JsonField("aimLaserAtt", &P::aimLaserAtt), platform::JsonField("aimLaserPen", &P::aimLaserPen),
            platform::JsonField("recoverHp", &P::recoverHp), platform::JsonField("recoverDuration", &P::recoverDuration),
            platform::JsonField("enhanceCount", &P::enhanceCount),
            platform::JsonField("enhanceDelayRatio", &P::enhanceDelayRatio),
            platform::JsonField("enhanceMove", &P::enhanceMove), platform::JsonField("enhanceRecover", &P::enhanceRecover));
    }
};

// The defender boss, a support boss: three row lasers around a player target, an aimed laser at a player
// building (near ones likelier), a recovery field on the densest group of ordinary monsters and an
// enhancement beam to several monsters that lasts until its end event.
class Caster_Defender : public GameParamCaster<DefenderParams> {
public:
    // A weighted candidate of the aimed laser.
    struct TargetInfo {
        platform::Ref<GameEntity> target;
        float weight = 0.0f;
        float Weight() const { return weight; }
    };

    static constexpr const char* ENHANCE_EFFECT = "ef_defender_enhance";
    // A building on the boss's own spot still gets a finite weight.
    static constexpr float MIN_SQR_DISTANCE = 1e-6f;

    Caster_Defender();

    // Authored.
    int multiLaserMinX = 0;
    platform::Ref<GameChainLine> enhanceLine;

    // Made by the first Configure and kept for every life of the boss.
    std::unique_ptr<OrvAsset::Pool<GameChainLine>> enhanceLinePool;

    void Configure(const std::string& skillParams) override;

    void FireMultiLasers();
    void FireAimLaser();
    void CreateRecoverField();
    void StartEnhanceLaser();
    void EndEnhanceLaser();

protected:
    const char* ClassName() const override { return "Caster_Defender"; }

private:
    GameAttackInfo EnergyRecord(int firePosition, int att, int pen) const;
    std::vector<TargetInfo> candidates;
};
