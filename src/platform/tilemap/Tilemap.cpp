/*
 * Stores a map's tiles by cell, together with what each tile worked out to show there, so that
 * reads need not ask the tile again. SetTile() changes the set of cells, then lets the old and new
 * tiles ask for refreshes around it. Look-ups use a hash map at first and a flat array of places
 * once enough of them follow without a change; CellsChanged() drops that array and the cached
 * bounds. revision_ counts up when tiles, tint, anchor, colours, transforms or flags change.
 * Positions come from the cell size of a Grid found through the parents.
 */
#include "platform/tilemap/Tilemap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "platform/scene/EnabledList.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/Grid.h"
#include "platform/scene/HierarchyRevision.h"

namespace platform {

namespace {

// Look-ups on top of the cell count before a map keeps its cells by place, and the room it may take
// whatever its cell count (a map's cells are seldom dense at its edges).
constexpr size_t kLookupsBeforePlaces = 64;
constexpr uint64_t kPlacesRoom = 4096;

// A cell's index among the places of the bounds, or -1 outside them. Wide sums: a cell asked for may lie
// anywhere in int.
int64_t PlaceIndex(Vector3Int cell, const BoundsInt& bounds) {
    const Vector3Int& size = bounds.size;
    const int64_t x = int64_t{cell.x} - bounds.position.x;
    const int64_t y = int64_t{cell.y} - bounds.position.y;
    const int64_t z = int64_t{cell.z} - bounds.position.z;
    if (x < 0 || y < 0 || z < 0 || x >= size.x || y >= size.y || z >= size.z) return -1;
    // x runs fastest, then y, then z. With bounds at (-2, -1, 0) of size 4 x 3 x 1, cell (0, 1, 0)
    // has x = 2 and y = 2, so its index is (0 * 3 + 2) * 4 + 2 = 10.
    return (z * size.y + y) * size.x + x;
}

}  // namespace

size_t Tilemap::CellHash::operator()(const Vector3Int& v) const {
    // The cast to uint32_t keeps a negative coordinate from spreading its sign over the upper 32
    // bits.
    uint64_t h = static_cast<uint32_t>(v.x);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(v.y);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(v.z);
    return static_cast<size_t>(h ^ (h >> 29));
}

Tilemap::Tilemap() = default;
Tilemap::~Tilemap() = default;

const std::vector<Tilemap*>& Tilemap::Drawn() { return EnabledList<Tilemap>::Items(); }
void Tilemap::OnEnable() { EnabledList<Tilemap>::Add(this); }
void Tilemap::OnDisable() { EnabledList<Tilemap>::Remove(this); }

void Tilemap::SetTintColor(Color tint) {
    tint_ = tint;
    ++revision_;
}

void Tilemap::SetTileAnchor(Vector3 anchor) {
    tileAnchor_ = anchor;
    ++revision_;
}

Tilemap::Cell* Tilemap::Find(Vector3Int cell) {
    // The cells themselves are not const: only the look-up is shared.
    return const_cast<Cell*>(std::as_const(*this).Find(cell));
}

const Tilemap::Cell* Tilemap::Find(Vector3Int cell) const {
    // Look-ups are counted only while the hash map is in use: with 100 cells, the 165th one since
    // the last change builds the places. A refusal is remembered, so a sparse map does not try
    // again on each look-up until its cells change.
    if (!placesValid_ && !placesRefused_ && ++lookupsSinceChange_ > cells_.size() + kLookupsBeforePlaces) {
        placesValid_ = BuildPlaces();
        placesRefused_ = !placesValid_;
    }
    if (placesValid_) {
        const int64_t index = PlaceIndex(cell, placesBounds_);
        // Inside the bounds, a null place means a cell without a tile.
        return index < 0 ? nullptr : places_[static_cast<size_t>(index)];
    }
    auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : &it->second;
}

bool Tilemap::BuildPlaces() const {
    if (cells_.empty()) return false;
    const BoundsInt bounds = CellBounds();
    const Vector3Int& size = bounds.size;
    // In steps, so that the far corners of the cell range cannot overflow the product.
    const uint64_t limit = std::max<uint64_t>(kPlacesRoom, 4 * static_cast<uint64_t>(cells_.size()));
    // With 2000 cells the limit is 8000 places: bounds of 100 x 50 x 2 give a layer of 5000, and 2
    // is more than 8000 / 5000 = 1, so they are refused. The layer is at least 1 here, because an
    // empty map has already returned.
    const uint64_t layer = static_cast<uint64_t>(size.x) * static_cast<uint64_t>(size.y);
    if (layer > limit || static_cast<uint64_t>(size.z) > limit / layer) return false;
    const uint64_t room = layer * static_cast<uint64_t>(size.z);
    places_.assign(static_cast<size_t>(room), nullptr);
    // The places point at the map's own values, so they hold only until a cell is added or taken
    // out.
    for (const auto& [position, held] : cells_) places_[static_cast<size_t>(PlaceIndex(position, bounds))] = &held;
    placesBounds_ = bounds;
    return true;
}

// Needed whenever the set of cells changes. Recomputing a cell in place does not need it, as its
// position and address stay.
void Tilemap::CellsChanged() {
    bounds_.reset();
    placesValid_ = false;
    placesRefused_ = false;
    lookupsSinceChange_ = 0;
}

const TileBase* Tilemap::GetTile(Vector3Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->tile.get() : nullptr;
}

std::shared_ptr<const TileBase> Tilemap::GetSharedTile(Vector3Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->tile : nullptr;
}

// The cell must hold a tile. Only the computed data and animation are replaced; flags, colour,
// transform and collider type set on the cell itself stay.
void Tilemap::Compute(Vector3Int position, Cell& cell) const {
    TileData data;
    cell.tile->GetTileData(position, *this, data);
    cell.data = std::move(data);
    TileAnimationData animation;
    if (cell.tile->GetTileAnimationData(position, *this, animation)) {
        cell.animation = std::move(animation);
    } else {
        cell.animation.reset();
    }
}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<const TileBase> tile) {
    const auto inRange = [](int v) { return v >= -kMaxCell && v <= kMaxCell; };
    if (!inRange(cell.x) || !inRange(cell.y) || !inRange(cell.z)) return;
    Cell* existing = Find(cell);
    // This copy keeps the old tile alive until its RefreshTile() call at the end, after the cell
    // has let go of it.
    std::shared_ptr<const TileBase> old = existing ? existing->tile : nullptr;
    // Placing the same tile again changes nothing, so values set on the cell survive.
    if (old == tile) return;
    CellsChanged();
    ++revision_;
    if (!tile) {
        if (auto found = cells_.find(cell); found != cells_.end()) {
            // The emptied node is kept for the next new cell, which saves an allocation; its tile
            // is released now, so a spare does not keep the asset alive.
            spareCells_.push_back(cells_.extract(found));
            spareCells_.back().mapped().tile.reset();
        }
    } else {
        Cell fresh;
        fresh.tile = tile;
        Compute(cell, fresh);
        // The cell starts with its tile's locks. Replacing a tile puts this fresh cell over the
        // old one, so earlier per-cell values are lost.
        fresh.flags = fresh.data.flags;
        if (existing != nullptr) {
            *existing = std::move(fresh);
        } else if (!spareCells_.empty()) {
            CellMap::node_type node = std::move(spareCells_.back());
            spareCells_.pop_back();
            // A key can be changed only while its node is outside the map.
            node.key() = cell;
            node.mapped() = std::move(fresh);
            cells_.insert(std::move(node));
        } else {
            cells_.emplace(cell, std::move(fresh));
        }
    }
    // Again: working out the new cell may have looked up its neighbours, and the places made then miss it.
    CellsChanged();
    // Both calls come after the cell is in its final state, so neighbours recompute against the
    // new tile or the gap. The old tile is asked too, since cells that depended on it may not be
    // among those the new one refreshes.
    if (old) old->RefreshTile(cell, *this);
    if (tile) tile->RefreshTile(cell, *this);
}

