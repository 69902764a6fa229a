/*
 * Answers square searches over buildings from a vector sorted by row, then column. A search
 * rebuilds that vector if a map's version or the moved mark shows it stale, gathers pointers to
 * the entries inside the square, then compares them with the live grid points; a mismatch brings
 * one rebuild and a second gathering. The gathered pointers lead into the sorted vector, so after
 * a rebuild they must be gathered afresh before anything reads them.
 */
#include "battle/manager/BuildingCellIndex.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"

namespace {

// The rank lies above the 48 bits left for the place, so one integer comparison orders by map
// first: rank 1, place 0 comes after rank 0, place 500.
constexpr int kOrderShift = 48;

} // namespace

bool BuildingCellIndex::IsCurrent(const Maps& maps) const {
    if (!built_ || moved_) return false;
    for (size_t i = 0; i < kMaps; ++i) {
        if (maps[i]->Version() != versions_[i]) return false;
    }
    return true;
}

void BuildingCellIndex::Rebuild(const Maps& maps) {
    entries_.clear();
    for (size_t rank = 0; rank < kMaps; ++rank) {
        std::uint64_t place = 0;
        for (const auto& [id, item] : *maps[rank]) {
            const std::uint64_t order = (static_cast<std::uint64_t>(rank) << kOrderShift) | place++;
            // A destroyed building stays out; it would never be found again.
            if (const GameBuilding* building = item.Get()) {
                entries_.push_back({building->gridPoint.y, building->gridPoint.x, order, item});
            }
        }
        versions_[rank] = maps[rank]->Version();
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.y != b.y) return a.y < b.y;
        if (a.x != b.x) return a.x < b.x;
        return a.order < b.order;
    });
    built_ = true;
    moved_ = false;
}

void BuildingCellIndex::Gather(std::int64_t minX, std::int64_t minY, std::int64_t maxX, std::int64_t maxY) {
    gathered_.clear();
    if (entries_.empty()) return;
    const auto inside = [&](const Entry& entry) {
        return entry.x >= minX && entry.x <= maxX && entry.y >= minY && entry.y <= maxY;
    };
    // Clamping to the occupied rows keeps a huge square from stepping through empty ones.
    const std::int64_t firstRow = std::max(minY, entries_.front().y);
    const std::int64_t lastRow = std::min(maxY, entries_.back().y);
    if (firstRow > lastRow) return;
    // Row by row costs a binary search each, so with more rows than entries a single walk is
    // cheaper: 3 entries over rows 0 to 10 give 10 >= 3.
    if (lastRow - firstRow >= static_cast<std::int64_t>(entries_.size())) {
        // A square wider than the index: one walk over it all.
        for (const Entry& entry : entries_) {
            if (inside(entry)) gathered_.push_back(&entry);
        }
    } else {
        for (std::int64_t row = firstRow; row <= lastRow; ++row) {
            auto it = std::lower_bound(entries_.begin(), entries_.end(), std::pair(row, minX),
                                       [](const Entry& entry, const std::pair<std::int64_t, std::int64_t>& key) {
                                           return entry.y != key.first ? entry.y < key.first : entry.x < key.second;
                                       });
            // In a row without a match the search lands further on, and the row and column tests
            // end the loop at once.
            for (; it != entries_.end() && it->y == row && it->x <= maxX; ++it) gathered_.push_back(&*it);
        }
    }
    // The entries were met by cell; callers are promised the maps' walk order.
    std::sort(gathered_.begin(), gathered_.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
}

bool BuildingCellIndex::Matches() const {
    for (const Entry* entry : gathered_) {
        const GameBuilding* building = entry->building.Get();
        // A destroyed building counts as no mismatch. Only gathered entries are checked, so a
        // building that moved into the square from outside shows up only through MarkMoved.
        if (building != nullptr && (building->gridPoint.x != entry->x || building->gridPoint.y != entry->y)) return false;
    }
    return true;
}

void BuildingCellIndex::FindInSquare(const Maps& maps, OrvAsset::Point centre, std::int64_t half,
                                     std::vector<platform::Ref<GameBuilding>>& found) {
    found.clear();
    if (half < 0) return;
    // Both edges belong to the square: half 2 around 5 spans 3 to 7, and half 0 is the centre cell
    // alone.
    const std::int64_t minX = centre.x - half;
    const std::int64_t maxX = centre.x + half;
    const std::int64_t minY = centre.y - half;
    const std::int64_t maxY = centre.y + half;
    if (!IsCurrent(maps)) Rebuild(maps);
    Gather(minX, minY, maxX, maxY);
    if (!Matches()) {
        Rebuild(maps);
        Gather(minX, minY, maxX, maxY);
    }
    for (const Entry* entry : gathered_) found.push_back(entry->building);
}
