#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/PointGrid.h"

// A set of grid points for floods that visit the cells of one ground again and again: a point of the laid
// out box is a mark in one flat array, any other point goes to a short list. Clearing keeps both buffers,
// so once the box covers the ground a flood adds and clears without allocating.
class GridPointSet {
public:
    // Lays out the box low..high (both included) for an empty set; a set holding points keeps its box, so
    // a flood under way is not disturbed.
    void Cover(OrvAsset::Point low, OrvAsset::Point high) {
        if (size_ != 0) return;
        const bool same = marks_.Low() == low && marks_.Width() == high.x - low.x + 1 && marks_.Height() == high.y - low.y + 1;
        if (!same) marks_.Reset(low, high, 0);
    }

    // True when the point was not in the set yet.
    bool insert(OrvAsset::Point point) {
        if (std::uint8_t* mark = marks_.Find(point)) {
            if (*mark != 0) return false;
            *mark = 1;
        } else {
            if (std::find(outside_.begin(), outside_.end(), point) != outside_.end()) return false;
            outside_.push_back(point);
        }
        ++size_;
        return true;
    }
    bool contains(OrvAsset::Point point) const {
        if (marks_.Contains(point)) return marks_.Get(point) != 0;
        return std::find(outside_.begin(), outside_.end(), point) != outside_.end();
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void clear() {
        if (size_ == 0) return;
        marks_.Fill(0);
        outside_.clear();
        size_ = 0;
    }

private:
    OrvAsset::PointGrid<std::uint8_t> marks_;
    std::vector<OrvAsset::Point> outside_;
    std::size_t size_ = 0;
};
