/*
 * Picks one of three sprite lists for a cell from the tiles directly above and below it, then one
 * sprite of that list from the cell's position. Sprite data and animation data go through the same
 * choice, so they agree on the list. Placing or removing the tile refreshes both vertical
 * neighbours, whose own choice may turn.
 */
#include "platform/tilemap/StairsTile.h"

#include <cstdint>
#include <cstdlib>

#include "platform/tilemap/Tilemap.h"

namespace platform {

namespace {

// The sum is widened before adding, so coordinates at the ends of int cannot overflow it. The
// count must not be zero: callers test for an empty list first. Cell (-3, 1) with 3 sprites gives
// |-2| % 3 = 2.
size_t CellIndex(Vector3Int cell, size_t count) {
    const int64_t sum = static_cast<int64_t>(cell.x) + cell.y;
    return static_cast<size_t>(std::llabs(sum) % static_cast<int64_t>(count));
}

}  // namespace

StairsTile::Choice StairsTile::Choose(Vector3Int cell, const Tilemap& tilemap) const {
    const auto breaksStack = [&](Vector3Int neighbour) {
        const TileBase* there = tilemap.GetTile(neighbour);
        return m_ClampOnlyIfEmpty ? there == nullptr : there != this;
    };
    // Above is tested before below, so a lone cell with both lists filled shows its top sprites.
    if (!m_SpriteTop.empty() && breaksStack(cell + Vector3Int{0, 1, 0}))
        return {&m_SpriteTop, m_TopColliderType};
    if (!m_SpriteBottom.empty() && breaksStack(cell + Vector3Int{0, -1, 0})) {
        return {&m_SpriteBottom, m_BottomColliderType};
    }
    return {&m_SpriteMain, colliderType};
}

void StairsTile::GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const {
    const Choice choice = Choose(cell, tilemap);
    const auto& sprites = *choice.sprites;
    data.sprite = sprites.empty() ? std::string() : sprites[CellIndex(cell, sprites.size())];
    data.color = color;
    data.transform = transform;
    data.flags = flags;
    data.colliderType = choice.colliderType;
}

bool StairsTile::GetTileAnimationData(Vector3Int cell, const Tilemap& tilemap,
                                      TileAnimationData& data) const {
    if (!m_IsAnimated) return false;
    const auto& sprites = *Choose(cell, tilemap).sprites;
    if (sprites.empty()) return false;
    const size_t tileIndex = CellIndex(cell, sprites.size());
    data.animatedSprites = sprites;
    data.animationSpeed = 2.0f;
    // Indexes 0 and 1 start at 0 seconds, 2 and 3 at 1 second (2 * 0.5).
    data.animationStartTime = static_cast<float>(tileIndex & 2u) * 0.5f;
    return true;
}

void StairsTile::RefreshTile(Vector3Int cell, Tilemap& tilemap) const {
    tilemap.RefreshTile(cell);
    tilemap.RefreshTile(cell + Vector3Int{0, 1, 0});
    tilemap.RefreshTile(cell + Vector3Int{0, -1, 0});
}

}  // namespace platform
