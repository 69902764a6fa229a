#pragma once

#include <string>
#include <vector>

#include "platform/tilemap/Tile.h"

namespace platform {

// A ground tile that stacks vertically: it shows its top sprites where the cell above breaks the
// stack, its bottom sprites where the cell below does, and its main sprites in between, each with its
// own collider type. Which sprite of a list a cell shows depends on the cell (|x + y| modulo the list's
// length), so equal tiles side by side vary.
class StairsTile : public Tile {
public:
    using Tile::Tile;

    std::string_view ClassName() const override { return "StairsTile"; }
    void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const override;
    // With m_IsAnimated: the list in use at speed 2, starting half of the time into odd pairs of cells.
    bool GetTileAnimationData(Vector3Int cell, const Tilemap& tilemap,
                              TileAnimationData& data) const override;
    // The cells above and below change with this one.
    void RefreshTile(Vector3Int cell, Tilemap& tilemap) const override;

    std::string m_Tag;  // "led": an LED plate cell, "rail": a rail cell
    std::vector<std::string> m_SpriteTop;
    std::vector<std::string> m_SpriteMain;
    std::vector<std::string> m_SpriteBottom;
    TileColliderType m_TopColliderType = TileColliderType::None;
    TileColliderType m_BottomColliderType = TileColliderType::None;
    bool m_NotBuildable = false;
    // The top (bottom) sprites only where the cell above (below) is empty, rather than wherever it holds
    // another tile.
    bool m_ClampOnlyIfEmpty = false;
    bool m_NoStack = false;
    bool m_IsAnimated = false;
    bool m_AddBackground = false;

private:
    struct Choice {
        const std::vector<std::string>* sprites;
        TileColliderType colliderType;
    };
    Choice Choose(Vector3Int cell, const Tilemap& tilemap) const;
};

}  // namespace platform
