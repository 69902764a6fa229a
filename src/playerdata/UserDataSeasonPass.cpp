/*
 * Works out attendance boards and season passes from the local clock and two fixed start dates,
 * and hands out their rewards. A calendar number counts whole periods since the start date, and
 * that number is folded onto the board ids in the master data. UpdateSeasonPass swaps a finished
 * pass for the current one, RefreshSeasonPass fills in reward records, and GetReward marks them as
 * taken. Attendance instead keeps a day counter and the timestamp of the last successful grant,
 * which is compared with the partner day.
 */
#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/PlayerDataServices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/device/Clock.h"

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

std::int64_t LocalDate(int year, int month, int day) {
    return platform::Clock::ToEpochMs(platform::CivilTime{year, month, day});
}

// Whole local days from the start date to today; negative before it.
std::int64_t DaysSince(std::int64_t start) { return (platform::Clock::LocalMidnightMs() - start) / kDayMs; }

// Returns 0 when the table is null or empty, which BoardOf takes to mean that there are no boards.
template <class Row> std::int32_t LargestId(const std::shared_ptr<const std::vector<Row>>& rows) {
    std::int32_t largest = 0;
    if (rows)
        for (const Row& row : *rows) largest = std::max(largest, row.Id());
    return largest;
}

// number % m + 1 over the boards 1..m of a table; number + 1 without boards.
std::int32_t BoardOf(std::int32_t number, std::int32_t boards) {
    // With 5 boards, number 1 gives board 2, number 4 gives board 5 and number 5 wraps round to
    // board 1.
    return boards == 0 ? number + 1 : number % boards + 1;
}

// Counted in days: EndTime multiplies it by kDayMs. It can be 0, so check it before dividing by
// it.
std::int32_t SeasonPassPeriod() { return MasterData::MobileSetting().SeasonPassPeriod(); }

// The sound plays only when the popup really opened.
void ShowNotice(std::string_view messageKey) {
    IPlayerDataUi& ui = PlayerDataServices::Ui();
    if (ui.OpenMessagePopup(LocalizedText("notice"), LocalizedText(messageKey), {}))
        ui.PlaySound("ui/sfx_error");
}

}  // namespace

std::int64_t UserData::GetAttendanceStartTime() { return LocalDate(2022, 6, 27); }

bool UserData::IsAttendanceStarted() { return platform::Clock::LocalNowMs() >= GetAttendanceStartTime(); }

// Numbers start at 1 and rise by one every ATTENDANCE_BOARD_DAYS days. Before the start date the
// day count is clamped to 0, so the number is 1 there as well.
std::int32_t UserData::GetAttendanceNumber() {
    const std::int64_t days = std::max<std::int64_t>(DaysSince(GetAttendanceStartTime()), 0);
    return static_cast<std::int32_t>(days / ATTENDANCE_BOARD_DAYS + 1);
}

std::int32_t UserData::GetAttendanceBoardId() {
    return BoardOf(GetAttendanceNumber(), LargestId(MasterData::AttendanceList()));
}

// Number 1 starts on the start date itself, and number N starts (N - 1) boards later.
void UserData::GetAttendanceBoardPeriod(std::int64_t& outStart, std::int64_t& outEnd) {
    const std::int64_t firstDay =
        static_cast<std::int64_t>(GetAttendanceNumber()) * ATTENDANCE_BOARD_DAYS - ATTENDANCE_BOARD_DAYS;
    outStart = GetAttendanceStartTime() + firstDay * kDayMs;
    // This is the midnight that opens the board's last day, not the moment the board ends, hence
    // one day less than the full length.
    outEnd = outStart + (ATTENDANCE_BOARD_DAYS - 1) * kDayMs;
}

std::int64_t UserData::GetSeasonPassStartTime() { return LocalDate(2023, 7, 1); }

bool UserData::IsSeasonPassStarted() { return platform::Clock::LocalNowMs() >= GetSeasonPassStartTime(); }

// Matches EndTime: with a period of 30, days 0 to 29 belong to season 1, and day 30, where season
// 1 ends, already gives 2.
std::int32_t UserData::GetSeasonPassNumber() {
    const std::int32_t period = SeasonPassPeriod();
    // Keeps the division below from dividing by zero when the period is 0.
    if (period == 0) return 1;
    const std::int64_t days = std::max<std::int64_t>(DaysSince(GetSeasonPassStartTime()), 0);
    return static_cast<std::int32_t>(days / period + 1);
}

