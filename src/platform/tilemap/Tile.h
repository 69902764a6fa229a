#pragma once

#include "platform/tilemap/TileBase.h"

namespace platform {

// The plain tile: one sprite, colour, transform and collider type for every cell it is on.
class Tile : public TileBase {
public:
    using TileBase::TileBase;

    std::string_view ClassName() const override { return "Tile"; }
    void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const override;

    std::string sprite;
    Color color = Color::White();
    Matrix4x4 transform = Matrix4x4::Identity();
    TileFlags flags = TileFlags::LockColor;
    TileColliderType colliderType = TileColliderType::Sprite;
};

}  // namespace platform
