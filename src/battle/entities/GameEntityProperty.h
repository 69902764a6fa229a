#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The test harness's per-stat overrides of one entity: each stat can be switched on with a value, and four
// skill slots with a skill text.
struct GameEntityTestProperty {
    struct TestIntValue {
        bool isOn = false;
        std::int32_t value = 0;
    };
    struct TestStringValue {
        bool isOn = false;
        std::string value;
    };

    TestIntValue hp, def, shield, att, pen, delay, range, effectRange, move;
    TestStringValue skill1, skill2, skill3, skill4;
    TestIntValue knockBack, knockBackResist, stunResist, hpRecover, shieldRecover, dmgToShield, dmgToLarge,
        dmgToSuicide, dmgToWall, critical, reduceDmg, stunChance, debuffDelay, debuffMove, cancelTime, collect,
        invinHp, invinTime, angry, rage;
};

// The harness's test record of one entity; none outside battle tests.
struct GameTestPropertyInfo {
    std::int32_t entityId = 0;
    GameEntityTestProperty property;
};

// The stat record of the battle. Every entity holds two: the configured one and the one after effects.
// Ranges are hundredths of a world unit, delays hundredths of a second, percentages integers.
struct GameEntityProperty {
    std::int32_t hp = 0;
    std::int32_t hpMax = 0;
    std::int32_t def = 0;
    std::int32_t shield = 0;
    std::int32_t shieldMax = 0;
    std::int32_t att = 0;
    std::int32_t pen = 0;
    std::int32_t delay = 0; // above 9999 marks a suicide attacker
    std::int32_t delayLimit = 0;
    std::int32_t range = 0;
    std::int32_t effectRange = 0;
    bool isRangeFixed = false;
    std::int32_t move = 0;
    std::int32_t knockBack = 0;
    std::int32_t knockBackResist = 0;
    std::int32_t stunResist = 0;
    std::int32_t hpRecover = 0;
    std::int32_t shieldRecover = 0;
    std::int32_t dmgToShield = 0;
    std::int32_t dmgToLarge = 0;
    std::int32_t dmgToSuicide = 0;
    std::int32_t dmgToWall = 0;
    std::int32_t critical = 0;
    std::int32_t reduceDmg = 0;
    std::int32_t stunChance = 0;
    std::int32_t debuffDelay = 0;
    std::int32_t debuffMove = 0;
    std::int32_t cancelTime = 0; // milliseconds
    std::int32_t collect = 0;
    std::int32_t invinHp = 0;
    std::int32_t invinTime = 0; // milliseconds
    std::int32_t angry = 0;
    std::int32_t rage = 0;
    bool isStunned = false;
    bool isAttackDisabled = false;
    bool isMoveDisabled = false;
    bool isRepairDisabled = false;
    bool isRecoverDisabled = false;
    bool isImmortal = false;
    bool alwaysAttack = false;

    bool operator==(const GameEntityProperty&) const = default;

    // 1 when the maximum is below 1.
    float HpRatio() const { return hpMax < 1 ? 1.0f : static_cast<float>(hp) / static_cast<float>(hpMax); }
    float ShieldRatio() const {
        return shieldMax < 1 ? 1.0f : static_cast<float>(shield) / static_cast<float>(shieldMax);
    }

    // Copies every switched-on stat of the test record; the skill slots are the configuring kind's. Nothing
    // without a record.
    void ApplyTestProperty(const GameTestPropertyInfo* info);
};
