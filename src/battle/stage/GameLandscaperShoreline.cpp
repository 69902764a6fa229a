/*
 * Builds one mesh for the water cells of the ground tilemap. Each water cell adds a grid of 4 by 4
 * vertices, white where a vertex touches a cell that is not water and black elsewhere; a cell with
 * no water above it adds a strip of eight more for the reflection. Vertices, UVs and colours are
 * parallel lists, so a vertex pushed to one needs its entry in the other two.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "battle/stage/GameLandscaper.h"
#include "battle/stage/GameStage.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/Tilemap.h"

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using platform::Vector3Int;

platform::MeshPtr GameLandscaper::GenerateWaterShorelineMesh() {
    GameStage* map = stage.Get();
    auto mesh = std::make_shared<platform::Mesh>((map != nullptr ? map->GetGameObject().Name() : std::string()) + "Mesh");
    const platform::Tilemap* ground = map != nullptr ? map->GroundTilemap() : nullptr;
    if (ground == nullptr) return mesh;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    std::vector<Color> colors;
    const Color black = Color::Black();
    const Color white = Color::White();
    const platform::BoundsInt bounds = map->CellBounds();
    for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
        for (int x = bounds.xMin(); x < bounds.xMax(); ++x) {
            if (!IsWaterTile(*ground, {x, y, 0})) continue;
            const auto water = [ground, x, y](int dx, int dy) { return IsWaterTile(*ground, {x + dx, y + dy, 0}); };
            // Cells around, indexed [dy + 1][dx + 1]; the centre is this water cell.
            std::array<std::array<bool, 3>, 3> around{};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) around[dy + 1][dx + 1] = water(dx, dy);
            }
            const bool up = around[2][1];
            const bool left = around[1][0];
            const bool right = around[1][2];

            const float w = shoreWidth;
            const std::array<float, 4> columns = {x + 0.5f, x + 0.5f + w, x + 1.5f - w, x + 1.5f};
            std::array<float, 4> rows = {y + 0.5f, y + 0.5f + w, y + 1.5f - w, y + 1.5f};
            // With y = 0, shoreWidth 0.27 and upOffset 0.2 the rows 0.5, 0.77, 1.23, 1.5 become
            // 0.5, 0.57, 1.03, 1.3. The max keeps the second row from falling below the first when
            // upOffset exceeds shoreWidth.
            if (!up) {
                // The upper part of the cell slips under the land above it.
                rows[1] = std::max(rows[0], rows[1] - upOffset);
                rows[2] -= upOffset;
                rows[3] -= upOffset;
            }

            const int base = static_cast<int>(vertices.size());
            for (int r = 0; r < 4; ++r) {
                // The cells a grid row touches: the edge rows also touch the cell beyond that edge.
                const int rowFrom = r == 0 ? -1 : 0;
                const int rowTo = r == 3 ? 1 : 0;
                for (int c = 0; c < 4; ++c) {
                    vertices.push_back({columns[c], rows[r], 0.0f});
                    uv.push_back({columns[c], rows[r]});
                    const int columnFrom = c == 0 ? -1 : 0;
                    const int columnTo = c == 3 ? 1 : 0;
                    // An inner vertex touches only its own cell and is black; the corner at r = 0,
                    // c = 0 also looks left, down and down-left. Water cells that share an edge
                    // test the same cells for its vertices, so their colours agree there.
                    bool allWater = true;
                    for (int dy = rowFrom; dy <= rowTo; ++dy) {
                        for (int dx = columnFrom; dx <= columnTo; ++dx) allWater = allWater && around[dy + 1][dx + 1];
                    }
                    colors.push_back(allWater ? black : white);
                }
            }
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    // Rows hold four vertices, so k + 4 lies above k. For base 0, r = 1, c = 2, k
                    // is 6 and the triangles are 6, 7, 10 and 7, 11, 10.
                    const int k = base + 4 * r + c;
                    triangles.insert(triangles.end(), {k, k + 1, k + 4, k + 1, k + 5, k + 4});
                }
            }

            if (up) continue;
            // The land's reflection in the water under it.
            const float top = rows[3] + upReflectionOffset;
            // With rows[3] at 1.3 and the default offsets, top is 1.45 but topV is 1.45 - 0.15 *
            // 1.2 = 1.27: V falls while the strip rises, so the texture is sampled in reverse.
            const float topV = top - upReflectionOffset * upReflectionUVMultiplier;
            for (int c = 0; c < 4; ++c) {
                vertices.push_back({columns[c], rows[3], 0.0f});
                uv.push_back({columns[c], rows[3]});
            }
            for (int c = 0; c < 4; ++c) {
                vertices.push_back({columns[c], top, 0.0f});
                uv.push_back({columns[c], topV});
            }
            // The strip has its own copy of the row 3 vertices because their colours differ. One
            // pass per vertex row, lower first as pushed above: alpha drops to 0 at the top, and
            // an outer column is black where the cell beside it is not water.
            for (const float alpha : {upReflectionAlpha, 0.0f}) {
                const float first = left ? 1.0f : 0.0f;
                const float last = right ? 1.0f : 0.0f;
                colors.push_back({first, first, first, alpha});
                colors.push_back({1.0f, 1.0f, 1.0f, alpha});
                colors.push_back({1.0f, 1.0f, 1.0f, alpha});
                colors.push_back({last, last, last, alpha});
            }
            for (int c = 0; c < 3; ++c) {
                // The strip's vertices follow the 16 of the cell's grid.
                const int k = base + 16 + c;
                triangles.insert(triangles.end(), {k, k + 1, k + 4, k + 1, k + 5, k + 4});
            }
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColors(std::move(colors));
    return mesh;
}
