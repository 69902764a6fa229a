#pragma once

#include "battle/casters/GameSkillCaster.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Routine.h"

struct QPhoneParams {
    int buffCount;
    float buffFiring, buffDuration;
    int buffAtt, buffMove, buffRecover, summonCount;
    float summonDuration;
    int deliveryCount;
    float deliveryDuration;
    int gunCount;
    float gunDuration;
    int gunAtt, gunPen;
    static constexpr auto JsonFields() {
        using P = QPhoneParams;
        return std::make_tuple(
            platform::JsonField("buffCount", &P::buffCount),
            platform::JsonField("buffFiring", &P::buffFiring),
            platform::JsonField("buffDuration", &P::buffDuration),
            platform::JsonField("buffAtt", &P::buffAtt), platform::JsonField("buffMove", &P::buffMove),
            platform::JsonField("buffRecover", &P::buffRecover),
            platform::JsonField("summonCount", &P::summonCount),
            platform::JsonField("summonDuration", &P::summonDuration),
            platform::JsonField("deliveryCount", &P::deliveryCount),
            platform::JsonField("deliveryDuration", &P::deliveryDuration),
            platform::JsonField("gunCount", &P::gunCount),
            platform::JsonField("gunDuration", &P::gunDuration), platform::JsonField("gunAtt", &P::gunAtt),
            platform::JsonField("gunPen", &P::gunPen));
    }
};

// The phone boss's attacks, each spread over time: thumb and heart buffs on fellow monsters, a drop of
// angry emojis, a delivery of phones away from the core, and a camera volley on a block near a building.
class Caster_QPhone : public GameParamCaster<QPhoneParams> {
public:
    Caster_QPhone();

    PointList targetPoints;
    MasterMonster masterAngryEmoji;
    MasterMonster masterPhone;

    void Configure(const std::string& skillParams) override;

    void FireBuff();
    void Summon();
    void Delivery();
    void FireGun();

protected:
    const char* ClassName() const override { return "Caster_QPhone"; }

private:
    // One of the two dropping routines: the cells kept free around the core, the shots, their bullet and
    // what hatches where a bullet ends.
    struct DropKind {
        int keepFree;
        int count;
        float duration;
        const char* bulletId;
        const MasterMonster* master;
        bool recordPerShot;
    };
    platform::Routine FireBuffRoutine();
    platform::Routine DropRoutine(DropKind kind);
    platform::Routine FireGunRoutine();
};
