/*
 * Declares monster casters paired with the parameter structs that configure them. Each struct
 * lists its members with their JSON keys, and GameParamCaster makes the values available as p.
 * Cast overrides decide whether an attack may start and keep its target; the parameterless firing
 * methods are registered as animation events and use that state later in the cast. Calling a
 * firing method without its Cast therefore works on empty or old target data.
 */
#pragma once

#include "battle/casters/GameSkillCaster.h"

// Monster casters whose special attacks are bullets thrown at the player's side.

struct AlpacaParams {
    // Limits the search for targets in Cast, not the flight of the acid.
    int range;
    // Scatter of the landing point around the chosen target.
    float area;
    std::string magicId;
    // dps is a ratio passed through ScaledAttack, not a finished damage value; duration is in
    // seconds and becomes the puddle's RemainTime.
    int dps, duration;
    // Pairs each JSON key with its member. A new field needs an entry here as well, since the
    // tuple is the list of what can be read; the keys have to match the data, not the member
    // names.
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("range", &AlpacaParams::range),
                               platform::JsonField("area", &AlpacaParams::area),
                               platform::JsonField("magicId", &AlpacaParams::magicId),
                               platform::JsonField("dps", &AlpacaParams::dps),
                               platform::JsonField("duration", &AlpacaParams::duration));
    }
};

// Acid at a player target in range; its puddle damages where the shot ends.
class Caster_Alpaca : public GameParamCaster<AlpacaParams> {
public:
    Caster_Alpaca();
    // Returns false without starting when nobody is in range; on success the targets found stay in
    // the inherited list for FireAcid.
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireAcid();

protected:
    const char* ClassName() const override { return "Caster_Alpaca"; }
};

struct HotChocoParams {
    // Scatter of the landing point around the caster; it plays no part in finding a target.
    float distance;
    std::string magicId;
    int dps, duration;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("distance", &HotChocoParams::distance),
                               platform::JsonField("magicId", &HotChocoParams::magicId),
                               platform::JsonField("dps", &HotChocoParams::dps),
                               platform::JsonField("duration", &HotChocoParams::duration));
    }
};

// Pours acid around itself.
class Caster_HotChoco : public GameParamCaster<HotChocoParams> {
public:
    Caster_HotChoco();
    void FireAcid();

protected:
    const char* ClassName() const override { return "Caster_HotChoco"; }
};

// Shared by Baobab and HotdogStand, so a change of fields or keys affects both.
struct StrikeParams {
    int attRatio, pen;
    // Used in Cast to find targets; a target that walks out of it before the shot is not checked
    // again.
    float range;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &StrikeParams::attRatio),
                               platform::JsonField("pen", &StrikeParams::pen),
                               platform::JsonField("range", &StrikeParams::range));
    }
};

// A cannon shot at a player target in range.
class Caster_Baobab : public GameParamCaster<StrikeParams, false> {
public:
    Caster_Baobab();
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    // Draws one target at random from those Cast kept, then empties the list.
    void FireCannon();

protected:
    const char* ClassName() const override { return "Caster_Baobab"; }
};

struct RangeStunStrikeParams {
    // A whole number here, unlike in StrikeParams, and converted to float for the search.
    int range, attRatio, pen;
    float stun;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("range", &RangeStunStrikeParams::range),
                               platform::JsonField("attRatio", &RangeStunStrikeParams::attRatio),
                               platform::JsonField("pen", &RangeStunStrikeParams::pen),
                               platform::JsonField("stun", &RangeStunStrikeParams::stun));
    }
};

// A throw whose hit sets the stun to its own time, shorter or longer.
class Caster_Contrabass : public GameParamCaster<RangeStunStrikeParams> {
public:
    Caster_Contrabass();
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    // Hides the base class's Fire overloads inside this class, so calls to those must be qualified
    // with GameSkillCaster.
    void Fire();

protected:
    const char* ClassName() const override { return "Caster_Contrabass"; }
};

struct CountStrikeParams {
    // count sets both the number of missiles and their spacing, 1/count of a turn: 8 missiles
    // stand 45 degrees apart.
    int attRatio, pen, count;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &CountStrikeParams::attRatio),
                               platform::JsonField("pen", &CountStrikeParams::pen),
                               platform::JsonField("count", &CountStrikeParams::count));
    }
};

// A ring of missiles in evenly spaced directions, the first one random.
class Caster_Cerberus : public GameParamCaster<CountStrikeParams> {
public:
    Caster_Cerberus();
    // Needs no target: there is no Cast override, and the directions come from a random start.
    void FireMissile();

protected:
    const char* ClassName() const override { return "Caster_Cerberus"; }
};

struct HedgehogParams {
    int attRatio, pen;
    // Nearest and farthest landing distance from the caster, drawn anew for each thorn.
    float rangeMin, rangeMax;
    int count;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &HedgehogParams::attRatio),
                               platform::JsonField("pen", &HedgehogParams::pen),
                               platform::JsonField("rangeMin", &HedgehogParams::rangeMin),
                               platform::JsonField("rangeMax", &HedgehogParams::rangeMax),
                               platform::JsonField("count", &HedgehogParams::count));
    }
};

// Thorns sprayed in random directions at random distances.
class Caster_Hedgehog : public GameParamCaster<HedgehogParams> {
public:
    Caster_Hedgehog();
    void FireThorn();

protected:
    const char* ClassName() const override { return "Caster_Hedgehog"; }
};

struct StunStrikeParams {
    int attRatio, pen;
    // Handed to the hit callback, so it takes effect when the bullet strikes, not when the smash
    // is fired.
    float stun;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &StunStrikeParams::attRatio),
                               platform::JsonField("pen", &StunStrikeParams::pen),
                               platform::JsonField("stun", &StunStrikeParams::stun));
    }
};

// A stunning smash at the target it is attacking.
class Caster_HellAnvil : public GameParamCaster<StunStrikeParams, false> {
public:
    Caster_HellAnvil();
    // Refuses unless the entity is attacking a valid target at this moment.
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void Smash();

protected:
    const char* ClassName() const override { return "Caster_HellAnvil"; }
};

// A missile at where the farthest player target in range stood when the cast began.
class Caster_HotdogStand : public GameParamCaster<StrikeParams, false> {
public:
    Caster_HotdogStand();
    // Written by Cast and read by FireMissile. It holds a point, not an entity, so the missile
    // still has a destination if the target dies in between.
    platform::Vector2 targetPosition;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireMissile();

protected:
    const char* ClassName() const override { return "Caster_HotdogStand"; }
};

struct MonalParams {
    // Bounds for the length of the aimed rays, drawn as a whole number once per star rather than
    // per ray.
    int rangeMin, rangeMax;
    // Largest aiming error to either side, as a fraction of a full turn, not in degrees or world
    // units.
    float offset;
    int attRatio, pen, count;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("rangeMin", &MonalParams::rangeMin),
                               platform::JsonField("rangeMax", &MonalParams::rangeMax),
                               platform::JsonField("offset", &MonalParams::offset),
                               platform::JsonField("attRatio", &MonalParams::attRatio),
                               platform::JsonField("pen", &MonalParams::pen),
                               platform::JsonField("count", &MonalParams::count));
    }
};

// A star of lasers, one ray towards the target it is attacking.
class Caster_Monal : public GameParamCaster<MonalParams> {
public:
    Caster_Monal();
    // The attack target as it was when Cast ran; FireLaser tests its validity again before aiming.
    GameEntity::BehaviourTargetInfo targetInfo;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireLaser();

protected:
    const char* ClassName() const override { return "Caster_Monal"; }
};
