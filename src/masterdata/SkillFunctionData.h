#pragma once

#include "masterdata/MasterEnums.h"

#include <optional>
#include <string>
#include <string_view>

class MasterSkill;

// What a player skill does, decoded from MasterSkill.Data; enhancement steps add to it.
struct SkillFunctionData {
    int sizeX = 0;
    int sizeY = 0;
    int subSizeX = 0;
    int subSizeY = 0;
    std::optional<std::string> bt;
    std::optional<std::string> bt2;
    int count = 0;
    float period = 0.0f;
    bool random = false;
    bool adjust = false;
    int dmg = 0;
    int recover = 0;
    MasterAttackType attType = MasterAttackType::None;
    std::optional<std::string> ef;
    std::optional<std::string> mg;
    std::optional<std::string> bd;
    int shield = 0;
    int att = 0;
    int attRatio = 0;
    int pen = 0;
    int penRatio = 0;
    int def = 0;
    int defRatio = 0;
    int delay = 0;
    int delayRatio = 0;
    int range = 0;
    int rangeRatio = 0;
    int move = 0;
    int moveRatio = 0;
    int hpRecover = 0;
    float duration = 0.0f;

    static std::optional<SkillFunctionData> FromJson(std::string_view text);

    // Adds the amounts of other; sizes, texts, flags and the attack type stay.
    void Add(const SkillFunctionData& other);
    // Adds enhancement steps 1 to min(enhance, MasterContentsSetting.SkillMaxEnhance) of the skill.
    void Add(const MasterSkill& row, int enhance);
};
