#pragma once

#include "battle/casters/GameSkillCaster.h"
#include "battle/magics/MagicRef.h"
#include "foundation/FromToCurve.h"
#include "masterdata/MasterData.h"

// Monster casters that serve the monster side: curling up, eating, healing, shouting, shielding,
// exploding on contact and summoning.

struct CurlParams {
    std::string effectId;
    int def;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("effectId", &CurlParams::effectId),
                               platform::JsonField("def", &CurlParams::def));
    }
};

// Curls up with a defence buff of its own that lasts while the cast runs, 10 s at most.
template <bool HasTestParams> class CurlCaster : public GameParamCaster<CurlParams, HasTestParams> {
public:
    void OnStartCast() override;
    void OnFinishCast() override;
};

class Caster_Armadillo : public CurlCaster<true> {
protected:
    const char* ClassName() const override { return "Caster_Armadillo"; }
};

class Caster_Conch : public CurlCaster<false> {
protected:
    const char* ClassName() const override { return "Caster_Conch"; }
};

struct BurgerParams {
    float range;
    int hpRecover;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("range", &BurgerParams::range),
                               platform::JsonField("hpRecover", &BurgerParams::hpRecover));
    }
};

// Grabs a small ally, pulls it to its mouth and eats it to heal itself.
class Caster_Burger : public GameParamCaster<BurgerParams> {
public:
    Caster_Burger();
    OrvAsset::FromToCurve catchCurve;
    platform::Ref<platform::Transform> catchPosition;
    MagicRef<GameEntity> target;

    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void Invalidate() override;
    void Catch();
    void Eat();

protected:
    const char* ClassName() const override { return "Caster_Burger"; }
};

struct RecoveryParams {
    int recovery, range;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("recovery", &RecoveryParams::recovery),
                               platform::JsonField("range", &RecoveryParams::range));
    }
};

// Heals a hurt ally by a share of its own hp max; the bullet only shows it.
class HealAllyCaster : public GameParamCaster<RecoveryParams> {
public:
    HealAllyCaster();
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireRecovery();

protected:
    // Kept as a string: the bullet's id is looked up at every shot, and these are longer than a
    // string's own room.
    virtual const std::string& BulletId() const = 0;

private:
    EntityList& FindHurtAllies();
};

class Caster_GuardRobot : public HealAllyCaster {
protected:
    const char* ClassName() const override { return "Caster_GuardRobot"; }
    const std::string& BulletId() const override {
        static const std::string id = "bt_guard_robot_recovery";
        return id;
    }
};

struct MarmotParams {
    std::string effectId;
    int range, move;
    float duration;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("effectId", &MarmotParams::effectId),
                               platform::JsonField("range", &MarmotParams::range),
                               platform::JsonField("move", &MarmotParams::move),
                               platform::JsonField("duration", &MarmotParams::duration));
    }
};

// A shout that speeds up every ally in range, itself included.
class Caster_Marmot : public GameParamCaster<MarmotParams> {
public:
    Caster_Marmot();
    platform::Ref<platform::GameObject> fx;
    void Configure(const std::string& skillParams) override;
    void Shout();

protected:
    const char* ClassName() const override { return "Caster_Marmot"; }
};

struct RangeDurationParams {
    int range;
    float duration;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("range", &RangeDurationParams::range),
                               platform::JsonField("duration", &RangeDurationParams::duration));
    }
};

// Makes the allies in range invincible, never itself.
class Caster_Mirrorball : public GameParamCaster<RangeDurationParams> {
public:
    Caster_Mirrorball();
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void ActiveBuff();

protected:
    const char* ClassName() const override { return "Caster_Mirrorball"; }
};

struct NoParams {
    static constexpr auto JsonFields() { return std::make_tuple(); }
};

// Casts once, as soon as it starts attacking, and dies by its own blast.
class SuicideCaster : public GameParamCaster<NoParams> {
public:
    SuicideCaster();
    bool isCasted = false;
    void Configure(const std::string& skillParams) override;
    void OnProcess(float deltaTime) override;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void Boom();
};

class Caster_Dynamite : public SuicideCaster {
protected:
    const char* ClassName() const override { return "Caster_Dynamite"; }
};

class Caster_MineRobot : public SuicideCaster {
protected:
    const char* ClassName() const override { return "Caster_MineRobot"; }
};

struct RingSummonParams {
    int count, rangeMin, rangeMax;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("count", &RingSummonParams::count),
                               platform::JsonField("rangeMin", &RingSummonParams::rangeMin),
                               platform::JsonField("rangeMax", &RingSummonParams::rangeMax));
    }
};

// Throws bullets into the square ring around it; each hatches its monster where it ends.
class RingSummonCaster : public GameParamCaster<RingSummonParams> {
public:
    RingSummonCaster();
    PointList targetPoints;
    MasterMonster monster;
    void Configure(const std::string& skillParams) override;
    void Summon();

protected:
    virtual const char* MonsterId() const = 0;
    virtual const char* BulletId() const = 0;
};

class Caster_MonsterTree : public RingSummonCaster {
protected:
    const char* ClassName() const override { return "Caster_MonsterTree"; }
    const char* MonsterId() const override { return "mo_aloes_x3"; }
    const char* BulletId() const override { return "bt_mx_monster_tree_summon"; }
};
