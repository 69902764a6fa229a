#pragma once

#include "battle/casters/SupportCasters.h"

// Monster casters whose bullets hatch monsters on free ground cells.

struct PhoneParams {
    std::string monsterId;
    int count, range;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("monsterId", &PhoneParams::monsterId),
                               platform::JsonField("count", &PhoneParams::count),
                               platform::JsonField("range", &PhoneParams::range));
    }
};

// Summons the monster its parameters name, each bullet at a cell drawn from a fresh list.
class Caster_Phone : public GameParamCaster<PhoneParams, false> {
public:
    Caster_Phone();
    PointList targetPoints;
    MasterMonster masterMonster;
    void Configure(const std::string& skillParams) override;
    void Summon();

protected:
    const char* ClassName() const override { return "Caster_Phone"; }
};

class Caster_P_MonsterTree : public RingSummonCaster {
protected:
    const char* ClassName() const override { return "Caster_P_MonsterTree"; }
    const char* MonsterId() const override { return "mo_p_egg"; }
    const char* BulletId() const override { return "bt_mx_p_monster_tree_summon"; }
};

struct SpitSummonParams {
    int count, range;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("count", &SpitSummonParams::count),
                               platform::JsonField("range", &SpitSummonParams::range));
    }
};

// Spits monsters onto free cells in reach, each cell once before the list is rebuilt; at its own
// position when no cell is free.
class SpitSummonCaster : public GameParamCaster<SpitSummonParams, false> {
public:
    SpitSummonCaster();
    PointList targetPoints;
    MasterMonster masterShrimp;
    void Configure(const std::string& skillParams) override;
    void Summon();

protected:
    virtual const char* MonsterId() const = 0;
    virtual const char* BulletId() const = 0;
};

class Caster_P_Whale : public SpitSummonCaster {
protected:
    const char* ClassName() const override { return "Caster_P_Whale"; }
    const char* MonsterId() const override { return "mo_p_squid"; }
    const char* BulletId() const override { return "bt_mx_p_whale_summon"; }
};

class Caster_Whale : public SpitSummonCaster {
protected:
    const char* ClassName() const override { return "Caster_Whale"; }
    const char* MonsterId() const override { return "mo_shrimp"; }
    const char* BulletId() const override { return "bt_mx_whale_summon"; }
};
