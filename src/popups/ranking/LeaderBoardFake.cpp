/*
 * Answers leaderboard requests with rows computed from the rank and the game mode, so the same
 * request gives the same board while the master data and the user name stay the same. A request
 * builds its rows at once and passes the finished answer to Later, which delivers it immediately
 * or queues it by frame. Tick advances the frame count and delivers what has fallen due, so
 * delayed answers depend on it being called. Install puts such a fake behind the platform manager
 * and adds an object that ticks it.
 */
#include "popups/ranking/LeaderBoardFake.h"

#include <algorithm>
#include <string>
#include <utility>

#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

// True for 3, 13 and so on up to 93, ten ranks on this board; MY_RANK, 57, is not among them.
bool IsFriend(int rank) { return rank % 10 == 3; }

UserRelationshipType RelationshipOf(int rank) {
    if (rank == LeaderBoardFake::MY_RANK) return UserRelationshipType::Me;
    return IsFriend(rank) ? UserRelationshipType::Friend : UserRelationshipType::None;
}

std::string NameOf(int rank) {
    if (rank == LeaderBoardFake::MY_RANK) {
        // The signed-in name is used if there is one; otherwise the player's row falls through to
        // "Pilot 57".
        const std::string me = GlobalPlatformManager::Instance().GameServiceUserName();
        if (!me.empty()) return me;
    }
    return "Pilot " + std::to_string(rank);
}

template <class Row> std::vector<std::string> FirstIds(const MasterData::ListPtr<Row>& rows, std::size_t count) {
    std::vector<std::string> ids;
    if (!rows) return ids;
    for (const Row& row : *rows) {
        if (ids.size() >= count) break;
        // Rows with key 0 or without an id are passed over and don't count, so the result may be
        // shorter than count.
        if (row.Key() != 0 && row.Id()) ids.push_back(*row.Id());
    }
    return ids;
}

// Ranks first..last of a board of ENTRY_COUNT, clipped to it.
template <class Entry, class Key, class Make> std::vector<Entry> Ranks(const Key& key, int first, int last, Make make) {
    std::vector<Entry> entries;
    // Ranks 95 to 114 give 95 to 100, ranks -5 to 15 give 1 to 15, and a range wholly outside the
    // board gives no rows.
    for (int rank = std::max(first, 1); rank <= std::min(last, LeaderBoardFake::ENTRY_COUNT); ++rank) {
        entries.push_back(make(key, rank));
    }
    return entries;
}

class FakeTicker final : public platform::Component {
public:
    // Shared ownership keeps the fake alive for as long as this component ticks it.
    std::shared_ptr<LeaderBoardFake> fake;
    void Update() override {
        if (fake) fake->Tick();
    }
};

} // namespace

LeaderBoardFake::LeaderBoardFake(std::vector<int> answerFrames) : answerFrames_(std::move(answerFrames)) {}

void LeaderBoardFake::Later(std::function<void()> answer) {
    // With the script {0, 5} the first request is answered at once, the second after five ticks,
    // the third at once again. Immediate answers use up a script entry too.
    const int frames = answerFrames_.empty() ? 0 : answerFrames_[nextScript_++ % answerFrames_.size()];
    if (frames <= 0) {
        // Runs inside the request itself, so the caller's callback is called before GetEntries
        // returns.
        answer();
        return;
    }
    // Stored as an absolute frame: asked at frame 7 with 20 to wait, the answer is due at frame
    // 27.
    pending_.push_back(Waiting{frame_ + frames, std::move(answer)});
}

void LeaderBoardFake::Tick() {
    ++frame_;
    std::vector<Waiting> due;
    // Both groups keep their request order, so answers due on the same frame arrive in the order
    // asked.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Waiting& p) { return p.due > frame_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    // Due answers leave pending_ before any of them runs. An answer may ask for more rows, which
    // adds to pending_ and would upset a loop over it; such a delayed request waits for a later
    // tick.
    pending_.erase(split, pending_.end());
    std::stable_sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) { return a.due < b.due; });
    for (Waiting& p : due) p.answer();
}