// No tile is asked to refresh, as no cell is left to recompute.
void Tilemap::ClearAllTiles() {
    cells_.clear();
    ++revision_;
    CellsChanged();
}

std::vector<Vector3Int> Tilemap::UsedCells() const {
    std::vector<Vector3Int> used;
    used.reserve(cells_.size());
    for (const auto& entry : cells_) used.push_back(entry.first);
    // Sorting by z, then y, then x makes the result independent of the hash map's order.
    std::sort(used.begin(), used.end(), [](const Vector3Int& a, const Vector3Int& b) {
        if (a.z != b.z) return a.z < b.z;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
    return used;
}

BoundsInt Tilemap::CellBounds() const {
    if (bounds_) return *bounds_;
    if (cells_.empty()) {
        bounds_ = BoundsInt{};
        return *bounds_;
    }
    Vector3Int min{INT_MAX, INT_MAX, INT_MAX};
    Vector3Int max{INT_MIN, INT_MIN, INT_MIN};
    for (const auto& entry : cells_) {
        const Vector3Int& p = entry.first;
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // Both end cells count: x from -2 to 1 gives a size of 1 - (-2) + 1 = 4.
    bounds_ = BoundsInt{min, Vector3Int{max.x - min.x + 1, max.y - min.y + 1, max.z - min.z + 1}};
    return *bounds_;
}

Bounds Tilemap::LocalBounds() const {
    const BoundsInt cells = CellBounds();
    return Bounds::FromMinMax(CellToLocal(cells.Min()), CellToLocal(cells.Max()));
}

const std::string& Tilemap::GetSprite(Vector3Int cell) const {
    // The result is a reference, so a miss needs a string that outlives the call.
    static const std::string none;
    const Cell* c = Find(cell);
    return c ? c->data.sprite : none;
}

TileColliderType Tilemap::GetColliderType(Vector3Int cell) const {
    const Cell* c = Find(cell);
    if (!c) return TileColliderType::None;
    return c->colliderType.value_or(c->data.colliderType);
}

void Tilemap::SetColliderType(Vector3Int cell, TileColliderType type) {
    if (Cell* c = Find(cell)) c->colliderType = type;
}

Color Tilemap::GetColor(Vector3Int cell) const {
    const Cell* c = Find(cell);
    if (!c) return Color::White();
    // The lock is tested on reading as well: a colour set before LockColor was added is hidden,
    // not lost, and shows again once the flag is removed.
    return c->color && !HasFlag(c->flags, TileFlags::LockColor) ? *c->color : c->data.color;
}

void Tilemap::SetColor(Vector3Int cell, Color color) {
    Cell* c = Find(cell);
    if (c && !HasFlag(c->flags, TileFlags::LockColor)) {
        c->color = color;
        ++revision_;
    }
}

Matrix4x4 Tilemap::GetTransformMatrix(Vector3Int cell) const {
    const Cell* c = Find(cell);
    if (!c) return Matrix4x4::Identity();
    return c->transform && !HasFlag(c->flags, TileFlags::LockTransform) ? *c->transform : c->data.transform;
}

void Tilemap::SetTransformMatrix(Vector3Int cell, const Matrix4x4& transform) {
    Cell* c = Find(cell);
    if (c && !HasFlag(c->flags, TileFlags::LockTransform)) {
        c->transform = transform;
        ++revision_;
    }
}

TileFlags Tilemap::GetTileFlags(Vector3Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->flags : TileFlags::None;
}

void Tilemap::SetTileFlags(Vector3Int cell, TileFlags flags) {
    if (Cell* c = Find(cell)) {
        c->flags = flags & TileFlags::LockAll;
        ++revision_;
    }
}

void Tilemap::AddTileFlags(Vector3Int cell, TileFlags flags) {
    if (Cell* c = Find(cell)) {
        c->flags = (c->flags | flags) & TileFlags::LockAll;
        ++revision_;
    }
}

void Tilemap::RemoveTileFlags(Vector3Int cell, TileFlags flags) {
    if (Cell* c = Find(cell)) {
        c->flags = c->flags & ~flags;
        ++revision_;
    }
}

bool Tilemap::GetTileAnimationData(Vector3Int cell, TileAnimationData& data) const {
    const Cell* c = Find(cell);
    if (!c || !c->animation) return false;
    data = *c->animation;
    return true;
}

// Recomputes just this cell and does not call the tile's RefreshTile(), so a tile can call it for
// its neighbours without starting a chain.
void Tilemap::RefreshTile(Vector3Int cell) {
    if (Cell* c = Find(cell)) {
        Compute(cell, *c);
        ++revision_;
    }
}

void Tilemap::RefreshAllTiles() {
    for (auto& [position, cell] : cells_) Compute(position, cell);
    ++revision_;
}

Grid* Tilemap::LayoutGrid() const {
    const uint64_t revision = hierarchy::Revision();
    // The parents are searched again only after the hierarchy revision moves; finding no grid is
    // remembered in the same way.
    if (layoutGridRevision_ != revision) {
        layoutGrid_ = GetGameObject().GetComponentInParent<Grid>(true);
        layoutGridRevision_ = revision;
    }
    return layoutGrid_.Get();
}

Vector3 Tilemap::CellSize() const {
    const Grid* grid = LayoutGrid();
    return grid ? grid->CellSize() : Vector3{1.0f, 1.0f, 0.0f};
}

// Gives the cell's origin, not its centre. With a cell size of z = 0, cells of different z share
// local z 0.
Vector3 Tilemap::CellToLocal(Vector3Int cell) const {
    const Vector3 size = CellSize();
    return {cell.x * size.x, cell.y * size.y, cell.z * size.z};
}

Vector3Int Tilemap::LocalToCell(Vector3 local) const { return Grid::LocalToCell(local, CellSize()); }

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return GetTransform().TransformPoint(CellToLocal(cell));
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    return LocalToCell(GetTransform().InverseTransformPoint(world));
}

// The anchor is a fraction of the cell size: cell (2, -1, 0) with size (1, 1, 0) and anchor (0.5,
// 0.5, 0) gives (2.5, -0.5, 0).
Vector3 Tilemap::GetCellCenterLocal(Vector3Int cell) const {
    const Vector3 size = CellSize();
    return CellToLocal(cell) +
           Vector3{tileAnchor_.x * size.x, tileAnchor_.y * size.y, tileAnchor_.z * size.z};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    return GetTransform().TransformPoint(GetCellCenterLocal(cell));
}

}  // namespace platform
