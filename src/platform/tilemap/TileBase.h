#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/math/Vector4.h"
#include "platform/tilemap/TileData.h"

namespace platform {

class Tilemap;

// A tile asset: placed on any number of cells of any number of tilemaps, it says what each cell shows.
// Tiles are shared and read-only once made; what they show may depend on their neighbours.
class TileBase {
public:
    explicit TileBase(std::string name) : name_(std::move(name)) {}
    virtual ~TileBase() = default;
    TileBase(const TileBase&) = delete;
    TileBase& operator=(const TileBase&) = delete;

    const std::string& Name() const { return name_; }
    // The tile class, as authored layouts name it.
    virtual std::string_view ClassName() const = 0;

    virtual void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const = 0;
    // False when the cell does not animate.
    virtual bool GetTileAnimationData(Vector3Int cell, const Tilemap& tilemap, TileAnimationData& data) const;
    // Asks the tilemap to refresh the cells whose look depends on this tile at `cell`, when it is
    // placed there or removed: the cell itself unless a class says more.
    virtual void RefreshTile(Vector3Int cell, Tilemap& tilemap) const;

private:
    std::string name_;
};

}  // namespace platform