StageRankingData LeaderBoardFake::StageEntry(const StageRankingSearchData& key, int rank) {
    StageRankingData deck;
    // Falls as the rank number rises: rank 1 has level 50, rank 57 level 22 and rank 100 level 1.
    deck.userLevel = 1 + (ENTRY_COUNT - rank) / 2;
    const auto buildings = FirstIds(MasterData::BuildingList(), 12);
    const auto modules = FirstIds(MasterData::ModuleList(), 2);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        // The first eight buildings fill one array and up to four more the second.
        RankingBuildingData& slot = i < 8 ? deck.buildings[i] : deck.buildings2[i - 8];
        // Shifts the building ids by the rank so that neighbouring rows differ: with 12 ids, rank
        // 1 starts at the second and wraps round to the first in its last slot.
        slot.id = buildings[(i + static_cast<std::size_t>(rank)) % buildings.size()];
        slot.enhance = (rank + static_cast<int>(i)) % 16;
        // Slots 0, 3, 6 and 9 get the first module and slots 0, 4 and 8 the second, which leaves
        // slots with both, one or none.
        if (!modules.empty() && i % 3 == 0) slot.module1 = modules[0];
        if (modules.size() > 1 && i % 4 == 0) slot.module2 = modules[1];
    }
    const auto skills = FirstIds(MasterData::SkillList(), 3);
    for (std::size_t i = 0; i < skills.size(); ++i) deck.skills[i] = RankingSkillData{skills[i], rank % 8};
    const auto items = FirstIds(MasterData::ItemList(), 3);
    for (std::size_t i = 0; i < items.size(); ++i) deck.items[i] = RankingItemData{items[i]};
    // Gives 0 to 11 techs: rank 57 asks for 9, and rank 12 has an empty list.
    for (const std::string& id : FirstIds(MasterData::TechList(), static_cast<std::size_t>(rank % 12))) {
        deck.techs.push_back(RankingTechData{id});
    }
    // Rank 1 scores 100000 and rank 57 scores 44000. Challenge adds one offset for each of its two
    // modes, while Endless replaces the score, giving rank 57 264000.
    int score = (ENTRY_COUNT + 1 - rank) * 1000;
    if (key.gameMode == MasterGameModeType::Challenge) {
        deck.challengeModes = std::vector<RankingChallengeModeData>{{MasterChallengeType::Speed},
                                                                    {MasterChallengeType::Giant}};
        score += 2 * StageRankingData::CHALLENGE_MODE_SCORE_OFFSET;
    } else if (key.gameMode == MasterGameModeType::Endless) {
        score = (ENTRY_COUNT + 1 - rank) * 6000;
    }
    // The deck is packed and read back instead of being returned directly, so a row shows what
    // survives the integer form. Name, relationship, score and rank travel beside it.
    const std::vector<std::int32_t> details = deck.SerializeDetailForSteam();
    return StageRankingData::DeserializeFromSteam("user_" + std::to_string(rank), NameOf(rank), RelationshipOf(rank),
                                                  score, rank, &details);
}

TotalRankingData LeaderBoardFake::TotalEntry(const TotalRankingSearchData& key, int rank) {
    TotalRankingData totals;
    totals.userLevel = 1 + (ENTRY_COUNT - rank) / 2;
    // Rank 57 gets 44 * 3 = 132 stars and 44 / 4 = 11 medals; the remainders below vary the
    // trophies from row to row, down to none.
    totals.star = (ENTRY_COUNT + 1 - rank) * 3;
    totals.medal = (ENTRY_COUNT + 1 - rank) / 4;
    totals.trophyBronze = rank % 7;
    totals.trophySilver = rank % 5;
    totals.trophyGold = rank % 3;
    totals.trophyPlatinum = rank % 2;
    totals.trophyDiamond = rank == 1 ? 1 : 0;
    const int score = key.gameMode == MasterGameModeType::Endless ? (ENTRY_COUNT + 1 - rank) * 60000
                                                                   : (ENTRY_COUNT + 1 - rank) * 25000;
    const std::vector<std::int32_t> details = totals.SerializeDetailForSteam();
    return TotalRankingData::DeserializeFromSteam("user_" + std::to_string(rank), NameOf(rank), RelationshipOf(rank),
                                                  score, rank, &details);
}

