/*
 * Builds one mesh with a box for each stage cell that holds a grid-collider tile. GenerateMesh
 * walks the cell bounds row by row, asks IsGridCell about the ground and blocked tilemaps, and
 * appends corners and shifted indices for each hit.
 */
#include "battle/stage/GamePathFinding.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/stage/GameStage.h"
#include "platform/tilemap/Tilemap.h"

namespace {

// Corner numbers follow the order in which GenerateMesh pushes vertices: add 1 for right, 2 for
// top and 4 for the second depth. Changing either order alone would break the faces.
constexpr int BOX_TRIANGLES[] = {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6, 2, 0, 6, 0, 4, 6,
                                 1, 3, 5, 3, 7, 5, 3, 2, 7, 2, 6, 7, 0, 1, 4, 1, 5, 4};

bool IsGridCell(const platform::Tilemap* tilemap, platform::Vector3Int cell) {
    return tilemap != nullptr && tilemap->HasTile(cell) &&
           tilemap->GetColliderType(cell) == platform::TileColliderType::Grid;
}

} // namespace

platform::Mesh GamePathFinding::GenerateMesh(const GameStage& stage) const {
    std::vector<platform::Vector3> vertices;
    std::vector<int> triangles;
    const platform::Tilemap* ground = stage.GroundTilemap();
    const auto& blocked = stage.BlockedTilemaps();
    const platform::BoundsInt cells = stage.CellBounds();
    const float s = sizeOffset;
    const float z = zOffset;
    for (int y = cells.yMin(); y < cells.yMax(); ++y) {
        for (int x = cells.xMin(); x < cells.xMax(); ++x) {
            const platform::Vector3Int cell{x, y, 0};
            // However many tilemaps block a cell, it gets a single box.
            const bool taken = IsGridCell(ground, cell) || std::any_of(blocked.begin(), blocked.end(), [cell](const auto& map) {
                                   return IsGridCell(map.Get(), cell);
                               });
            if (!taken) continue;
            // Taken before the corners are added: the third box starts at 16, so its corner 5
            // becomes index 21.
            const int first = static_cast<int>(vertices.size());
            // With an inset of 0.1, cell x = 3 spans 3.6 to 4.4.
            const float left = static_cast<float>(x) + 0.5f + s;
            const float right = static_cast<float>(x) + 1.5f - s;
            const float bottom = static_cast<float>(y) + 0.5f + s;
            const float top = static_cast<float>(y) + 1.5f - s;
            for (const float depth : {-z, z}) {
                vertices.push_back({left, bottom, depth});
                vertices.push_back({right, bottom, depth});
                vertices.push_back({left, top, depth});
                vertices.push_back({right, top, depth});
            }
            for (const int corner : BOX_TRIANGLES) triangles.push_back(first + corner);
        }
    }
    platform::Mesh mesh(stage.GetGameObject().Name() + "Mesh");
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}
