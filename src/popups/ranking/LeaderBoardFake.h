#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "masterdata/LeaderBoardService.h"

// A game service's leaderboards for tests and development builds: every board holds 100 entries, the
// player's own at rank 57 and a friend every tenth rank from 3, each deck made of master rows and
// carried through the detail integers as a real board row would be. Each answer comes after the
// number of frames scripted for its request (cycling through the script), in the order they fall due.
class LeaderBoardFake final : public ILeaderBoardService {
public:
    static constexpr int ENTRY_COUNT = 100;
    static constexpr int MY_RANK = 57;

    // Frames before each answer, request by request; none or {0} answers at once.
    explicit LeaderBoardFake(std::vector<int> answerFrames = {});

    // One frame: the answers that fall due are delivered.
    void Tick();
    int Pending() const { return static_cast<int>(pending_.size()); }
    // The requests asked so far: first rank and count of each GetEntries (around me and friends as 0, 0).
    struct Asked {
        int start = 0;
        int count = 0;
    };
    const std::vector<Asked>& AskedEntries() const { return asked_; }

    static StageRankingData StageEntry(const StageRankingSearchData& key, int rank);
    static TotalRankingData TotalEntry(const TotalRankingSearchData& key, int rank);

    // Development builds: installs a fake as the platform manager's logged-in game service, ticked
    // every frame by an object that outlives the scenes.
    static void Install();

    void GetEntries(const StageRankingSearchData& key, int start, int count, StageEntries onResult) override;
    void GetEntries(const TotalRankingSearchData& key, int start, int count, TotalEntries onResult) override;
    void GetEntriesAroundMe(const StageRankingSearchData& key, int prev, int next, StageRankedEntries onResult) override;
    void GetEntriesAroundMe(const TotalRankingSearchData& key, int prev, int next, TotalRankedEntries onResult) override;
    void GetEntriesFriends(const StageRankingSearchData& key, StageRankedEntries onResult) override;
    void GetEntriesFriends(const TotalRankingSearchData& key, TotalRankedEntries onResult) override;

private:
    void Later(std::function<void()> answer);

    struct Waiting {
        std::int64_t due = 0;
        std::function<void()> answer;
    };
    std::vector<int> answerFrames_;
    std::size_t nextScript_ = 0;
    std::int64_t frame_ = 0;
    std::vector<Waiting> pending_;
    std::vector<Asked> asked_;
};
