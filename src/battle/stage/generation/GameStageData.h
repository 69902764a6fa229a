#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/generation/GameTileData.h"
#include "battle/stage/generation/Grid2D.h"
#include "battle/stage/GameMonsterSequence.h"
#include "foundation/Point.h"
#include "masterdata/MasterEnums.h"

// What stage generation produces: the landscape and object grids of the field and its waves.
class GameStageData {
public:
    // The chunk layout behind the field, for inspection.
    struct DebugData {
        int chunkSize = 0;
        std::vector<OrvAsset::Point> chunkPath;
        std::vector<OrvAsset::Point> chunkPathExtra;
        Grid2D<OrvAsset::Point> chunkCenters;
    };

    std::string planetId;
    MasterStageType stageType = MasterStageType::Protection;
    int stageTime = 0;
    int difficulty = 0;
    LandscapeTileGrid landscapeTiles;
    ObjectTileGrid objectTiles;
    // Built, not readied: whoever runs the waves calls Ready.
    std::shared_ptr<GameMonsterSequence> monsterSequence;
    DebugData debugData;

    int Width() const { return landscapeTiles.Width(); }
    int Height() const { return landscapeTiles.Height(); }
};
