#pragma once

#include <span>
#include <string>

#include "battle/entities/StatusEffect.h"
#include "battle/magics/GameFieldMagic.h"

// A field that, on every 0.5 s battle tick, gives one status effect to every player building or every
// monster unit of the map (on a fog-of-war stage only the monsters in sight). Each class is a row of
// rules: whom it picks, whether it is permanent, and which of its parameters go into which value of the
// effect, kept by the larger or the smaller. The effect lasts at least 1 s, so it ends about a second after
// the field; these fields stamp no actor on it.
class StatusFieldMagic : public GameFieldMagic {
public:
    struct Stat {
        Parameter StatusFieldMagic::*parameter;
        int StatusEffect::*value;
        // A bonus is kept by the larger, a penalty by the smaller (a delay the other way round).
        bool keepLarger;
    };
    struct Rules {
        TeamType team;
        MasterEntityType entityType;
        bool isPermanent;
        std::span<const Stat> stats;
    };

    std::string effectId;
    // The values, signed as the effect takes them; each class reads only its own.
    Parameter att, attRatio, pen, move, delay, def, range, rangeRatio;
    // Seconds of a field that is not permanent.
    Parameter duration;

    static constexpr float EFFECT_FLOOR_TIME = 1.0f;

    bool IsPermanent() const override { return isPermanent || FieldRules().isPermanent; }
    void Activate() override;
    void OnTick() override;

    virtual const Rules& FieldRules() const = 0;
};

#define STATUS_FIELD_MAGIC(Name)                                                                                \
    class Name final : public StatusFieldMagic {                                                               \
    public:                                                                                                    \
        const Rules& FieldRules() const override;                                                              \
    }

STATUS_FIELD_MAGIC(GameFieldMagic_Blizzard);
STATUS_FIELD_MAGIC(GameFieldMagic_MoonLight);
STATUS_FIELD_MAGIC(GameFieldMagic_SandStorm);
STATUS_FIELD_MAGIC(GameFieldMagic_S01_Foggy);
STATUS_FIELD_MAGIC(GameFieldMagic_S01_Rainy);
STATUS_FIELD_MAGIC(GameFieldMagic_S01_Snowy);
STATUS_FIELD_MAGIC(GameFieldMagic_S01_Sunny);
STATUS_FIELD_MAGIC(GameFieldMagic_S02_Forte);
STATUS_FIELD_MAGIC(GameFieldMagic_S02_Organ);
STATUS_FIELD_MAGIC(GameFieldMagic_S02_Pesante);
STATUS_FIELD_MAGIC(GameFieldMagic_S02_Presto);
STATUS_FIELD_MAGIC(GameFieldMagic_S02_Vavace);

#undef STATUS_FIELD_MAGIC
