#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/generation/GameStageData.h"
#include "battle/stage/generation/GameStageGenerationAsset.h"
#include "battle/stage/generation/GenerationResources.h"
#include "battle/stage/generation/GenerationRun.h"
#include "battle/stage/generation/Grid2D.h"

namespace generationtest {

// Generation assets held in memory; every path asked for is recorded.
class FakeGenerationResources : public GenerationResources {
public:
    FakeGenerationResources() { Install(this); }
    ~FakeGenerationResources() override { Install(nullptr); }

    std::shared_ptr<const GameStageGenerationAsset> LoadGenerationAsset(const std::string& path) override {
        requested.push_back(path);
        auto found = assets.find(path);
        return found == assets.end() ? nullptr : found->second;
    }
    std::shared_ptr<const GameStageResourceAsset> LoadResourceAsset(const std::string& path) override {
        requested.push_back(path);
        return nullptr;
    }
    std::shared_ptr<const GameStagePropAsset> LoadPropAsset(const std::string& path) override {
        requested.push_back(path);
        return nullptr;
    }
    std::shared_ptr<const GameStageGenerationContentsSettingAsset> ContentsSetting() override {
        return contentsSetting;
    }

    // Registers the asset under the planet's path.
    std::shared_ptr<GameStageGenerationAsset> Add(const std::string& planetId,
                                                  GameStageGenerationAsset asset) {
        asset.planetId = planetId;
        auto shared = std::make_shared<GameStageGenerationAsset>(std::move(asset));
        assets[std::string(kGenerationAssetPath) + planetId] = shared;
        return shared;
    }

    std::map<std::string, std::shared_ptr<const GameStageGenerationAsset>> assets;
    std::shared_ptr<const GameStageGenerationContentsSettingAsset> contentsSetting;
    std::vector<std::string> requested;
};

inline GameStageGenerationParam Param(const std::string& planetId, int32_t seed) {
    GameStageGenerationParam param;
    param.planetId = planetId;
    param.seed = seed;
    param.stageTime = 300;
    param.difficulty = 2;
    return param;
}

// Advances the run to its end without frame pauses.
inline GenerationRun::Progress RunToEnd(GenerationRun& run) {
    GenerationRun::Progress progress;
    do {
        progress = run.Advance();
    } while (progress == GenerationRun::Progress::Paused);
    return progress;
}

// A landscape grid from picture rows, the first row the top one: '#' Ground, 'w' Wall, '~' Water,
// 'p' Pit, 'v' GroundDown, 'n' a None tile, '.' empty.
LandscapeTileGrid Landscape(const std::vector<std::string_view>& rows);
// The grid as picture rows in the same notation.
std::vector<std::string> Picture(const LandscapeTileGrid& grid);

// Field objects of the bundled master data: one that blocks its cell and one that does not.
inline constexpr const char* kBlockingObject = "mg_boulder";
inline constexpr const char* kFlatObject = "mg_acid_pool";

// A run whose field is the picture rows, in the notation of Landscape plus ground cells holding an object
// tile: 'W' a neutral wall, 'P' a monster portal, 'L' a landing point, 'O' the blocking object, 'o' the
// flat one. The portal point is the given cell, startChunkCenter the other.
GenerationRun FieldRun(const std::vector<std::string_view>& rows, OrvAsset::Point portal = {100, 100},
                       OrvAsset::Point start = {100, 100});
// The run's landscape and objects as picture rows in FieldRun's notation.
std::vector<std::string> FieldPicture(const LandscapeTileGrid& landscape, const ObjectTileGrid& objects);
inline std::vector<std::string> FieldPicture(const GenerationRun& run) {
    return FieldPicture(run.landscapeTiles, run.objectTiles);
}
inline std::vector<std::string> Rows(const std::vector<std::string_view>& rows) {
    return {rows.begin(), rows.end()};
}

// FNV-1a over every cell's tiles: type and position, and an object's id, facing and extra kind.
uint64_t GridHash(const GameStageData& data);

// Ground and pit cells the portal cannot reach through side-by-side ground and pits.
int UnreachableGround(const GameStageData& data);

// The cells a monster can walk to from `from`: over ground (and pits, when asked), never through a neutral
// wall or an object that blocks its cell.
Grid2D<char> Reachable(const GameStageData& data, OrvAsset::Point from, bool throughPits);

// The cells holding an object tile of that type, x outer, y inner.
std::vector<OrvAsset::Point> CellsWith(const ObjectTileGrid& objects, GameObjectTileType type);

}  // namespace generationtest
