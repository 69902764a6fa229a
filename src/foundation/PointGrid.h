#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/Point.h"

namespace OrvAsset {

// Values by grid point over a box, in one flat array: a lookup is an index instead of a tree search, and
// laying out a box no larger than before reuses the array.
template <class T>
class PointGrid {
public:
    // The box low..high, both included, every value `fill`; high below low on either axis: an empty box.
    void Reset(Point low, Point high, T fill = T{}) {
        origin = low;
        const std::int64_t w = static_cast<std::int64_t>(high.x) - low.x + 1;
        const std::int64_t h = static_cast<std::int64_t>(high.y) - low.y + 1;
        width = static_cast<int>(std::max<std::int64_t>(w, 0));
        height = width > 0 ? static_cast<int>(std::max<std::int64_t>(h, 0)) : 0;
        if (height == 0) width = 0;
        cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    }
    void Fill(T value) { std::fill(cells.begin(), cells.end(), value); }

    bool Contains(Point point) const { return IndexOf(point) >= 0; }
    // The value at a point of the box; `outside` for any other point.
    T Get(Point point, T outside = T{}) const {
        const std::ptrdiff_t at = IndexOf(point);
        return at >= 0 ? cells[static_cast<size_t>(at)] : outside;
    }
    // Only for a point of the box.
    T& operator[](Point point) { return cells[static_cast<size_t>(IndexOf(point))]; }
    // Null for a point outside the box.
    T* Find(Point point) {
        const std::ptrdiff_t at = IndexOf(point);
        return at >= 0 ? &cells[static_cast<size_t>(at)] : nullptr;
    }

    // The values row by row from the low corner, Width() to a row: for loops that step by index.
    T* Data() { return cells.data(); }
    std::ptrdiff_t Index(Point point) const { return IndexOf(point); }

    Point Low() const { return origin; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    std::ptrdiff_t IndexOf(Point point) const {
        const std::int64_t x = static_cast<std::int64_t>(point.x) - origin.x;
        const std::int64_t y = static_cast<std::int64_t>(point.y) - origin.y;
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        return static_cast<std::ptrdiff_t>(y * width + x);
    }

    std::vector<T> cells;
    Point origin;
    int width = 0;
    int height = 0;
};

} // namespace OrvAsset
