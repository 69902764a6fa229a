/*
 * Throws two kinds of bullet on animation events, one leaving monsters and the other eggs where it
 * ends, with drop cells taken from the shared base class's targetPoints.
 */
#include "battle/casters/LordOfTerrorCaster.h"

#include "battle/magics/GameMagic.h"
#include "platform/animation/AnimationEvents.h"

Caster_LordOfTerror::Caster_LordOfTerror() {
    static const bool registered =
        (platform::AnimationEvents::Register<Caster_LordOfTerror, GameSkillCaster>()
             .Method("Summon", &Caster_LordOfTerror::Summon)
             .Method("Tentacle", &Caster_LordOfTerror::Tentacle),
         true);
    (void)registered;
}

void Caster_LordOfTerror::Summon() {
    GameAttackInfo record = NoAttackRecord(0);
    record.targetTeam = TeamType::Player;
    if (const std::optional<SummonData> picked = PickSummon(p.summonList, p.summonFactor)) {
        for (int i = 0; i < static_cast<int>(picked->c); ++i) {
            Fire("bt_bx_lord_of_terror_summon", record, NextDropPoint(), {},
                 SummonOnEnd(picked->id, p.summonShield));
        }
    }
    // Unused cells are dropped so that the next volley does not aim at places that have since been
    // built on.
    targetPoints.clear();
}

void Caster_LordOfTerror::Tentacle() {
    const GameAttackInfo record = NoAttackRecord(1);
    // With tentacleCount 2, tentacleFactor 0.02 and a stage time of 30, the sum is 3.6, so 4 are
    // thrown.
    const int eggs = platform::RoundHalfToEven(p.tentacleCount + p.tentacleFactor * StageTime() + 1.0f);
    for (int i = 0; i < eggs; ++i) {
        Fire("bt_bx_lord_of_terror_tentacle", record, NextDropPoint(), {}, [this](GameBullet& bullet) {
            const platform::Vector3 at = bullet.GetTransform().Position();
            CreateMagic<GameMagic>({at.x, at.y}, "mg_tentacle_egg");
        });
    }
    targetPoints.clear();
}
