#include "battle/stage/generation/PointScratch.h"

#include <algorithm>

void PointVisitSet::Cover(int width, int height) {
    if (width <= width_ && height <= height_) return;
    width_ = std::max(width, width_);
    height_ = std::max(height, height_);
    stamps_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    stamp_ = 1;
    // Cells that were outside and now fall inside must move into the grid.
    std::vector<OrvAsset::Point> outside;
    outside.swap(outside_);
    count_ = 0;
    for (OrvAsset::Point p : outside) Add(p);
}

bool PointVisitSet::Add(OrvAsset::Point p) {
    if (Stamped(p)) {
        uint32_t& cell = stamps_[Index(p)];
        if (cell == stamp_) return false;
        cell = stamp_;
    } else {
        if (std::find(outside_.begin(), outside_.end(), p) != outside_.end()) return false;
        outside_.push_back(p);
    }
    ++count_;
    return true;
}

bool PointVisitSet::Contains(OrvAsset::Point p) const {
    if (Stamped(p)) return stamps_[Index(p)] == stamp_;
    return std::find(outside_.begin(), outside_.end(), p) != outside_.end();
}

void PointVisitSet::Clear() {
    outside_.clear();
    count_ = 0;
    if (++stamp_ == 0) {
        // After 2^32 clears the stamps wrap: start the grid afresh so no old mark reads as current.
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}