void LeaderBoardFake::GetEntries(const StageRankingSearchData& key, int start, int count, StageEntries onResult) {
    asked_.push_back({start, count});
    // The last rank is inclusive: start 1 and count 20 give ranks 1 to 20. A start past 100 gives
    // no rows, yet the answer still reports a total of 100.
    auto entries = Ranks<StageRankingData>(key, start, start + count - 1, &StageEntry);
    // Key, rows and callback are held by value because the caller's arguments may be gone by the
    // time the answer runs.
    Later([key, entries = std::move(entries), onResult = std::move(onResult)] {
        if (onResult) onResult(key, ENTRY_COUNT, entries);
    });
}

void LeaderBoardFake::GetEntries(const TotalRankingSearchData& key, int start, int count, TotalEntries onResult) {
    asked_.push_back({start, count});
    auto entries = Ranks<TotalRankingData>(key, start, start + count - 1, &TotalEntry);
    Later([key, entries = std::move(entries), onResult = std::move(onResult)] {
        if (onResult) onResult(key, ENTRY_COUNT, entries);
    });
}

void LeaderBoardFake::GetEntriesAroundMe(const StageRankingSearchData& key, int prev, int next,
                                         StageRankedEntries onResult) {
    asked_.push_back({0, 0});
    // prev is an offset and is negative for ranks above the player: -10 and 10 give ranks 47 to
    // 67, while 0 and 0 give the player's row alone.
    auto entries = Ranks<StageRankingData>(key, MY_RANK + prev, MY_RANK + next, &StageEntry);
    Later([key, entries = std::move(entries), onResult = std::move(onResult)] {
        if (onResult) onResult(key, ENTRY_COUNT, MY_RANK, entries);
    });
}

void LeaderBoardFake::GetEntriesAroundMe(const TotalRankingSearchData& key, int prev, int next,
                                         TotalRankedEntries onResult) {
    asked_.push_back({0, 0});
    auto entries = Ranks<TotalRankingData>(key, MY_RANK + prev, MY_RANK + next, &TotalEntry);
    Later([key, entries = std::move(entries), onResult = std::move(onResult)] {
        if (onResult) onResult(key, ENTRY_COUNT, MY_RANK, entries);
    });
}

void LeaderBoardFake::GetEntriesFriends(const StageRankingSearchData& key, StageRankedEntries onResult) {
    asked_.push_back({0, 0});
    std::vector<StageRankingData> entries;
    // Gives eleven rows in rank order, ten friends and the player. Ranks stay those of the whole
    // board, and so does the reported total.
    for (int rank = 1; rank <= ENTRY_COUNT; ++rank) {
        if (IsFriend(rank) || rank == MY_RANK) entries.push_back(StageEntry(key, rank));
    }
    Later([key, entries = std::move(entries), onResult = std::move(onResult)] {
        if (onResult) onResult(key, ENTRY_COUNT, MY_RANK, entries);
    });
}

void LeaderBoardFake::GetEntriesFriends(const TotalRankingSearchData& key, TotalRankedEntries onResult) {
    asked_.push_back({0, 0});
    std::vector<TotalRankingData> entries;
    for (int rank = 1; rank <= ENTRY_COUNT; ++rank) {
        if (IsFriend(rank) || rank == MY_RANK) entries.push_back(TotalEntry(key, rank));
    }
    Later([key, entries = std::move(entries), onResult = std::move(onResult)] {
        if (onResult) onResult(key, ENTRY_COUNT, MY_RANK, entries);
    });
}

void LeaderBoardFake::Install() {
    auto fake = std::make_shared<LeaderBoardFake>(std::vector<int>{20});
    GlobalPlatformManager& platform = GlobalPlatformManager::Instance();
    platform.logined = true;
    if (platform.userName.empty()) platform.userName = "Desktop Pilot";
    // Must come before the move below, which leaves the local pointer empty.
    platform.InstallLeaderBoardService(fake);
    platform::GameObject* object = platform::GameObject::Create("LeaderBoardFake");
    // Without this a scene change would destroy the ticker, and answers still waiting would not be
    // delivered.
    platform::DontDestroyOnLoad(*object);
    object->AddComponent<FakeTicker>()->fake = std::move(fake);
}