std::int32_t UserData::GetSeasonPassBoardId() {
    return BoardOf(GetSeasonPassNumber(), LargestId(MasterData::SeasonPassList()));
}

// Returns true when a new pass was started. A pass whose time is over but whose rewards are not
// all taken is kept, because IsFinished is still false for it.
bool UserData::UpdateSeasonPass() {
    const bool renewed = seasonPass.IsFinished();
    if (renewed) {
        // Starting from an empty record drops the old level, points, premium flag and reward
        // records, so nothing carries over into the new season.
        seasonPass = SeasonPassInfo{};
        seasonPass.season = GetSeasonPassNumber();
        seasonPass.boardId = GetSeasonPassBoardId();
    }
    RefreshSeasonPass();
    return renewed;
}

// Grants at most one reward per partner day. The order of checks decides the code the caller sees:
// service, start date, already claimed, then the board itself.
ResultCode UserData::GetAttendanceReward() {
    if (!ServiceTypeCheck::Check(ServiceType::Monetization)) return ResultCode::DataError;
    if (!IsAttendanceStarted()) return ResultCode::NeedToWaitTime;
    const std::int64_t dayStart = PartnerTime::DayStart();
    // Seconds can't exceed today's start times 1000, so a larger value must be a file time left in
    // the field. It is turned into seconds before the comparison below, which would otherwise
    // report the reward as claimed.
    if (lastAttendanceTimestamp > dayStart * 1000)
        lastAttendanceTimestamp = PartnerTime::FileTimeToEpochSeconds(lastAttendanceTimestamp);
    // A successful grant stores dayStart itself, so equality already means claimed today.
    if (lastAttendanceTimestamp >= dayStart) return ResultCode::AlreadyHaveOrSet;

    const std::int32_t number = GetAttendanceNumber();
    const std::int32_t board = GetAttendanceBoardId();
    const auto rows = MasterData::FindAllAttendance([&](const MasterAttendance& row) {
                          return row.Id() == board;
                      }).value_or(std::vector<MasterAttendance>{});
    std::int32_t day = 1;
    // On the same board nextAttendanceIndex is the number of days already used: 3 means day 4 is
    // next. A different number means a new board, which begins at day 1.
    if (number == attendanceNumber) {
        if (nextAttendanceIndex >= static_cast<std::int32_t>(rows.size()))
            return ResultCode::AlreadyHaveOrSet;
        day = nextAttendanceIndex + 1;
    }
    // The counters move on before the grant, so a day whose row is missing or refused is passed
    // over instead of blocking the rest of the board.
    attendanceNumber = number;
    nextAttendanceIndex = day;

    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const MasterAttendance& r) { return r.Day() == day; });
    // The timestamp has not been set here, so another call on the same day goes on to the next day
    // of the board.
    if (row == rows.end()) return ResultCode::DataError;
    const ResultCode code =
        AddRewards(std::vector<ElementInfo>{ElementInfo(row->Type(), row->Amount())}, "attendance");
    if (code == ResultCode::Success) lastAttendanceTimestamp = dayStart;
    return code;
}

// Adds untaken records for levels that have none and leaves existing ones as they are, so it can
// be called repeatedly.
void UserData::RefreshSeasonPass() {
    if (!seasonPass.rewardInfos) seasonPass.rewardInfos.emplace();
    auto& records = *seasonPass.rewardInfos;
    // Points never raise a pass past the last level master data has; a saved level beyond it (a
    // damaged or foreign record) would otherwise ask for a record per level, billions of them.
    std::int32_t lastKnown = 0;
    if (const auto& rows = MasterData::SeasonPassList())
        for (const MasterSeasonPass& row : *rows) lastKnown = std::max(lastKnown, row.Level());
    // With a saved level of 100 and 30 as the last known level, end is 31 and the loop stops after
    // level 30. The sum is made in 64 bits so that it can't overflow.
    const std::int64_t end = std::min<std::int64_t>(seasonPass.level, std::int64_t{lastKnown} + 1);
    std::unordered_set<std::int32_t> present;
    for (const SeasonPassRewardInfo& record : records) present.insert(record.level);
    for (std::int64_t level = 1; level < end; ++level) {
        const auto known = static_cast<std::int32_t>(level);
        // The insert doubles as the test: it succeeds only for a level that has no record yet.
        if (present.insert(known).second) records.push_back(SeasonPassRewardInfo{known, false, false});
    }
}

std::int64_t UserDataRecords::SeasonPassInfo::EndTime() const {
    return UserData::GetSeasonPassStartTime() +
           static_cast<std::int64_t>(season) * SeasonPassPeriod() * kDayMs;
}

