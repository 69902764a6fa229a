/*
 * Checks how the local calendar picks the attendance board and the season, and how their rewards
 * are claimed. Tests set a date and a pass or saved record, then read back result codes, balances,
 * UI calls and currency events. Two clocks are at work: the local date selects the board or
 * season, while the partner clock's day decides whether another attendance claim is allowed. Pass
 * rewards are tracked in per-level records, which a refresh creates from the pass level.
 */
#include "playerdata/EconomyFixture.h"
#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"
#include "playerdata/PartnerTime.h"

#include <gtest/gtest.h>

namespace {

using RewardInfo = UserData::SeasonPassRewardInfo;

using SeasonPassTest = EconomyTest;

TEST_F(SeasonPassTest, BoardsAndSeasonsFollowTheLocalCalendar) {
    // The bundled content has attendance boards 1 and 2 and seasons of 28 days.
    struct Case {
        int year, month, day;
        int attendanceNumber, attendanceBoard, seasonNumber;
    };
    // Both numbers are whole periods since their start day plus one: 2022-08-08 is 42 days after
    // 2022-06-27, and 42 / 21 + 1 gives attendance number 3. Dates before the start stay at 1.
    // Days 20 and 21, and season days 27 and 28, sit on both sides of a change.
    const Case cases[] = {
        {2022, 6, 1, 1, 2, 1},    // before both starts
        {2022, 6, 27, 1, 2, 1},   // the attendance start
        {2022, 7, 17, 1, 2, 1},   // day 20
        {2022, 7, 18, 2, 1, 1},   // day 21: the second board
        {2022, 8, 8, 3, 2, 1},    // day 42
        {2023, 7, 28, 19, 2, 1},  // season day 27
        {2023, 7, 29, 19, 2, 2},  // season day 28
        {2023, 8, 26, 21, 2, 3},  // season day 56
    };
    for (const Case& c : cases) {
        SetLocalTime(c.year, c.month, c.day);
        const std::string date =
            std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
        EXPECT_EQ(UserData::GetAttendanceNumber(), c.attendanceNumber) << date;
        EXPECT_EQ(UserData::GetAttendanceBoardId(), c.attendanceBoard) << date;
        EXPECT_EQ(UserData::GetSeasonPassNumber(), c.seasonNumber) << date;
        EXPECT_EQ(UserData::GetSeasonPassBoardId(), c.seasonNumber % 2 + 1) << date << ": two boards, in turn";
    }

    // One minute before the third board opens, the second is still current. The period's end is
    // the midnight at which its last day begins, not the moment the board closes: 18 July plus 20
    // days is 7 August.
    SetLocalTime(2022, 8, 7, 23, 59);
    std::int64_t start = 0;
    std::int64_t end = 0;
    UserData::GetAttendanceBoardPeriod(start, end);
    EXPECT_EQ(start, LocalDate(2022, 7, 18));
    EXPECT_EQ(end, LocalDate(2022, 8, 7));

    SetLocalTime(2022, 6, 26, 23, 59, 59);
    EXPECT_FALSE(UserData::IsAttendanceStarted());
    SetLocalTime(2022, 6, 27, 0, 0, 0);
    EXPECT_TRUE(UserData::IsAttendanceStarted());
    EXPECT_FALSE(UserData::IsSeasonPassStarted());
    SetLocalTime(2023, 7, 1, 0, 0, 0);
    EXPECT_TRUE(UserData::IsSeasonPassStarted());
}

TEST_F(SeasonPassTest, ANewRecordStartsTodaysSeasonAndAFinishedPassIsReplaced) {
    SetLocalTime(2023, 7, 10);
    EXPECT_TRUE(data->SeasonPass().IsFinished()) << "season 0 counts as finished";
    EXPECT_TRUE(data->UpdateSeasonPass());
    const UserData::SeasonPassInfo& pass = data->SeasonPass();
    EXPECT_EQ(pass.season, 1);
    EXPECT_EQ(pass.boardId, 2) << "seasons take the two boards in turn";
    // rewardInfos is optional, and this comparison holds only when it has a value and that value
    // is an empty list.
    EXPECT_EQ(pass.rewardInfos, std::vector<RewardInfo>{});
    EXPECT_EQ(pass.EndTime(), LocalDate(2023, 7, 29));
    EXPECT_FALSE(data->UpdateSeasonPass());

    SetLocalTime(2023, 7, 28, 23, 59, 59, 500);
    EXPECT_EQ(pass.RemainsTimeSeconds(), 1) << "rounded up";
    EXPECT_FALSE(pass.IsTimeOver());

    // Over, but a reward is left: the pass stays current.
    SetLocalTime(2023, 7, 30);
    // The refresh turns level 2 into an unclaimed record for level 1. Being over is not enough for
    // IsFinished while such a part is left to take.
    data->SeasonPass().level = 2;
    data->RefreshSeasonPass();
    EXPECT_TRUE(pass.IsTimeOver());
    EXPECT_FALSE(pass.IsFinished());
    EXPECT_FALSE(data->UpdateSeasonPass());

    // Every level of the board taken (free only: the pass has no premium track).
    auto& records = *data->SeasonPass().rewardInfos;
    records.clear();
    for (int level = 1; level <= 10; ++level) records.push_back(RewardInfo{level, true, false});
    // The pass level is still 2, so completeness is judged by the records against the board's ten
    // levels, not by the level reached.
    EXPECT_TRUE(pass.IsAllRewardReceived());
    data->SeasonPass().isPremium = true;
    EXPECT_FALSE(pass.IsAllRewardReceived()) << "the premium track needs its parts too";
    data->SeasonPass().isPremium = false;
    EXPECT_TRUE(data->UpdateSeasonPass());
    // 30 July is 29 days after 1 July, and 29 / 28 + 1 gives season 2. The old level and records
    // do not carry over.
    EXPECT_EQ(pass.season, 2);
    EXPECT_EQ(pass.boardId, 1);
    EXPECT_EQ(pass.level, 0);
    EXPECT_EQ(pass.rewardInfos, std::vector<RewardInfo>{});
}

TEST_F(SeasonPassTest, RewardRecordsReachBelowThePassLevelAndTellWhatIsLeft) {
    UserData::SeasonPassInfo& pass = data->SeasonPass();
    EXPECT_FALSE(pass.ExistReceivableReward()) << "no records";
    pass.level = 3;
    pass.rewardInfos = std::vector<RewardInfo>{{2, true, false}};
    data->RefreshSeasonPass();
    // The refresh keeps the existing record and appends the one missing below level 3, so the list
    // need not be sorted by level. Level 3 itself gets no record yet.
    EXPECT_EQ(*pass.rewardInfos, (std::vector<RewardInfo>{{2, true, false}, {1, false, false}}));
    EXPECT_TRUE(pass.ExistReceivableReward()) << "level 1's free part";

    (*pass.rewardInfos)[1].isFreeReceived = true;
    // Level 3 is reached but has no record, and the check goes by records, so it does not count as
    // something left.
    EXPECT_FALSE(pass.ExistReceivableReward()) << "a free pass has nothing left";
    pass.isPremium = true;
    EXPECT_TRUE(pass.ExistReceivableReward()) << "the premium parts are open";
    pass.rewardInfos = std::vector<RewardInfo>{{4, false, false}};
    EXPECT_FALSE(pass.ExistReceivableReward()) << "level 4 is not reached";
}

// Loads two boards of different length, so that measuring a pass against the wrong one changes the
// answer. The period stays at 28 days, which keeps the season dates used above.
class SeasonPassBoardsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        LoadSnippet(R"(
            MobileSetting: { SeasonPassPeriod: 28 },
            SeasonPass: [{ Id: 1, Level: 1, Point: 10 }, { Id: 1, Level: 2, Point: 10 },
                         { Id: 2, Level: 1, Point: 10 }, { Id: 2, Level: 2, Point: 10 }, { Id: 2, Level: 3, Point: 10 }]
        )");
    }
};

