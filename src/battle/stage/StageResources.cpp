/*
 * Keeps the installed wall tile reader and the prop colour as process-wide state behind static
 * accessors.
 */
#include "battle/stage/StageResources.h"

namespace {

// A function-local static is built on first use, so installing a reader works even during another
// file's static initialisation.
StageResources::WallTileReader& Reader() {
    static StageResources::WallTileReader reader;
    return reader;
}

platform::Color& PropColor() {
    static platform::Color color = platform::Color::White();
    return color;
}

} // namespace

StageResources::TilePtr StageResources::LoadWallTile(const std::string& planetId) {
    const WallTileReader& reader = Reader();
    // An empty std::function tests false, so without a reader the result is null instead of a
    // thrown bad_function_call.
    return reader ? reader(RESOURCE_ASSET_PATH + planetId) : nullptr;
}

void StageResources::InstallWallTileReader(WallTileReader reader) { Reader() = std::move(reader); }

platform::Color StageResources::GroundPropColor() { return PropColor(); }

void StageResources::SetGroundPropColor(platform::Color color) { PropColor() = color; }
