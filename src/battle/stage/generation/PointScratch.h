#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/Point.h"

// The first-in first-out queue of cells a flood fill works through. Popped cells stay in the buffer
// until Clear, so a flood allocates nothing once the buffer has grown.
class PointQueue {
public:
    void Push(OrvAsset::Point p) { points_.push_back(p); }
    OrvAsset::Point Pop() { return points_[head_++]; }
    bool Empty() const { return head_ >= points_.size(); }
    void Clear() {
        points_.clear();
        head_ = 0;
    }

private:
    std::vector<OrvAsset::Point> points_;
    std::size_t head_ = 0;
};

// The set of cells a flood fill has visited. Cells inside the area given to Cover are marked in a grid
// of stamps, so clearing is one increment; cells outside it (a search may step off the map) are kept in a
// short list.
class PointVisitSet {
public:
    // Grows the stamped area to at least width x height cells from (0, 0).
    void Cover(int width, int height);
    // True when the cell was not in the set.
    bool Add(OrvAsset::Point p);
    bool Contains(OrvAsset::Point p) const;
    bool Empty() const { return count_ == 0; }
    void Clear();

private:
    bool Stamped(OrvAsset::Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
    std::size_t Index(OrvAsset::Point p) const {
        return static_cast<std::size_t>(p.x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(p.y);
    }

    int width_ = 0;
    int height_ = 0;
    uint32_t stamp_ = 1;
    std::vector<uint32_t> stamps_;
    std::vector<OrvAsset::Point> outside_;
    std::size_t count_ = 0;
};

// The scratch every flood fill of a run shares: each one leaves both empty when it returns.
struct FloodScratch {
    PointQueue searchPoints;
    PointVisitSet searchPointSet;
};
