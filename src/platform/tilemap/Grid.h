#pragma once

#include "platform/scene/Component.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

// The rectangular layout that the tilemaps below it share: cell (x, y, z) starts at local
// (x, y, z) times the cell size.
class Grid : public Component {
public:
    Vector3 CellSize() const { return cellSize_; }
    void SetCellSize(Vector3 size) { cellSize_ = size; }

    Vector3 CellToLocal(Vector3Int cell) const;
    // The cell holding a local point (a point on a cell's lower edge belongs to that cell).
    Vector3Int LocalToCell(Vector3 local) const { return LocalToCell(local, cellSize_); }
    static Vector3Int LocalToCell(Vector3 local, Vector3 cellSize);
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 GetCellCenterLocal(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

private:
    Vector3 cellSize_{1.0f, 1.0f, 0.0f};
};

}  // namespace platform
