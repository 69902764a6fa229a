#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnabledList.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector4.h"
#include "platform/tilemap/Bounds.h"
#include "platform/tilemap/BoundsInt.h"
#include "platform/tilemap/TileBase.h"

namespace platform {

class Grid;

// A sparse map of cells (x, y, layer z) to tiles, laid out by the Grid on its object or above.
//
// Each cell shows what its tile says for that cell (sprite, colour, transform, collider type,
// animation), worked out when the tile is placed and again whenever the cell is refreshed. A cell may
// also carry its own colour, transform and collider type: those stay through refreshes, except that a
// colour or transform the cell's flags lock is the tile's (and setting it is ignored). Placing a tile
// takes the tile's flags and drops the cell's own values; changing a cell's flags does not refresh it.
// Placing or removing a tile refreshes the cells the tile names (StairsTile: the cells above and below).
class Tilemap : public Component, public EnabledListSlot {
public:
    // Cells lie within ±kMaxCell on every axis, so that a cell's neighbours and the bounds of any set of
    // cells stay within int; SetTile leaves cells beyond it empty.
    static constexpr int kMaxCell = (1 << 30) - 1;

    Tilemap();
    ~Tilemap() override;

    const TileBase* GetTile(Vector3Int cell) const;
    template <class T> const T* GetTile(Vector3Int cell) const {
        return dynamic_cast<const T*>(GetTile(cell));
    }
    std::shared_ptr<const TileBase> GetSharedTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    // A null tile clears the cell.
    void SetTile(Vector3Int cell, std::shared_ptr<const TileBase> tile);
    void ClearAllTiles();
    size_t CellCount() const { return cells_.size(); }
    // Every cell holding a tile, layer by layer, row by row from low y, each row from low x.
    std::vector<Vector3Int> UsedCells() const;

    // The smallest box holding every tile (an empty box at the origin when there is none).
    BoundsInt CellBounds() const;
    // The cell bounds in the tilemap's local space.
    Bounds LocalBounds() const;

    const std::string& GetSprite(Vector3Int cell) const;
    TileColliderType GetColliderType(Vector3Int cell) const;
    void SetColliderType(Vector3Int cell, TileColliderType type);
    Color GetColor(Vector3Int cell) const;
    void SetColor(Vector3Int cell, Color color);
    Matrix4x4 GetTransformMatrix(Vector3Int cell) const;
    void SetTransformMatrix(Vector3Int cell, const Matrix4x4& transform);
    TileFlags GetTileFlags(Vector3Int cell) const;
    void SetTileFlags(Vector3Int cell, TileFlags flags);
    void AddTileFlags(Vector3Int cell, TileFlags flags);
    void RemoveTileFlags(Vector3Int cell, TileFlags flags);
    // False when the cell does not animate.
    bool GetTileAnimationData(Vector3Int cell, TileAnimationData& data) const;

    // Works out again what the cell's tile shows there.
    void RefreshTile(Vector3Int cell);
    void RefreshAllTiles();

    // Where a tile sits within its cell, as a fraction of the cell size ((0.5, 0.5, 0): centred).
    Vector3 TileAnchor() const { return tileAnchor_; }
    void SetTileAnchor(Vector3 anchor);
    // Multiplies every cell's colour.
    Color TintColor() const { return tint_; }
    void SetTintColor(Color tint);

    // Counts every change of what the tilemap shows (tiles, cell colours and transforms, flags, tint,
    // anchor, refreshes), so a back end that keeps a picture of it knows when to draw it again.
    uint64_t Revision() const { return revision_; }

    // The tilemaps enabled on active objects, in the order they became so.
    static const std::vector<Tilemap*>& Drawn();

    // The Grid on this object or the nearest one above; null when there is none (cells are then one
    // unit square).
    Grid* LayoutGrid() const;
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3Int LocalToCell(Vector3 local) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;
    // The tile anchor's point of the cell.
    Vector3 GetCellCenterLocal(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cell {
        std::shared_ptr<const TileBase> tile;
        TileData data;
        TileFlags flags = TileFlags::None;
        std::optional<Color> color;
        std::optional<Matrix4x4> transform;
        std::optional<TileColliderType> colliderType;
        std::optional<TileAnimationData> animation;
    };

    Cell* Find(Vector3Int cell);
    const Cell* Find(Vector3Int cell) const;
    // After every change to which cells hold a tile.
    void CellsChanged();
    bool BuildPlaces() const;
    void Compute(Vector3Int position, Cell& cell) const;
    Vector3 CellSize() const;

    struct CellHash {
        size_t operator()(const Vector3Int& v) const;
    };

    using CellMap = std::unordered_map<Vector3Int, Cell, CellHash>;
    CellMap cells_;
    // Cells cleared, kept to hold a tile again: a map that fog clears and sets again every few frames
    // takes no new cell once it has held as many.
    std::vector<CellMap::node_type> spareCells_;
    mutable std::optional<BoundsInt> bounds_;  // worked out when asked for after a change
    // The cells by place within the bounds, for a map that has stopped changing: the path graphs test
    // every node against the stage's maps at each rescan, a hash look-up each. Made once a map has been
    // looked up more often since its last change than it has cells, so one that changes between look-ups
    // (the fog's) keeps to the hash map; never for bounds far larger than the cells.
    mutable std::vector<const Cell*> places_;
    mutable BoundsInt placesBounds_;
    mutable bool placesValid_ = false;
    mutable bool placesRefused_ = false;
    mutable size_t lookupsSinceChange_ = 0;
    Vector3 tileAnchor_{0.5f, 0.5f, 0.0f};
    Color tint_ = Color::White();
    uint64_t revision_ = 0;
    // The layout grid found, kept while the hierarchy's revision stays (cell tests ask for it per call).
    mutable Ref<Grid> layoutGrid_;
    mutable uint64_t layoutGridRevision_ = 0;
};

}  // namespace platform
