/*
 * Checks how the player record keeps planets, stages, high scores, star rewards, expeditions and
 * operations, and what a battle costs and pays into the season pass. Tests load a record from JSON
 * or start from the fixture's own, call setters through the shared data pointer, then compare
 * result codes, fields, totals and recorded events. Refusals are often proved by copying the
 * record first and comparing it whole afterwards. A statistics fake is put into the global logger
 * during set-up, so tests can see which platform statistics a setter wrote. The battle cost tests
 * build on the same fixture with small builders of game settings.
 */
#include "playerdata/EconomyFixture.h"
#include "playerdata/UserData.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "playerdata/PartnerTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using D = MasterDifficultyType;
using M = MasterGameModeType;

// Stands in for the platform behind the logger. An integer statistic is kept as name=value in call
// order, so one vector comparison checks names, values, order and number of writes; the float
// overload keeps the name alone.
struct FakeStatistics final : LoggerPlatform {
    std::vector<std::string> written;
    bool IsUnderGDPR() const override { return false; }
    std::string Store() const override { return "None"; }
    void SetUserStat(const std::string& name, int value) override {
        written.push_back(name + "=" + std::to_string(value));
    }
    void SetUserStat(const std::string& name, float) override { written.push_back(name); }
    void StoreStats() override {}
};

class StagesTest : public EconomyTest {
protected:
    // The base set-up runs first. The sources are then read, changed in one member and set again,
    // so whatever else they hold is handed back as it was.
    void SetUp() override {
        EconomyTest::SetUp();
        GlobalLogger::Sources sources = GlobalLogger::GetSources();
        auto fake = std::make_shared<FakeStatistics>();
        // This raw pointer owns nothing. After set-up returns, the fake lives only as long as
        // something still holds the shared pointer placed in the sources.
        statistics = fake.get();
        sources.platform = fake;
        GlobalLogger::SetSources(sources);
    }

    // Filters the recorded events by type and keeps their order, so an expected list also proves
    // that an event was not sent twice.
    std::vector<std::string> EventNames(AnalyticsEventType type) const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : RecordedEvents())
            if (event.type == type) names.push_back(event.name);
        return names;
    }

    // Null until SetUp has run; the tests read and clear the written list through it.
    FakeStatistics* statistics = nullptr;
};

TEST_F(StagesTest, PlanetSettersRefuseAnUnknownPlanetOrDifficultyAndAddNothing) {
    // Wrapping each call in a lambda gives setters with different parameters one signature, so a
    // single loop runs them. The index in the failure message tells which entry failed.
    const std::vector<std::function<ResultCode(UserData&)>> unknownPlanet = {
        [](UserData& d) { return d.SetPlanetSelectedStage("n99", true, 2); },
        [](UserData& d) { return d.SetPlanetClearStage("n99", D::Easy, 1); },
        [](UserData& d) { return d.SetPlanetLandingMission("n99", 1); },
        [](UserData& d) { return d.SetPlanetStar("n99", D::Easy, 1); },
        [](UserData& d) { return d.SetPlanetMedal("n99", 1); },
        [](UserData& d) { return d.SetPlanetTrophyNotice("n99", TrophyType::Gold); },
        [](UserData& d) { return d.GetPlanetHardClearReward("n99"); },
        [](UserData& d) { return d.ClearPlanetCompleteNotice("n99"); },
        [](UserData& d) { return d.ClearPlanetWildAndChallengeNotice("n99"); },
        [](UserData& d) {
            // Starting at 7 proves that the call itself writes -1. If it left the index alone, the
            // lambda would return Success and the NotFoundPlanet expectation would fail.
            int index = 7;
            const ResultCode code = d.FindOrAddPlanetInfo("n99", index);
            return index == -1 ? code : ResultCode::Success;
        },
    };
    // A full copy taken before the first refusal; it is compared only after all the calls below,
    // so any of them that added a record would show.
    const UserData before = *data;
    for (std::size_t i = 0; i < unknownPlanet.size(); ++i)
        EXPECT_EQ(unknownPlanet[i](*data), ResultCode::NotFoundPlanet) << "setter " << i;
    // Reading an unknown planet gives a default record carrying just the asked id. This read too
    // must add nothing, as the comparison with the copy comes later.
    EXPECT_EQ(data->GetPlanetInfo("n99"), UserData::PlanetInfo{"n99"});

    // n02 is a known planet, so these refusals come from the difficulty alone. The value 4 is the
    // first one past Hard, which is 3.
    for (D bad : {D::None, static_cast<D>(4)}) {
        EXPECT_EQ(data->SetPlanetClearStage("n02", bad, 3), ResultCode::InvalidArgument);
        EXPECT_EQ(data->SetPlanetStar("n02", bad, 3), ResultCode::InvalidArgument);
    }
    EXPECT_EQ(*data, before) << "a refused setter leaves no new record behind";
    EXPECT_TRUE(statistics->written.empty());
}

