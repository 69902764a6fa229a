/*
 * Turns the layout files found in the planet folders into the resource paths that GameStageLayouts
 * loads.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/stage/GameStageLayouts.h"
#include "platform/device/Storage.h"

namespace stagetest {

// Every bundled layout as its resource path.
inline std::vector<std::string> BundledLayoutPaths() {
    std::vector<std::string> paths;
    const std::string folder = platform::Storage::ApplicationDataPath() + "/" + std::string(GameStageLayouts::PREFAB_FOLDER);
    // A folder that cannot be listed counts as empty, so callers have to check that enough paths
    // came back.
    for (const std::string& planet : platform::Storage::ListDirectories(folder).value_or(std::vector<std::string>{})) {
        for (const std::string& file : platform::Storage::ListFiles(planet).value_or(std::vector<std::string>{})) {
            const std::string planetId = planet.substr(planet.rfind('/') + 1);
            std::string name = file.substr(file.rfind('/') + 1);
            if (!name.ends_with(".json")) continue;
            // Cuts the five characters of ".json": a file "a.json" in folder "n01" ends as "n01/a"
            // after the prefix.
            name.resize(name.size() - 5);
            paths.push_back(std::string(GameStageLayouts::PREFAB_PATH) + planetId + "/" + name);
        }
    }
    return paths;
}

} // namespace stagetest
