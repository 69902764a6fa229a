#pragma once

#include "battle/casters/RangedStrikeCasters.h"

// Monster casters whose special attack is one strike of bullets.

// A bullet at the behaviour target whose hit stuns for the longer of the two times.
class TargetStunStrikeCaster : public GameParamCaster<StunStrikeParams, false> {
public:
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;

protected:
    void Strike(const std::string& bulletId);
};

class Caster_MysticKnight : public TargetStunStrikeCaster {
public:
    Caster_MysticKnight();
    void Shockwave() {
        static const std::string kBullet = "bt_mx_mystic_knight_shockwave";  // built once
        Strike(kBullet);
    }

protected:
    const char* ClassName() const override { return "Caster_MysticKnight"; }
};

class Caster_P_Hippo : public TargetStunStrikeCaster {
public:
    Caster_P_Hippo();
    void Shockwave() {
        static const std::string kBullet = "bt_mx_p_hippo_shockwave";  // built once
        Strike(kBullet);
    }

protected:
    const char* ClassName() const override { return "Caster_P_Hippo"; }
};

// Slams only a target within its attack range.
class Caster_Sparrow : public TargetStunStrikeCaster {
public:
    Caster_Sparrow();
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void Slam() {
        static const std::string kBullet = "bt_mx_sparrow_slam";  // built once
        Strike(kBullet);
    }

protected:
    const char* ClassName() const override { return "Caster_Sparrow"; }
};

// Bamboo at a player target in range; its hit sets the stun to its own time.
class Caster_Panda : public GameParamCaster<RangeStunStrikeParams> {
public:
    Caster_Panda();
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireBamboo();

protected:
    const char* ClassName() const override { return "Caster_Panda"; }
};

// A bullet at a random player target in range, no follow-up.
class RangeStrikeCaster : public GameParamCaster<StrikeParams, false> {
public:
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;

protected:
    void Strike(const std::string& bulletId);
};

class Caster_Rhino : public RangeStrikeCaster {
public:
    Caster_Rhino();
    void FireHorn() {
        static const std::string kBullet = "bt_mx_rhino_shining_horn";  // built once
        Strike(kBullet);
    }

protected:
    const char* ClassName() const override { return "Caster_Rhino"; }
};

class Caster_Turtle : public RangeStrikeCaster {
public:
    Caster_Turtle();
    void FireMissile() {
        static const std::string kBullet = "bt_mx_turtle_missile";  // built once
        Strike(kBullet);
    }

protected:
    const char* ClassName() const override { return "Caster_Turtle"; }
};

// A laser line of twice its range centred on the target.
class Caster_Scorpion : public GameParamCaster<StrikeParams> {
public:
    Caster_Scorpion();
    platform::Vector2 targetPosition, endPosition;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireLaser();

protected:
    const char* ClassName() const override { return "Caster_Scorpion"; }
};

struct SuperAlpacaParams {
    int attRatio, pen;
    float from, to;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &SuperAlpacaParams::attRatio),
                               platform::JsonField("pen", &SuperAlpacaParams::pen),
                               platform::JsonField("from", &SuperAlpacaParams::from),
                               platform::JsonField("to", &SuperAlpacaParams::to));
    }
};

// Two parallel lasers gap either side of the aim, from `from` to `to` past the target.
class Caster_SuperAlpaca : public GameParamCaster<SuperAlpacaParams> {
public:
    Caster_SuperAlpaca();
    float gap = 0.25f;
    GameEntity::BehaviourTargetInfo targetInfo;
    platform::Vector2 targetPosition, endPosition;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireLaser();

protected:
    const char* ClassName() const override { return "Caster_SuperAlpaca"; }
};

struct VolcanoTurtleParams {
    int attRatio, pen;
    float rangeMin, rangeMax, count, stun;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &VolcanoTurtleParams::attRatio),
                               platform::JsonField("pen", &VolcanoTurtleParams::pen),
                               platform::JsonField("rangeMin", &VolcanoTurtleParams::rangeMin),
                               platform::JsonField("rangeMax", &VolcanoTurtleParams::rangeMax),
                               platform::JsonField("count", &VolcanoTurtleParams::count),
                               platform::JsonField("stun", &VolcanoTurtleParams::stun));
    }
};

// An eruption of stunning bullets around itself, spread over `duration`; it ends with the cast.
class Caster_VolcanoTurtle : public GameParamCaster<VolcanoTurtleParams> {
public:
    Caster_VolcanoTurtle();
    float duration = 0.0f;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void OnFinishCast() override;
    void Eruption();

protected:
    const char* ClassName() const override { return "Caster_VolcanoTurtle"; }

private:
    platform::Routine EruptionRoutine();
};
