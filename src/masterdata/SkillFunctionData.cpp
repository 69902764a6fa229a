/*
 * Builds up a skill's amounts from its enhancement texts. The row overload of Add wraps each
 * step's text in braces, decodes it into a separate record and hands that record to the other
 * overload, which sums the amounts field by field. The target changes as the steps are read, so
 * adding the same row twice counts its steps twice.
 */
#include "masterdata/SkillFunctionData.h"

#include "masterdata/MasterData.h"
#include "masterdata/MasterDataLog.h"

#include <algorithm>

namespace {

// A step without a column and a column without a text both give an empty string, which the caller
// turns into an empty object.
std::string EnhanceText(const MasterSkill& row, int step) {
    std::optional<std::string> text;
    switch (step) {
    case 1: text = row.Up1(); break;
    case 2: text = row.Up2(); break;
    case 3: text = row.Up3(); break;
    case 4: text = row.Up4(); break;
    case 5: text = row.Up5(); break;
    default: break;
    }
    return text.value_or(std::string());
}

} // namespace

void SkillFunctionData::Add(const SkillFunctionData& other) {
    count += other.count;
    dmg += other.dmg;
    recover += other.recover;
    shield += other.shield;
    att += other.att;
    attRatio += other.attRatio;
    pen += other.pen;
    penRatio += other.penRatio;
    def += other.def;
    defRatio += other.defRatio;
    delay += other.delay;
    delayRatio += other.delayRatio;
    range += other.range;
    rangeRatio += other.rangeRatio;
    move += other.move;
    moveRatio += other.moveRatio;
    hpRecover += other.hpRecover;
    duration += other.duration;
}

void SkillFunctionData::Add(const MasterSkill& row, int enhance) {
    if (enhance == 0 || row.ByteBuffer() == nullptr) return;
    // With enhance 7 and a maximum of 5, steps 1 to 5 are read; a negative enhance reads none.
    const int steps = std::min(enhance, MasterData::ContentsSetting().SkillMaxEnhance());
    for (int step = 1; step <= steps; ++step) {
        const std::string text = "{" + EnhanceText(row, step) + "}";
        if (std::optional<SkillFunctionData> bonus = FromJson(text)) {
            Add(*bonus);
        } else {
            // A step the reader cannot decode adds nothing; the others still count.
            MasterDataLog::Error("Data", "Skill " + row.Id().value_or("?") + " enhancement " +
                                             std::to_string(step) + " is not readable: " + text);
        }
    }
}
