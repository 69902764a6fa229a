/*
 * Supplies the defaults for tiles that ignore their neighbours: no animation, and a refresh of one
 * cell.
 */
#include "platform/tilemap/TileBase.h"

#include "platform/tilemap/Tilemap.h"

namespace platform {

bool TileBase::GetTileAnimationData(Vector3Int, const Tilemap&, TileAnimationData&) const { return false; }

void TileBase::RefreshTile(Vector3Int cell, Tilemap& tilemap) const { tilemap.RefreshTile(cell); }

}  // namespace platform
