#pragma once

#include <string>

#include "masterdata/ItemFunctionData.h"
#include "masterdata/MasterUpgradeTables.h"
#include "masterdata/SkillFunctionData.h"
#include "playerdata/StatusBonusData.h"

// The in-battle record of one skill deck slot: the skill's master row, its bonuses and its parameters with
// every enhancement step added, and the cooldown left.
class GamePlayerSkillInfo {
public:
    int slotIndex = 0;
    std::string id;
    int enhance = 0;
    // Enhancement and technology bonuses; power and ct are the ones a cast reads.
    StatusBonusData bonus;
    MasterSkill master;
    SkillFunctionData functionData;
    // Seconds; the skill can be cast only at 0 or below.
    float remainTime = 0.0f;

    int Power() const;
    float CoolTime() const;
};

// The in-battle record of one item deck slot: the saved item instance and what it does.
class GamePlayerItemInfo {
public:
    int slotIndex = 0;
    // The saved item instance.
    std::string guid;
    std::string id;
    // Technologies give items nothing, so it stays zero.
    StatusBonusData bonus;
    MasterItem master;
    ItemFunctionData functionData;
};
