#pragma once

#include <vector>

#include "battle/casters/FirstDamageCaster.h"
#include "battle/casters/JumpCasters.h"
#include "platform/math/Random.h"

// A node of a ground route: the node it was reached from (an index into the search's nodes, -1 for the
// start), its cell and its steps from the start.
struct CasterPathInfo {
    int prev = -1;
    OrvAsset::Point point;
    int distance = 0;
};

// The breadth-first search over ground cells shared by the units that pass under walls and buildings:
// routes of at most `distance` steps that meet an occupied cell after a free one and end on a free cell.
// Neighbours are tried x + 1, x - 1, y + 1, y - 1 and queued in the order of the given generator's
// shuffle; each cell is looked at once, so at most 2d(d + 1) + 1 cells. The lists are kept for the next
// search.
class GroundPathSearch {
public:
    using PathInfo = CasterPathInfo;
    // Fills path with a route chosen uniformly (engine generator), destination first and the start last;
    // empty when no route qualifies.
    void Search(const GameManager& manager, OrvAsset::Point start, int distance, platform::SeededRandom& random,
                std::vector<PathInfo>& path);
    // Cells the last search looked at.
    int LookedAt() const { return lookedAt; }

private:
    bool Check(OrvAsset::Point point);
    bool Qualifies(const GameManager& manager, int leaf) const;

    // The queue and every node reached: nodes are appended in the order they are queued.
    std::vector<PathInfo> pathInfos;
    std::vector<unsigned char> checkSet;
    OrvAsset::Point origin;
    int side = 0;
    int lookedAt = 0;
    std::vector<OrvAsset::Point> pointShuffle;
    std::vector<int> finalPathInfos;
    std::vector<int> pathInfoSelections;
};

// Dives (cannot be hit) and moves along a searched route from cell to cell at `moveSpeed`; the dive ends at
// the route's end, after 10 s of casting, or when the cast is cut short.
class PathDiveCaster : public FirstDamageCaster<DistanceParams> {
public:
    using PathInfo = CasterPathInfo;
    static constexpr float MAX_CAST_TIME = 10.0f;

    float moveSpeed = 1.0f;
    std::vector<PathInfo> path;
    float castTime = 0.0f;

    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void OnStartCast() override;
    void OnProcess(float deltaTime) override;
    void OnFinishCast() override;
    void SearchPath();
    const GroundPathSearch& Search() const { return search; }

protected:
    virtual void OnDiveStart() {}
    virtual void OnDiveEnd() {}

private:
    GroundPathSearch search;
};
