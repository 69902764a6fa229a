#pragma once

#include "foundation/Point.h"

// Orders grid points by row, then column, so that walks over point maps and sets never depend on hashes.
struct GridPointOrder {
    constexpr bool operator()(const OrvAsset::Point& a, const OrvAsset::Point& b) const {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }
};