TEST_F(SeasonPassBoardsTest, APassIsMeasuredAgainstItsOwnBoardNotTodays) {
    // Season 2 played board 1 (two levels); season 3 plays board 2 (three levels).
    SetLocalTime(2023, 8, 27);
    ASSERT_EQ(UserData::GetSeasonPassNumber(), 3);
    ASSERT_EQ(UserData::GetSeasonPassBoardId(), 2);
    UserData::SeasonPassInfo& pass = data->SeasonPass();
    // An old pass with both of its levels taken. Measured against today's board it would still
    // miss level 3, and UpdateSeasonPass would leave it in place.
    pass.season = 2;
    pass.boardId = 1;
    pass.level = 2;
    pass.rewardInfos = std::vector<RewardInfo>{{1, true, false}, {2, true, false}};

    EXPECT_TRUE(pass.IsAllRewardReceived());
    EXPECT_TRUE(data->UpdateSeasonPass()) << "a pass with every reward taken gives way to the new season";
    EXPECT_EQ(pass.season, 3);
    EXPECT_EQ(pass.boardId, 2);
}

}  // namespace

// Puts the player on attendance board 1 with a store present, since a claim without one fails.
// NextPartnerDay moves only the partner clock, so days can pass for claiming while the local date,
// and with it the board, stays the same.
class AttendanceTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        SetStore(true);
        SetLocalTime(2022, 7, 18);  // board number 2, which plays board 1
    }

    void NextPartnerDay(int days = 1) {
        partnerClock->dayTask += days * 86'400;
        partnerClock->serverTime += days * 86'400;
    }
};

