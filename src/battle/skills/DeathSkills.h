#pragma once

#include <functional>
#include <string>

#include "battle/entities/GameEntity.h"
#include "battle/skills/GameSkill.h"
#include "foundation/Point.h"

struct DeathBoomSkillProperty {
    std::string bulletId;
    int attType = 0;
    int att = 0;
    int attHpRatio = 0;
    int maxAtt = 0;
    int pen = 0;
    static constexpr auto Fields() {
        using P = DeathBoomSkillProperty;
        return std::make_tuple(SkillField("bulletId", &P::bulletId), SkillField("attType", &P::attType),
                               SkillField("att", &P::att, kSummed), SkillField("attHpRatio", &P::attHpRatio, kSummed),
                               SkillField("maxAtt", &P::maxAtt, kSummed), SkillField("pen", &P::pen, kSummed));
    }
};

// One bullet at the body on death: a flat attack plus a share of the maximum hp, capped by maxAtt (a
// record without the cap deals nothing).
class DeathBoomSkill final : public GameSkillOf<DeathBoomSkillProperty> {
public:
    const char* ClassName() const override { return "DeathBoomSkill"; }
    void OnEntityDie(bool isSuicide) override;
};

struct DeathFireAreaSkillProperty {
    std::string mg;
    int range = 0;
    int dps = 0;
    int dmgMax = 0;
    int duration = 0;
    static constexpr auto Fields() {
        using P = DeathFireAreaSkillProperty;
        return std::make_tuple(SkillField("mg", &P::mg), SkillField("range", &P::range, kSummed),
                               SkillField("dps", &P::dps, kSummed), SkillField("dmgMax", &P::dmgMax, kSummed),
                               SkillField("duration", &P::duration, kSummed));
    }
};

// On death, a damage area on every cell of the square of `range` cells around the body, wall or not.
class DeathFireAreaSkill final : public GameSkillOf<DeathFireAreaSkillProperty> {
public:
    const char* ClassName() const override { return "DeathFireAreaSkill"; }
    void OnEntityDie(bool isSuicide) override;
};

struct DeathMagicSkillProperty {
    std::string magicId;
    bool snap = false;
    int buffDelayRatio = 0, buffDelayValue = 0, buffMoveRatio = 0, buffMoveValue = 0;
    int debuffDelayRatio = 0, debuffDelayValue = 0, debuffMoveRatio = 0, debuffMoveValue = 0;
    int duration = 0;
    int effectDuration = 0;
    static constexpr auto Fields() {
        using P = DeathMagicSkillProperty;
        return std::make_tuple(
            SkillField("magicId", &P::magicId), SkillField("snap", &P::snap),
            SkillField("buffDelayRatio", &P::buffDelayRatio, kSummed),
            SkillField("buffDelayValue", &P::buffDelayValue, kSummed),
            SkillField("buffMoveRatio", &P::buffMoveRatio, kSummed),
            SkillField("buffMoveValue", &P::buffMoveValue, kSummed),
            SkillField("debuffDelayRatio", &P::debuffDelayRatio, kSummed),
            SkillField("debuffDelayValue", &P::debuffDelayValue, kSummed),
            SkillField("debuffMoveRatio", &P::debuffMoveRatio, kSummed),
            SkillField("debuffMoveValue", &P::debuffMoveValue, kSummed),
            SkillField("duration", &P::duration, kSummed), SkillField("effectDuration", &P::effectDuration, kSummed));
    }
    bool HasBuff() const { return buffDelayRatio > 0 || buffDelayValue > 0 || buffMoveRatio > 0 || buffMoveValue > 0; }
    bool HasDebuff() const {
        return debuffDelayRatio > 0 || debuffDelayValue > 0 || debuffMoveRatio > 0 || debuffMoveValue > 0;
    }
};

// On death, one magic on the body's free ground cell: a buff area when any buff value is set, else a
// debuff area when any debuff value is set, else an empty magic. With snap it sits on the cell's centre
// and refreshes a magic of its id already covering the cell instead of adding one.
class DeathMagicSkill final : public GameSkillOf<DeathMagicSkillProperty> {
public:
    const char* ClassName() const override { return "DeathMagicSkill"; }
    void OnEntityDie(bool isSuicide) override;

private:
    // With snap, sets the magic of the id of class T covering the cell (true); otherwise, when allowed,
    // creates one at the position.
    template <class T>
    bool Place(OrvAsset::Point cell, platform::Vector3 at, GameEntity::TeamType team, bool allowNew,
               const std::function<void(T&)>& set);
};
