/*
 * Converts between cells and points through the cell size, applying the object's transform last
 * towards world space and undoing it first on the way back.
 */
#include "platform/tilemap/Grid.h"

#include <climits>
#include <cmath>

#include "platform/scene/Transform.h"

namespace platform {

namespace {

// Floor, unlike a cast, puts -0.5 in cell -1. A zero size, the default for z, gives cell 0, and
// results beyond int are clamped because casting them is undefined.
int ToCell(float local, float size) {
    if (size == 0.0f) return 0;
    const double cell = std::floor(static_cast<double>(local) / size);
    if (!(cell >= INT_MIN)) return INT_MIN;  // NaN lands here too
    return cell > INT_MAX ? INT_MAX : static_cast<int>(cell);
}

}  // namespace

Vector3 Grid::CellToLocal(Vector3Int cell) const {
    return {cell.x * cellSize_.x, cell.y * cellSize_.y, cell.z * cellSize_.z};
}

Vector3Int Grid::LocalToCell(Vector3 local, Vector3 cellSize) {
    return {ToCell(local.x, cellSize.x), ToCell(local.y, cellSize.y), ToCell(local.z, cellSize.z)};
}

Vector3 Grid::CellToWorld(Vector3Int cell) const { return GetTransform().TransformPoint(CellToLocal(cell)); }

Vector3Int Grid::WorldToCell(Vector3 world) const {
    return LocalToCell(GetTransform().InverseTransformPoint(world));
}

// Half a cell is added on x and y; z stays on the cell's own plane.
Vector3 Grid::GetCellCenterLocal(Vector3Int cell) const {
    return CellToLocal(cell) + Vector3{cellSize_.x * 0.5f, cellSize_.y * 0.5f, 0.0f};
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const {
    return GetTransform().TransformPoint(GetCellCenterLocal(cell));
}

}  // namespace platform
