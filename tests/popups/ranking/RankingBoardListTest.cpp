/*
 * Checks how a ranking list turns leaderboard answers into rows, labels and scroll offsets, with
 * no popup and no real service behind it. A test usually installs a board in the platform manager,
 * calls Refresh for a view, lets the answers in and then reads the list's own fields.
 * LeaderBoardFake answers after a set number of ticks, which suits late answers, while ManualBoard
 * keeps the callbacks so that the test picks order and content. FakeScroll stands in for the view:
 * position and index are written before UpdatePaging, and offset is read afterwards. A board must
 * be installed before the call that should reach it.
 */
#include "popups/ranking/LeaderBoardFake.h"
#include "popups/ranking/RankingBoardList.h"
#include "popups/ranking/StageRankingViewData.h"
#include "RankingFixture.h"

#include <memory>
#include <vector>

namespace {

using StageList = RankingBoardList<StageRankingSearchData, StageRankingData, StageRankingViewData>;

class FakeScroll final : public IRankingScroll {
public:
    // 0 is the top of the list and 1 the bottom, so the default lies at neither end.
    float position = 0.5f;
    int index = 0;
    int count = 0;
    // No test expects -1, so an expected value found here can only have come through ScrollTo.
    float offset = -1.0f;
    float NormalizedPosition() override { return position; }
    int IndexAtPosition() override { return index; }
    void Reload(int rows) override { count = rows; }
    void ScrollTo(float to) override { offset = to; }
};

// A board the test answers by hand, request by request.
class ManualBoard final : public ILeaderBoardService {
public:
    // One of the two callbacks is set: entries for a plain range, ranked for the around-me and
    // friends calls. Start and count stay 0 for the latter.
    struct Request {
        int start = 0, count = 0;
        StageEntries entries;
        StageRankedEntries ranked;
        StageRankingSearchData key;
    };
    std::vector<Request> requests;

    // Both ends are included, and first above last gives no rows, so (0, -1) answers with a rank
    // alone. The rank reaches the list only through a ranked callback; tests pass -1 where the
    // request is a plain range.
    void Answer(std::size_t i, int total, int rank, int first, int last) {
        std::vector<StageRankingData> rows;
        for (int r = first; r <= last; ++r) rows.push_back(LeaderBoardFake::StageEntry(requests[i].key, r));
        if (requests[i].ranked) requests[i].ranked(requests[i].key, total, rank, rows);
        if (requests[i].entries) requests[i].entries(requests[i].key, total, rows);
    }
    void GetEntries(const StageRankingSearchData& key, int start, int count, StageEntries on) override {
        requests.push_back({start, count, std::move(on), {}, key});
    }
    // Calls for the total board are not recorded and never answered, as the list under test
    // searches by stage record.
    void GetEntries(const TotalRankingSearchData&, int, int, TotalEntries) override {}
    void GetEntriesAroundMe(const StageRankingSearchData& key, int, int, StageRankedEntries on) override {
        requests.push_back({0, 0, {}, std::move(on), key});
    }
    void GetEntriesAroundMe(const TotalRankingSearchData&, int, int, TotalRankedEntries) override {}
    void GetEntriesFriends(const StageRankingSearchData& key, StageRankedEntries on) override {
        requests.push_back({0, 0, {}, std::move(on), key});
    }
    void GetEntriesFriends(const TotalRankingSearchData&, TotalRankedEntries) override {}
};

// The two keys differ in mode, so the gameMode of a row tells which refresh its answer belonged
// to.
const StageRankingSearchData kStandard{MasterGameModeType::Standard, MasterDifficultyType::Hard, "n01", false, 2};
const StageRankingSearchData kChallenge{MasterGameModeType::Challenge, MasterDifficultyType::Normal, "n01", false, 2};

class RankingBoardListTest : public RankingMasterTest {
protected:
    void SetUp() override {
        RankingMasterTest::SetUp();
        // The manager is one shared instance. Without a reset on both sides, a board installed by
        // one test could answer the next.
        GlobalPlatformManager::ResetForTests();
        list.SetScroll(&scroll);
    }
    void TearDown() override {
        GlobalPlatformManager::ResetForTests();
        RankingMasterTest::TearDown();
    }
    std::shared_ptr<LeaderBoardFake> UseFake(std::vector<int> frames) {
        auto fake = std::make_shared<LeaderBoardFake>(std::move(frames));
        GlobalPlatformManager::Instance().InstallLeaderBoardService(fake);
        return fake;
    }
    std::shared_ptr<ManualBoard> UseManual() {
        auto board = std::make_shared<ManualBoard>();
        GlobalPlatformManager::Instance().InstallLeaderBoardService(board);
        return board;
    }
    static void Tick(LeaderBoardFake& fake, int frames) {
        for (int i = 0; i < frames; ++i) fake.Tick();
    }
    // Placeholders have no ranking data and come out as 0, so the result also shows where they
    // stand.
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (const auto& data : list.datas) ranks.push_back(data.rankingData ? data.rankingData->rank : 0);
        return ranks;
    }

