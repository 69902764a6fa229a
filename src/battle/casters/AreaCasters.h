/*
 * Declares casters together with the parameter structs that are filled from JSON. Each struct
 * lists its fields in JsonFields, and the methods read the values through p. Three classes bring
 * their own parameters and event methods, while the other two take their behaviour from a shared
 * base and override only small hooks.
 */
#pragma once

#include "battle/casters/SupportCasters.h"

// Monster casters that help other monsters or leave an area behind.

struct DizuviParams {
    int range, att, def, move;
    float duration;
    // Ties each JSON key to its member; a new parameter needs an entry here as well as a field.
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("range", &DizuviParams::range),
                               platform::JsonField("att", &DizuviParams::att),
                               platform::JsonField("def", &DizuviParams::def),
                               platform::JsonField("move", &DizuviParams::move),
                               platform::JsonField("duration", &DizuviParams::duration));
    }
};

// A defence-and-speed buff bullet at a nearby monster, other Dizuvis only when nothing else is in range.
class Caster_Dizuvi : public GameParamCaster<DizuviParams> {
public:
    Caster_Dizuvi();
    // Working list of one FireBuff call, which sets other Dizuvis apart here and empties it before
    // returning.
    EntityList morphos;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void FireBuff();

protected:
    const char* ClassName() const override { return "Caster_Dizuvi"; }
};

class Caster_WorkRobot : public HealAllyCaster {
protected:
    const char* ClassName() const override { return "Caster_WorkRobot"; }
    // Returns a reference, so the string has to outlive the call; the function-local static does.
    const std::string& BulletId() const override {
        static const std::string id = "bt_work_robot_recovery";
        return id;
    }
};

struct RafflesiaParams {
    // Goes through ScaledAttack before it becomes the cloud's damage, so it is not a damage figure
    // itself.
    int dmgRatio;
    float duration;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("dmgRatio", &RafflesiaParams::dmgRatio),
                               platform::JsonField("duration", &RafflesiaParams::duration));
    }
};

// A poison cloud around itself; untouchable while it casts.
class Caster_Rafflesia : public GameParamCaster<RafflesiaParams> {
public:
    Caster_Rafflesia();
    void OnStartCast() override;
    void OnFinishCast() override;
    void PoisonCloud();

protected:
    const char* ClassName() const override { return "Caster_Rafflesia"; }
};

struct ScoutRatParams {
    // The range limits the search in Cast. The dps value passes through ScaledAttack before it
    // reaches the magic, and the whole-number duration is widened to float for RemainTime.
    int range, dps, duration;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("range", &ScoutRatParams::range),
                               platform::JsonField("dps", &ScoutRatParams::dps),
                               platform::JsonField("duration", &ScoutRatParams::duration));
    }
};

// A torch thrown where a player target stands; it burns where it lands.
class Caster_ScoutRat : public GameParamCaster<ScoutRatParams> {
public:
    Caster_ScoutRat();
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void ThrowTorch();

protected:
    const char* ClassName() const override { return "Caster_ScoutRat"; }
};

// Takes everything except its class name from SuicideCaster.
class Caster_MysticBomb : public SuicideCaster {
protected:
    const char* ClassName() const override { return "Caster_MysticBomb"; }
};
