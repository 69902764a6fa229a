#pragma once

#include "battle/casters/LordOfTerrorCaster.h"
#include "foundation/FromToCurve.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "playerdata/Parameter.h"

class TurretMagic;

struct LordOfTerror2Params {
    float giantTentacleSummon;
    std::vector<TerrorSummonData> summonList;
    float summonFactor, summonShield, eggCount, eggFactor;
    int venomDmg, venomDuration;
    float venomRatio;
    int shoutSlow;
    float shoutMissileSlow;
    static constexpr auto JsonFields() {
        using P = LordOfTerror2Params;
        return std::make_tuple(platform::JsonField("giantTentacleSummon", &P::giantTentacleSummon),
                               platform::JsonField("summonList", &P::summonList),
                               platform::JsonField("summonFactor", &P::summonFactor),
                               platform::JsonField("summonShield", &P::summonShield),
                               platform::JsonField("eggCount", &P::eggCount),
                               platform::JsonField("eggFactor", &P::eggFactor),
                               platform::JsonField("venomDmg", &P::venomDmg),
                               platform::JsonField("venomDuration", &P::venomDuration),
                               platform::JsonField("venomRatio", &P::venomRatio),
                               platform::JsonField("shoutSlow", &P::shoutSlow),
                               platform::JsonField("shoutMissileSlow", &P::shoutMissileSlow));
    }
};

// The lord of terror's second form: a summon of monsters and eggs, a venom spread growing from the boss
// and a shout that slows the player's bullets and buildings; and its own phase, in which the stage's giant
// tentacles keep the boss immortal and untargetable until every one is switched off, each throwing tentacle
// monsters as it goes off, and come back after a pause.
class Caster_LordOfTerror2 : public TerrorCaster<LordOfTerror2Params> {
public:
    Caster_LordOfTerror2();

    float giantTentacleSummonHp = 0.9f;
    platform::Ref<platform::GameObject> fxImmortal;
    OrvAsset::FromToCurve venomCurve = OrvAsset::FromToCurve::DefaultLinear();
    Parameter giantTentacleSummon;
    Parameter giantTentacleSummonRange;

    PointList venomTargetPoints;
    MasterMonster masterTentacle;
    MasterMonster masterEgg;
    std::vector<platform::Ref<TurretMagic>> giantTentacles;
    bool firstGiantTentacleSummon = false;
    float giantTentacleSummonTime = 0.0f;
    bool isGiantTentacleLive = false;
    // One per giant tentacle, renewed (not added to) at each ready.
    std::vector<platform::Subscription> powerSubscriptions;

    // A pooled boss starts its life with its phase from the beginning.
    void Configure(const std::string& skillParams) override;
    void OnReady() override;
    // The tentacles' power handlers go with the boss.
    void Invalidate() override;
    bool Process(float deltaTime) override;
    void OnFinishCast() override;

    void Summon();
    void Venom();
    void Shout();
    void ShoutEnd();
    void SummonGiantTentacle();
    void OnTentaclePower(TurretMagic& turret, bool isOn);
    void OnDestroyVenom(GameBullet& bullet);
    bool OnShoutTick();
    // The venom's order: by squared distance of each cell from the position, nearest first, ties kept.
    static void SortNearestFirst(PointList& cells, platform::Vector2 from);

protected:
    const char* ClassName() const override { return "Caster_LordOfTerror2"; }

private:
    platform::Routine VenomRoutine();
    void ShowImmortal(bool on);
};
