/*
 * Applies timed effects to nearby allies or enemies from a handler run on battle ticks. Two
 * templates hold the loops: Activate registers the tick, OnTick gathers targets into a reused
 * list, filters them and calls Apply, which each concrete skill implements. GridAuraSkill works on
 * buildings by grid point, RangeAuraSkill on entities by distance. Each concrete skill pairs one
 * of them with a property record; fractions derived from that record are set in OnPropertyReady
 * and must be ready before the first tick.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/StatusEffect.h"
#include "battle/skills/SkillEffectRules.h"

// Auras refreshed on every battle tick: effects on the buildings of the entity's team whose grid point
// lies in the square of the entity's EffectRange (half-size EffectRange >> 1), or on the targetable
// entities of a team within the record's range. Each tick raises the effects' time to at least 1 s, so
// an aura follows its targets in and out with at most 1 s of delay. The target list is the skill's own.
template <SkillRecord P> class GridAuraSkill : public GameSkillOf<P> {
public:
    void Activate(GameEntity& entity) override {
        GameSkill::Activate(entity);
        // Room for a building on each cell of the square (a few dozen at most): a pooled copy handed to a
        // building with more neighbours than its last one then does not grow its list in a tick.
        const std::size_t side = 2 * static_cast<std::size_t>(std::max(0, entity.EffectRange()) / 2) + 1;
        // An EffectRange of 5 gives half-size 2, a side of 5 and room for 25; 9 would give 81 and
        // is cut to 64. A negative range counts as 0 and leaves room for one.
        targets.reserve(std::min<std::size_t>(side * side, kTargetRoom));
        this->RegisterTick();
    }

protected:
    // Leaves out the owner by default; an override replaces this check, so it has to test for the
    // owner itself if that still matters.
    virtual bool Skips(const GameBuilding& target) const { return skillrules::IsSelf(*this, target); }
    // Runs for every accepted building on each tick, so it has to refresh an effect rather than
    // add a new one. It must not touch targets, which is being iterated.
    virtual void Apply(GameBuilding& target, const GameEntity& own) = 0;

    bool OnTick() override {
        // Has to come first: the owner is dereferenced below on the strength of this check.
        if (!this->ValidateTickEvent()) return false;
        GameManager* manager = this->Manager();
        const GameEntity* own = this->Entity();
        if (manager == nullptr) return false;
        manager->FindBuildings(own->gridPoint, own->EffectRange(), own->Team, targets);
        for (const platform::Ref<GameBuilding>& item : targets) {
            GameBuilding* target = item.Get();
            if (target != nullptr && !Skips(*target)) Apply(*target, *own);
        }
        // Empties the list so no refs are held between ticks; the list itself is filled again on
        // the next one.
        targets.clear();
        return true;
    }

    // A cap on the room reserved up front, not on how many buildings an aura can reach.
    static constexpr std::size_t kTargetRoom = 64;
    GameManager::RefList<GameBuilding> targets;
};

// Picks targets by distance from the owner's position; the record must have a range field, and an
// exceptMe field is optional.
template <SkillRecord P> class RangeAuraSkill : public GameSkillOf<P> {
public:
    void Activate(GameEntity& entity) override {
        GameSkill::Activate(entity);
        this->RegisterTick();
    }

protected:
    virtual bool TargetsEnemies() const { return false; }
    virtual void Apply(GameEntity& target) = 0;

    bool OnTick() override {
        if (!this->ValidateTickEvent()) return false;
        GameManager* manager = this->Manager();
        const GameEntity* own = this->Entity();
        if (manager == nullptr) return false;
        // The team is asked for on each tick, so a changed team takes effect at the next one.
        const GameEntity::TeamType team = TargetsEnemies() ? own->GetTargetTeam() : own->Team;
        manager->FindTargets(own->position, this->property.range, team, targets);
        for (const platform::Ref<GameEntity>& item : targets) {
            GameEntity* target = item.Get();
            if (target == nullptr) continue;
            // Decided at compile time: a record without exceptMe, such as
            // RangeDebuffDelaySkillProperty, compiles without the test.
            if constexpr (requires(const P& record) { record.exceptMe; }) {
                if (this->property.exceptMe && skillrules::IsSelf(*this, *target)) continue;
            }
            Apply(*target);
        }
        targets.clear();
        return true;
    }

    GameManager::EntityList targets;
};

struct BuildingBuffSkillProperty {
    // Used as it stands for attack and negated for delay, so a positive number is a benefit in
    // both.
    int buff = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("buff", &BuildingBuffSkillProperty::buff, kSummed));
    }
};

class BuffBuildingAttackSkill final : public GridAuraSkill<BuildingBuffSkillProperty> {
public:
    const char* ClassName() const override { return "BuffBuildingAttackSkill"; }

protected:
    void Apply(GameBuilding& target, const GameEntity& own) override;
};

class BuffBuildingDelaySkill final : public GridAuraSkill<BuildingBuffSkillProperty> {
public:
    const char* ClassName() const override { return "BuffBuildingDelaySkill"; }

protected:
    void Apply(GameBuilding& target, const GameEntity& own) override;
};

struct BuffBuildingDefSkillProperty {
    float def = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("def", &BuffBuildingDefSkillProperty::def, kSummed));
    }
};

// Buildings that give a defence aura of the two bundled ids receive none from these auras.
bool GivesDefenceAura(const GameBuilding& building);

class BuffBuildingDefSkill final : public GridAuraSkill<BuffBuildingDefSkillProperty> {
public:
    // GivesDefenceAura looks skills up by this id, so it has to match the id the skill is
    // registered under on the building.
    static constexpr const char* SKILL_ID = "sk_buff_building_def";
    const char* ClassName() const override { return "BuffBuildingDefSkill"; }

protected:
    // Apply reads only the fraction, which stays 0 until this has run.
    void OnPropertyReady() override { defFraction = skillrules::Fraction(property.def); }
    bool Skips(const GameBuilding& target) const override;
    void Apply(GameBuilding& target, const GameEntity& own) override;

private:
    float defFraction = 0.0f;
};

struct BuffBuildingHpDefSkillProperty {
    float hp = 0.0f;
    float def = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("hp", &BuffBuildingHpDefSkillProperty::hp, kSummed),
                               SkillField("def", &BuffBuildingHpDefSkillProperty::def, kSummed));
    }
};

class BuffBuildingHpDefSkill final : public GridAuraSkill<BuffBuildingHpDefSkillProperty> {
public:
    static constexpr const char* SKILL_ID = "sk_buff_building_hp_def";
    const char* ClassName() const override { return "BuffBuildingHpDefSkill"; }

protected:
    // Keeps both record values as read and stores the fractions apart, so a repeated call gives
    // the same result.
    void OnPropertyReady() override {
        hpFraction = skillrules::Fraction(property.hp);
        defFraction = skillrules::Fraction(property.def);
    }
    // Same exclusion as BuffBuildingDefSkill, and it blocks the hp part as well as the defence.
    bool Skips(const GameBuilding& target) const override;
    void Apply(GameBuilding& target, const GameEntity& own) override;

private:
    float hpFraction = 0.0f;
    float defFraction = 0.0f;
};

struct RepairRangeSkillProperty {
    int hp = 0;
    // A share of each target's maximum hp, added to the flat hp.
    float hpRatio = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("hp", &RepairRangeSkillProperty::hp, kSummed),
                               SkillField("hpRatio", &RepairRangeSkillProperty::hpRatio, kSummed));
    }
};

class RepairRangeSkill final : public GridAuraSkill<RepairRangeSkillProperty> {
public:
    const char* ClassName() const override { return "RepairRangeSkill"; }

protected:
    void OnPropertyReady() override { hpFraction = skillrules::Fraction(property.hpRatio); }
    void Apply(GameBuilding& target, const GameEntity& own) override;

private:
    float hpFraction = 0.0f;
};

struct RangeBuffDefSkillProperty {
    float range = 0.0f;
    int def = 0;
    // A switch, not an amount, so it isn't marked kSummed like the other fields.
    bool exceptMe = false;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("range", &RangeBuffDefSkillProperty::range, kSummed),
                               SkillField("def", &RangeBuffDefSkillProperty::def, kSummed),
                               SkillField("exceptMe", &RangeBuffDefSkillProperty::exceptMe));
    }
};

class RangeBuffDefSkill final : public RangeAuraSkill<RangeBuffDefSkillProperty> {
public:
    const char* ClassName() const override { return "RangeBuffDefSkill"; }

protected:
    void Apply(GameEntity& target) override;
};

struct RangeBuffSpeedSkillProperty {
    float range = 0.0f;
    // The smaller value wins in Apply, so a speed-up has to be written as a negative number.
    int delayRatio = 0;
    int moveRatio = 0;
    bool exceptMe = false;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("range", &RangeBuffSpeedSkillProperty::range, kSummed),
                               SkillField("delayRatio", &RangeBuffSpeedSkillProperty::delayRatio, kSummed),
                               SkillField("moveRatio", &RangeBuffSpeedSkillProperty::moveRatio, kSummed),
                               SkillField("exceptMe", &RangeBuffSpeedSkillProperty::exceptMe));
    }
};

class RangeBuffSpeedSkill final : public RangeAuraSkill<RangeBuffSpeedSkillProperty> {
public:
    const char* ClassName() const override { return "RangeBuffSpeedSkill"; }

protected:
    void Apply(GameEntity& target) override;
};

struct RangeDebuffDelaySkillProperty {
    float range = 0.0f;
    // Apply keeps the larger value, so a slowdown is written as a positive number.
    int delayRatio = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("range", &RangeDebuffDelaySkillProperty::range, kSummed),
                               SkillField("delayRatio", &RangeDebuffDelaySkillProperty::delayRatio, kSummed));
    }
};

class RangeDebuffDelaySkill final : public RangeAuraSkill<RangeDebuffDelaySkillProperty> {
public:
    const char* ClassName() const override { return "RangeDebuffDelaySkill"; }

protected:
    bool TargetsEnemies() const override { return true; }
    void Apply(GameEntity& target) override;
};

struct RangeRecoverSkillProperty {
    float range = 0.0f;
    // A fixed amount, with no share of the target's hp as in RepairRangeSkill.
    int recover = 0;
    bool exceptMe = false;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("range", &RangeRecoverSkillProperty::range, kSummed),
                               SkillField("recover", &RangeRecoverSkillProperty::recover, kSummed),
                               SkillField("exceptMe", &RangeRecoverSkillProperty::exceptMe));
    }
};

class RangeRecoverSkill final : public RangeAuraSkill<RangeRecoverSkillProperty> {
public:
    const char* ClassName() const override { return "RangeRecoverSkill"; }

protected:
    void Apply(GameEntity& target) override;
};
