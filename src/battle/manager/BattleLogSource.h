/*
 * Answers the analytics logger by reading the battle manager at the time of each call, with enum
 * values turned into their schema names; no value is cached here.
 */
#pragma once

#include "battle/manager/GameManager.h"
#include "foundation/LoggerSources.h"

// The battle as the start and finish analytics events read it.
class BattleLogSource final : public LoggerBattle {
public:
    explicit BattleLogSource(const GameManager& manager) : manager_(manager) {}
    std::string PlayContents() const override {
        return MasterSchema::EnumNameMasterPlayContentsType(manager_.PlayContents);
    }
    std::string Difficulty() const override { return MasterSchema::EnumNameMasterDifficultyType(manager_.Difficulty); }
    bool IsLandingMission() const override { return manager_.IsLandingMission; }
    int ChallengeCount() const override { return manager_.ChallengeData.Count(); }
    Stage GetStage() const override {
        const MasterStage& stage = manager_.MasterStage;
        // A stage without a planet id is reported with an empty one.
        return {stage.PlanetId().value_or(""), stage.PlanetNumber(), stage.StageNumber(), stage.IsSpecial()};
    }

private:
    // Borrowed, not owned: the manager must outlive this object.
    const GameManager& manager_;
};
