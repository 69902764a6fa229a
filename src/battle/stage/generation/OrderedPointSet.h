#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "foundation/Point.h"

// A set of cells enumerated in the order they were added (a cell removed and added again counts as
// new), so that lists built from it do not depend on hashing.
class OrderedPointSet {
public:
    // True when the cell was not in the set.
    bool Add(OrvAsset::Point p) {
        if (!index_.try_emplace(p, entries_.size()).second) return false;
        entries_.push_back({p, true});
        return true;
    }
    bool Remove(OrvAsset::Point p) {
        auto found = index_.find(p);
        if (found == index_.end()) return false;
        entries_[found->second].present = false;
        index_.erase(found);
        return true;
    }
    bool Contains(OrvAsset::Point p) const { return index_.count(p) != 0; }
    std::size_t Count() const { return index_.size(); }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

    // The cells in insertion order.
    std::vector<OrvAsset::Point> ToList() const {
        std::vector<OrvAsset::Point> list;
        list.reserve(index_.size());
        for (const Entry& entry : entries_) {
            if (entry.present) list.push_back(entry.point);
        }
        return list;
    }

private:
    struct Entry {
        OrvAsset::Point point;
        bool present = false;
    };
    std::unordered_map<OrvAsset::Point, std::size_t> index_;
    std::vector<Entry> entries_;
};
