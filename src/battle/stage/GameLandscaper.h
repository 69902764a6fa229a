#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/manager/IGameLandscaper.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/PointGrid.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector4.h"
#include "platform/render/Mesh.h"
#include "platform/tilemap/Matrix4x4.h"
#include "platform/tilemap/TileBase.h"

class GameStage;
namespace platform {
class MeshFilter;
class MeshRenderer;
class Tilemap;
} // namespace platform

// Dresses the stage map once the stage exists: the water shoreline mesh from the ground tilemap, two
// outline tilemaps over the walls and, in fog-of-war battles, a fog tilemap whose edges follow what the
// player's viewers see. A view only: nothing of the battle reads what it draws.
class GameLandscaper : public IGameLandscaper {
public:
    using TilePtr = std::shared_ptr<const platform::TileBase>;
    using TileField = TilePtr GameLandscaper::*;

    // Per-planet records of the global settings (GameLandscaperSettings finds them by planet id).
    struct WaterSetting {
        std::string planetId;
        float threshold = 0.0f;
        float intensity = 0.0f;
    };
    struct OutlineSetting {
        std::string planetId;
        platform::Color color;
    };

    static const platform::Matrix4x4 Rotation90Matrix;
    static const platform::Matrix4x4 Rotation180Matrix;
    static const platform::Matrix4x4 Rotation270Matrix;
    static const platform::Matrix4x4 FlipXMatrix;
    static const platform::Matrix4x4 FlipYMatrix;
    // Rotate, then mirror.
    static const platform::Matrix4x4 FlipXRotation90Matrix;
    static const platform::Matrix4x4 FlipYRotation90Matrix;

    // Authored with the battle scene.
    platform::Ref<platform::MeshRenderer> meshRenderer;
    platform::Ref<platform::MeshFilter> meshFilter;
    float shoreWidth = 0.27f;
    float upOffset = 0.2f;
    float upReflectionOffset = 0.15f;
    float upReflectionAlpha = 0.8f;
    float upReflectionUVMultiplier = 1.2f;
    OrvAsset::ObjectTemplate<platform::Tilemap> outlineTemplate;
    float outlineTilemapZ = 0.0f;
    TilePtr tileOutline1DotB, tileOutline1DotT, tileOutline2Dot, tileOutline2DotD, tileOutline2DotB,
        tileOutline2DotT, tileOutline3DotB, tileOutline3DotT, tileOutline4Dot, tileOutline1Side, tileOutline1SideB,
        tileOutline1SideT, tileOutline2SideB, tileOutline2SideT, tileOutline3Side, tileOutline3SideB,
        tileOutline3SideT, tileOutlineBridgeH, tileOutlineBridgeV, tileOutlineFull;
    OrvAsset::ObjectTemplate<platform::Tilemap> fogTemplate;
    platform::Color fogColorOnReady = platform::Color::Black();
    platform::Color fogColorOnStart = platform::Color::Black();
    TilePtr tileFogFull, tileFogSide, tileFogSideCorner, tileFogCornerIn, tileFogCornerOut, tileFogCornerOut2;

    // Set by Ready.
    platform::Ref<GameManager> gameManager;
    platform::Ref<GameStage> stage;
    // The fog and what it shows.
    platform::Ref<platform::Tilemap> fogOfWar;
    // The counts last drawn, in a flat grid over the stage's points and the margin a viewer at its edge
    // sees beyond it; a point further out (none in a battle) goes to the map beside it.
    OrvAsset::PointGrid<int> fogOfWarData;
    FogOfWarCounts fogOfWarDataOutside;
    // The cells to redraw, each once, in the order first met; marked in a grid laid out as the counts'.
    OrvAsset::PointGrid<std::uint8_t> fogOfWarUpdateSet;
    // Those beyond the grid, in grid order: a list that keeps its room from update to update.
    std::vector<OrvAsset::Point> fogOfWarUpdateSetOutside;
    std::vector<OrvAsset::Point> fogOfWarUpdateList;

    // "GameLandscaper" for scenes: the numbers, colours and template paths of its parameters, and its
    // tiles from the palette its "tiles" names (each tile under its field's name).
    static void RegisterComponent();
    // Reads the scene parameters into the landscaper; a missing template or tile is logged and left empty.
    void ReadParameters(const nlohmann::ordered_json& params);

    platform::Routine Ready(GameManager& manager) override;
    platform::Routine Ready(GameManager& manager, GameStage& stage);
    // The battle page's scanner cover closed after the landing: the fog takes its play colour.
    void OnScreenCovered() override;
    void UpdateFogOfWar(const FogOfWarCounts& counts) override;
    // The count last drawn at a grid point (0 where none was).
    int FogOfWarCount(OrvAsset::Point point) const;

    platform::MeshPtr GenerateWaterShorelineMesh();
    void GenerateWallOutline();
    void GenerateFogOfWar();

    // On layer 0, blocking the whole cell, with "down" in its tile's name.
    static bool IsWaterTile(const platform::Tilemap& tilemap, platform::Vector3Int cell);

protected:
    void Awake() override;

private:
    platform::Routine ReadyRoutine();
    void StoreFogOfWarCount(OrvAsset::Point point, int count);
    void QueueFogOfWarRedraw(OrvAsset::Point point);
    void RedrawFogOfWar(OrvAsset::Point point);
};