// Each row ties a difficulty to the clear field and the star field it must reach, through pointers
// to members, so a setter that mixes up two difficulties fails on the field it missed.
TEST_F(StagesTest, PlanetSettersWriteTheirFieldsInOneRecord) {
    struct Case {
        D difficulty;
        std::int32_t UserData::PlanetInfo::*cleared;
        std::int32_t UserData::PlanetInfo::*stars;
    };
    const Case cases[] = {{D::Easy, &UserData::PlanetInfo::ec, &UserData::PlanetInfo::es},
                          {D::Normal, &UserData::PlanetInfo::nc, &UserData::PlanetInfo::ns},
                          {D::Hard, &UserData::PlanetInfo::hc, &UserData::PlanetInfo::hs}};
    // The rows use 2, 3 and 4 for clears and 12, 13 and 14 for stars. No two fields share a value,
    // so a swapped write cannot pass by chance.
    int value = 1;
    for (const Case& c : cases) {
        ++value;
        EXPECT_EQ(data->SetPlanetClearStage("n02", c.difficulty, value), ResultCode::Success);
        EXPECT_EQ(data->SetPlanetStar("n02", c.difficulty, value + 10), ResultCode::Success);
        EXPECT_EQ(data->GetPlanetInfo("n02").*c.cleared, value);
        EXPECT_EQ(data->GetPlanetInfo("n02").*c.stars, value + 10);
    }
    EXPECT_EQ(data->SetPlanetSelectedStage("n02", true, 2), ResultCode::Success);
    EXPECT_EQ(data->SetPlanetLandingMission("n02", 4), ResultCode::Success);
    int index = -1;
    EXPECT_EQ(data->FindOrAddPlanetInfo("n02", index), ResultCode::Success);
    // The reference into the list holds because nothing after this line adds a planet record.
    const UserData::PlanetInfo& planet = data->PlanetInfos()[static_cast<std::size_t>(index)];
    // Eight setter calls on n02 must end in a single record: the first creates it and the others
    // find it again.
    EXPECT_EQ(std::count_if(data->PlanetInfos().begin(), data->PlanetInfos().end(),
                            [](const UserData::PlanetInfo& p) { return p.id == "n02"; }),
              1);
    EXPECT_EQ(planet.ss, 2);
    EXPECT_TRUE(planet.sp);
    EXPECT_EQ(planet.lm, 4);
    // The total adds the stars of the three difficulties: 12 + 13 + 14 = 39.
    EXPECT_EQ(data->TotalStarCount(), 12 + 13 + 14);
}

