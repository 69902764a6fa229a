#pragma once

#include <span>
#include <string>

#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"

namespace platform {
class Collider2D;
}

// An area that acts on whatever stands in it on every 0.5 s battle tick: its selector collider, else a
// circle of the entity's radius around it. The classes differ in whom they pick and which effects they
// give; each gives its effects from a table of rows (effect id, whether the magic's value is set, the
// merge), effect by effect over all targets.
class AreaMagic : public GameMagic {
public:
    using EntityList = GameManager::EntityList;

    // Optional: the area's shape.
    platform::Ref<platform::Collider2D> selector;
    // When not None, the team the area takes at activation, whoever created it.
    TeamType defaultTeam = TeamType::None;

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return true; }
    void Activate() override;

    // Scratch list of the tick, empty between ticks.
    const EntityList& Targets() const { return targets; }

    // One effect a class gives: its id, whether the magic's value for it is set (always when null), the gift.
    template <class Magic> struct EffectRow {
        const char* effectId;
        bool (*isSet)(const Magic&);
        void (*give)(const Magic&, GameEntity&);
    };

protected:
    // Fills the targets with the team's valid, targetable entities in the area.
    EntityList& FindTargets(TeamType team, bool circleOnly = false);
    // Each row whose value is set, given to every target (Large units passed over when ignoreLarge).
    template <class Magic> void GiveRows(const Magic& magic, std::span<const EffectRow<Magic>> rows, bool ignoreLarge) {
        for (const EffectRow<Magic>& row : rows) {
            if (row.isSet != nullptr && !row.isSet(magic)) continue;
            for (const auto& target : targets) {
                GameEntity* entity = target.Get();
                if (entity == nullptr || (ignoreLarge && entity->UnitType() == MasterUnitType::Large)) continue;
                row.give(magic, *entity);
            }
        }
    }

    EntityList targets;
};

// Buffs its own team.
class AreaBuffMagic : public AreaMagic {
public:
    bool ignoreLargeTarget = false;
    int buffAttValue = 0, buffDefValue = 0, buffDelayRatio = 0, buffDelayValue = 0, buffMoveRatio = 0, buffMoveValue = 0;
    int recoverValue = 0;
    float duration = 0.0f;

    void OnTick() override;
};

// Slows the enemy team's attacks and moves.
class AreaDebuffMagic : public AreaMagic {
public:
    Parameter debuffDelayRatioParam, debuffDelayValueParam, debuffMoveRatioParam, debuffMoveValueParam, durationParam;
    int debuffDelayRatio = 0, debuffDelayValue = 0, debuffMoveRatio = 0, debuffMoveValue = 0;
    float duration = 0.0f;

    void Activate() override;
    void OnTick() override;

protected:
    // The parameters that read above 0 replace the template's values.
    void TakeParameters();
    void GiveDebuffs();
};

// Slows the enemy team and heals its own on every tick.
class AreaDebuffAndRecoverMagic : public AreaDebuffMagic {
public:
    Parameter hpRecoverParam, lifetimeParam;
    bool ignoreRecoverLargeTarget = false;
    int hpRecover = 0;

    void Activate() override;
    void OnTick() override;
};

// Stops the enemy team's attacks.
class AreaNoAttackMagic : public AreaMagic {
public:
    bool ignoreLargeTarget = false;

    void OnTick() override;
};

// Heals its own team.
class AreaRecoverMagic : public AreaMagic {
public:
    bool ignoreLargeTarget = false;
    int hpRecover = 0;

    void OnTick() override;
};

// Seals the enemy team: neither attacking nor dying while inside. With hp it can itself be destroyed.
class AreaSealMagic : public AreaMagic {
public:
    Parameter hp, def;

    void Activate() override;
    void OnTick() override;
};

// Damages the enemy team: dmg per second at one hit per tick, or the full dmg every dmgTick ticks.
class AreaDamageMagic : public AreaMagic {
public:
    MasterAttackType attType = MasterAttackType::Physics;
    int dmgTick = 1;
    Parameter duration, dmgParam;
    int dmg = 0;
    // Ticks counted since the last hit.
    int tick = 0;

    void Activate() override;
    void OnTick() override;
    // The value of one hit.
    int HitValue() const;
};

// Slows the enemy team's moves in a circle of the entity's radius.
class DebuffMoveMagic : public AreaMagic {
public:
    int value = 0;
    float effectDuration = 0.0f;

    void OnTick() override;
};