bool UserDataRecords::SeasonPassInfo::IsTimeOver() const {
    return platform::Clock::LocalNowMs() >= EndTime();
}

// Rounded up, so 1 ms left still shows as 1 second; once the pass is over the result is zero or
// negative. The clamp comes before the cast because casting a double outside the int range is
// undefined.
std::int32_t UserDataRecords::SeasonPassInfo::RemainsTimeSeconds() const {
    const double seconds = std::ceil(static_cast<double>(EndTime() - platform::Clock::LocalNowMs()) / 1000.0);
    return static_cast<std::int32_t>(std::clamp<double>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

// Season 0 marks a record that has no pass yet, so UpdateSeasonPass starts one.
bool UserDataRecords::SeasonPassInfo::IsFinished() const {
    if (season == 0) return true;
    if (!IsTimeOver()) return false;
    // The number is checked as well as the time: with a period of 0 the number stays 1, so season
    // 1 is not finished although its end time equals the start date.
    return season < UserData::GetSeasonPassNumber() && IsAllRewardReceived();
}

bool UserDataRecords::SeasonPassInfo::IsAllRewardReceived() const {
    if (!rewardInfos || rewardInfos->empty()) return false;
    const auto& rows = MasterData::SeasonPassList();
    // Without a table nothing can be claimed, so the rewards count as received and don't hold back
    // a new season.
    if (!rows) return true;
    // The pass's own board: once a new season has begun, today's board may have other levels.
    for (const MasterSeasonPass& row : *rows) {
        if (row.Id() != boardId) continue;
        const auto found =
            std::find_if(rewardInfos->begin(), rewardInfos->end(),
                         [&](const SeasonPassRewardInfo& r) { return r.level == row.Level(); });
        if (found == rewardInfos->end() || !found->isFreeReceived) return false;
        // Premium rewards matter only for a premium pass; a free pass is complete with its free
        // rewards alone.
        if (isPremium && !found->isPremiumReceived) return false;
    }
    return true;
}

// Judges by the stored records alone and doesn't consult the master data.
bool UserDataRecords::SeasonPassInfo::ExistReceivableReward() const {
    if (!rewardInfos) return false;
    return std::any_of(rewardInfos->begin(), rewardInfos->end(), [&](const SeasonPassRewardInfo& r) {
        return r.level <= level && (!r.isFreeReceived || (isPremium && !r.isPremiumReceived));
    });
}

// Refuses with a notice when the level isn't reached, when premium is needed, or when the reward
// was already taken. Otherwise it grants the reward and marks it.
void UserDataRecords::SeasonPassInfo::GetReward(std::int32_t rewardLevel, bool isFree) {
    if (rewardLevel > level) {
        ShowNotice("season_pass_need_level");
        return;
    }
    if (!rewardInfos) rewardInfos.emplace();
    auto found = std::find_if(rewardInfos->begin(), rewardInfos->end(),
                              [&](const SeasonPassRewardInfo& r) { return r.level == rewardLevel; });
    // The iterator returned by insert has to replace found, since growing the vector can
    // invalidate the earlier one.
    if (found == rewardInfos->end())
        found = rewardInfos->insert(rewardInfos->end(), SeasonPassRewardInfo{rewardLevel, false, false});
    if (!isFree && !isPremium) {
        ShowNotice("season_pass_need_premium");
        return;
    }
    if (isFree ? found->isFreeReceived : found->isPremiumReceived) {
        ShowNotice("iap_purchase_failed_already_have");
        return;
    }

    std::vector<ElementInfo> rewards;
    if (const auto& rows = MasterData::SeasonPassList()) {
        for (const MasterSeasonPass& row : *rows) {
            // Uses the pass's stored board rather than today's. Several rows for the same board
            // and level are all added to the reward.
            if (row.Id() != boardId || row.Level() != rewardLevel) continue;
            if (isFree) {
                rewards.emplace_back(row.FreeRewardType(), row.FreeRewardAmount());
            } else {
                rewards.emplace_back(row.PremiumRewardType(), row.PremiumRewardAmount());
            }
        }
    }
    if (!rewards.empty()) {
        if (UserData* owner = UserData::Data()) owner->AddRewards(rewards, "season_pass");
        PlayerDataServices::Ui().OpenRewardPopup(LocalizedText("ads_reward_received"), rewards, {});
    }
    // Taken even when the grant was refused, so that a row that cannot be credited is not offered
    // again and again.
    (isFree ? found->isFreeReceived : found->isPremiumReceived) = true;
}
