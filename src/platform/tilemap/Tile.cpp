/*
 * Copies the tile's own fields unchanged into the cell's data, whatever the cell or its
 * neighbours.
 */
#include "platform/tilemap/Tile.h"

namespace platform {

void Tile::GetTileData(Vector3Int, const Tilemap&, TileData& data) const {
    data.sprite = sprite;
    data.color = color;
    data.transform = transform;
    data.flags = flags;
    data.colliderType = colliderType;
}

}  // namespace platform
