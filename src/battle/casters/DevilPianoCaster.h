#pragma once

#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "masterdata/MasterEntityTables.h"

class GameMagic;
class TriggerSummonMagic;

struct DevilPianoParams {
    int strikeCount;
    float strikeDuration;
    int strikeAtt, strikePen, strikeBounceMin, strikeBounceMax;
    int waveCount;
    float waveDuration;
    int waveDmg;
    float waveSlow;
    int bombCount;
    float bombDuration, bombBoomTime;
    static constexpr auto JsonFields() {
        using P = DevilPianoParams;
        return std::make_tuple(
            platform::JsonField("strikeCount", &P::strikeCount), platform::JsonField("strikeDuration", &P::strikeDuration),
            platform::JsonField("strikeAtt", &P::strikeAtt), platform::JsonField("strikePen", &P::strikePen),
            platform::JsonField("strikeBounceMin", &P::strikeBounceMin),
            platform::JsonField("strikeBounceMax", &P::strikeBounceMax), platform::JsonField("waveCount", &P::waveCount),
            platform::JsonField("waveDuration", &P::waveDuration), platform::JsonField("waveDmg", &P::waveDmg),
            platform::JsonField("waveSlow", &P::waveSlow), platform::JsonField("bombCount", &P::bombCount),
            platform::JsonField("bombDuration", &P::bombDuration), platform::JsonField("bombBoomTime", &P::bombBoomTime));
    }
};

// The devil piano boss: key strikes near a player building that bounce back around the boss as piano-key
// monsters, sound waves that hit every player entity and slow the player's bullets, note bombs that land
// as monsters and blow up together, and the organ attack that lights the stage's candles and powers its
// organ while a candle stays lit. The four attacks run as routines of their own, apart from the cast.
class Caster_DevilPiano : public GameParamCaster<DevilPianoParams> {
public:
    // A note bomb of a running rain; the id tells a pooled unit handed out again from the bomb.
    struct NoteBomb {
        platform::Ref<GameUnit> unit;
        int entityId = -1;
    };

    Caster_DevilPiano();

    // Authored.
    float candleFirePeriod = 0.25f;

    PointList targetPoints;
    PointList strikeBouncePoints;
    MasterMonster masterBlackKey, masterWhiteKey, masterNoteBomb;
    std::vector<NoteBomb> noteBombs;
    platform::Ref<TriggerSummonMagic> organ;
    std::vector<platform::Ref<GameMagic>> candles;
    bool isOrganPowerOn = false;

    void Configure(const std::string& skillParams) override;
    void OnReady() override;
    bool Process(float deltaTime) override;
    void Invalidate() override;

    void Strike();
    void Wave();
    void Bomb();
    void Organ();
    void OnStrikeHit(GameBullet& bullet, const std::string& bulletId, GamePlayerCastListeners::EndAction onDestroy);
    void OnStrikeBlack(GameBullet& bullet);
    void OnStrikeWhite(GameBullet& bullet);
    void OnBombSummon(GameBullet& bullet);

protected:
    const char* ClassName() const override { return "Caster_DevilPiano"; }

private:
    platform::Routine StrikeRoutine();
    platform::Routine WaveRoutine();
    platform::Routine BombRoutine();
    platform::Routine OrganRoutine();
    void PowerOff();
};
