/*
 * Takes the normal tile data, then replaces its sprite with a preview picked by cell, or clears it
 * when there are none.
 */
#include "platform/tilemap/ObjectTile.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

void ObjectTile::GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const {
    Tile::GetTileData(cell, tilemap, data);
    const auto& previews = m_Item.preview;
    if (previews.empty()) {
        data.sprite.clear();
        return;
    }
    // Cell (2, 3) with 4 previews shows number 5 % 4 = 1.
    const int64_t sum = static_cast<int64_t>(cell.x) + cell.y;
    data.sprite = previews[static_cast<size_t>(std::llabs(sum) % static_cast<int64_t>(previews.size()))];
}

}  // namespace platform
