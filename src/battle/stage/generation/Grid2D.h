#pragma once

#include <cstddef>
#include <vector>

#include "foundation/Point.h"

// A width x height array indexed [x, y], stored flat with y running fastest, so a walk with x outer and
// y inner (the order the generator scans in) reads memory in order.
template <class T> class Grid2D {
public:
    Grid2D() = default;
    Grid2D(int width, int height, const T& fill = T{})
        : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool Contains(OrvAsset::Point p) const { return Contains(p.x, p.y); }

    T& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return cells_[Index(x, y)]; }
    T& operator[](OrvAsset::Point p) { return cells_[Index(p.x, p.y)]; }
    const T& operator[](OrvAsset::Point p) const { return cells_[Index(p.x, p.y)]; }

    void Fill(const T& value) {
        for (T& cell : cells_) cell = value;
    }

    bool operator==(const Grid2D&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};
