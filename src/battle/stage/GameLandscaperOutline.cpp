/*
 * Draws the wall outline on two new tilemaps beside the wall tilemap: one for the line along a
 * cell's open sides, one for the dots at its inner corners. A cell can need both, and a tilemap
 * holds one tile per cell. GenerateWallOutline turns the eight neighbours of a wall cell into two
 * bit masks, lets GameLandscaperTables choose the two tiles and hands them to Place.
 */
#include <string>

#include "battle/stage/GameLandscaper.h"
#include "battle/stage/GameLandscaperSettings.h"
#include "battle/stage/GameLandscaperTables.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageTiles.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/Tilemap.h"

using platform::Vector3Int;

namespace {

platform::Tilemap* MakeOutline(const OrvAsset::ObjectTemplate<platform::Tilemap>& outlineTemplate,
                               platform::Transform* parent, const char* name, float z, platform::Color color) {
    platform::Tilemap* tilemap = outlineTemplate.Instantiate(parent);
    if (tilemap == nullptr) {
        // A template without a tilemap has said so itself.
        if (!outlineTemplate) GlobalLogger::LogError(LogCategory::Game, std::string("[GameLandscaper] no outline template for ") + name);
        return nullptr;
    }
    tilemap->GetGameObject().SetName(name);
    tilemap->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    tilemap->SetTintColor(color);
    return tilemap;
}

// Resolves the table's member pointer on this landscaper, since the rows name tiles without
// holding them. A mirrored choice sets its matrix after the tile.
void Place(GameLandscaper& landscaper, platform::Tilemap& tilemap, Vector3Int cell,
           const GameLandscaperTables::OutlineTile& choice) {
    if (choice.tile == nullptr) {
        tilemap.SetTile(cell, nullptr);
        return;
    }
    tilemap.SetTile(cell, landscaper.*choice.tile);
    if (choice.mirrored) tilemap.SetTransformMatrix(cell, GameLandscaper::FlipXMatrix);
}

} // namespace

void GameLandscaper::GenerateWallOutline() {
    GameStage* map = stage.Get();
    platform::Tilemap* wall = map != nullptr ? map->WallTilemap() : nullptr;
    if (wall == nullptr) return;
    const platform::Color color = GameLandscaperSettings::FindOutlineSetting(map->planetId).color;
    platform::Transform* parent = wall->GetTransform().Parent();
    platform::Tilemap* outline = MakeOutline(outlineTemplate, parent, "Outline", outlineTilemapZ, color);
    platform::Tilemap* dots = MakeOutline(outlineTemplate, parent, "OutlineDot", outlineTilemapZ, color);
    if (outline == nullptr || dots == nullptr) return;

    using T = GameLandscaperTables;
    for (const Vector3Int& cell : wall->UsedCells()) {
        // Object tiles and cells off layer 0 get no outline of their own. On layer 0 an object
        // tile still counts as a wall for its neighbours, since isWall asks only whether a tile is
        // there.
        if (cell.z != 0 || wall->GetTile<ObjectTile>(cell) != nullptr) {
            outline->SetTile(cell, nullptr);
            dots->SetTile(cell, nullptr);
            continue;
        }
        const auto isWall = [wall, cell](int dx, int dy) { return wall->HasTile({cell.x + dx, cell.y + dy, cell.z}); };
        const uint8_t sides = (isWall(-1, 0) ? T::Left : 0) | (isWall(0, 1) ? T::Up : 0) |
                              (isWall(0, -1) ? T::Down : 0) | (isWall(1, 0) ? T::Right : 0);
        // The bits stand for diagonals without a wall, the reverse of sides. A cell with walls
        // only above and to the right has sides 2 + 8 = 10 and missing 15; the table keeps just
        // UpRight of the 15 and picks tileOutline2SideB with a mirrored tileOutline1DotT.
        const uint8_t missing = (isWall(-1, 1) ? 0 : T::UpLeft) | (isWall(1, 1) ? 0 : T::UpRight) |
                                (isWall(-1, -1) ? 0 : T::DownLeft) | (isWall(1, -1) ? 0 : T::DownRight);
        const T::OutlineChoice choice = T::FindOutline(sides, missing);
        Place(*this, *outline, cell, choice.outline);
        Place(*this, *dots, cell, choice.dot);
    }
}
