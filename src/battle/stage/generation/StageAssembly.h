#pragma once

#include <string>
#include <vector>

#include "battle/stage/generation/GameStageData.h"
#include "battle/stage/generation/GameStageResourceAsset.h"
#include "battle/stage/generation/GameTileData.h"
#include "masterdata/MasterStageTables.h"

class GameStage;
class GenerationRandom;

// The steps that turn generated data into a stage: an authored main stage framed around the field as a
// canvas, the canvas painted into the planet's empty stage, and the stage's decoration.
class StageAssembly {
public:
    // The authored main stage's cells as grids: ground turned into rock, water kept.
    struct Canvas {
        std::string name;
        int xMin = 0;
        int yMin = 0;
        LandscapeTileGrid landscape;
        ObjectTileGrid objects;
    };

    // Main stages of the open main planets, boss and hidden stages left out, in master order.
    static std::vector<MasterStage> CanvasCandidates();
    static Canvas ReadCanvas(const GameStage& stage);
    // Pastes the field into the middle of the canvas, finishes its landscape and hands the canvas grids
    // to the data. False, with nothing changed, when the field does not fit.
    static bool Paste(Canvas& canvas, GameStageData& data);
    // The canvas grids of the data onto the stage's tilemaps, with its locations and wall extras.
    static void Paint(GameStage& stage, const GameStageData& data, int xMin, int yMin,
                      const GameStageResourceAsset& resources);
    // The tile of a field object with its facing; null when the resource asset has none.
    static GameStageResourceAsset::TilePtr ObjectTileFor(const GameStageResourceAsset& resources,
                                                         const GameObjectTileData& tile);
    // Picks the stage's decoration and puts it into the scene; nothing when the planet has no prop assets.
    static void PlaceProp(GameStage& stage, const GameStageResourceAsset& resources, GenerationRandom& rand);
};
