#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterStageTables.h"

#include <optional>
#include <string>
#include <vector>

// The rules that interpret the planet and stage tables: kinds of stages, modes and units, the
// mapping between operations and game modes, expedition games, the order of stages across
// planets, unlocking hidden planets, endless play and the daily operation count. MasterData
// answers them; they keep no state and read the loaded master data and, for unlocking, the
// player's progress (UserDataSource).
class MasterStageRules {
public:
    MasterStageRules() = delete;

    static constexpr bool IsMainOrSub(MasterPlayContentsType type) {
        return type == MasterPlayContentsType::Main || type == MasterPlayContentsType::Sub;
    }
    static constexpr bool IsPhaseMode(MasterGameModeType type) {
        return type == MasterGameModeType::Endless || type == MasterGameModeType::StrongholdDefense;
    }
    static constexpr bool IsBossStage(MasterStageType type) {
        return type == MasterStageType::Boss || type == MasterStageType::LandmarkBoss ||
               type == MasterStageType::SpaceBoss;
    }
    static constexpr bool IsLandmarkStage(MasterStageType type) {
        return type == MasterStageType::Landmark || type == MasterStageType::LandmarkBoss;
    }
    static constexpr bool IsNoTimelineStage(MasterStageType type) {
        return type == MasterStageType::Extermination || type == MasterStageType::Spaceship ||
               type == MasterStageType::SpaceBoss;
    }
    static constexpr bool IsHiddenStage(MasterStageType type) {
        return type == MasterStageType::Spaceship || type == MasterStageType::SpaceBoss;
    }
    static constexpr bool IsNormal(MasterUnitType type) {
        return type == MasterUnitType::Small || type == MasterUnitType::Large || type == MasterUnitType::Herd;
    }
    static constexpr bool IsSmallOrHerd(MasterUnitType type) {
        return type == MasterUnitType::Small || type == MasterUnitType::Herd;
    }

    // The game mode of an operation and back; values without a counterpart give None.
    static constexpr MasterGameModeType ToGameModeType(MasterOperationContentsType operationType) {
        switch (operationType) {
        case MasterOperationContentsType::DeepExpedition: return MasterGameModeType::DeepExpedition;
        case MasterOperationContentsType::StrongholdDefense: return MasterGameModeType::StrongholdDefense;
        case MasterOperationContentsType::TrojanHorse: return MasterGameModeType::TrojanHorse;
        default: return MasterGameModeType::None;
        }
    }
    static constexpr MasterOperationContentsType ToOperationContentsType(MasterGameModeType gameModeType) {
        switch (gameModeType) {
        case MasterGameModeType::DeepExpedition: return MasterOperationContentsType::DeepExpedition;
        case MasterGameModeType::StrongholdDefense: return MasterOperationContentsType::StrongholdDefense;
        case MasterGameModeType::TrojanHorse: return MasterOperationContentsType::TrojanHorse;
        default: return MasterOperationContentsType::None;
        }
    }

    // The Planet3 of the first expedition of that area; none when no expedition has the area.
    static std::optional<std::string> GetExpeditionAreaPlanet(int areaNumber);
    // The planet and difficulty of game 0, 1 or 2 of an expedition; none and 0 for other indexes
    // and for the empty view.
    static std::optional<std::string> GetPlanetId(const MasterExpedition& expedition, int gameIndex);
    static int GetDifficulty(const MasterExpedition& expedition, int gameIndex);

    // The first stage, of any contents type, with these keys.
    static std::optional<MasterStage> FindStage(const std::optional<std::string>& planetId, int stageNumber,
                                                bool isSpecial);
    // The planet's Main and Sub stages in buffer order; none before the stage table is loaded.
    static std::optional<std::vector<MasterStage>>
    FindAllMainOrSubStage(const std::optional<std::string>& planetId);
    // Both are records with the same planet, planet number, stage number and special flag.
    static bool IsSame(const MasterStage& a, const MasterStage& b);
    // Whether the stage ends its line of planets: it is on the highest open planet of its contents
    // type and is the last stage there (the last special stage, or the last main stage of a planet
    // without special stages). True for the empty view and for a stage without a planet.
    static bool IsLastStage(const MasterStage& stage);
    // Whether the stage has the highest number among its planet's stages of the same special flag.
    // True for the empty view.
    static bool IsLastStageOnPlanetAndType(const MasterStage& stage);

    // The stage after and before this one along the planets' chain: main stages, then the special
    // stages, then the next planet's first main stage. The empty view when there is none.
    static MasterStage NextStage(const MasterStage& stage);
    static MasterStage PreviousStage(const MasterStage& stage);

    // A planet that is not hidden can always be unlocked; a hidden one once the player has cleared
    // every stage of the planet before it on Easy. False for the empty view.
    static bool IsUnlockAble(const MasterPlanet& planet);
    // Endless play is offered on open Main planets, and on stages that are no tutorial and run on a
    // timeline (not Extermination, Spaceship or SpaceBoss).
    static bool CanPlayEndlessMode(const MasterPlanet& planet);
    static bool CanPlayEndlessMode(const MasterStage& stage);
    // Operation plays per day: OperationCountPerDay where the build sells through an in-app purchase
    // store (the monetization service), OperationCountPerDayPc elsewhere.
    static int GetOperationPlayCountPerDay();
};
