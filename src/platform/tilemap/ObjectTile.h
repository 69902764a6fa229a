#pragma once

#include <string>
#include <vector>

#include "platform/tilemap/Tile.h"

namespace platform {

enum class ObjectType {
    None = 0,
    Wall = 1,
    DangerObject = 2,
    WarningObject = 3,
    Device = 4,
    MissionTarget = 5
};

// What an object tile stands for: a magic ("mg..."), a neutral wall ("ne_normalwall") or a landmark.
struct ObjectTileItem {
    std::string id;
    int subType = 0;
    int size = 1;  // side of its square, from its cell towards +x and +y
    std::vector<std::string> dynamicMagicIds;
    ObjectType objectType = ObjectType::None;
    std::vector<std::string> preview;  // sprites
};

// A wall-tilemap tile that marks where an object is placed; the stage turns it into the object.
class ObjectTile : public Tile {
public:
    using Tile::Tile;

    std::string_view ClassName() const override { return "ObjectTile"; }
    // Shows the preview sprite at |x + y| modulo the number of previews.
    void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const override;

    ObjectTileItem m_Item;
};

}  // namespace platform