TEST_F(StagesTest, StarsAreRecountedOnlyOnAChangeAndMedalStatisticsAlwaysWritten) {
    // The stored totals of 99 disagree on purpose with the planet, which has 1 star and 4 medals.
    // A total that still reads 99 was not recounted.
    SetRecord(R"({"starCount":99,"medalCount":99,"planetInfos":[{"id":"n01","es":1,"mc":4,"nt":2}]})");
    EXPECT_EQ(data->SetPlanetStar("n01", D::Easy, 1), ResultCode::Success);
    EXPECT_EQ(data->TotalStarCount(), 99) << "the stored value: no recount";
    // Normal goes from 0 to 2, which is a change, so the total is rebuilt from the records: 1 Easy
    // star + 2 Normal stars = 3.
    EXPECT_EQ(data->SetPlanetStar("n01", D::Normal, 2), ResultCode::Success);
    EXPECT_EQ(data->TotalStarCount(), 3);

    // The medal count is already 4, so the total keeps its stored 99, yet the statistic is still
    // sent. The next call, with 6, both recounts and sends.
    EXPECT_EQ(data->SetPlanetMedal("n01", 4), ResultCode::Success);
    EXPECT_EQ(data->TotalMedalCount(), 99);
    EXPECT_EQ(data->SetPlanetMedal("n01", 6), ResultCode::Success);
    EXPECT_EQ(data->TotalMedalCount(), 6);
    EXPECT_EQ(statistics->written, (std::vector<std::string>{"stat_n01_medal=4", "stat_n01_medal=6"}));

    // Emptied so that the checks below see the trophy statistic alone.
    statistics->written.clear();
    // The loaded nt of 2 is Silver. Unlike the medal setter, this one answers a repeated value
    // with AlreadyHaveOrSet and sends no statistic.
    EXPECT_EQ(data->SetPlanetTrophyNotice("n01", TrophyType::Silver), ResultCode::AlreadyHaveOrSet);
    EXPECT_TRUE(statistics->written.empty());
    EXPECT_EQ(data->SetPlanetTrophyNotice("n01", TrophyType::Gold), ResultCode::Success);
    EXPECT_EQ(data->GetPlanetInfo("n01").nt, TrophyType::Gold);
    EXPECT_EQ(statistics->written, std::vector<std::string>{"stat_n01_trophy=3"});
    // n02 has no record, and None equals the default of a missing one, so the call counts as a
    // repeat. The size check below shows that no record was made for it.
    EXPECT_EQ(data->SetPlanetTrophyNotice("n02", TrophyType::None), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(data->PlanetInfos().size(), 1u);
}

// Each notice has its own state: clearing the complete notice does not use up the wild and
// challenge one, whose first clear still succeeds.
TEST_F(StagesTest, NoticesAreShownOnce) {
    EXPECT_EQ(data->ClearPlanetCompleteNotice("n01"), ResultCode::Success);
    EXPECT_EQ(data->ClearPlanetCompleteNotice("n01"), ResultCode::AlreadyHaveOrSet);
    // Two calls were made but one event is expected, so the refused second call must not report
    // the level again.
    EXPECT_EQ(EventNames(AnalyticsEventType::LevelComplete), std::vector<std::string>{"n01"});
    EXPECT_EQ(data->ClearPlanetWildAndChallengeNotice("n01"), ResultCode::Success);
    EXPECT_EQ(data->ClearPlanetWildAndChallengeNotice("n01"), ResultCode::AlreadyHaveOrSet);
    EXPECT_TRUE(data->GetPlanetInfo("n01").nm);
    EXPECT_TRUE(data->GetPlanetInfo("n01").nw);
}

TEST_F(StagesTest, ThePlanetClearRewardIsTakenOnceAfterEveryNormalClear) {
    // n01: 18 stages; its clear rewards are 100 D-stones and a skin (not kept by the grant).
    SetRecord(R"({"dStone":5,"planetInfos":[{"id":"n01","nc":17}]})");
    EXPECT_EQ(data->GetPlanetHardClearReward("n01"), ResultCode::NeedUnlock);
    EXPECT_EQ(data->DStone(), 5);
    // Raising the clear count to 18 is all that is needed to open the reward; the grant then takes
    // the stones from 5 to 105.
    EXPECT_EQ(data->SetPlanetClearStage("n01", D::Normal, 18), ResultCode::Success);
    EXPECT_EQ(data->GetPlanetHardClearReward("n01"), ResultCode::Success);
    EXPECT_EQ(data->DStone(), 105);
    EXPECT_TRUE(data->GetPlanetInfo("n01").cr);
    // The cr flag set by the first grant blocks a second one. The balance stays at 105, and the
    // event list below holds one grant for the three attempts.
    EXPECT_EQ(data->GetPlanetHardClearReward("n01"), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(data->DStone(), 105);
    EXPECT_EQ(CurrencyEvents(), std::vector<std::string>{"get dstone 100 clear_reward"});
}

// Refusals come first, against an untouched copy, then the writes. Keep that order: the comparison
// with the copy works only while nothing has been stored.
TEST_F(StagesTest, StageRecordsAndTheirRefusals) {
    const UserData before = *data;
    EXPECT_EQ(data->SetStageCleared("n01", false, 9, D::Easy), ResultCode::NotFoundStage);
    EXPECT_EQ(data->SetStageLandingMissionCleared("n01", true, 99), ResultCode::NotFoundStage);
    EXPECT_EQ(data->SetStageChallengeModeMedal("n09", false, 1, 2), ResultCode::NotFoundStage);
    EXPECT_EQ(data->SetHighScoreInfo("n01", false, 9, M::Standard, D::Easy, 10, {}),
              ResultCode::NotFoundStage);
    EXPECT_EQ(data->SetStageRewardScore("n01", false, 9, D::Easy, 10), ResultCode::NotFoundStage);
    // Stage 2 exists, so only the difficulty can be the reason for these two refusals.
    EXPECT_EQ(data->SetStageCleared("n01", false, 2, D::None), ResultCode::InvalidArgument);
    EXPECT_EQ(data->SetStageCleared("n01", false, 2, static_cast<D>(4)), ResultCode::InvalidArgument);
    // Any start value other than -1 works here; it shows that a failed search resets the index and
    // does not leave an old position behind.
    int index = 5;
    EXPECT_EQ(data->FindOrAddStageInfo("n01", false, 9, index), ResultCode::NotFoundStage);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(*data, before);

    // Repeating the same difficulty is refused as already set, but another difficulty of the same
    // stage is a separate flag and still succeeds, in either order.
    EXPECT_EQ(data->SetStageCleared("n01", false, 2, D::Hard), ResultCode::Success);
    EXPECT_EQ(data->SetStageCleared("n01", false, 2, D::Hard), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(data->SetStageCleared("n01", false, 2, D::Easy), ResultCode::Success);
    EXPECT_EQ(data->SetStageLandingMissionCleared("n01", false, 2), ResultCode::Success);
    EXPECT_EQ(data->SetStageLandingMissionCleared("n01", false, 2), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(data->SetStageChallengeModeMedal("n01", false, 2, 2), ResultCode::Success);
    EXPECT_EQ(data->SetStageCleared("n01", true, 1, D::Normal), ResultCode::Success);
    EXPECT_EQ(data->SetStageCleared("n02", false, 1, D::Normal), ResultCode::Success);

    // The first three booleans after the stage number are the Easy, Normal and Hard clears, here
    // true, false, true because Normal was never set for this stage. The landing mission flag and
    // the medal value 2 follow.
    EXPECT_EQ(data->GetStageInfo("n01", false, 2),
              (UserData::StageInfo{"n01", false, 2, true, false, true, true, 2}));
    // Stage 3 has no record, so the answer is its key with default values. The count of three
    // below shows that reading did not store it.
    EXPECT_EQ(data->GetStageInfo("n01", false, 3), (UserData::StageInfo{"n01", false, 3}));
    // Two records belong to n01: ordinary stage 2 and special stage 1. The third in the full list
    // is the one of n02.
    EXPECT_EQ(data->GetStageInfos("n01").size(), 2u);
    EXPECT_EQ(data->StageInfos().size(), 3u);
    EXPECT_EQ(data->FindOrAddStageInfo("n01", true, 1, index), ResultCode::Success);
    // Records stay in the order they were first written: ordinary stage 2 is at 0, special stage 1
    // at 1, and the stage of n02 at 2.
    EXPECT_EQ(index, 1);
}

// Stage and star records are found through an index of their lists: it must give what a walk of the list
// gives (the first of duplicates a file may hold) after loads, copies and records added or rewritten.
TEST_F(StagesTest, StageAndStarLookupsFollowTheListsThroughLoadsCopiesAndAdditions) {
    // Both lists hold the same key twice with different values, 1 and 7 for the medal and 10 and
    // 99 for the score, so a lookup reveals which duplicate it took.
    SetRecord(R"({"stageInfos":[{"id":"n01","sp":false,"no":2,"cm":1},{"id":"n01","sp":false,"no":2,"cm":7}],
                  "stageRewardInfos":[{"id":"n01","sp":false,"no":2,"df":1,"sc":10},
                                      {"id":"n01","sp":false,"no":2,"df":1,"sc":99}]})");
    EXPECT_EQ(data->GetStageInfo("n01", false, 2).cm, 1);
    EXPECT_EQ(data->GetStageRewardInfo("n01", false, 2, D::Easy).sc, 10);
    // A write must land on the same record a read finds, the first duplicate.
    EXPECT_EQ(data->SetStageChallengeModeMedal("n01", false, 2, 3), ResultCode::Success);
    EXPECT_EQ(data->StageInfos()[0].cm, 3);
    EXPECT_EQ(data->StageInfos()[1].cm, 7) << "the later duplicate is left alone";

    // Records added one by one, the lists growing past their storage, each found where it went.
    for (int number : {1, 3, 4, 5}) {
        // Ordinary and special stages share numbers, so the special flag must be part of the key.
        // Four numbers times two flags add eight records to the two loaded ones, which gives the
        // ten checked below.
        for (bool special : {false, true}) EXPECT_EQ(data->SetStageCleared("n01", special, number, D::Easy), ResultCode::Success);
    }
    // The score is the number of the difficulty, so Easy, Normal and Hard must read back as 1, 2
    // and 3, and a mixed-up key shows at once.
    for (D difficulty : {D::Easy, D::Normal, D::Hard})
        EXPECT_EQ(data->SetStageRewardScore("n01", false, 3, difficulty, static_cast<int>(difficulty)),
                  ResultCode::Success);
    EXPECT_TRUE(data->GetStageInfo("n01", true, 1).ec);
    EXPECT_TRUE(data->GetStageInfo("n01", false, 3).ec);
    EXPECT_TRUE(data->GetStageInfo("n01", true, 5).ec);
    EXPECT_FALSE(data->GetStageInfo("n01", true, 2).ec);
    EXPECT_EQ(data->StageInfos().size(), 10u);
    EXPECT_EQ(data->GetStageRewardInfo("n01", false, 3, D::Hard).sc, 3);
    int index = -1;
    EXPECT_EQ(data->FindOrAddStageRewardInfo("n01", false, 3, D::Normal, index), ResultCode::Success);
    EXPECT_EQ(data->StageRewardInfos().at(static_cast<std::size_t>(index)).sc, 2);

    // A copy and the record copied over another one each answer from their own lists.
    UserData copy = *data;
    // The change is made in the copy only. A lookup that still pointed into the original's list
    // would either miss it or set the flag there as well.
    EXPECT_EQ(copy.SetStageLandingMissionCleared("n01", false, 3), ResultCode::Success);
    EXPECT_TRUE(copy.GetStageInfo("n01", false, 3).lm);
    EXPECT_FALSE(data->GetStageInfo("n01", false, 3).lm);
    UserData other;
    // This lookup on the empty record comes before the assignment on purpose: anything it
    // remembers about the empty list must not outlive the copying below.
    EXPECT_FALSE(other.GetStageInfo("n01", false, 3).ec);
    other = copy;
    EXPECT_TRUE(other.GetStageInfo("n01", false, 3).lm);
    EXPECT_EQ(other.GetStageRewardInfo("n01", false, 3, D::Easy).sc, 1);
}

// Covers how scores are stored and how each mode adds them up: Standard and Endless sum the score
// records, while Challenge is worked out from the planet records.
TEST_F(StagesTest, HighScoresAndTheirLeaderboardTotals) {
    using C = MasterChallengeType;
    int index = -1;
    EXPECT_EQ(data->FindOrAddHighScoreInfo("n01", false, 2, M::Challenge, D::Hard, {C::Speed}, index),
              ResultCode::Success);
    EXPECT_EQ(data->HighScoreInfos()[0].cm, std::vector<C>{C::Speed})
        << "a new record takes the list at once";
    // The second score, 300, is lower than the first, 500, and still replaces it. Keeping the best
    // score is therefore left to the caller.
    EXPECT_EQ(data->SetHighScoreInfo("n01", false, 2, M::Standard, D::Normal, 500, {}), ResultCode::Success);
    EXPECT_EQ(data->SetHighScoreInfo("n01", false, 2, M::Standard, D::Normal, 300, {C::Heavy}),
              ResultCode::Success);
    EXPECT_EQ(data->GetHighScoreInfo("n01", false, 2, M::Standard, D::Normal).sc, 300) << "written as given";
    // Here the stage number comes before the special flag, the reverse of StageInfo, so take care
    // when writing these initializers.
    EXPECT_EQ(data->GetHighScoreInfo("n01", false, 3, M::Standard, D::Normal),
              (UserData::HighScoreInfo{"n01", 3, false, M::Standard, D::Normal, {}, 0}));
    EXPECT_EQ(data->SetHighScoreInfo("n01", true, 1, M::Standard, D::Normal, 200, {}), ResultCode::Success);
    EXPECT_EQ(data->SetHighScoreInfo("n01", true, 1, M::Standard, D::Easy, 50, {}), ResultCode::Success);
    // Normal adds 300 for the ordinary stage and 200 for the special one. The Easy score of 50 is
    // totalled apart, and a mode without scores gives 0.
    EXPECT_EQ(data->GetTotalHighScore(M::Standard, D::Normal), 500);
    EXPECT_EQ(data->GetTotalHighScore(M::Standard, D::Easy), 50);
    EXPECT_EQ(data->GetTotalHighScore(M::Expedition, D::Normal), 0);

    EXPECT_EQ(data->SetHighScoreInfo("n01", false, 2, M::Endless, D::Normal, 123'000, {}),
              ResultCode::Success);
    EXPECT_EQ(data->SetHighScoreInfo("n02", false, 1, M::Endless, D::Normal, 456, {}), ResultCode::Success);
    // The raw Endless total is 123,000 + 456 = 123,456. Two of the stores get it in whole
    // thousands, cut down to 123; the others get it in full.
    const std::pair<StoreType, int> endless[] = {{StoreType::None, 123'456},
                                                 {StoreType::GooglePlayStore, 123},
                                                 {StoreType::PortalStore, 123},
                                                 {StoreType::AppleAppStore, 123'456},
                                                 {StoreType::Steam, 123'456}};
    for (const auto& [store, total] : endless) {
        // The store is set on a shared instance, so the last value, Steam, stays in force for the
        // rest of the test.
        GlobalPlatformManager::Instance().store = store;
        EXPECT_EQ(data->GetTotalHighScore(M::Endless, D::Normal), total) << static_cast<int>(store);
    }

    // Loading this record drops the scores written above. The Challenge total must come from the
    // planet fields, and it is the same whichever difficulty is asked for, even None.
    SetRecord(R"({"planetInfos":[{"id":"n01","mc":7,"hc":2},{"id":"n02","mc":1}]})");
    for (D difficulty : {D::None, D::Easy, D::Hard})
        EXPECT_EQ(data->GetTotalHighScore(M::Challenge, difficulty), 600);
}

TEST_F(StagesTest, StarRecordsAndTheStarsOfAStage) {
    // n01 stage 2: StarScore 480 (stars at 160, 320 and 480).
    const MasterStage stage = *MasterData::FindStage("n01", 2, false);
    // A score equal to the last threshold already earns it, so 480 gives three stars. The Hard
    // score of 200 lies between 160 and 320 and gives one.
    EXPECT_EQ(data->SetStageRewardScore("n01", false, 2, D::Easy, 480), ResultCode::Success);
    EXPECT_EQ(data->SetStageRewardScore("n01", false, 2, D::Hard, 200), ResultCode::Success);
    // Normal gets no score at all, only the mark that its reward was received, and that alone
    // counts as three stars in the total below.
    EXPECT_EQ(data->SetStageRewardReceived("n01", false, 2, D::Normal), ResultCode::Success);
    EXPECT_EQ(data->SetStageRewardReceived("n01", false, 2, D::Normal), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(data->SetStageRewardScore("n01", true, 1, D::Easy, 3300), ResultCode::Success);
    EXPECT_EQ(data->GetStageRewardInfo("n01", false, 2, D::Hard).sc, 200);
    EXPECT_EQ(data->GetStageRewardInfo("n01", false, 3, D::Hard),
              (UserData::StageRewardInfo{"n01", 3, false, D::Hard}));
    // Easy 3, Normal 3 and Hard 1 make 7. The 3300 recorded for special stage 1 belongs to another
    // key and must not be added.
    EXPECT_EQ(data->GetStageTotalStar("n01", false, 2, stage), 3 + 3 + 1);
    // A stage without master data gives no stars, although the same records are there, and even
    // the received mark earns nothing.
    EXPECT_EQ(data->GetStageTotalStar("n01", false, 2, MasterStage{}), 0);
    int index = -1;
    EXPECT_EQ(data->FindOrAddStageRewardInfo("n01", false, 2, D::Normal, index), ResultCode::Success);
    // Position 2 follows the order of first writes, Easy, Hard, Normal, and not the order of the
    // difficulties.
    EXPECT_EQ(index, 2);
}

TEST_F(StagesTest, ExpeditionsOperationsAndChapters) {
    using O = MasterOperationContentsType;
    int index = 3;
    EXPECT_EQ(data->FindOrAddExpeditionInfo(7, index), ResultCode::NotFoundExpedition);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(data->SetExpeditionSelectedLevel(7, 1), ResultCode::NotFoundExpedition);
    // The first setter creates the record for expedition 2 and the second fills another field of
    // it, giving id 2, level 3 and clear number 2.
    EXPECT_EQ(data->SetExpeditionSelectedLevel(2, 3), ResultCode::Success);
    EXPECT_EQ(data->SetExpeditionClearNumber(2, 2), ResultCode::Success);
    EXPECT_EQ(data->GetExpeditionInfo(2), (UserData::ExpeditionInfo{2, 3, 2}));
    // Expedition 1 is known but has no record: the read returns defaults, and the list still holds
    // one entry afterwards.
    EXPECT_EQ(data->GetExpeditionInfo(1), (UserData::ExpeditionInfo{1, 0, 0}));
    EXPECT_EQ(data->ExpeditionInfos().size(), 1u);

    EXPECT_EQ(data->SetOperationSelectedLevel(O::TrojanHorse, 2), ResultCode::Success);
    EXPECT_EQ(data->SetOperationClearNumber(O::TrojanHorse, 1), ResultCode::Success);
    EXPECT_EQ(data->FindOrAddOperationInfo(static_cast<O>(9), index), ResultCode::Success) << "not checked";
    // TrojanHorse took position 0 through the setters above, so the unchecked type is stored right
    // after it.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(data->GetOperationInfo(O::TrojanHorse), (UserData::OperationInfo{O::TrojanHorse, 2, 1}));
    EXPECT_EQ(data->GetOperationInfo(O::DeepExpedition), (UserData::OperationInfo{O::DeepExpedition, 0, 0}));

    using P = MasterPlayContentsType;
    EXPECT_EQ(data->GetPlayContentsInfo(P::Sub), (UserData::PlayContentsInfo{P::Sub, 0}));
    EXPECT_EQ(data->SetPlayContentsPlanetIndex(P::Sub, 2), ResultCode::Success);
    // The second call overwrites the first, so one record with index 1 remains.
    EXPECT_EQ(data->SetPlayContentsPlanetIndex(P::Sub, 1), ResultCode::Success);
    EXPECT_EQ(data->PlayContentsInfos(), (std::vector<UserData::PlayContentsInfo>{{P::Sub, 1}}));
}

TEST_F(StagesTest, TodaysOperationTurnsOverAtLocalMidnightAndPlaysAreCountedPerDay) {
    using O = MasterOperationContentsType;
    // 2024-01-02 is day 19,724 since 1970: 19,724 % 3 = 2, so the third operation.
    SetLocalTime(2024, 1, 2, 23, 59, 59);
    EXPECT_EQ(UserData::GetTodayOperation(), O::TrojanHorse);
    SetLocalTime(2024, 1, 3, 0, 0, 0);
    EXPECT_EQ(UserData::GetTodayOperation(), O::DeepExpedition);
    SetLocalTime(2024, 1, 4);
    EXPECT_EQ(UserData::GetTodayOperation(), O::StrongholdDefense);

    // The times are read as local clock time: 08:00 and 20:00 fall on the same date and count as
    // 2. Taken as UTC and moved nine hours ahead, the second would land on January 5 and start a
    // new count.
    const std::int64_t morning = platform::Clock::ToEpochMs({2024, 1, 4, 8});
    EXPECT_EQ(data->SetOperationClearDay(morning), ResultCode::Success);
    EXPECT_EQ(data->SetOperationClearDay(morning + 12 * 3'600'000), ResultCode::Success);
    EXPECT_EQ(data->OperationClearCountToday(), 2);
    // The instant of the local midnight, 2024-01-04 00:00 nine hours ahead: 2024-01-03 15:00 UTC.
    EXPECT_EQ(data->OperationClearDay(), 133'487'676'000'000'000);
    EXPECT_EQ(data->OperationClearDay(),
              PartnerTime::FileTimeFromUtcMs(platform::Clock::ToEpochMs({2024, 1, 3, 15})));
    // A day later the stored day no longer matches, so the count starts again at 1 and does not go
    // on to 3.
    EXPECT_EQ(data->SetOperationClearDay(morning + 24 * 3'600'000), ResultCode::Success);
    EXPECT_EQ(data->OperationClearCountToday(), 1);
}

TEST_F(StagesTest, LockedContentsTellThePlayerWhatUnlocksThem) {
    using C = UserData::ContentsType;
    // None asks for nothing, so it passes without a message even before anything has been
    // unlocked.
    EXPECT_TRUE(data->CheckUnlockContents(C::None));
    EXPECT_TRUE(ui->calls.empty());
    data->SetUnlockContents(C::Skill | C::Lab);
    EXPECT_TRUE(data->IsUnlockedContents(C::Skill | C::Lab));
    EXPECT_FALSE(data->IsUnlockedContents(C::Skill | C::Module)) << "every bit of the mask";
    EXPECT_TRUE(data->CheckUnlockContents(C::Lab));
    EXPECT_FALSE(data->CheckUnlockContents(C::Module));
    // Only the refused Module check may speak to the player: one message and one sound. The
    // successful Lab check adds no call.
    ASSERT_EQ(ui->calls.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and leaves the rest of the message open.
    EXPECT_EQ(ui->calls[0].rfind("message locked_content ", 0), 0u) << ui->calls[0];
    EXPECT_EQ(ui->calls[1], "sound ui/sfx_warning");
}

// Builders for the settings of each kind of battle. They return values, so a test can spoil one
// field of its own setting to reach a single refusal.
class BattleCostTest : public StagesTest {
protected:
    // The default is stage 2 because stage 1 of n01 is a tutorial and costs nothing, which would
    // hide every price.
    static GameSetting Stage(M mode, int number = 2) {
        GameSetting setting;
        setting.playContents = MasterPlayContentsType::Main;
        setting.gameMode = mode;
        setting.masterStage = *MasterData::FindStage("n01", number, false);
        return setting;
    }
    static GameSetting Expedition() {
        GameSetting setting;
        setting.playContents = MasterPlayContentsType::Expedition;
        setting.gameMode = M::Expedition;
        setting.masterExpedition = MasterData::ExpeditionList()->front();  // GoldCost 400
        return setting;
    }
    static GameSetting Operation() {
        GameSetting setting;
        setting.playContents = MasterPlayContentsType::Operation;
        // The mode has to agree with the type of the operation data set below; the check refuses a
        // mismatch as an invalid argument.
        setting.gameMode = M::DeepExpedition;
        setting.masterOperation = MasterData::DeepExpeditionList()->front();
        return setting;
    }
    static std::vector<MasterBooster> Boosters(std::initializer_list<MasterBoosterType> types) {
        std::vector<MasterBooster> boosters;
        for (MasterBoosterType type : types) boosters.push_back(MasterData::GetBooster(type));
        return boosters;
    }
};

TEST_F(BattleCostTest, TheCostOfEachKindOfBattle) {
    // GameLife 5, GameLifeEndlessMode 10, Expedition and OperationHyperCell 1; the endless gold is half the
    // stage's RewardGold (100); boosters Resource 300, Drone 500 gold.
    using B = MasterBoosterType;
    struct Case {
        const char* label;
        GameSetting setting;
        bool mobile, premium;
        // The three numbers are lives, hyper cells and gold, in that order.
        UserData::PlayGameCost cost;
    };
    GameSetting boosted = Stage(M::Standard);
    boosted.boosters = Boosters({B::Resource, B::Drone});
    // Endless mode and a booster would normally cost lives and gold, so an all-zero result shows
    // that the tutorial rule overrides both.
    GameSetting tutorial = Stage(M::Endless, 1);
    tutorial.boosters = Boosters({B::Drone});
    GameSetting otherContents = Operation();
    otherContents.playContents = MasterPlayContentsType::Main;
    // The premium pass and the desktop both waive lives and hyper cells but never gold: the
    // expedition keeps its 400 and endless its 50. The two boosters without tickets add 300 + 500
    // = 800.
    const Case cases[] = {
        {"standard", Stage(M::Standard), true, false, {5, 0, 0}},
        {"challenge", Stage(M::Challenge), true, false, {5, 0, 0}},
        {"endless", Stage(M::Endless), true, false, {10, 0, 50}},
        {"expedition", Expedition(), true, false, {0, 1, 400}},
        {"operation", Operation(), true, false, {0, 1, 0}},
        {"an operation mode outside the operation contents", otherContents, true, false, {0, 0, 0}},
        {"standard on a desktop", Stage(M::Standard), false, false, {0, 0, 0}},
        {"expedition on a desktop", Expedition(), false, false, {0, 0, 400}},
        {"boosters without tickets", boosted, true, false, {5, 0, 800}},
        {"premium pass, standard", Stage(M::Standard), true, true, {0, 0, 0}},
        {"premium pass, endless", Stage(M::Endless), true, true, {0, 0, 50}},
        {"premium pass, expedition", Expedition(), true, true, {0, 0, 400}},
        {"a tutorial stage, boosters included", tutorial, true, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Platform and pass are set again for every row, so rows can be added or moved without
        // affecting each other.
        SetMobile(c.mobile);
        data->SetPremiumPass(c.premium);
        EXPECT_EQ(data->GetPlayGameCost(c.setting), c.cost) << c.label;
    }

    SetMobile(true);
    data->SetPremiumPass(false);
    // One Drone ticket takes 500 off the 800, leaving the 300 for Resource, which has no ticket.
    data->ModifyBoosterTicket(B::Drone, 1);
    EXPECT_EQ(data->GetPlayGameCost(boosted), (UserData::PlayGameCost{5, 0, 300}))
        << "a ticket pays the drone";
}

TEST_F(BattleCostTest, TheCheckRefusesInOrder) {
    SetMobile(true);
    GameSetting wrongKind = Operation();
    // The mode stays DeepExpedition while the data is of the TrojanHorse kind, so each is valid
    // alone and only the pair is wrong.
    wrongKind.masterOperation = MasterData::TrojanHorseList()->front();
    GameSetting emptyKind = Operation();
    // Here the kind matches the mode but the data is a default value, which must be refused as
    // well.
    emptyKind.masterOperation = MasterDeepExpedition{};
    GameSetting noExpedition = Expedition();
    noExpedition.masterExpedition = MasterExpedition{};
    GameSetting noStage = Stage(M::Endless);
    noStage.masterStage = MasterStage{};
    GameSetting noMode = Stage(M::Standard);
    noMode.gameMode = M::None;
    GameSetting largerMode = Stage(M::Standard);
    largerMode.gameMode = static_cast<M>(9);

    struct Case {
        const char* label;
        GameSetting setting;
        const char* record;
        ResultCode code;
    };
    // The hyper cell row has no gold either, so its code shows that cells are tested before gold.
    // The last two rows differ by one gold, 399 and 400, so an exact balance is enough; life 0
    // does no harm there because an expedition costs none.
    const Case cases[] = {
        {"no mode", noMode, "{}", ResultCode::InvalidArgument},
        {"no stage", noStage, "{}", ResultCode::InvalidArgument},
        {"no expedition", noExpedition, "{}", ResultCode::InvalidArgument},
        {"an operation of another kind", wrongKind, "{}", ResultCode::InvalidArgument},
        {"an operation without data", emptyKind, "{}", ResultCode::InvalidArgument},
        {"a mode past the known ones", largerMode, "{}", ResultCode::Success},
        {"a tutorial with empty wallets", Stage(M::Standard, 1), R"({"life":0,"hyperCell":0,"gold":0})",
         ResultCode::Success},
        {"one life short", Stage(M::Standard), R"({"life":4,"gold":0})", ResultCode::NotEnoughLife},
        {"no hyper cell", Expedition(), R"({"life":0,"hyperCell":0,"gold":0})",
         ResultCode::NotEnoughHyperCell},
        {"one gold short", Expedition(), R"({"hyperCell":1,"gold":399})", ResultCode::NotEnoughGold},
        {"just enough", Expedition(), R"({"life":0,"hyperCell":1,"gold":400})", ResultCode::Success},
    };
    for (const Case& c : cases) {
        SetRecord(c.record);
        EXPECT_EQ(data->CheckPlayGame(c.setting), c.code) << c.label;
    }

    SetMobile(false);
    // The record leaves out gold, although a desktop still pays 400 for an expedition, so success
    // here also leans on the gold a record has when that field is absent.
    SetRecord(R"({"hyperCell":0})");
    EXPECT_EQ(data->CheckPlayGame(Expedition()), ResultCode::Success) << "a desktop pays no hyper cells";
}

TEST_F(BattleCostTest, PlayingChargesTheCostTicketsAndSeasonPassPoints) {
    using B = MasterBoosterType;
    SetMobile(true);
    // The single ticket is of type 1, which is Resource. The Power booster has none and must be
    // paid in gold.
    SetRecord(R"({"life":30,"gold":1000,"boosterTicketInfos":[{"ty":1,"n":1}],
                  "seasonPass":{"season":1,"boardId":1,"isPremium":true}})");
    GameSetting setting = Stage(M::Endless);
    setting.boosters = Boosters({B::Resource, B::Power});
    // Events left from the set-up would otherwise mix with the two charges compared below.
    ClearEvents();
    EXPECT_EQ(data->PlayGame(setting), ResultCode::Success);
    EXPECT_EQ(data->Life(), 20);
    EXPECT_EQ(data->Gold(), 1000 - 50 - 300) << "the endless gold and the Power booster without a ticket";
    EXPECT_EQ(data->GetBoosterTicketCount(B::Resource), 0);
    // Power had no ticket, so its count must stay at 0 and not drop below it.
    EXPECT_EQ(data->GetBoosterTicketCount(B::Power), 0);
    EXPECT_EQ(data->SeasonPass().point, 10 * 2 * 2) << "10 lives x SeasonPassPointPerLife 2, doubled";
    // The endless gold and the booster gold are charged as one amount, 50 + 300 = 350, and
    // reported in one event.
    EXPECT_EQ(CurrencyEvents(), (std::vector<std::string>{"use life -10 play", "use gold -350 play"}));

    // There are enough lives but not enough gold. Since no ticket is left, the price is 50 + 300 +
    // 300 = 650, and the lives must not be taken before the gold has been checked.
    SetRecord(R"({"life":30,"gold":10})");
    const UserData poor = *data;
    EXPECT_EQ(data->PlayGame(setting), ResultCode::NotEnoughGold);
    EXPECT_EQ(*data, poor) << "a refused play charges nothing";

    SetRecord(R"({"hyperCell":3,"gold":1000,"seasonPass":{"season":1,"boardId":1}})");
    EXPECT_EQ(data->PlayGame(Operation()), ResultCode::Success);
    EXPECT_EQ(data->HyperCell(), 2);
    EXPECT_EQ(data->SeasonPass().point, 10) << "1 hyper cell x SeasonPassPointPerHyperCell 10";
}

TEST_F(BattleCostTest, SeasonPassPointsPassSeveralLevelsAndCarryTheRestOver) {
    // Board 1 asks 120, 140, 160, ... 300 points for levels 1 to 10.
    UserData::SeasonPassInfo& pass = data->SeasonPass();
    pass.season = 1;
    pass.boardId = 1;
    // The points pay for level 1 and then level 2: 300 - 120 - 140 leaves 40, which is kept
    // towards level 3.
    data->AddSeasonPassPoint(300);
    EXPECT_EQ(pass.level, 2);
    EXPECT_EQ(pass.point, 40);
    EXPECT_EQ(*pass.rewardInfos, (std::vector<UserData::SeasonPassRewardInfo>{{1, false, false}}));
    // 40 + 119 = 159 is one short of the 160 that level 3 asks. The next single point reaches it
    // exactly, which is enough to pass and leaves 0.
    data->AddSeasonPassPoint(119);
    EXPECT_EQ(pass.level, 2);
    EXPECT_EQ(pass.point, 159);
    data->AddSeasonPassPoint(1);
    EXPECT_EQ(pass.level, 3);
    EXPECT_EQ(pass.point, 0);

    pass.isPremium = true;
    // The premium pass doubles the gift to 200,000. Levels 4 to 10 take 1,680 of it, and the
    // remaining 198,320 stay as points because there is no further level to spend them on.
    data->AddSeasonPassPoint(100'000);
    EXPECT_EQ(pass.level, 10) << "the board's last level";
    EXPECT_EQ(pass.point, 200'000 - (180 + 200 + 220 + 240 + 260 + 280 + 300)) << "the points keep growing";
}

}  // namespace