    // Declared before the list, which was given its address, so that the list is destroyed first.
    FakeScroll scroll;
    StageList list;
};

} // namespace

TEST_F(RankingBoardListTest, AnswersAskedBeforeARefreshAreDropped) {
    // The first request takes 5 ticks and the second 3, so the newer answer arrives before the
    // older one.
    auto fake = UseFake({5, 3});
    list.Refresh(kStandard, RankingViewType::AroundMe);
    list.Refresh(kChallenge, RankingViewType::AroundMe);
    Tick(*fake, 3);
    EXPECT_EQ(list.request, 0);
    ASSERT_EQ(list.rankingDatas.size(), 21u);
    EXPECT_EQ(list.rankingDatas.front().gameMode, MasterGameModeType::Challenge);
    // The second Refresh counts only its own request: 1 becomes 0 at tick 3 and -1 at tick 5. A
    // count below zero is therefore a normal state.
    Tick(*fake, 2);
    EXPECT_EQ(list.request, -1) << "the stale answer still lowers the count";
    EXPECT_EQ(list.rankingDatas.size(), 21u) << "and is dropped";

    // The same board in another view: the earlier answer is not added to the friends list.
    list.Refresh(kStandard, RankingViewType::AroundMe);
    list.Refresh(kStandard, RankingViewType::Friends);
    Tick(*fake, 5);
    EXPECT_EQ(Ranks(), (std::vector<int>{3, 13, 23, 33, 43, 53, 57, 63, 73, 83, 93}))
        << "friends only, with no placeholders";
    scroll.position = 0.0f;
    list.UpdatePaging();
    EXPECT_EQ(fake->Pending(), 0) << "no paging in the friends view";
}

TEST_F(RankingBoardListTest, AnEmptyBoardShowsDashesAndPagesNothing) {
    list.Refresh(kStandard, RankingViewType::AroundMe); // the platform manager's own empty answer
    EXPECT_EQ(list.labels.rank, "-");
    EXPECT_EQ(list.labels.total, "/-");
    EXPECT_TRUE(list.labels.empty);
    EXPECT_FALSE(list.labels.loading);
    EXPECT_TRUE(list.datas.empty());
    // Installed only after the empty answer, to record a page request if either end of the list
    // sent one.
    auto board = UseManual();
    for (const float at : {0.0f, 1.0f}) {
        scroll.position = at;
        list.UpdatePaging();
    }
    EXPECT_TRUE(board->requests.empty());
}

