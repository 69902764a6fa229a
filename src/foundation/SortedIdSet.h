#pragma once

#include <algorithm>
#include <vector>

namespace OrvAsset {

// A set of ids kept as a sorted vector: clearing keeps its room, so a pooled holder that fills it again
// allocates nothing once it has grown (a tree set allocates a node per id).
class SortedIdSet {
public:
    // True when the id was not in the set.
    bool Insert(int id) {
        const auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
        if (at != ids_.end() && *at == id) return false;
        if (ids_.capacity() == 0) {
            // Room for a range hit's usual crowd at once, rather than growing by doubling from one.
            ids_.reserve(kFirstRoom);
            ids_.push_back(id);
            return true;
        }
        ids_.insert(at, id);
        return true;
    }
    void Erase(int id) {
        const auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
        if (at != ids_.end() && *at == id) ids_.erase(at);
    }
    bool Empty() const { return ids_.empty(); }
    void Clear() { ids_.clear(); }

private:
    static constexpr size_t kFirstRoom = 16;
    std::vector<int> ids_;
};

} // namespace OrvAsset