TEST_F(AttendanceTest, EachPartnerDayTakesTheNextDayOfTheBoard) {
    // Board 1 (21 days) opens with Gold 300, Parts 50, Core 5, ItemCard 1, Gold 600, ModuleCard 1, DStone 30.
    const int gold = data->Gold();
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::Success);
    EXPECT_EQ(data->Gold(), gold + 300);
    // The record keeps the number of the board claimed from. The index is zero-based: 1 means that
    // day 1 is taken and day 2 comes next.
    EXPECT_EQ(data->AttendanceNumber(), 2);
    EXPECT_EQ(data->NextAttendanceIndex(), 1);
    EXPECT_EQ(data->LastAttendanceTimestamp(), partnerClock->dayTask);
    EXPECT_EQ(CurrencyEvents().back(), "get gold 300 attendance");

    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::AlreadyHaveOrSet) << "once per partner day";
    EXPECT_EQ(data->Gold(), gold + 300);

    NextPartnerDay(3);
    const int parts = data->Parts();
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::Success) << "missed days skip no reward";
    EXPECT_EQ(data->Parts(), parts + 50);
    EXPECT_EQ(data->NextAttendanceIndex(), 2);

    for (int day = 3; day <= 21; ++day) {
        NextPartnerDay();
        EXPECT_EQ(data->GetAttendanceReward(), ResultCode::Success) << day;
    }
    NextPartnerDay();
    // A new partner day has begun, so this refusal comes from the finished board and not from the
    // daily limit. It does not use up the day, so the claim on the next board needs no further
    // NextPartnerDay.
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::AlreadyHaveOrSet) << "the board is done";
    EXPECT_EQ(data->NextAttendanceIndex(), 21);

    // Board number 3 plays board 2 from its first day.
    SetLocalTime(2022, 8, 8);
    const int partsBefore = data->Parts();
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::Success);
    EXPECT_EQ(data->Parts(), partsBefore + 80);
    EXPECT_EQ(data->AttendanceNumber(), 3);
    EXPECT_EQ(data->NextAttendanceIndex(), 1);
}

TEST_F(AttendanceTest, ClaimsThatAreRefused) {
    SetStore(false);
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::DataError) << "no in-app store";
    SetStore(true);
    SetLocalTime(2022, 6, 26);
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::NeedToWaitTime);
    EXPECT_EQ(data->NextAttendanceIndex(), 0);

    // An older save's claim time is a file time: yesterday's lets today's claim through, today's not.
    SetLocalTime(2022, 7, 18);
    const auto fileTimeOf = [](std::int64_t seconds) {
        return PartnerTime::FileTimeFromUtcMs(seconds * 1000);
    };
    // A minute after the partner day's start counts as claimed today, a minute before it as
    // yesterday. File times are 100-nanosecond ticks since 1601; taken as seconds, both would lie
    // far in the future and refuse the claim.
    SetRecord(R"({"lastAttendanceTimestamp":)" + std::to_string(fileTimeOf(partnerClock->dayTask + 60)) +
              "}");
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(data->LastAttendanceTimestamp(), partnerClock->dayTask + 60);
    SetRecord(R"({"lastAttendanceTimestamp":)" + std::to_string(fileTimeOf(partnerClock->dayTask - 60)) +
              "}");
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::Success);
}

