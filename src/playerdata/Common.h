#pragma once

#include "foundation/Point.h"
#include "masterdata/ElementInfo.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/UserDataRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Clock.h"
#include "platform/math/Vector2.h"

// Game helpers shared by player data, the battle and the interface: time and record texts, reward
// merging, locked-content messages, technology states, Base64 names, screen modes, grid directions
// and the target-mode cycle. Texts come from the installed localization (PlayerDataServices).
class Common {
public:
    Common() = delete;

    // Divisions below are integer divisions.
    static std::string GetLeftDayString(int days);
    static std::string GetTimeString(int seconds);
    static std::string GetHourTimeString(int seconds);
    static std::string GetDayTimeString(int seconds);
    static std::string GetMinuteTimeString(int seconds);
    static std::string GetMinuteTimeStringMillis(std::int64_t milliseconds);
    static std::string GetEndlessModeRecordString(std::int64_t milliseconds, int millisecondsFontSize);
    static std::string GetMonthDayString(const platform::CivilTime& date);
    // Seconds until the partner's next day begins.
    static std::int64_t GetTomorrowRemainSeconds();

    // Currencies add into the first element of their type, entities are appended, every other type is
    // left out. Amounts saturate at the int range instead of wrapping. Returns the same list.
    static std::vector<ElementInfo>& MergeRewards(std::vector<ElementInfo>& original,
                                                  const ElementInfo& added);
    static std::vector<ElementInfo>& MergeRewards(std::vector<ElementInfo>& original,
                                                  const std::vector<ElementInfo>& added);
    // A none sequence leaves the list unchanged.
    static std::vector<ElementInfo>& MergeRewards(std::vector<ElementInfo>& original,
                                                  const std::optional<std::vector<ElementInfo>>& added);
    // The rewards an advert doubles.
    static std::vector<ElementInfo> GetAdsBonusRewards(const std::vector<ElementInfo>& rewards);

    // The message naming the chapter that unlocks a content; empty for a type without one. The text
    // is made at each call, so it follows the current language.
    static std::function<std::string()> LockedContentsMessageFunc(UserDataRecords::ContentsType type);

    // The state of every master technology given the owned ones: Activated when owned, Available when
    // every previous technology is owned, Disabled otherwise.
    static std::map<std::string, TechStateType> GetAllTechState(std::span<const std::string> ownedIds);

    // Every "{...}" placeholder (no inner braces or line breaks) in green, its spaces removed.
    static std::string GetColoredParameterText(std::string_view text);

    // Base64 of the UTF-8 bytes, and back. Text that is not Base64 decodes to the empty string;
    // bytes that are not UTF-8 become U+FFFD.
    static std::string EncodeText(std::string_view text);
    static std::string DecodeText(std::string_view base64);

    // 1 borderless full-screen window, 3 window, 0 exclusive full screen.
    static int GetFullScreenMode(bool isWindowed, bool isBorderlessWindowed);

    static void OpenUnderDev();

    // The neighbour in that direction; the point itself for None.
    static OrvAsset::Point GetNext(OrvAsset::Point point, DirectionType direction);
    static platform::Vector2 ToVector(DirectionType direction);
    static TargetModeType Next(TargetModeType mode, bool reverse);
};
