#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/stage/generation/GameStageGenerationExtra.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterStageTables.h"

// The input of one stage generation.
struct GameStageGenerationParam {
    // Generation and assembly each start their own sequence from it.
    std::int32_t seed = 0;
    std::string planetId;
    // Seconds: the stage's time limit and the wave sequence's length.
    std::int32_t stageTime = 0;
    std::int32_t difficulty = 0;
    float difficultyStartFactor = 0.0f;
    float difficultyTimeFactor = 0.0f;
    // DeepExpedition, StrongholdDefense and TrojanHorse adjust the planet's asset.
    MasterGameModeType gameMode = MasterGameModeType::None;
    std::int32_t phase = 0;
    // The first portal's chunk is drawn instead of being the chunk path's first.
    bool randomPortal = false;
    // Portals get a fully open ring of ground.
    bool makePortalNearSpace = false;
    std::optional<GameStageGenerationExtra<MasterWallExtraType>> extraWall;
    // In stronghold defence, the run's record (its gold budget).
    std::optional<MasterStrongholdDefense> additionalData;
};
