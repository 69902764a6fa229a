#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/entities/GameEntity.h"
#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/skills/GameSkill.h"
#include "foundation/Point.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/math/Random.h"

struct DeathFissionSkillProperty {
    int count = 0;
    std::string bulletId;
    std::string monsterId;
    int rangeMin = 0;
    int rangeMax = 0;
    bool suicideMode = false;
    bool noSuicideMode = false;
    static constexpr auto Fields() {
        using P = DeathFissionSkillProperty;
        return std::make_tuple(SkillField("count", &P::count, kSummed), SkillField("bulletId", &P::bulletId),
                               SkillField("monsterId", &P::monsterId), SkillField("rangeMin", &P::rangeMin),
                               SkillField("rangeMax", &P::rangeMax), SkillField("suicideMode", &P::suicideMode),
                               SkillField("noSuicideMode", &P::noSuicideMode));
    }
};

// On death, `count` bullets fly to random ground cells of the ring between rangeMin and rangeMax cells
// around the body, and a monster of monsterId is placed where each one ends (no resources, no spawn delay).
class DeathFissionSkill final : public GameSkillOf<DeathFissionSkillProperty> {
public:
    // The record of monsterId, looked up once; empty for an unknown id.
    MasterMonster monster;

    const char* ClassName() const override { return "DeathFissionSkill"; }
    void OnEntityDie(bool isSuicide) override;

protected:
    void OnPropertyReady() override;

private:
    // Scratch list of the qualifying cells, emptied after each death.
    std::vector<OrvAsset::Point> cells;
    GamePlayerCastListeners listeners;
};

struct DeathSummonData {
    std::string id;
    int count = 0;
    float weight = 0.0f;
    float Weight() const { return weight; }
    static constexpr auto Fields() {
        using P = DeathSummonData;
        return std::make_tuple(SkillField("id", &P::id), SkillField("count", &P::count),
                               SkillField("weight", &P::weight));
    }
};

struct DeathSummonSkillProperty {
    std::vector<DeathSummonData> dataList;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("dataList", &DeathSummonSkillProperty::dataList));
    }
};

// On death, one entry of the list picked by weight: its `count` monsters of `id` at the body.
class DeathSummonSkill final : public GameSkillOf<DeathSummonSkillProperty> {
public:
    using SummonData = DeathSummonData;

    const char* ClassName() const override { return "DeathSummonSkill"; }
    void OnEntityDie(bool isSuicide) override;

protected:
    // The generator is seeded from the battle's own, so a battle repeats for its seed.
    void OnPropertyReady() override;

private:
    std::optional<platform::SeededRandom> random;
};

struct ChangeUnitSkillProperty {
    std::string unitId;
    float time = 0.0f;
    std::string sfx;
    static constexpr auto Fields() {
        using P = ChangeUnitSkillProperty;
        return std::make_tuple(SkillField("unitId", &P::unitId), SkillField("time", &P::time, kSummed),
                               SkillField("sfx", &P::sfx));
    }
};

// Once its monster has lived `time` seconds, the monster leaves the battle without dying (no rewards, no
// death skills) and a monster of unitId takes its place.
class ChangeUnitSkill final : public GameSkillOf<ChangeUnitSkillProperty> {
public:
    const char* ClassName() const override { return "ChangeUnitSkill"; }
    bool Process(float deltaTime) override;
};
