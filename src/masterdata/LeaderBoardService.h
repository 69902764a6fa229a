#pragma once

#include <functional>
#include <vector>

#include "masterdata/RankingData.h"

// A game service's leaderboards, as the platform manager reaches them. An answer may come at once or
// frames later, and always carries the key of its request. total is the board's size, rank the
// player's own (below 1 when the player has none), and every entry carries its own rank.
class ILeaderBoardService {
public:
    template <class Key, class Entry> using EntriesCallback =
        std::function<void(const Key& key, int total, const std::vector<Entry>& entries)>;
    template <class Key, class Entry> using RankedEntriesCallback =
        std::function<void(const Key& key, int total, int rank, const std::vector<Entry>& entries)>;
    using StageEntries = EntriesCallback<StageRankingSearchData, StageRankingData>;
    using StageRankedEntries = RankedEntriesCallback<StageRankingSearchData, StageRankingData>;
    using TotalEntries = EntriesCallback<TotalRankingSearchData, TotalRankingData>;
    using TotalRankedEntries = RankedEntriesCallback<TotalRankingSearchData, TotalRankingData>;

    virtual ~ILeaderBoardService() = default;
    // count rows from the 1-based rank start.
    virtual void GetEntries(const StageRankingSearchData& key, int start, int count, StageEntries onResult) = 0;
    virtual void GetEntries(const TotalRankingSearchData& key, int start, int count, TotalEntries onResult) = 0;
    // The rows from prev to next around the player's rank (prev is 0 or negative).
    virtual void GetEntriesAroundMe(const StageRankingSearchData& key, int prev, int next,
                                    StageRankedEntries onResult) = 0;
    virtual void GetEntriesAroundMe(const TotalRankingSearchData& key, int prev, int next,
                                    TotalRankedEntries onResult) = 0;
    virtual void GetEntriesFriends(const StageRankingSearchData& key, StageRankedEntries onResult) = 0;
    virtual void GetEntriesFriends(const TotalRankingSearchData& key, TotalRankedEntries onResult) = 0;
};
