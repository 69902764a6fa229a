#pragma once

#include "foundation/MinMaxInt.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterStageTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The wall decorations a generated stage scatters: how many (a range the generator draws from) and of
// which kinds, by weight.
struct GameStageGenerationExtra {
    struct Entry {
        MasterWallExtraType type = MasterWallExtraType::None;
        float weight = 0.0f;
        bool operator==(const Entry&) const = default;
    };
    OrvAsset::MinMaxInt count;
    std::vector<Entry> types;

    bool operator==(const GameStageGenerationExtra&) const = default;
};

// The input of one stage generation, filled by the battle's stage creation.
struct GameStageGenerationParam {
    std::int32_t seed = 0;
    std::string planetId;
    std::int32_t stageTime = 0;
    std::int32_t difficulty = 0;
    float difficultyStartFactor = 0.0f;
    float difficultyTimeFactor = 0.0f;
    MasterGameModeType gameMode = MasterGameModeType::None;
    std::int32_t phase = 0;
    bool randomPortal = false;
    bool makePortalNearSpace = false;
    std::optional<GameStageGenerationExtra> extraWall;
    // The stronghold-defense record, for that mode only.
    std::optional<MasterStrongholdDefense> additionalData;
};