TEST_F(RankingBoardListTest, PagesLoadAboveAndBelowOneRequestAtATime) {
    auto board = UseManual();
    list.Refresh(kStandard, RankingViewType::Top);
    ASSERT_EQ(board->requests.size(), 2u) << "the rank alone, then the rows";
    board->Answer(0, 100, 50, 0, -1);
    EXPECT_EQ(list.labels.rank, "50");
    board->Answer(1, 100, -1, 41, 60);
    // Ranks 41 to 60 make 20 rows, with a placeholder at each end because the board of 100 goes on
    // both ways.
    EXPECT_EQ(list.datas.size(), 22u);
    EXPECT_TRUE(list.datas.front().isTopLoading);
    EXPECT_TRUE(list.datas.back().isBottomLoading);
    EXPECT_EQ(list.labels.rank, "50") << "an answer without a rank leaves the label";
    EXPECT_EQ(list.labels.total, "/100");
    // A row is 50 high and index 0 is the placeholder, so the first entry starts at 1 * 50.
    EXPECT_FLOAT_EQ(scroll.offset, 50.0f) << "the top view opens at its first entry";

    scroll.position = 0.0f;
    list.UpdatePaging();
    list.UpdatePaging();
    ASSERT_EQ(board->requests.size(), 3u) << "one page request at a time";
    // A page has 20 ranks and ends just before the lowest one loaded: 41 - 20 = 21.
    EXPECT_EQ(board->requests[2].start, 21);
    EXPECT_EQ(board->requests[2].count, 20);
    board->Answer(2, 100, -1, 21, 40);
    EXPECT_EQ(list.rankMin, 21);

    scroll.position = 1.0f;
    // The offset expected below follows from this index: 30 + 1 rows of 50 make 1550.
    scroll.index = 30;
    list.UpdatePaging();
    ASSERT_EQ(board->requests.size(), 4u);
    EXPECT_EQ(board->requests[3].start, 61);
    board->Answer(3, 100, -1, 61, 80);
    EXPECT_FLOAT_EQ(scroll.offset, 31 * 50.0f) << "the row at the top stays just above the view";

    // Sends requests 4 and 5. Request 4, for the rank, stays unanswered, and paging is still
    // expected to work once the rows are in.
    list.Refresh(kStandard, RankingViewType::Top);
    board->Answer(5, 100, -1, 5, 24);
    scroll.position = 0.0f;
    list.UpdatePaging();
    // A full page before rank 5 would start at -15. It is cut to start at 1, which leaves 5 - 1 =
    // 4 ranks.
    EXPECT_EQ(board->requests.back().start, 1);
    EXPECT_EQ(board->requests.back().count, 4);
}

TEST_F(RankingBoardListTest, AroundMeOpensAtThePlayersRowAndKeepsRanksSorted) {
    auto board = UseManual();
    list.Refresh(kStandard, RankingViewType::AroundMe);
    // Out of order, with a rank outside the board: the row is kept, the view clamped.
    std::vector<StageRankingData> rows;
    // 21 ranks in falling order, then 57 once more. The 22 rows expected below mean that a
    // repeated rank is kept, not merged.
    for (int r = 67; r >= 47; --r) rows.push_back(LeaderBoardFake::StageEntry(kStandard, r));
    rows.push_back(LeaderBoardFake::StageEntry(kStandard, 57));
    board->requests[0].ranked(kStandard, 100, 57, rows);
    EXPECT_FLOAT_EQ(scroll.offset, (57 - 47) * 50.0f);
    ASSERT_EQ(list.rankingDatas.size(), 22u);
    EXPECT_EQ(list.rankingDatas.front().rankingData->rank, 47);
    EXPECT_EQ(list.labels.rank, "57");

    list.Refresh(kStandard, RankingViewType::AroundMe);
    // By the sum used above, rank 500 with only row 99 loaded would give (500 - 99) * 50 = 20050,
    // far past the end of the list.
    board->requests[1].ranked(kStandard, 100, 500, {LeaderBoardFake::StageEntry(kStandard, 99)});
    EXPECT_LE(scroll.offset, 50.0f * static_cast<float>(list.datas.size() - 1)) << "the view stays on the list";
}

TEST_F(RankingBoardListTest, AnAnswerAfterTheListIsGoneIsDropped) {
    auto fake = UseFake({2});
    auto gone = std::make_unique<StageList>();
    gone->Refresh(kStandard, RankingViewType::AroundMe);
    // The answer is still pending here, so its callback has to cope with a list that no longer
    // exists. Pending at 0 shows that the answer was handed out and not held back.
    gone.reset();
    Tick(*fake, 3);
    EXPECT_EQ(fake->Pending(), 0);
}
