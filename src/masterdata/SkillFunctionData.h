/*
 * Holds the effect of a skill as one flat record that can be read from JSON and then increased.
 * JsonFields ties each key to its member for the JSON reader, and the Add overloads sum the
 * numeric amounts of another record or of a skill row's enhancement steps. Members fall into two
 * groups: those that describe the skill and keep their first value, and those that accumulate. A
 * new member needs an entry in JsonFields to be read, and a line in Add if enhancements are to
 * raise it.
 */
#pragma once

#include "platform/records/JsonRecord.h"

#include "masterdata/MasterEnums.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

class MasterSkill;

// What a player skill does, decoded from MasterSkill.Data; enhancement steps add to it.
struct SkillFunctionData {
    int sizeX = 0;
    int sizeY = 0;
    int subSizeX = 0;
    int subSizeY = 0;
    std::optional<std::string> bt;
    std::optional<std::string> bt2;
    // Zero is the neutral value for the summed members: an amount left at its default changes
    // nothing when the record is added to another.
    int count = 0;
    // Add leaves the period as it is, although it is a number like duration, so an enhancement
    // step that names it has no effect on the sum.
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
    // Ratios are summed, not compounded, and stay apart from the flat amount: 100 with steps of 5
    // and 10 becomes 115.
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

    // Each key is spelled like its member. The member pointers give the reader both the place and
    // the type to decode, so changing a member's type also changes what its key accepts.
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("sizeX", &SkillFunctionData::sizeX),
                               platform::JsonField("sizeY", &SkillFunctionData::sizeY),
                               platform::JsonField("subSizeX", &SkillFunctionData::subSizeX),
                               platform::JsonField("subSizeY", &SkillFunctionData::subSizeY),
                               platform::JsonField("bt", &SkillFunctionData::bt),
                               platform::JsonField("bt2", &SkillFunctionData::bt2),
                               platform::JsonField("count", &SkillFunctionData::count),
                               platform::JsonField("period", &SkillFunctionData::period),
                               platform::JsonField("random", &SkillFunctionData::random),
                               platform::JsonField("adjust", &SkillFunctionData::adjust),
                               platform::JsonField("dmg", &SkillFunctionData::dmg),
                               platform::JsonField("recover", &SkillFunctionData::recover),
                               platform::JsonField("attType", &SkillFunctionData::attType),
                               platform::JsonField("ef", &SkillFunctionData::ef),
                               platform::JsonField("mg", &SkillFunctionData::mg),
                               platform::JsonField("bd", &SkillFunctionData::bd),
                               platform::JsonField("shield", &SkillFunctionData::shield),
                               platform::JsonField("att", &SkillFunctionData::att),
                               platform::JsonField("attRatio", &SkillFunctionData::attRatio),
                               platform::JsonField("pen", &SkillFunctionData::pen),
                               platform::JsonField("penRatio", &SkillFunctionData::penRatio),
                               platform::JsonField("def", &SkillFunctionData::def),
                               platform::JsonField("defRatio", &SkillFunctionData::defRatio),
                               platform::JsonField("delay", &SkillFunctionData::delay),
                               platform::JsonField("delayRatio", &SkillFunctionData::delayRatio),
                               platform::JsonField("range", &SkillFunctionData::range),
                               platform::JsonField("rangeRatio", &SkillFunctionData::rangeRatio),
                               platform::JsonField("move", &SkillFunctionData::move),
                               platform::JsonField("moveRatio", &SkillFunctionData::moveRatio),
                               platform::JsonField("hpRecover", &SkillFunctionData::hpRecover),
                               platform::JsonField("duration", &SkillFunctionData::duration));
    }

    // The result has to be tested before use: a text that cannot be decoded gives none, which Add
    // logs and skips.
    static std::optional<SkillFunctionData> FromJson(std::string_view text);

    // Adds the amounts of other; sizes, texts, flags and the attack type stay.
    void Add(const SkillFunctionData& other);
    // Adds enhancement steps 1 to min(enhance, MasterContentsSetting.SkillMaxEnhance) of the skill.
    void Add(const MasterSkill& row, int enhance);
};
