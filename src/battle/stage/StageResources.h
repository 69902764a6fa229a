#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/tilemap/TileBase.h"

// What stage set-up reads of the planet's authored assets beyond the layout: the stage resource asset's
// wall tile (painted over deactivated devices by the Restriction challenge) and the colour of ground cells
// on the prop layers. The stage generation library owns the resource assets and is built above the
// stage, so the reader is installed from there; without one a stage has no resource asset.
class StageResources {
public:
    using TilePtr = std::shared_ptr<const platform::TileBase>;
    // The first wall tile of the asset at the resource path; none when the asset or the tile is missing.
    using WallTileReader = std::function<TilePtr(const std::string& path)>;

    static constexpr const char* RESOURCE_ASSET_PATH = "Ingame/Stage/Data/Resource/stage_resource_";

    static TilePtr LoadWallTile(const std::string& planetId);
    // Null goes back to no reader.
    static void InstallWallTileReader(WallTileReader reader);

    static platform::Color GroundPropColor();
    static void SetGroundPropColor(platform::Color color);
};
