/*
 * Makes the stage's wall-tile lookup load the asset at a path and return its first wall tile, or
 * null without an asset or tiles.
 */
#include "battle/stage/generation/StageResourceReader.h"

#include "battle/stage/StageResources.h"
#include "battle/stage/generation/GenerationResources.h"

void InstallStageResourceReader() {
    StageResources::InstallWallTileReader([](const std::string& path) -> StageResources::TilePtr {
        const auto asset = GenerationResources::Current().LoadResourceAsset(path);
        if (asset == nullptr || asset->wallTiles.empty()) return nullptr;
        return asset->wallTiles.front();
    });
}
