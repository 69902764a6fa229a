#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Clock.h"

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

std::int64_t LocalDate(int year, int month, int day) {
    return platform::Clock::ToEpochMs(platform::CivilTime{year, month, day});
}

// Whole local days from the start date to today; negative before it.
std::int64_t DaysSince(std::int64_t start) { return (platform::Clock::LocalMidnightMs() - start) / kDayMs; }

template <class Row> std::int32_t LargestId(const std::shared_ptr<const std::vector<Row>>& rows) {
    std::int32_t largest = 0;
    if (rows)
        for (const Row& row : *rows) largest = std::max(largest, row.Id());
    return largest;
}

// number % m + 1 over the boards 1..m of a table; number + 1 without boards.
std::int32_t BoardOf(std::int32_t number, std::int32_t boards) {
    return boards == 0 ? number + 1 : number % boards + 1;
}

std::int32_t SeasonPassPeriod() { return MasterData::MobileSetting().SeasonPassPeriod(); }

}  // namespace

std::int64_t UserData::GetAttendanceStartTime() { return LocalDate(2022, 6, 27); }

bool UserData::IsAttendanceStarted() { return platform::Clock::LocalNowMs() >= GetAttendanceStartTime(); }

std::int32_t UserData::GetAttendanceNumber() {
    const std::int64_t days = std::max<std::int64_t>(DaysSince(GetAttendanceStartTime()), 0);
    return static_cast<std::int32_t>(days / ATTENDANCE_BOARD_DAYS + 1);
}

std::int32_t UserData::GetAttendanceBoardId() {
    return BoardOf(GetAttendanceNumber(), LargestId(MasterData::AttendanceList()));
}

void UserData::GetAttendanceBoardPeriod(std::int64_t& outStart, std::int64_t& outEnd) {
    const std::int64_t firstDay =
        static_cast<std::int64_t>(GetAttendanceNumber()) * ATTENDANCE_BOARD_DAYS - ATTENDANCE_BOARD_DAYS;
    outStart = GetAttendanceStartTime() + firstDay * kDayMs;
    outEnd = outStart + (ATTENDANCE_BOARD_DAYS - 1) * kDayMs;
}

std::int64_t UserData::GetSeasonPassStartTime() { return LocalDate(2023, 7, 1); }

bool UserData::IsSeasonPassStarted() { return platform::Clock::LocalNowMs() >= GetSeasonPassStartTime(); }

std::int32_t UserData::GetSeasonPassNumber() {
    const std::int32_t period = SeasonPassPeriod();
    if (period == 0) return 1;
    const std::int64_t days = std::max<std::int64_t>(DaysSince(GetSeasonPassStartTime()), 0);
    return static_cast<std::int32_t>(days / period + 1);
}

std::int32_t UserData::GetSeasonPassBoardId() {
    return BoardOf(GetSeasonPassNumber(), LargestId(MasterData::SeasonPassList()));
}

bool UserData::UpdateSeasonPass() {
    const bool renewed = seasonPass.IsFinished();
    if (renewed) {
        seasonPass = SeasonPassInfo{};
        seasonPass.season = GetSeasonPassNumber();
        seasonPass.boardId = GetSeasonPassBoardId();
    }
    RefreshSeasonPass();
    return renewed;
}

void UserData::RefreshSeasonPass() {
    if (!seasonPass.rewardInfos) seasonPass.rewardInfos.emplace();
    auto& records = *seasonPass.rewardInfos;
    for (std::int32_t level = 1; level < seasonPass.level; ++level) {
        const bool present = std::any_of(records.begin(), records.end(),
                                         [&](const SeasonPassRewardInfo& r) { return r.level == level; });
        if (!present) records.push_back(SeasonPassRewardInfo{level, false, false});
    }
}

std::int64_t UserDataRecords::SeasonPassInfo::EndTime() const {
    return UserData::GetSeasonPassStartTime() +
           static_cast<std::int64_t>(season) * SeasonPassPeriod() * kDayMs;
}

bool UserDataRecords::SeasonPassInfo::IsTimeOver() const {
    return platform::Clock::LocalNowMs() >= EndTime();
}

std::int32_t UserDataRecords::SeasonPassInfo::RemainsTimeSeconds() const {
    const double seconds = std::ceil(static_cast<double>(EndTime() - platform::Clock::LocalNowMs()) / 1000.0);
    return static_cast<std::int32_t>(std::clamp<double>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

bool UserDataRecords::SeasonPassInfo::IsFinished() const {
    if (season == 0) return true;
    if (!IsTimeOver()) return false;
    return season < UserData::GetSeasonPassNumber() && IsAllRewardReceived();
}

bool UserDataRecords::SeasonPassInfo::IsAllRewardReceived() const {
    if (!rewardInfos || rewardInfos->empty()) return false;
    const auto& rows = MasterData::SeasonPassList();
    if (!rows) return true;
    // The pass's own board: once a new season has begun, today's board may have other levels.
    for (const MasterSeasonPass& row : *rows) {
        if (row.Id() != boardId) continue;
        const auto found =
            std::find_if(rewardInfos->begin(), rewardInfos->end(),
                         [&](const SeasonPassRewardInfo& r) { return r.level == row.Level(); });
        if (found == rewardInfos->end() || !found->isFreeReceived) return false;
        if (isPremium && !found->isPremiumReceived) return false;
    }
    return true;
}

bool UserDataRecords::SeasonPassInfo::ExistReceivableReward() const {
    if (!rewardInfos) return false;
    return std::any_of(rewardInfos->begin(), rewardInfos->end(), [&](const SeasonPassRewardInfo& r) {
        return r.level <= level && (!r.isFreeReceived || (isPremium && !r.isPremiumReceived));
    });
}
