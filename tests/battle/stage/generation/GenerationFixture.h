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

// FNV-1a over every cell's type and position, landscape then objects.
uint64_t GridHash(const GameStageData& data);

// Ground cells the portal cannot reach through side-by-side ground.
int UnreachableGround(const GameStageData& data);

}  // namespace generationtest
