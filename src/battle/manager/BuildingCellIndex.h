#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/manager/EntityTeamMap.h"
#include "foundation/Point.h"
#include "platform/scene/Ref.h"

class GameBuilding;

// The buildings of the team maps by the cell of their grid point, for the searches over a square of cells.
// It is rebuilt at the next search after one of the maps changed or a building freed its cells (every
// move of a building frees them first); a found building whose cell no longer matches rebuilds it too.
// A search gives the buildings in the maps' walk order (the maps in the order given, each in its own).
class BuildingCellIndex {
public:
    static constexpr size_t kMaps = 3;
    using Maps = std::array<const EntityTeamMap<GameBuilding>*, kMaps>;

    // A building freed its cells: its grid point may change before the next search.
    void MarkMoved() { moved_ = true; }
    // Replaces found with the buildings whose grid point lies within half cells of centre on both axes,
    // alive or not yet dropped (the caller filters); nothing for a negative half.
    void FindInSquare(const Maps& maps, OrvAsset::Point centre, std::int64_t half,
                      std::vector<platform::Ref<GameBuilding>>& found);

private:
    struct Entry {
        std::int64_t y = 0;
        std::int64_t x = 0;
        std::uint64_t order = 0;  // the map's rank, then the place in its walk
        platform::Ref<GameBuilding> building;
    };

    bool IsCurrent(const Maps& maps) const;
    void Rebuild(const Maps& maps);
    void Gather(std::int64_t minX, std::int64_t minY, std::int64_t maxX, std::int64_t maxY);
    // False when a gathered building has left its indexed cell.
    bool Matches() const;

    std::vector<Entry> entries_;  // by row, column, order
    std::vector<const Entry*> gathered_;
    std::array<std::uint64_t, kMaps> versions_{};
    bool built_ = false;
    bool moved_ = false;
};