TEST_F(AttendanceTest, ADayWithoutItsRowIsPassedOver) {
    // Three rows, days 1, 3 and 4: the board lasts three days, and day 2 has no row.
    LoadSnippet(
        R"(Attendance: [{ Id: 1, Day: 1, Type: Gold, Amount: 10 }, { Id: 1, Day: 3, Type: Gold, Amount: 30 },
                                { Id: 1, Day: 4, Type: Gold, Amount: 40 }])");
    SetStore(true);
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::Success);
    NextPartnerDay();
    // The failed claim moves the index past day 2 without using up the partner day. If the index
    // stayed, every later claim would meet the same gap.
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::DataError);
    EXPECT_EQ(data->NextAttendanceIndex(), 2);
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::Success) << "the same partner day goes on with day 3";
    EXPECT_EQ(data->Gold(), 40);
    NextPartnerDay();
    // The index is now 3, equal to the number of rows, so the row for day 4 is not reached.
    EXPECT_EQ(data->GetAttendanceReward(), ResultCode::AlreadyHaveOrSet) << "three days were taken";
}

TEST_F(SeasonPassTest, ClaimingOnePartOfOneLevel) {
    // Board 1, level 2: ItemCard 1 / Core 15; level 3: Core 5 / Gold 2000.
    UserData::SeasonPassInfo& pass = data->SeasonPass();
    pass.season = 1;
    pass.boardId = 1;
    pass.level = 3;
    // Makes records for levels 1 and 2, in that order, so index 1 below is level 2.
    data->RefreshSeasonPass();
    const auto before = *data;

    pass.GetReward(4, true);
    EXPECT_EQ(*data, before) << "level 4 is not reached";
    pass.GetReward(2, false);
    EXPECT_EQ(ui->calls,
              (std::vector<std::string>{"message notice season_pass_need_level", "sound ui/sfx_error",
                                        "message notice season_pass_need_premium", "sound ui/sfx_error"}));
    EXPECT_FALSE((*pass.rewardInfos)[1].isPremiumReceived);
    EXPECT_EQ(data->Core(), before.Core());

    ui->calls.clear();
    pass.GetReward(3, true);
    EXPECT_EQ(data->Core(), before.Core() + 5);
    ASSERT_EQ(pass.rewardInfos->size(), 3u) << "claiming the reached level makes its record";
    EXPECT_EQ(pass.rewardInfos->back(), (RewardInfo{3, true, false}));
    EXPECT_EQ(ui->calls, std::vector<std::string>{"reward ads_reward_received Core:5"});
    EXPECT_EQ(CurrencyEvents().back(), "get core 5 season_pass");

    ui->calls.clear();
    pass.GetReward(3, true);
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"message notice iap_purchase_failed_already_have",
                                                   "sound ui/sfx_error"}));
    EXPECT_EQ(data->Core(), before.Core() + 5);

    pass.isPremium = true;
    // The premium part is noted in the record that the free claim made, which now carries both
    // flags.
    pass.GetReward(3, false);
    EXPECT_EQ(data->Gold(), before.Gold() + 2000);
    EXPECT_EQ(pass.rewardInfos->back(), (RewardInfo{3, true, true}));

    // A level without rows is taken without a grant or a popup.
    ui->calls.clear();
    pass.boardId = 9;
    // The flag is set even though nothing was granted, so a missing row does not leave the part
    // open.
    pass.GetReward(1, true);
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_TRUE((*pass.rewardInfos)[0].isFreeReceived);
}

namespace {

// A saved level is outside input (the partner's copy among others); points never raise a pass past
// the last level master data has, so a level beyond it must not make a record per level.
TEST_F(SeasonPassTest, ALevelPastEveryMasterLevelMakesRecordsOnlyForTheKnownLevels) {
    // The first value is far past the board; the second is the largest 32-bit level, where adding
    // one would overflow.
    for (const std::int32_t saved : {20'000, 2'147'483'647}) {
        SetRecord(R"({"seasonPass":{"season":1,"boardId":1,"level":)" + std::to_string(saved) + "}}");
        data->AddSeasonPassPoint(10);
        const UserData::SeasonPassInfo& pass = data->SeasonPass();
        EXPECT_EQ(pass.level, saved) << "no level above the last has a row";
        EXPECT_EQ(pass.point, 10);
        ASSERT_TRUE(pass.rewardInfos.has_value());
        EXPECT_EQ(pass.rewardInfos->size(), 10u) << saved << ": the bundled board has levels 1 to 10";
        EXPECT_EQ(pass.rewardInfos->back(), (RewardInfo{10, false, false}));
    }
}

}  // namespace
